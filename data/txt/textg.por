


















































































Não é possível abrir o ficheiro de saída.
O ficheiro de entrada não foi encontrado.






Essa resposta não é válida.




Os detalhes estão em



















Tradutor SET do MOLVEX
====================================================
Ficheiro SET a traduzir
Traduzir superfícies ou curvas (S/C)
Ficheiro de saída
Leitura do ficheiro SET
Tradução das entidades

Blocos lidos :



Relatório da tradução
Entidades que não foram traduzidas
Por tipo de bloco:
Tipo   Nome                        Total
Por tipo de sub-bloco:
Tipo   Nome                        Total


Não traduzido
Entidades não traduzidas


Curva do bloco
Superfície do bloco























































Não há material restante

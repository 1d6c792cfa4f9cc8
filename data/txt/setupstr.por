# The Portuguese texts of mvxsetup, in UTF-8. In a message, %s stands for a path.

[GENERIC]
BTN_OK = OK
BTN_YES = Sim
BTN_NO = Não
BTN_ABORT = Abortar
BTN_RETRY = Repetir
BTN_IGNORE = Ignorar
BTN_CANCEL = Cancelar
BTN_HELP = Ajuda

[ERROR SYSTEM]
ERT_WARNING = Aviso
ERT_ERROR = Erro
ERT_CRITICAL = Erro crítico
ERR_NOFILE = Ficheiro do programa não encontrado: %s

[WIN_SETUP]
TTL_WIN_SETUP = Configuração do MOLVEX
GRP_OPTION = Opções
GRP_DESC = Descrição
BTN_ENV = Instalação
BTN_FILES = Diretórios de dados
BTN_CFGPREF = Preferências
BTN_CFGDONE = Concluir
BTN_SAVE = Guardar
BTN_EXIT = Sair
DSC_GRP_ENV = Localização do MOLVEX. Estes caminhos são apenas verificados aqui e nunca são guardados. Um diretório de programas relativo parte do diretório de instalação.
DSC_GRP_FILES = Clique no diretório de saída para escolher onde são escritos os resultados. O diretório dos pós-processadores é apenas verificado aqui e nunca é guardado.
DSC_GRP_CFGPREF = O idioma, as unidades, os diretórios e o processamento em lote deste local. Cada programa aplica-os no arranque seguinte.
DSC_GRP_DONE = É tudo. Clique em Guardar para conservar as definições deste local e, depois, em Sair.
WRN_SAVECHANGES = Guardar as definições antes de sair?
ERR_NOTSAVED = As definições não foram guardadas: não é possível escrever o ficheiro '%s'.
ERR_TOOLONG = As definições não foram guardadas: uma delas é demasiado longa para o ficheiro '%s'.

[GROUPS]
GRP_ENV = Instalação
GRP_FILES = Diretórios de dados
GRP_CFGPREF = Preferências
LBL_MVXHOME = Diretório de instalação:
LBL_MVXBIN = Diretório de programas:
LBL_MVXHOST = Anfitrião:
LBL_PPDIR = Pós-processadores:
LBL_DATAOUT = Diretório de saída:
LBL_LANGUAGE = Idioma:
LBL_UNITS = Unidades:
BTN_MILLIMETRE = Milímetros
BTN_INCH = Polegadas
LBL_TOOLSIZE = Tamanho da ferramenta:
BTN_RADIUS = Raio
BTN_DIAMETER = Diâmetro
LBL_DATAIN = Diretório de entrada:
LBL_DATAGAM = Diretório de processos:
BTN_USEBATCH = Executar os cálculos em lote
LBL_BATCHSERVER = Servidor de lotes:
LBL_BATCHLIMIT = Limite de trabalhos:
ERR_NOMVXHOME = O diretório de instalação '%s' não existe.
ERR_NOMVXBIN = O diretório de programas '%s' não existe.
ERR_NOPPDIR = O diretório dos pós-processadores '%s' não existe.
WRN_NODATAOUT = O diretório de saída '%s' não existe. Deseja criá-lo?
ERR_NODATAOUT = Não é possível criar o diretório de saída '%s'.
WRN_RTVDATAOUT = O diretório de saída é relativo e não pode ser criado a partir daqui. Mantê-lo mesmo assim?
WRN_NODATAIN = O diretório de entrada '%s' não existe. Deseja criá-lo?
ERR_NODATAIN = Não é possível criar o diretório de entrada '%s'.
WRN_RTVDATAIN = O diretório de entrada é relativo e não pode ser criado a partir daqui. Mantê-lo mesmo assim?
WRN_NODATAGAM = O diretório de processos '%s' não existe. Deseja criá-lo?
ERR_NODATAGAM = Não é possível criar o diretório de processos '%s'.
WRN_RTVDATAGAM = O diretório de processos é relativo e não pode ser criado a partir daqui. Mantê-lo mesmo assim?
ERR_BATCHLIMIT = O limite de trabalhos tem de ser um número, escrito apenas com algarismos.

[ZDTYPES]
NOFILE = (nenhum)
NODIR = (nenhum)

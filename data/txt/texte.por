Textos de erro do MOLVEX

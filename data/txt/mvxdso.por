# The texts of the window that chooses files and directories, in Portuguese. UTF-8.

[DIRECTORY_SERVICE]
DIRECTORIES = Diretórios
FILES = Ficheiros
DRIVES = Unidade:
EXPAND = Mostrar
FILTER = Filtro:
SELECTION = Seleção
OK = OK
CANCEL = Cancelar

FILE_OLD = Escolher um ficheiro existente
FILE_NEW = Dar nome a um novo ficheiro
FILE_ANY = Escolher um ficheiro
DIRECTORY_OLD = Escolher um diretório existente
DIRECTORY_NEW = Dar nome a um novo diretório
DIRECTORY_ANY = Escolher um diretório

BTN_STARTUP = Início
BTN_PREVIOUS = Recentes
BTN_SURFACE = Superfície
BTN_BLOCK = Bloco
BTN_GAMME = Processo
NULL_CHOICE = (sem seleção)

ERROR_FILE_IS_DIRECTORY = É um diretório, não um ficheiro.
ERROR_FILE_AREADY_EXISTS = Este ficheiro já existe.
ERROR_FILE_INVALID = Nome de ficheiro inválido (não são permitidos espaços).
ERROR_FILE_NOT_FOUND = Este ficheiro não existe.
ERROR_DIRECTORY_IS_FILE = É um ficheiro, não um diretório.
ERROR_DIRECTORY_AREADY_EXISTS = Este diretório já existe.
ERROR_DIRECTORY_INVALID = Nome de diretório inválido (não são permitidos espaços).
ERROR_DIRECTORY_NOT_FOUND = Este diretório não existe.
ERROR_DIRECTORY_IS_NOT_DIRECTORY = Não é um diretório.

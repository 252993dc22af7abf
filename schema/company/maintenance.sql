-- One row for each deleted document.
create table LOGCANCDOC (
    ID integer not null,
    DATAORA timestamp,
    OPERATORE integer,
    TABELLA varchar(31),
    IDRECORDELIMINATO integer,
    LINEA varchar(10),
    TIPODOC varchar(20),
    NUMDOC varchar(20),
    DATADOC date,
    CODICECLIENTE varchar(20),
    CODICEFORNITORE varchar(20),
    OPERATORECREAZIONE integer,
    CAUANN varchar(80), -- the reason
    constraint LOGCANCDOC_PK primary key (ID)
);
create generator IDLOGCANCDOC;

-- The host's logs of deleted rows, one for each kind of document. Only their reasons are read here.
create table LOGELIMINAZRIGDDT (IDELIMINAZIONE integer, IDDOCUMENTO integer, CAUANN varchar(80));
create index LOGELIMINAZRIGDDT_DOC on LOGELIMINAZRIGDDT (IDDOCUMENTO);
create table LOGELIMINAZRIGDDTCAR (IDELIMINAZIONE integer, IDDOCUMENTO integer, CAUANN varchar(80));
create index LOGELIMINAZRIGDDTCAR_DOC on LOGELIMINAZRIGDDTCAR (IDDOCUMENTO);
create table LOGELIMINAZRIGORDCLI (IDELIMINAZIONE integer, IDDOCUMENTO integer, CAUANN varchar(80));
create index LOGELIMINAZRIGORDCLI_DOC on LOGELIMINAZRIGORDCLI (IDDOCUMENTO);
create table LOGELIMINAZRIGORDFOR (IDELIMINAZIONE integer, IDDOCUMENTO integer, CAUANN varchar(80));
create index LOGELIMINAZRIGORDFOR_DOC on LOGELIMINAZRIGORDFOR (IDDOCUMENTO);

-- Flags that the users of one delivery note leave for each other. Each further integer column is a flag.
create table ACCESSIDDT (
    ID integer not null,
    IDDDT integer,
    NUOVEINTEGRAZIONIPRONTE integer,
    constraint ACCESSIDDT_PK primary key (ID)
);
create index ACCESSIDDT_DDT on ACCESSIDDT (IDDDT);
create generator IDACCESSIDDTCOUNTER;

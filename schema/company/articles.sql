-- The article master. An article is a code with an extension (its size), which is null when it has none.
create table ANAMAG (
    ID integer not null,
    CODICE varchar(30),
    ESTENSIONE varchar(3),
    CODICE2 varchar(30),
    CODICE3 varchar(30),
    CODICEPRECEDENTE varchar(30),
    TIPOARTICOLO varchar(2),
    FORNITORE varchar(20),
    DESCRIZIONE1 varchar(100),
    DESCRIZIONE2 varchar(100),
    CLASSIFICAZIONE1 varchar(40),
    CLASSIFICAZIONE2 varchar(40),
    CLASSIFICAZIONE3 varchar(40),
    CLASSIFICAZIONE4 varchar(40),
    CLASSIFICAZIONE5 varchar(40),
    CLASSIFICAZIONE6 varchar(40),
    INFO1 varchar(50),
    INFO2 varchar(50),
    INFO3 varchar(50),
    INFO4 double precision,
    INFO5 double precision,
    INFO6 double precision,
    UDM varchar(4),
    CODIVA integer,
    NOTE blob sub_type text,
    PREZZOLISTINOFORNITORE double precision,
    SCONTO1 double precision,
    SCONTO2 double precision,
    SCONTO3 double precision,
    PREZZOACQUISTONETTO double precision,
    PERCONERI double precision,
    NETTOPIUONERI double precision,
    PERCRICARICOVENDITA double precision,
    PREZZOVENDITA double precision,
    DATACREAZIONE date,
    DATAULTIMAMODIFICA date,
    STATUS smallint, -- 1 when blocked
    constraint ANAMAG_PK primary key (ID)
);
create unique index ANAMAG_CODICE on ANAMAG (CODICE, ESTENSIONE);
create index ANAMAG_CODICE2 on ANAMAG (CODICE2);
create generator IDANAMAGCOUNTER;

-- Serial numbers: one for each hide, carton or batch.
create table SERIALI (
    ID integer not null,
    SERIALE varchar(40),
    CODICEARTICOLO varchar(30),
    ESTENSIONE varchar(3),
    DESCRIZIONEARTICOLO varchar(100),
    QUANTITA double precision,
    IDLOTTO integer,
    DATACREAZIONE date,
    LINEACREAZIONE varchar(10),
    IDDOCCREAZIONE integer,
    NRIGACREAZIONE integer,
    DATADOC date,
    NUMERODOC varchar(20),
    CODICEFORN varchar(20),
    RAGSOC varchar(80),
    VALORE_INIZIALE double precision,
    VALORE_TMP double precision,
    QCAR double precision,
    QSCAR double precision,
    QCAR_TMP double precision,
    QSCAR_TMP double precision,
    CAR_CHIUSO smallint,
    SCAR_CHIUSO smallint,
    ULTIMA_ANOMALIA varchar(100),
    constraint SERIALI_PK primary key (ID)
);
create index SERIALI_SERIALE on SERIALI (SERIALE);
create index SERIALI_ARTICOLO on SERIALI (CODICEARTICOLO, ESTENSIONE);
create generator IDSERIALICOUNTER;
create generator SERIALE_COUNTER;

-- Lots.
create table LOTTI (
    ID integer not null,
    CODICEARTICOLO varchar(30),
    ESTENSIONE varchar(3),
    CODICELOTTO varchar(30),
    DATASCADENZA date,
    constraint LOTTI_PK primary key (ID)
);

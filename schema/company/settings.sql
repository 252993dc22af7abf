-- Settings: company-wide when UTENTE is null. Rows of TIPO 'TBX' are parameters of a project and situation.
create table TABX (
    CODICE integer not null,
    CODPROGETTO integer,
    CODSITUAZIONE integer,
    TIPO varchar(10),
    NOME varchar(64),
    NUMERO double precision,
    TESTO varchar(1024),
    DATA date,
    MEMO blob sub_type text,
    LIVELLO1 smallint,
    LIVELLO2 smallint,
    UTENTE integer,
    constraint TABX_PK primary key (CODICE)
);
create index TABX_NOME on TABX (NOME, UTENTE);
create generator CODICETABXCOUNTER;

-- A workstation that saves a setting holds its name by a row here until its transaction ends, so that two never
-- insert the same new one. It deletes the row again before it commits, so the table stays empty.
create table SETTING_CLAIMS (
    NOME varchar(64) not null,
    constraint SETTING_CLAIMS_PK primary key (NOME)
);

-- Where each user left a window, and the options of the grid's search dialog.
create table STOPOS1 (
    CODICEPROGETTO integer not null,
    CODICESITUAZIONE integer not null,
    CODICEUTENTE integer not null,
    POSX integer,
    POSY integer,
    DIMX integer,
    DIMY integer,
    INFO1 integer, -- search ordering
    INFO3 integer, -- search kind
    INFO4 integer, -- 1 when the search ignores case
    constraint STOPOS1_PK primary key (CODICEPROGETTO, CODICESITUAZIONE, CODICEUTENTE)
);

-- Which program opens which named content, for one user or, with IDUTENTE -1, for everybody.
create table PERCORSIPROGRAMMI (
    IDUTENTE integer not null,
    PROGRAMMA varchar(20) not null,
    NOMECONTENUTO varchar(60) not null,
    PERCORSOPROGRAMMA varchar(1024),
    PERCORSOCONTENUTO varchar(1024),
    constraint PERCORSIPROGRAMMI_PK primary key (IDUTENTE, PROGRAMMA, NOMECONTENUTO)
);

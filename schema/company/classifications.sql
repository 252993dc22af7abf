-- The five levels by which articles are classified. Barcodes carry DESCRIZIONE or DESCRIZIONE1, and
-- CODICECOLLEGAMENTO is the parent's CODICE in the level above.
create table CLASSIFICAZIONE1 (
    CODICE integer not null,
    DESCRIZIONE varchar(40),
    DESCRIZIONE1 varchar(50),
    DESCRIZIONE2 varchar(100),
    CODICECOLLEGAMENTO integer,
    constraint CLASSIFICAZIONE1_PK primary key (CODICE)
);
create index CLASSIFICAZIONE1_DESCRIZIONE on CLASSIFICAZIONE1 (DESCRIZIONE);

create table CLASSIFICAZIONE2 (
    CODICE integer not null,
    DESCRIZIONE varchar(40),
    DESCRIZIONE1 varchar(50),
    DESCRIZIONE2 varchar(100),
    CODICECOLLEGAMENTO integer,
    constraint CLASSIFICAZIONE2_PK primary key (CODICE)
);
create index CLASSIFICAZIONE2_DESCRIZIONE on CLASSIFICAZIONE2 (DESCRIZIONE);

create table CLASSIFICAZIONE3 (
    CODICE integer not null,
    DESCRIZIONE varchar(40),
    DESCRIZIONE1 varchar(50),
    DESCRIZIONE2 varchar(100),
    CODICECOLLEGAMENTO integer,
    constraint CLASSIFICAZIONE3_PK primary key (CODICE)
);
create index CLASSIFICAZIONE3_DESCRIZIONE on CLASSIFICAZIONE3 (DESCRIZIONE);

create table CLASSIFICAZIONE4 (
    CODICE integer not null,
    DESCRIZIONE varchar(40),
    DESCRIZIONE1 varchar(50),
    DESCRIZIONE2 varchar(100),
    CODICECOLLEGAMENTO integer,
    constraint CLASSIFICAZIONE4_PK primary key (CODICE)
);
create index CLASSIFICAZIONE4_DESCRIZIONE on CLASSIFICAZIONE4 (DESCRIZIONE);

create table CLASSIFICAZIONE5 (
    CODICE integer not null,
    DESCRIZIONE varchar(40),
    DESCRIZIONE1 varchar(50),
    DESCRIZIONE2 varchar(100),
    CODICECOLLEGAMENTO integer,
    constraint CLASSIFICAZIONE5_PK primary key (CODICE)
);
create index CLASSIFICAZIONE5_DESCRIZIONE on CLASSIFICAZIONE5 (DESCRIZIONE);

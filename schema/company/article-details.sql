-- The random codes that have been issued.
create table RANDOMCODE (
    ID integer not null,
    CODICE varchar(30),
    constraint RANDOMCODE_PK primary key (ID)
);
create index RANDOMCODE_CODICE on RANDOMCODE (CODICE);
create generator IDRANDOMCODE;

-- An article's work cycles, and the components of each.
create table DISTLAV (
    ID integer not null,
    CODICEARTICOLO varchar(30),
    SEQUENZA integer,
    constraint DISTLAV_PK primary key (ID)
);
create index DISTLAV_ARTICOLO on DISTLAV (CODICEARTICOLO);

create table DISTART (
    IDDISTLAV integer not null,
    CODICECOMPONENTE varchar(30),
    SEQUENZA integer
);
create index DISTART_CICLO on DISTART (IDDISTLAV);

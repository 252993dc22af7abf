-- Sales zones. A customer names its zone by the description.
create table ZONE (
    CODICE integer not null,
    DESCRIZIONE varchar(40),
    constraint ZONE_PK primary key (CODICE)
);

-- The agent for a class of articles in a zone.
create table CLASSZONAAGE (
    CLASSIFICAZIONE integer,
    ZONA integer,
    AGENTE integer
);
create index CLASSZONAAGE_RICERCA on CLASSZONAAGE (CLASSIFICAZIONE, ZONA);

-- Customers' vehicles.
create table VEICOLI (
    CODICEVEICOLO varchar(20),
    CODICECLIENTE varchar(20)
);
create index VEICOLI_CODICE on VEICOLI (CODICEVEICOLO);

-- The document lines that a user may not work on.
create table LINEEUTENTIESCLUSI (
    CODICEUTENTE integer not null,
    LINEA varchar(10) not null,
    constraint LINEEUTENTIESCLUSI_PK primary key (CODICEUTENTE, LINEA)
);

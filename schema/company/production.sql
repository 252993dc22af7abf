-- Productions, each made for a document whose rows carry the agreed values in their notes.
create table STOPRODUZ (
    CODICE integer not null,
    DATA date,
    IDDOC integer,
    LINEADOC varchar(10),
    DATADOC date,
    NUMERODOC varchar(20),
    constraint STOPRODUZ_PK primary key (CODICE)
);

-- The products of a production's launches.
create table RSTOPRODUZ (
    CODICEPRODUZ integer not null,
    IDLANCIOMATER integer,
    SERIALE varchar(40),
    ARTICOLO varchar(30),
    VALORE_UNITARIO_DA_COMANDA double precision,
    QUANTITARICHIESTA double precision,
    NRIGADOC integer
);
create index RSTOPRODUZ_SERIALE on RSTOPRODUZ (SERIALE);
create index RSTOPRODUZ_LANCIO on RSTOPRODUZ (IDLANCIOMATER, CODICEPRODUZ);

-- The materials that a launch used.
create table STOPRODUZMATER (
    CODICEPRODUZ integer not null,
    IDLANCIO integer,
    SERIALE varchar(40),
    CODICEMATER varchar(30),
    VALORE double precision,
    QUANTITA double precision
);
create index STOPRODUZMATER_SERIALE on STOPRODUZMATER (SERIALE);
create index STOPRODUZMATER_LANCIO on STOPRODUZMATER (IDLANCIO, CODICEPRODUZ);

-- A launch's processing steps.
create table STOPRODUZLAV (
    CODICEPRODUZ integer not null,
    IDLANCIO integer,
    CODICELAV varchar(30),
    VALORE double precision,
    QUANTITA double precision
);
create index STOPRODUZLAV_LANCIO on STOPRODUZLAV (IDLANCIO, CODICEPRODUZ);

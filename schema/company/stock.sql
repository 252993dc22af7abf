-- Warehouses.
create table MAGAZZINI (
    CODICE integer not null,
    DESCRIZIONE varchar(50),
    constraint MAGAZZINI_PK primary key (CODICE)
);

-- The openings of a warehouse: each starts its progressives anew.
create table APERTUREMAG (
    MAGAZZINO integer not null,
    IDAPERTURA integer not null,
    DATAAPERTURA date,
    DATACHIUSURACOLLEGATA date,
    NOTE blob sub_type text,
    constraint APERTUREMAG_CHIAVEPRIMARIA primary key (MAGAZZINO, IDAPERTURA)
);

-- An article's running totals in one warehouse and opening, recalculated from the movements.
create table PROGMAG (
    ID integer not null,
    MAGAZZINO integer,
    IDAPERTURA integer,
    CODICE varchar(30),
    ESTENSIONE varchar(3),
    QUANTITAPRESENTE decimal(15, 2),
    GIACENZAINIZIALE decimal(15, 2),
    PREZZOMEDIOINIZIALE decimal(15, 3),
    DATAAPERTURA date,
    PREZZOMEDIO decimal(15, 3),
    STATUSNEGATIVITA smallint,
    ORDINICLI decimal(15, 2),
    ORDINIFOR decimal(15, 2),
    QACQUISTATA decimal(15, 2),
    QVENDUTA decimal(15, 2),
    QALTRICARICHI decimal(15, 2),
    QALTRISCARICHI decimal(15, 2),
    SCORTAMINIMA decimal(15, 2),
    QUANTITADIRIPRISTINO decimal(15, 2),
    UBICAZIONE varchar(12),
    QUANTITADIFETT decimal(15, 2),
    ULTIMOPREZZOACQUISTO decimal(15, 3),
    ULTIMADATAACQUISTO date,
    ULTIMADATAVENDITA date,
    QPRECARICATA decimal(15, 2),
    QPRESCARICATA decimal(15, 2),
    PREZZOMEDIOPONDERATO decimal(15, 2),
    GIACENZAINIZIALEDIF decimal(15, 2),
    QNOECOMMERCECLI decimal(15, 2),
    QNOECOMMERCEFOR decimal(15, 2),
    constraint PROGMAG_CHIAVEPRIMARIA primary key (ID)
);
create index PROGMAG_CODEST on PROGMAG (CODICE, ESTENSIONE);
create index PROGMAG_UBICAZIONE on PROGMAG (UBICAZIONE);
-- Unique, null extensions included: of two workstations that make an article's first row at once, one fails.
create unique index PROGMAG_RICERCA on PROGMAG (MAGAZZINO, IDAPERTURA, CODICE, ESTENSIONE);
create generator IDPROGMAGCOUNTER;

-- Reasons of stock movements. Each MOVIMENTAQ column multiplies the quantity into one total: 1, -1 or 0.
create table CAUMAG1 (
    CODICE varchar(10) not null,
    NOMEOPERAZIONE varchar(80),
    MOVIMENTAQPRESENTE smallint,
    MOVIMENTAQACQUISTATA smallint,
    MOVIMENTAQVENDUTA smallint,
    MOVIMENTAQALTRICARICHI smallint,
    MOVIMENTAQALTRISCARICHI smallint,
    MOVIMENTAQPRECARICATA smallint,
    MOVIMENTAQPRESCARICATA smallint,
    MOVIMENTAQDIFETTOSA smallint,
    NESSUNAOPERAZIONE smallint,
    AGGIORNADATAULTIMAVEND smallint,
    AGGIORNADATAULTIMOACQ smallint,
    AGGIORNAULTIMOPACQ smallint,
    AGGIORNAPREZZOMEDIO smallint,
    constraint CAUMAG1_PK primary key (CODICE)
);

-- Stock movements. The RIF columns name the document row that made one.
create table MOVMAG (
    ID integer not null,
    MAGAZZINO integer,
    DATA date,
    CAUSALE varchar(10),
    CODICEARTICOLO varchar(30),
    ESTENSIONECODICEART varchar(3),
    QUANTITA double precision,
    PREZZO double precision,
    PERCONERI double precision,
    UBICAZIONE varchar(12),
    MOVINVALUTA smallint,
    CODICEVALUTA varchar(3),
    CAMBIOADOTTATO double precision,
    NUMEROSERIALE varchar(40),
    CHIUSURA_SER smallint,
    INFO1 varchar(50),
    RIFLINEADOC varchar(10),
    RIFIDDOC integer,
    RIFNUMDOC varchar(20),
    RIFDATADOC date,
    RIFNRIGADOC integer,
    constraint MOVMAG_PK primary key (ID)
);
create index MOVMAG_ARTICOLO on MOVMAG (CODICEARTICOLO, MAGAZZINO, DATA);
create index MOVMAG_SERIALE on MOVMAG (NUMEROSERIALE);
create index MOVMAG_INFO1 on MOVMAG (INFO1);
create generator IDMOVMAGCOUNTER;

-- Reasons of order movements, as multipliers of the customer and supplier totals.
create table CAUORD (
    CODICE varchar(10) not null,
    INCORDCLICONQORD smallint,
    INCORDFORCONQORD smallint,
    constraint CAUORD_PK primary key (CODICE)
);

-- Order movements: what a committed order row holds, and how much of it has been delivered.
create table MOVORD (
    ID integer not null,
    MAGAZZINO integer,
    DATA date,
    CAUSALE varchar(10),
    CODICEARTICOLO varchar(30),
    ESTENSIONECODICEART varchar(3),
    QUANTITAORDINATA double precision,
    QUANTITAEVASA double precision,
    QUANTITAANNULLATA double precision,
    UBICAZIONEMERCE varchar(12),
    NOECOMMERCE smallint,
    NUMEROSERIALE varchar(40),
    RIFLINEADOC varchar(10),
    RIFIDDOC integer,
    RIFNUMDOC varchar(20),
    RIFDATADOC date,
    RIFNRIGADOC integer,
    constraint MOVORD_PK primary key (ID)
);
create index MOVORD_ARTICOLO on MOVORD (CODICEARTICOLO, MAGAZZINO);
create index MOVORD_DOCUMENTO on MOVORD (RIFIDDOC, RIFLINEADOC);
create index MOVORD_SERIALE on MOVORD (NUMEROSERIALE);
create generator IDMOVORDCOUNTER;

-- An article's stock at one location, recalculated from the movements.
create table UBICAZIONIGIACENZE (
    MAGAZZINO integer not null,
    CODICEUBICAZIONE varchar(12) not null,
    CODICEARTICOLO varchar(30) not null,
    ESTENSIONECODICE varchar(3) not null, -- empty for an article without extension
    QUANTITAPRESENTE decimal(15, 2),
    QUANTITAIMPEGNATA decimal(15, 2),
    DATAULTIMOCARICO date,
    DATAULTIMOSCARICO date,
    constraint UBICAZIONIGIACENZE_PK primary key (MAGAZZINO, CODICEUBICAZIONE, CODICEARTICOLO, ESTENSIONECODICE)
);

-- The currencies of purchases.
create table DIVISE (
    CODICE varchar(3) not null,
    DESCRIZIONE varchar(40),
    constraint DIVISE_PK primary key (CODICE)
);

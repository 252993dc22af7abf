-- The terms of a price band (CLIENTI.TIPOPREZZO) for an article, as the price procedures apply them.
create table PREZZIFASCE (
    FASCIA integer not null,
    CODICEARTICOLO varchar(30) not null,
    ESTENSIONE varchar(3), -- null for every extension
    QUANTITAMINIMA double precision,
    DATAINIZIOVALIDITA date,
    DATAFINEVALIDITA date,
    PREZZO double precision, -- null for the article's own sale price
    SCONTO1 double precision,
    SCONTO2 double precision,
    SCONTO3 double precision,
    PROVVIGIONE double precision
);
create index PREZZIFASCE_ARTICOLO on PREZZIFASCE (CODICEARTICOLO, FASCIA);

-- Dated price lists. A null start means since ever, a null end open-ended.
create table LISTSCDTNET (
    IDLISTSC integer not null,
    CODICEARTICOLO varchar(30) not null,
    ESTCODICE varchar(3) not null, -- '0' for an article without extension
    PREZZO double precision,
    DATAINIZIOVALIDITA date,
    DATAFINEVALIDITA date,
    QUANTITASCAGLIONE double precision
);
create index LISTSCDTNET_ARTICOLO on LISTSCDTNET (CODICEARTICOLO, ESTCODICE, IDLISTSC);

-- A supplier's brand, which becomes the extension of the articles taken from its catalogue.
create table CASEFORN (
    CODICEFORNITORE varchar(20) not null,
    CASA varchar(3),
    constraint CASEFORN_PK primary key (CODICEFORNITORE)
);

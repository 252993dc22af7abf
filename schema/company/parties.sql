-- Customers.
create table CLIENTI (
    CODICE varchar(20) not null,
    RAGSOC varchar(80),
    CF varchar(20),
    PI varchar(20),
    PIESTERA varchar(30),
    PFCOGNOME varchar(60),
    PFNOME varchar(60),
    INDIRIZZO varchar(80),
    NUMEROCIVICO varchar(10),
    CITTA varchar(60),
    CAP varchar(10),
    PROVINCIA varchar(4),
    CODICEPAESE varchar(2),
    NAZIONE varchar(40),
    TIPOPERSONA_RITACC varchar(4),
    CONTO varchar(20),
    CONTROPARTITAABITUALE varchar(20),
    TIPOPREZZO integer, -- price band
    INTESTATARIOFATTURA varchar(20), -- the customer who gets the invoices
    PERCSCONTO double precision,
    ZONA varchar(40),
    CODIVAABITUALE integer,
    CODICEIBAN varchar(34),
    DESCRIZIONEBANCA varchar(80),
    INFO13 varchar(80),
    PEC_PERFATTURAELETTRONICA varchar(256),
    SDI_PERFATTURAELETTRONICA varchar(10),
    PLAFOND double precision, -- with the next columns: the letter of VAT exemption
    DATAFINEESENZIONE date,
    NUMPROTLETTESIVA varchar(30),
    DATALETTESIVA date,
    NUMPROTINTLETTESIVA varchar(30),
    DATAREGLETTESIVA date,
    PROTOCOLLOESAGENZIAENTRATE varchar(40),
    DATAPROTESAGENZIAENTRATE date,
    constraint CLIENTI_PK primary key (CODICE)
);

-- Suppliers.
create table FORNITO (
    CODICE varchar(20) not null,
    RAGSOC varchar(80),
    CF varchar(20),
    PI varchar(20),
    PIESTERA varchar(30),
    PFCOGNOME varchar(60),
    PFNOME varchar(60),
    INDIRIZZO varchar(80),
    NUMEROCIVICO varchar(10),
    CITTA varchar(60),
    CAP varchar(10),
    PROVINCIA varchar(4),
    CODICEPAESE varchar(2),
    NAZIONE varchar(40),
    TIPOPERSONA_RITACC varchar(4),
    CONTO varchar(20),
    CONTROPARTITAABITUALE varchar(20),
    REGIMEFISCALE varchar(4),
    CODICEPAGAMENTO integer,
    constraint FORNITO_PK primary key (CODICE)
);
create index FORNITO_PI on FORNITO (PI);
create index FORNITO_CF on FORNITO (CF);

-- Sales agents.
create table AGENTI (
    CODICE integer not null,
    PROVVIGIONE double precision,
    constraint AGENTI_PK primary key (CODICE)
);

-- Instalments of customer invoices. A document's rows are found by its date, number and line; those that
-- belong to no line carry 'NO LINEA'.
create table SCADCLI (
    CODICEINTERNO integer not null,
    DATADOCUMENTO date,
    NUMERODOCUMENTO varchar(20),
    LINEADOCUMENTO varchar(10),
    IDDOCUMENTO integer,
    NUMERORATA integer,
    TOTALERATE integer,
    CODICEPERSONA varchar(20),
    CODICEPERSONAALTERNATIVO varchar(20),
    DATASCADENZA date,
    CODICEPAGAMENTO integer,
    TIPOPAGAMENTO varchar(4),
    MODALITAPAGAMENTO varchar(4),
    IMPORTORATA double precision,
    IMPORTODOCUMENTO double precision,
    CODICEBANCAAPPOGGIO integer,
    DESCRIZIONEBANCA varchar(80),
    CODICEBANCAABI varchar(10),
    CODICESPORTELLOCAB varchar(10),
    NCONTOCORRENTE varchar(20),
    CIN varchar(2),
    CODICEIBAN varchar(34),
    CODICENSBANCA integer,
    NOTE blob sub_type text,
    EMESSARICHIESTAPAGAMENTO smallint,
    PAGATO smallint,
    CONTABILIZZATO smallint,
    RAGGRUPPATO smallint,
    CODICEINTRAGGRUPP integer,
    TIPODOC smallint, -- 1 for a credit note
    constraint SCADCLI_PK primary key (CODICEINTERNO)
);
create index SCADCLI_DOCUMENTO on SCADCLI (DATADOCUMENTO, NUMERODOCUMENTO);
create generator CODICEINTERNOSCADCLICOUNTER;

-- Instalments of supplier invoices.
create table SCADFOR (
    CODICEINTERNO integer not null,
    DATADOCUMENTO date,
    NUMERODOCUMENTO varchar(20),
    LINEADOCUMENTO varchar(10),
    IDDOCUMENTO integer,
    NUMERORATA integer,
    TOTALERATE integer,
    CODICEPERSONA varchar(20),
    CODICEPERSONAALTERNATIVO varchar(20),
    DATASCADENZA date,
    CODICEPAGAMENTO integer,
    TIPOPAGAMENTO varchar(4),
    MODALITAPAGAMENTO varchar(4),
    IMPORTORATA double precision,
    IMPORTODOCUMENTO double precision,
    CODICEBANCAAPPOGGIO integer,
    DESCRIZIONEBANCA varchar(80),
    CODICEBANCAABI varchar(10),
    CODICESPORTELLOCAB varchar(10),
    NCONTOCORRENTE varchar(20),
    CIN varchar(2),
    CODICEIBAN varchar(34),
    CODICENSBANCA integer,
    NOTE blob sub_type text,
    EMESSARICHIESTAPAGAMENTO smallint,
    PAGATO smallint,
    CONTABILIZZATO smallint,
    RAGGRUPPATO smallint,
    CODICEINTRAGGRUPP integer,
    TIPODOC smallint, -- 1 for a credit note
    constraint SCADFOR_PK primary key (CODICEINTERNO)
);
create index SCADFOR_DOCUMENTO on SCADFOR (DATADOCUMENTO, NUMERODOCUMENTO);
create generator CODICEINTERNOSCADFORCOUNTER;

-- Instalments of customer orders.
create table SCADCLIO (
    CODICEINTERNO integer not null,
    DATADOCUMENTO date,
    NUMERODOCUMENTO varchar(20),
    LINEADOCUMENTO varchar(10),
    IDDOCUMENTO integer,
    NUMERORATA integer,
    TOTALERATE integer,
    CODICEPERSONA varchar(20),
    CODICEPERSONAALTERNATIVO varchar(20),
    DATASCADENZA date,
    CODICEPAGAMENTO integer,
    TIPOPAGAMENTO varchar(4),
    MODALITAPAGAMENTO varchar(4),
    IMPORTORATA double precision,
    IMPORTODOCUMENTO double precision,
    CODICEBANCAAPPOGGIO integer,
    DESCRIZIONEBANCA varchar(80),
    CODICEBANCAABI varchar(10),
    CODICESPORTELLOCAB varchar(10),
    NCONTOCORRENTE varchar(20),
    CIN varchar(2),
    CODICEIBAN varchar(34),
    CODICENSBANCA integer,
    NOTE blob sub_type text,
    EMESSARICHIESTAPAGAMENTO smallint,
    PAGATO smallint,
    CONTABILIZZATO smallint,
    RAGGRUPPATO smallint,
    CODICEINTRAGGRUPP integer,
    TIPODOC smallint, -- 1 for a credit note
    constraint SCADCLIO_PK primary key (CODICEINTERNO)
);
create index SCADCLIO_DOCUMENTO on SCADCLIO (DATADOCUMENTO, NUMERODOCUMENTO);

-- Instalments of supplier orders.
create table SCADFORO (
    CODICEINTERNO integer not null,
    DATADOCUMENTO date,
    NUMERODOCUMENTO varchar(20),
    LINEADOCUMENTO varchar(10),
    IDDOCUMENTO integer,
    NUMERORATA integer,
    TOTALERATE integer,
    CODICEPERSONA varchar(20),
    CODICEPERSONAALTERNATIVO varchar(20),
    DATASCADENZA date,
    CODICEPAGAMENTO integer,
    TIPOPAGAMENTO varchar(4),
    MODALITAPAGAMENTO varchar(4),
    IMPORTORATA double precision,
    IMPORTODOCUMENTO double precision,
    CODICEBANCAAPPOGGIO integer,
    DESCRIZIONEBANCA varchar(80),
    CODICEBANCAABI varchar(10),
    CODICESPORTELLOCAB varchar(10),
    NCONTOCORRENTE varchar(20),
    CIN varchar(2),
    CODICEIBAN varchar(34),
    CODICENSBANCA integer,
    NOTE blob sub_type text,
    EMESSARICHIESTAPAGAMENTO smallint,
    PAGATO smallint,
    CONTABILIZZATO smallint,
    RAGGRUPPATO smallint,
    CODICEINTRAGGRUPP integer,
    TIPODOC smallint, -- 1 for a credit note
    constraint SCADFORO_PK primary key (CODICEINTERNO)
);
create index SCADFORO_DOCUMENTO on SCADFORO (DATADOCUMENTO, NUMERODOCUMENTO);

-- The company's own banks.
create table BANCHE (
    CODICE integer not null,
    DESCRIZIONE varchar(80),
    IBAN varchar(34),
    constraint BANCHE_PK primary key (CODICE)
);

-- Journal registrations.
create table PNOTA (
    CODICEINTERNO integer not null,
    DATAREGISTRAZIONE date,
    NREGISTRAZIONE integer,
    TIPOREGISTROIVA varchar(4),
    NREGISTROIVA integer,
    NPROTOCOLLO integer,
    constraint PNOTA_PK primary key (CODICEINTERNO)
);
create index PNOTA_DATA on PNOTA (DATAREGISTRAZIONE);
create index PNOTA_REGISTRO on PNOTA (TIPOREGISTROIVA, NREGISTROIVA);
create generator GENSUPPNPROTOCOLLOPNOTA;

-- The movements of a registration. One with a VAT code has IMPONIBILE and IMPOSTA; any other, IMPORTOTOTALE.
create table PNOTAMOV (
    CODICEREGISTRAZIONE integer not null,
    NRIGA integer not null,
    CONTO varchar(11),
    DAREAVERE varchar(1),
    IMPONIBILE double precision,
    CODICEIVA integer,
    IMPOSTA double precision,
    IMPORTOTOTALE double precision,
    DESCRIZIONESUPPLEMENTARE varchar(100),
    constraint PNOTAMOV_PK primary key (CODICEREGISTRAZIONE, NRIGA)
);
create index PNOTAMOV_CONTO on PNOTAMOV (CONTO);

-- The chart of accounts. CODICE is the digits of the levels run together.
create table PCONTI (
    CODICE varchar(11) not null,
    TIPO smallint, -- 1 group, 2 account, 3 sub-account
    MASTRO varchar(2),
    CONTO varchar(3),
    SOTTOCONTO varchar(6),
    DESCRIZIONE varchar(80),
    NATURA varchar(2),
    constraint PCONTI_PK primary key (CODICE)
);

-- Accounting reasons: which fields a registration has (1 for yes), and the template of its movements.
create table CAUSALI (
    CODICE integer not null,
    DESCRIZIONE varchar(80),
    DESCRIZIONESINTETICA varchar(40),
    TIPOMOVIMENTO smallint,
    TIPOREGISTROIVA varchar(4),
    NREGISTROIVA smallint,
    NUMEROPROTOCOLLO smallint,
    DIVISA smallint,
    CODICEPAGAMENTO smallint,
    DATADOCUMENTO smallint,
    NUMERODOCUMENTO smallint,
    NUMEROFATTURA smallint,
    CLIENTE smallint,
    FORNITORE smallint,
    DESCRIZIONEAGGIUNTIVA smallint,
    CONTROLLOIMPORTI smallint,
    IMPONIBILE smallint,
    CLIFORMOVPRINCIPALE smallint,
    MOVIMENTACPARTITA smallint,
    AUTOCOMPDESCRSINT smallint,
    AUTOCOMPNUMDOC smallint,
    AUTOCOMPDATADOC smallint,
    AUTOCOMPSEPNUMDATA varchar(10),
    PULSANTESCADENZARIO varchar(20),
    IVAAUTOMAZIONI integer,
    DACLIFOR varchar(1),
    CONTO1 varchar(20), DA1 varchar(1), TIPOIMPORTO1 smallint,
    CONTO2 varchar(20), DA2 varchar(1), TIPOIMPORTO2 smallint,
    CONTO3 varchar(20), DA3 varchar(1), TIPOIMPORTO3 smallint,
    CONTO4 varchar(20), DA4 varchar(1), TIPOIMPORTO4 smallint,
    CONTO5 varchar(20), DA5 varchar(1), TIPOIMPORTO5 smallint,
    CONTO6 varchar(20), DA6 varchar(1), TIPOIMPORTO6 smallint,
    CONTO7 varchar(20), DA7 varchar(1), TIPOIMPORTO7 smallint,
    constraint CAUSALI_PK primary key (CODICE)
);

-- VAT registers.
create table REGIVA (
    CODICE varchar(4) not null,
    NUMERO integer not null,
    DESCRIZIONE varchar(80),
    NUMEROULTIMOPROTOCOLLO integer,
    constraint REGIVA_PK primary key (CODICE, NUMERO)
);

-- Accounting closings, each with the opening that follows it.
create table LOGCHIUAPECONT (
    DATACHIUSURA date,
    DATAAPERTURA date
);

-- The header lines of each kind of accounting print.
create table INTSTMP (
    TIPOSTAMPA varchar(20) not null primary key,
    INTESTAZIONE1 varchar(120),
    INTESTAZIONE2 varchar(120)
);

-- Other programs keep these; here their rows are only locked or picked from a list.
create table TIPOREG (CODICE varchar(4) not null primary key);
create table INIFTINT (TIPO varchar(10) not null primary key);
create table CAUPAGC (ID integer not null primary key, TITOLO varchar(40), DESCRIZIONE varchar(100));
create table CAUPAGF (ID integer not null primary key, TITOLO varchar(40), DESCRIZIONE varchar(100));
create table CAURITA (CODICE integer not null primary key);
create table FATTRA (ID integer not null primary key);
create table IVAMESI (ID integer not null primary key, ANNO integer, MESE integer);

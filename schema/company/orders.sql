-- Customer orders. A work order is one whose TIPORICHIESTA holds its barcode; INFO3 is its article's folder.
create table ORDC (
    ID integer not null,
    LINEA varchar(10),
    DATADOCUMENTO date,
    NDOCUMENTO varchar(12),
    TIPODOCUMENTO varchar(20),
    CODICECLIENTE varchar(20),
    OPERATORE integer,
    STAMPATO smallint,
    SCARICATO integer, -- the warehouse in which it is committed, or 0
    FATTURATO smallint,
    SERDOC varchar(20),
    TIPORICHIESTA varchar(40),
    NUMEROORDINECLI varchar(20),
    DATAORDINECLI date,
    PERSONARIFERIMENTO varchar(50),
    GENERARENOTEESENZIONE smallint,
    PROTOCOLLOESAGENZIAENTRATE varchar(40),
    DATAPROTESAGENZIAENTRATE date,
    CODICEPAGAMENTO integer,
    CODICEBANCA integer,
    BANCA varchar(80),
    CODICEBANCAABI varchar(10),
    CODICESPORTELLOCAB varchar(10),
    NCONTOCORRENTE varchar(20),
    SPESETRASPORTO double precision,
    SPESEIMBALLO double precision,
    TRASPORTOACURA varchar(20),
    VETTORE integer,
    PORTO integer,
    PESO double precision,
    COLLI integer,
    ASPETTOBENI varchar(50),
    INFO1 varchar(50),
    INFO3 varchar(50),
    NOTE blob sub_type text,
    constraint ORDC_PK primary key (ID)
);
create index ORDC_LINEA on ORDC (LINEA, DATADOCUMENTO);
create index ORDC_DATA on ORDC (DATADOCUMENTO);
create index ORDC_BARCODE on ORDC (TIPORICHIESTA);
create index ORDC_SERDOC on ORDC (SERDOC);
create index ORDC_NUMERO on ORDC (NDOCUMENTO);
create index ORDC_ORDINECLI on ORDC (NUMEROORDINECLI, DATAORDINECLI);
create index ORDC_INFO3 on ORDC (INFO3);
create generator IDORDCCOUNTER;

create table RIGHEORDC (
    CODICEDOCUMENTO integer not null,
    NRIGA integer not null,
    CODICEARTICOLO varchar(30),
    ESTENSIONECODICE varchar(4),
    DESCRIZIONE varchar(100),
    UDM varchar(4),
    QUANTITAINCIFRE double precision,
    PREZZOUNITARIO double precision,
    SCONTO double precision,
    SCONTO2 double precision,
    SCONTO3 double precision,
    IMPORTO double precision,
    CODIVA integer,
    AGENTE integer,
    PERCPROVVIGIONE double precision,
    SERIALE varchar(40),
    NOTE blob sub_type text,
    CODICEARTICOLOCLIFOR varchar(50), -- the material
    NUMERATA varchar(100),
    UBICAZIONE varchar(12),
    CODICECARTONE varchar(30),
    SERIALECARTONE varchar(40),
    SERIALECARTONEASSEGNATO varchar(40),
    constraint RIGHEORDC_PK primary key (CODICEDOCUMENTO, NRIGA)
);
create index RIGHEORDC_SERIALE on RIGHEORDC (SERIALE);

-- Supplier orders.
create table ORDF (
    ID integer not null,
    LINEA varchar(10),
    DATADOCUMENTO date,
    NDOCUMENTO varchar(12),
    TIPODOCUMENTO varchar(20),
    CODICECLIENTE varchar(20),
    OPERATORE integer,
    STAMPATO smallint,
    SCARICATO smallint,
    FATTURATO smallint,
    SERDOC varchar(20),
    CODICEFORNITORE varchar(20),
    SPESETRASPORTO double precision,
    SPESEIMBALLO double precision,
    constraint ORDF_PK primary key (ID)
);
create index ORDF_LINEA on ORDF (LINEA, DATADOCUMENTO);
create generator IDORDFCOUNTER;

create table RIGHEORDF (
    CODICEDOCUMENTO integer not null,
    NRIGA integer not null,
    CODICEARTICOLO varchar(30),
    ESTENSIONECODICE varchar(4),
    DESCRIZIONE varchar(100),
    UDM varchar(4),
    QUANTITAINCIFRE double precision,
    PREZZOUNITARIO double precision,
    SCONTO double precision,
    SCONTO2 double precision,
    SCONTO3 double precision,
    IMPORTO double precision,
    CODIVA integer,
    AGENTE integer,
    PERCPROVVIGIONE double precision,
    SERIALE varchar(40),
    NOTE blob sub_type text,
    constraint RIGHEORDF_PK primary key (CODICEDOCUMENTO, NRIGA)
);
create index RIGHEORDF_SERIALE on RIGHEORDF (SERIALE);

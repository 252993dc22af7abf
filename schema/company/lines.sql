-- Document lines: each is one series of numbers of one kind of document.
create table LINEE (
    NOME varchar(10) not null,
    TIPO varchar(4), -- FT, FCAR, DDT, DCAR, ORDC, ORDF or CORR
    TIPODOCDEF varchar(20),
    NCIFRENUMDOC integer,
    ESTENSIONENUMERAZIONE varchar(12),
    ABILITANUMERATORE smallint,
    NOMENUMERATORE varchar(64),
    INCREMENTONUMDOCDATAPIUREC smallint,
    MAGAZZINOCOLLEGATO integer,
    LINEADESTINAZIONE varchar(10),
    DISABILITARIPNOTEDAORDADDT smallint,
    RIFINDOCDEST varchar(200),
    TESTOINTEGRATIVOFE blob sub_type text,
    CODICEIVAART15 integer,
    CONCORREPLAFONDLETTESIVA smallint,
    constraint LINEE_PK primary key (NOME)
);

-- Document types.
create table TIPIDOC (
    TIPODOCUMENTO varchar(20) not null,
    LINEA varchar(10),
    FATTURANOTACREDITO varchar(4),
    COLLEGATOACLIOFOR smallint, -- 1 for suppliers
    constraint TIPIDOC_PK primary key (TIPODOCUMENTO)
);

-- Where Enter moves the focus while the rows of a kind of line are typed.
create table SEQINVIO (
    TIPOLINEA varchar(10),
    CAMPOORIGINE varchar(31),
    CAMPODESTINAZIONE varchar(31),
    DECODIFICAARTICOLO smallint,
    NUOVORECORD smallint,
    ABILITAECC smallint
);
create index SEQINVIO_ORIGINE on SEQINVIO (TIPOLINEA, CAMPOORIGINE);

-- Every drawing that the acquisition tried to copy.
create table ROBOSTOFILEARTORD (
    ID integer not null,
    DATAORAACQUISIZIONE timestamp,
    NOMEFILE varchar(255),
    DATAORAFILE timestamp,
    TIPOACQUISIZIONE varchar(15), -- INIZIALE or AGGIORNAMENTO
    CODICEARTICOLO varchar(30),
    constraint ROBOSTOFILEARTORD_PK primary key (ID)
);
create generator IDROBOSTOFILEARTORDCOUNTER;

-- The work orders whose layouts came back from the cutting software.
create table LOG_ELAB_LAY (
    ID integer not null,
    CODICEBARCODEBOLLA varchar(40),
    STATUS varchar(10),
    DATAORA timestamp default current_timestamp,
    constraint LOG_ELAB_LAY_PK primary key (ID)
);
create index LOG_ELAB_LAY_BARCODE on LOG_ELAB_LAY (CODICEBARCODEBOLLA);
create generator ID_LOG_ELAB_LAY_COUNTER;

-- Every layout checked. The rows of one check share their PROGRESSIVO.
create table LOG_VERIFICA_LAY (
    ID integer not null,
    DATAORA timestamp,
    CODICEBARCODEBOLLA varchar(40),
    TOT_TAGLIE_BOLLA integer,
    PROGRESSIVO integer,
    NOMEFILE varchar(255),
    TOT_TG_FILE integer,
    STATUS varchar(10), -- OK or ERRORE
    FIRMA varchar(255),
    constraint LOG_VERIFICA_LAY_PK primary key (ID)
);
create generator ID_LOG_VERIFICA_LAY_COUNTER;
create generator LOG_VERIFICA_LAY_PROGRESSIVO;

-- Which drawing belongs to each combination of article, model and alternative article.
create table QJ_MAPPA_DXF (
    ID integer not null,
    ARTICOLO varchar(30) not null,
    MODELLO varchar(30),
    ARTICOLOALTERNATIVO varchar(30),
    DATAORA_FILE timestamp,
    NOME_FILE varchar(255),
    DIRECTORY varchar(1024),
    constraint QJ_MAPPA_DXF_PK primary key (ID)
);
create index QJ_MAPPA_DXF_ARTICOLO on QJ_MAPPA_DXF (ARTICOLO, MODELLO, ARTICOLOALTERNATIVO);
create index QJ_MAPPA_DXF_FILE on QJ_MAPPA_DXF (NOME_FILE);
create generator QJ_MAPPA_DXF_ID;

-- Each incoming drawing that was mapped or that replaced another,
create table QJ_LOGAGGDXF (
    ID integer not null,
    DATAORA timestamp,
    NOMEFILE varchar(255),
    DATORANUOVOFILE timestamp,
    DATAORAVECCHIOFILE timestamp,
    NOMEVECCHIOFILEINSTORICO varchar(270),
    constraint QJ_LOGAGGDXF_PK primary key (ID)
);
create generator QJ_LOGAGGDXF_ID;

-- and the mappings that it touched.
create table QJ_LOGAGGARTDXF (
    ID integer not null,
    DATAORA timestamp,
    IDARTICOLODAMAPPA integer,
    CODICEARTICOLO varchar(30),
    CODICEMODELLO varchar(30),
    CODICEARTICOLOALTERNATIVO varchar(30),
    ID_OPERAZIONEFILE integer,
    constraint QJ_LOGAGGARTDXF_PK primary key (ID)
);
create generator QJ_LOGAGGARTDXF_ID;

-- One row for each article folder and day, written by the plant's monitoring and completed here. Totals and
-- results are floating point, because exact types would truncate in the divisions.
create table OEE_CENTRI_COSTO (
    ID integer not null,
    DATA_ORA_INIZIO timestamp,
    ARTICOLO varchar(50), -- as in ORDC.INFO3
    COMMESSE_ARTICOLO varchar(128), -- the barcodes scanned; null until the row is consolidated
    TOTALE_PAIA_CENTRO_DI_COSTO double precision,
    TEMPO_COMMESSE_DA_PONDRIX integer,
    TOTALE_TEMPI_CENTRO_DI_COSTO double precision,
    TEMPO_A_PAIO_CENTRO_DI_COSTO double precision,
    TEMPO_A_PAIO_PONDRIX double precision,
    COSTO_A_PAIO_OEE double precision,
    COSTO_A_PAIO_PONDRIX double precision,
    constraint OEE_CENTRI_COSTO_PK primary key (ID)
);
-- The rows not consolidated yet, so that a day's consolidation does not read the whole history.
create index OEE_CENTRI_COSTO_COMMESSE on OEE_CENTRI_COSTO (COMMESSE_ARTICOLO);

-- The scans of the work stations.
create table PONDRIXTIME (
    DATO3 varchar(40), -- the work order's barcode
    DATAORA_INIZIO timestamp,
    DATAORA_FINE timestamp,
    SECONDI integer
);
create index PONDRIXTIME_BARCODE on PONDRIXTIME (DATO3, DATAORA_INIZIO);
-- A day's scans, for the cost centres of that day.
create index PONDRIXTIME_INIZIO on PONDRIXTIME (DATAORA_INIZIO);

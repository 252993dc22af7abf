-- One row for each printed sticker; those of one print share their DATAORA.
create table QJ_LOG_STAMPE_STICK (
    ID integer not null,
    DATAORA timestamp,
    NRIGA integer,
    DATOSTICK varchar(40), -- the work order's barcode
    constraint QJ_LOG_STAMPE_STICK_PK primary key (ID)
);
create index QJ_LOG_STAMPE_STICK_DATA on QJ_LOG_STAMPE_STICK (DATAORA);
create generator QJ_LOG_STAMPE_STICK_ID;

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

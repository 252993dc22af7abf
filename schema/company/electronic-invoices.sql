-- Invoice rows as the host has laid them out in pages for one print session.
create table ST_FT_R (
    CODICESESSIONE varchar(40) not null,
    NPAGINA integer not null,
    NRIGA integer not null,
    CODICEARTICOLO varchar(30),
    ESTENSIONECODICE varchar(4),
    DESCRIZIONE varchar(100),
    UDM varchar(4),
    QUANTITA double precision,
    PREZZOUNITARIO double precision,
    SCONTO double precision,
    SCONTO2 double precision,
    SCONTO3 double precision,
    IMPORTO double precision,
    CODIVA integer,
    RIFDDT integer,
    RIFMOVORD integer,
    constraint ST_FT_R_PK primary key (CODICESESSIONE, NPAGINA, NRIGA)
);

-- The electronic invoices that the host has received, and the purchase invoice that each has become.
create table LOGFEFORN (
    NOMEFILEXML varchar(260),
    DATADOCUMENTO date,
    IDFATTURATORVINA integer,
    DATAORAACQUISIZIONE timestamp
);
create index LOGFEFORN_FATTURA on LOGFEFORN (IDFATTURATORVINA);

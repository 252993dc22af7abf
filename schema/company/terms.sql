-- Payment terms.
create table PAGAMENT (
    CODICE integer not null,
    DESCRIZIONE varchar(80),
    PERCSCONTOSULPAGAMENTO double precision,
    NUMERORATE integer,
    SPESEBANCARIE double precision,
    TIPOPAGAMENTO varchar(4),
    CONDIZIONIPAGAMENTO varchar(4),
    MODALITAPAGAMENTO varchar(4),
    constraint PAGAMENT_PK primary key (CODICE)
);

-- VAT codes.
create table CODIVA (
    CODICE integer not null,
    ALIQUOTA double precision,
    PERCINDETRAIBILITA double precision,
    DESCRIZIONERIDOTTA varchar(18),
    DESCRIZIONEESTESA varchar(200),
    CLASSSP2017 varchar(4), -- the nature of an exemption: N2.1 and so on
    ESIGIBILITAIVA varchar(1),
    constraint CODIVA_PK primary key (CODICE)
);

-- Carriers.
create table VETTORI (
    CODICE integer not null,
    IMPORTOSPESE double precision,
    constraint VETTORI_PK primary key (CODICE)
);

-- Who pays the carriage.
create table PORTO (
    CODICE integer not null,
    DESCRIZIONE varchar(40),
    constraint PORTO_PK primary key (CODICE)
);

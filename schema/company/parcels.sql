-- The parcels of a document's packing list. One counts while ANNULLATO is null or 0.
create table PKLISTCOLLI (
    ID integer not null,
    CODICE varchar(30),
    LINEADOC varchar(10),
    IDDOC integer,
    DATADOC date,
    NUMERODOC varchar(20),
    TOTCOLLIDOC integer, -- -1 once it is no longer known
    PROGINCOLLIDOC integer,
    COPIEETICHETTA integer,
    SERIALE2CARTONE varchar(40),
    TIPOCARTONE varchar(30),
    ANNULLATO smallint,
    constraint PKLISTCOLLI_PK primary key (ID)
);
create index PKLISTCOLLI_DOCUMENTO on PKLISTCOLLI (IDDOC, LINEADOC);
create generator IDPKLISTCOLLICOUNTER;

-- What each parcel holds.
create table PKLISTARTICOLI (
    IDCOLLO integer not null,
    ARTICOLO varchar(30),
    ESTENSIONE varchar(3),
    QUANTITA double precision,
    DIMENSIONI varchar(30),
    PESO double precision
);
create index PKLISTARTICOLI_COLLO on PKLISTARTICOLI (IDCOLLO);

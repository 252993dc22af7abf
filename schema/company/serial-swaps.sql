-- The serials of finished goods: where each came in, who holds it and where it went out.
create table ANASERMAG (
    CODICEBARCODE varchar(40) not null,
    CODICEARTICOLO varchar(30),
    ESTENSIONECODICE varchar(4),
    STATUS varchar(20),
    PRESENTE smallint,
    RIFIDORDWEB integer,
    RIFNRIGAORDWEB integer,
    RIFIDORDIMPEGNO integer,
    RIFNRIGAORDIMPEGNO integer,
    RIFLINEADOCUSCITA varchar(10),
    RIFIDDOCUSCITA integer,
    RIFNRIGADOCUSCITA integer,
    RIFLINEADOCINGRESSO varchar(10),
    constraint ANASERMAG_PK primary key (CODICEBARCODE)
);

-- Orders taken on the web portal, and the serials that they reserve.
create table P_ORDINI (
    IDSESSIONE varchar(64) not null,
    STATUS varchar(20),
    MAGAZZINO integer
);
create index P_ORDINI_SESSIONE on P_ORDINI (IDSESSIONE);

create table P_STOINSCAR (
    IDINSERIMENTO integer not null,
    IDSESSIONE varchar(64),
    CODICEBARCODE varchar(40),
    STATUS varchar(2), -- '1' while the reservation holds
    constraint P_STOINSCAR_PK primary key (IDINSERIMENTO)
);
create index P_STOINSCAR_SERIALE on P_STOINSCAR (CODICEBARCODE);

-- One row for each swap: where the reserved serial (P columns) and the shipped one (E columns) had been.
create table LOGSWAP (
    ID integer not null,
    DATAORA timestamp,
    OPERATORE integer,
    CODICEARTICOLO varchar(30),
    ESTENSIONEARTICOLO varchar(4),
    CODICESERIALEPRENOTATO varchar(40),
    CODICESERIALEEVASO varchar(40),
    PLINEADDT varchar(10),
    PDATADDT date,
    PNUMERODDT varchar(20),
    PNRIGADDT integer,
    PRIFMOVORD integer,
    PLINEAORD varchar(10),
    PDATAORD date,
    PNUMEROORD varchar(20),
    PNRIGAORD integer,
    PIDINSP_STOINSCAR integer,
    ELINEADDT varchar(10),
    EDATADDT date,
    ENUMERODDT varchar(20),
    ENRIGADDT integer,
    ERIFMOVORD integer,
    ELINEAORD varchar(10),
    EDATAORD date,
    ENUMEROORD varchar(20),
    ENRIGAORD integer,
    EIDINSP_STOINSCAR integer,
    constraint LOGSWAP_PK primary key (ID)
);
create generator IDLOGSWAPCOUNTER;

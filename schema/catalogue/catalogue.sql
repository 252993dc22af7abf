-- The suppliers' catalogues, in a database of their own that the host fills. Numbers are kept as the suppliers
-- write them, with a decimal comma or point.
create table LISTINO (
    ID integer not null,
    CODICE varchar(30),
    ESTENSIONE varchar(3),
    CODICEART2 varchar(30),
    CODICEART3 varchar(30),
    CODICEFORN varchar(20),
    DESCRIZIONE varchar(100),
    CLASSIFICAZIONE1 varchar(40),
    CLASSIFICAZIONE2 varchar(40),
    CLASSIFICAZIONE3 varchar(40),
    CLASSIFICAZIONE4 varchar(40),
    CLASSIFICAZIONE5 varchar(40),
    CLASSIFICAZIONE6 varchar(40),
    INFO1 varchar(50),
    INFO2 varchar(50),
    INFO3 varchar(50),
    INFO4 varchar(20),
    INFO5 varchar(20),
    INFO6 varchar(20),
    UDM varchar(4),
    CODIVA integer,
    NOTE blob sub_type text,
    PRLISTINO varchar(20), -- list price
    SCONTO1 varchar(20),
    SCONTO2 varchar(20),
    SCONTO3 varchar(20),
    PRACQNETTO varchar(20), -- net purchase price
    PERCONERI varchar(20),
    NETPIUONER varchar(20), -- net price plus charges
    PERCRICVEN varchar(20), -- markup
    PREZZOVEN varchar(20), -- sale price
    constraint LISTINO_PK primary key (ID)
);

-- The host's users. The library reads them, and writes only VANTILE.
create table UTENTI (
    CODICE integer not null primary key,
    NOMEUTENTE varchar(50),
    PWDUTENTE varchar(50),
    DITTA varchar(80),
    PROFILOSICUREZZA integer,
    VANTILE blob sub_type text -- the user's TABVANTILE rows as ini text
);
create index UTENTI_NOME on UTENTI (NOMEUTENTE);

-- A user's parameters, under the heading of the user's company.
create table TABVANTILE (
    UTENTE varchar(15) not null,
    INTESTAZIONE varchar(80) not null,
    PARAMETRO varchar(80) not null,
    VALORE varchar(1024),
    PROGRESSIVO integer,
    primary key (UTENTE, INTESTAZIONE, PARAMETRO)
);

-- One row for each window that the host opens; the library fills in the handle.
create table TORVILOGFUNZ (
    IDFINESTRA varchar(15) not null primary key,
    HANDLEFINESTRA varchar(20),
    UTENTE integer,
    FUNZIONE varchar(40),
    DATAORA timestamp default current_timestamp
);
create generator IDFINESTRACOUNTER;

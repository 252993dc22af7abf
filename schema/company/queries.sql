-- The query tool's history: the rows of each stored definition. CODICE1 is 2000 for a successive query,
-- and 0 for a query that others can join as a table.
create table STOINT (
    CODICE1 integer not null,
    CODICE2 float not null,
    NUMERO integer not null,
    NOME varchar(27),
    MOSTRA integer,
    CONDIZIONE varchar(255),
    constraint STOINT_CHIAVEPRIMARIA primary key (CODICE1, CODICE2, NUMERO)
);

-- The look of each stored definition's answer, one row for each column.
create table STOASP (
    CODICE1 integer not null,
    CODICE2 float not null,
    NCAMPO integer not null,
    NOMECAMPO varchar(27),
    DIM integer,
    VIS integer,
    POS integer,
    RAGGRUPPA integer, -- five digits: descending, two for the place in the sort key, total, digit grouping
    constraint STOASP_CHIAVEPRIMARIA primary key (CODICE1, CODICE2, NCAMPO)
);

-- The main table of each stored query that others can join.
create table STOQUER (
    CODICE integer not null,
    TABELLA varchar(31),
    PERCORSO varchar(255),
    constraint STOQUER_CHIAVEPRIMARIA primary key (CODICE)
);

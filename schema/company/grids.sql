-- How each user keeps the columns of a grid: one row for each column.
create table STOASP1 (
    CODICEPROGETTO integer not null,
    CODICESITUAZIONE integer not null, -- negative for a look that lasts only as long as its window
    CODICEUTENTE integer not null,
    NOMECAMPO varchar(40),
    LARGHEZZA integer,
    POSIZIONE integer not null,
    NOMECOLONNA varchar(60),
    ORDINAMENTO integer, -- 1 or 2 in a single sort; 10, 20... in a list, negative when descending
    VISIBILE integer,
    COLORECOLONNA integer, -- blue-green-red; 0 for the grid's own colour
    ORIGINE varchar(70),
    constraint STOASP1_PK primary key (CODICEPROGETTO, CODICESITUAZIONE, CODICEUTENTE, POSIZIONE)
);

-- A user's colours and switches for all the grids of a project. The host writes them.
create table SETGRID (
    CODICEUTENTE integer not null,
    CODICEPROGETTO integer not null,
    COLORERECORDSELEZ integer,
    COLORECAMPIINDIC integer,
    COLORECAMPOORD integer,
    ABILITATIMERRIC integer, -- 1 when a typed search waits for a pause
    ABILITARICF5SEMPRE integer, -- 1 when a large table may be searched and sorted on any column
    constraint SETGRID_PK primary key (CODICEUTENTE, CODICEPROGETTO)
);

-- The work orders that each hide serves, as the customer's file lists them.
create table QJ_PELLI_ORDINI (
    ID integer not null,
    ID_ORDINE integer, -- despite its name, the incoming note (DDTCAR) of the hide
    SERIALE_PELLAME varchar(40),
    CODICE_PELLAME varchar(30),
    NUMEROBOLLACLI varchar(20), -- a work order's NDOCUMENTO
    constraint QJ_PELLI_ORDINI_PK primary key (ID)
);
create generator CODICEQJ_PELLI_ORDINICOUNTER;

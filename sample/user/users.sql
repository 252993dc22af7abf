insert into UTENTI (CODICE, NOMEUTENTE, DITTA) values (1, 'Mario', 'Pelletteria Esempio');
insert into UTENTI (CODICE, NOMEUTENTE, DITTA) values (2, 'Lucia', 'Pelletteria Esempio');

insert into TABVANTILE (UTENTE, INTESTAZIONE, PROGRESSIVO, PARAMETRO, VALORE)
select CODICE, DITTA, P.PROGRESSIVO, trim(P.PARAMETRO), trim(P.VALORE)
from UTENTI
cross join (
    select 1, 'Archivio', '@HOST@/dati/archivio.fdb' from RDB$DATABASE union all
    select 2, 'Directory bin', '@HOST@/' from RDB$DATABASE union all
    select 3, 'Directory di lavoro', '@HOST@/lavoro/' from RDB$DATABASE union all
    select 4, 'Directory tabelle temporanee', '@HOST@/lavoro/tmp/' from RDB$DATABASE
) P (PROGRESSIVO, PARAMETRO, VALORE);

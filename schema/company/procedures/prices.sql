-- Customer prices. A company may replace these with its own rules: the library relies only on the names of the
-- procedures and of their parameters, and also reads the free-goods outputs OMA_SOGLIA, OMA_CODICE,
-- OMA_ESTENSIONE, OMA_QUANTITA and OMA_MULTIPLI where they are declared. ESTENSIONE is '0' for none.
set term ^;

-- The band's terms for the article; without any, the article's own sale price, and PREZZOSCONTATO is -1.
create procedure TROVAPREZZICONSCONTI (
    FASCIA integer, ARTICOLO varchar(30), ESTENSIONE varchar(4), QUANTITA double precision, DATA date)
returns (
    PREZZONETTO double precision, SCONTOUNO double precision, SCONTODUE double precision,
    SCONTOTRE double precision, PROVVIGIONE double precision, PREZZOSCONTATO double precision)
as
begin
    PREZZONETTO = coalesce((select max(PREZZOVENDITA) from ANAMAG
                            where CODICE = :ARTICOLO and coalesce(ESTENSIONE, '0') = :ESTENSIONE), 0);
    SCONTOUNO = 0;
    SCONTODUE = 0;
    SCONTOTRE = 0;
    PROVVIGIONE = 0;

    select first 1 coalesce(PREZZO, :PREZZONETTO), coalesce(SCONTO1, 0), coalesce(SCONTO2, 0),
        coalesce(SCONTO3, 0), coalesce(PROVVIGIONE, 0)
    from PREZZIFASCE
    where FASCIA = :FASCIA and CODICEARTICOLO = :ARTICOLO and coalesce(ESTENSIONE, :ESTENSIONE) = :ESTENSIONE
        and coalesce(QUANTITAMINIMA, :QUANTITA) <= :QUANTITA
        and :DATA between coalesce(DATAINIZIOVALIDITA, :DATA) and coalesce(DATAFINEVALIDITA, :DATA)
    order by ESTENSIONE desc, QUANTITAMINIMA desc, DATAINIZIOVALIDITA desc
    into PREZZONETTO, SCONTOUNO, SCONTODUE, SCONTOTRE, PROVVIGIONE;

    PREZZOSCONTATO = iif(row_count = 0, -1,
        PREZZONETTO * (1 - SCONTOUNO / 100) * (1 - SCONTODUE / 100) * (1 - SCONTOTRE / 100));
    suspend;
end^

-- As above; where the band gives no commission, the agent's usual one. AGENTE is -1 for none.
create procedure TROVAPREZZICONSCONTIAGE (
    FASCIA integer, ARTICOLO varchar(30), ESTENSIONE varchar(4), QUANTITA double precision, DATA date,
    AGENTE integer)
returns (
    PREZZONETTO double precision, SCONTOUNO double precision, SCONTODUE double precision,
    SCONTOTRE double precision, PROVVIGIONE double precision)
as
begin
    select PREZZONETTO, SCONTOUNO, SCONTODUE, SCONTOTRE, PROVVIGIONE
    from TROVAPREZZICONSCONTI(:FASCIA, :ARTICOLO, :ESTENSIONE, :QUANTITA, :DATA)
    into PREZZONETTO, SCONTOUNO, SCONTODUE, SCONTOTRE, PROVVIGIONE;

    if (PROVVIGIONE = 0) then
        select coalesce(PROVVIGIONE, 0) from AGENTI where CODICE = :AGENTE into PROVVIGIONE;
    suspend;
end^

-- As above, by customer: the place for promotions that are not a whole band's.
create procedure TROVAPREZZICONSCONTIAGEPV (
    CLIENTE varchar(20), ARTICOLO varchar(30), ESTENSIONE varchar(4), QUANTITA double precision, DATA date,
    AGENTE integer)
returns (
    PREZZONETTO double precision, SCONTOUNO double precision, SCONTODUE double precision,
    SCONTOTRE double precision, PROVVIGIONE double precision)
as
    declare FASCIA integer = 0;
begin
    select coalesce(nullif(C.TIPOPREZZO, 0), H.TIPOPREZZO, 0)
    from CLIENTI C left join CLIENTI H on H.CODICE = C.INTESTATARIOFATTURA
    where C.CODICE = :CLIENTE
    into FASCIA;

    execute procedure TROVAPREZZICONSCONTIAGE(FASCIA, ARTICOLO, ESTENSIONE, QUANTITA, DATA, AGENTE)
    returning_values PREZZONETTO, SCONTOUNO, SCONTODUE, SCONTOTRE, PROVVIGIONE;
    suspend;
end^

set term ;^

insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'ConvDxf_ProgrammaConverter', '@HOST@/programmi/pretend-converter');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'MappaFileDxfDir', '@HOST@/disegni/acquisiti/');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'MappaFileDxfCopiaDir', '@HOST@/disegni/copie/');

-- Four work orders waiting to be cut, %TAGLIO0101 to %TAGLIO0104, each of one article in three sizes.
set term ^;
execute block as
    declare NUMBER varchar(12);
    declare ARTICLE varchar(30);
    declare NAME varchar(100);
    declare MATERIAL varchar(50);
    declare ORDER_ID integer;
begin
    for select '0101', 'BA100.1', 'Ballerina classica', 'VITELLO NERO' from RDB$DATABASE
        union all select '0102', 'BA200.2', 'Ballerina con fiocco', 'NAPPA ROSSA' from RDB$DATABASE
        union all select '0103', 'BC300.1', 'Mocassino', 'CAMOSCIO BLU' from RDB$DATABASE
        union all select '0104', 'AB400.3', 'Sandalo', 'CUOIO NATURALE' from RDB$DATABASE
        into NUMBER, ARTICLE, NAME, MATERIAL
    do begin
        insert into ANAMAG (ID, CODICE, DESCRIZIONE1, UDM)
        values (next value for IDANAMAGCOUNTER, :ARTICLE, trim(:NAME), 'PA');
        insert into ORDC (ID, LINEA, DATADOCUMENTO, NDOCUMENTO, TIPORICHIESTA, SCARICATO, FATTURATO)
        values (next value for IDORDCCOUNTER, 'ORDC', current_date - 2, :NUMBER, '%TAGLIO' || :NUMBER, 0, 0)
        returning ID into ORDER_ID;
        insert into RIGHEORDC (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, ESTENSIONECODICE, DESCRIZIONE, UDM,
                               QUANTITAINCIFRE, CODICEARTICOLOCLIFOR)
        select :ORDER_ID, NRIGA, :ARTICLE, TAGLIA, trim(:NAME), 'PA', PAIA, trim(:MATERIAL)
        from (select 1 as NRIGA, '370' as TAGLIA, 4 as PAIA from RDB$DATABASE
              union all select 2, '380', 10 from RDB$DATABASE
              union all select 3, '385', 6 from RDB$DATABASE);
    end
end^
set term ;^

-- The customer who sends work orders, and the hides for them, is the hides' supplier too.
insert into CODIVA (CODICE, ALIQUOTA, DESCRIZIONERIDOTTA) values (22, 22, 'IVA 22%');
insert into CLIENTI (CODICE, RAGSOC, CODIVAABITUALE) values ('0001', 'Zolberick S.p.A.', 22);
insert into CLIENTI (CODICE, RAGSOC) values ('0900', 'Consumo interno');
insert into FORNITO (CODICE, RAGSOC) values ('F001', 'Zolberick S.p.A.');

insert into LINEE (NOME, TIPO, TIPODOCDEF) values ('DDT', 'DDT', 'DDT VENDITA');
insert into LINEE (NOME, TIPO, TIPODOCDEF) values ('CARPEL', 'DCAR', 'CARICO PELLI');
insert into LINEE (NOME, TIPO, TIPODOCDEF) values ('SCAPEL', 'DDT', 'SCARICO PELLI');
insert into LINEE (NOME, TIPO, TIPODOCDEF) values ('RESOPEL', 'DDT', 'RESO PELLI');
insert into TIPIDOC (TIPODOCUMENTO, LINEA, COLLEGATOACLIOFOR) values ('BOLLA LAVORO', 'ORDC', 0);
insert into TIPIDOC (TIPODOCUMENTO, LINEA, COLLEGATOACLIOFOR) values ('DDT VENDITA', 'DDT', 0);
insert into TIPIDOC (TIPODOCUMENTO, LINEA, COLLEGATOACLIOFOR) values ('CARICO PELLI', 'CARPEL', 1);
insert into TIPIDOC (TIPODOCUMENTO, LINEA, COLLEGATOACLIOFOR) values ('SCARICO PELLI', 'SCAPEL', 0);
insert into TIPIDOC (TIPODOCUMENTO, LINEA, COLLEGATOACLIOFOR) values ('RESO PELLI', 'RESOPEL', 0);

-- A material that comes with the hides and leaves no remnant. The import creates the other articles.
insert into ANAMAG (ID, CODICE, DESCRIZIONE1, UDM, FORNITORE, CLASSIFICAZIONE1)
values (next value for IDANAMAGCOUNTER, 'FODERA-TELA', 'Fodera in tela', 'MT', 'F001', 'NO PELLE');

-- An open delivery note, for the barcode station to fill.
insert into DDT (ID, LINEA, DATADOCUMENTO, NDOCUMENTO, TIPODOCUMENTO, CODICECLIENTE, OPERATORE, STAMPATO,
    SCARICATO, FATTURATO, GENERARENOTEESENZIONE)
values (next value for IDDDTCOUNTER, 'DDT', current_date, '0001', 'DDT VENDITA', '0001', 1, 0, 0, 0, 0);

-- Hides are numbered PL000001 and so on.
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'CifreSeriali', '6');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'TipoPrefissoSeriale', '1');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'Prefisso_Seriale', 'PL');

insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'LINEASCARICOPELLI', 'SCAPEL');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'TIPODOCSCARICOPELLI', 'SCARICO PELLI');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'CLIENTESCARICOPELLI', '0900');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'LINEARESOPELLI', 'RESOPEL');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'TIPODOCRESOPELLI', 'RESO PELLI');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'CLIENTERESOPELLI', '0001');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'CAUSALETRASPRESOPELLI', '3');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'TRASPCURARESOPELLI', 'MITTENTE');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'ASPETTESTRESOPELLI', 'Rotoli');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'RIPORTOAUTODATARESOPELLI', '1');

-- User 1's import. The FTP server is one on this computer, to start by hand; until then it is switched off.
insert into TABX (CODICE, NOME, TESTO, UTENTE) values (next value for CODICETABXCOUNTER, 'IMPORTBOLLEB_CARTLAVORO', '@HOST@/ordini/lavoro/', 1);
insert into TABX (CODICE, NOME, TESTO, UTENTE) values (next value for CODICETABXCOUNTER, 'IMPORTBOLLEB_CARTACQ', '@HOST@/ordini/acquisiti/', 1);
insert into TABX (CODICE, NOME, TESTO, UTENTE) values (next value for CODICETABXCOUNTER, 'IMPORTBOLLEB_LINEA', 'ORDC', 1);
insert into TABX (CODICE, NOME, TESTO, UTENTE) values (next value for CODICETABXCOUNTER, 'IMPORTBOLLEB_TIPODOC', 'BOLLA LAVORO', 1);
insert into TABX (CODICE, NOME, TESTO, UTENTE) values (next value for CODICETABXCOUNTER, 'FornitorePelQJ', 'F001', 1);
insert into TABX (CODICE, NOME, TESTO, UTENTE) values (next value for CODICETABXCOUNTER, 'LineaCarPelQJ', 'CARPEL', 1);
insert into TABX (CODICE, NOME, TESTO, UTENTE) values (next value for CODICETABXCOUNTER, 'TipoDocCarPelQj', 'CARICO PELLI', 1);
insert into TABX (CODICE, NOME, TESTO, UTENTE) values (next value for CODICETABXCOUNTER, 'IMPORTBOLLEB_FTP', '0', 1);
insert into TABX (CODICE, NOME, TESTO, UTENTE) values (next value for CODICETABXCOUNTER, 'IMPORTBOLLEB_FTP_SERVER', 'localhost:2121', 1);
insert into TABX (CODICE, NOME, TESTO, UTENTE) values (next value for CODICETABXCOUNTER, 'IMPORTBOLLEB_FTP_UTENTE', 'anonymous', 1);
insert into TABX (CODICE, NOME, TESTO, UTENTE) values (next value for CODICETABXCOUNTER, 'IMPORTBOLLEB_FTP_PERCORSO', '/', 1);
insert into TABX (CODICE, NOME, TESTO, UTENTE) values (next value for CODICETABXCOUNTER, 'IMPORTBOLLEB_FTP_GIORNI', '30', 1);
insert into TABX (CODICE, NOME, TESTO, UTENTE) values (next value for CODICETABXCOUNTER, 'StampanteEtichetteArt', 'Etichette', 1);

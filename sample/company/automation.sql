-- A setting that ends with a separator is a folder, and the installation makes it.
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'AcqFileOrd_DirOrigine', '@HOST@/disegni/origine/');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'AcqFileOrd_DirDestinazione', '@HOST@/disegni/acquisiti/');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'AcqFileOrd_DirStorico', '@HOST@/disegni/storico/');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'MappaFileDxfDirArtNoCommesse', '@HOST@/disegni/senza-commesse/');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'ConvDxf_DirFileLavoro', '@HOST@/taglio/lavoro/');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'ConvDxf_DirFileLavoroBase', '@HOST@/taglio/base/');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'ConvDxf_DirStoSHC', '@HOST@/taglio/storico-shc/');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'ConvDxf_DirStoLAY', '@HOST@/taglio/storico-lay/');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'Atom_DirOrders', '@HOST@/atom/Orders/');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'Atom_DirArticles', '@HOST@/atom/Articles/');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'Atom_DirProcessedOrders', '@HOST@/atom/ProcessedOrders/');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'Atom_DirFailedOrders', '@HOST@/atom/FailedOrders/');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'Atom_DirLayouts', '@HOST@/atom/Layouts/');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'Atom_DirSelectedOrder', '@HOST@/atom/SelectedOrder/');

insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'AcqFileOrd_LineaOrdCli', 'ORDC');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'AcqFileOrd_DataInizioOrd', '01/01/2020');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'AcqFileOrd_FlagSoloOrdImp', '0');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'AcqFileOrd_PrefissiArt', 'ART-');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'Atom_TempoElabBolla', '30');

insert into LINEE (NOME, TIPO) values ('ORDC', 'ORDC');

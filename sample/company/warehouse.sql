insert into MAGAZZINI (CODICE, DESCRIZIONE) values (1, 'Magazzino principale');
insert into APERTUREMAG (MAGAZZINO, IDAPERTURA, DATAAPERTURA) values (1, 1, current_date - 365);

insert into CAUMAG1 (CODICE, NOMEOPERAZIONE, MOVIMENTAQPRESENTE) values ('APE', 'Apertura di magazzino', 1);
insert into CAUMAG1 (CODICE, NOMEOPERAZIONE, MOVIMENTAQPRESENTE) values ('CHI', 'Chiusura di magazzino', -1);
insert into CAUMAG1 (CODICE, NOMEOPERAZIONE, MOVIMENTAQPRESENTE, MOVIMENTAQACQUISTATA, AGGIORNADATAULTIMOACQ,
    AGGIORNAULTIMOPACQ, AGGIORNAPREZZOMEDIO)
values ('CAR', 'Carico da DDT n. <RifNumDoc> del <RifDataDoc>', 1, 1, 1, 1, 1);
insert into CAUMAG1 (CODICE, NOMEOPERAZIONE, MOVIMENTAQPRESENTE, MOVIMENTAQVENDUTA, AGGIORNADATAULTIMAVEND)
values ('SCA', 'Scarico con DDT n. <RifNumDoc> del <RifDataDoc>', -1, 1, 1);
insert into CAUORD (CODICE, INCORDCLICONQORD, INCORDFORCONQORD) values ('IMP', 1, 0);

insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'CausaleApertura', 'APE');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'CausaleChiusura', 'CHI');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'CausaleCaricoDDT', 'CAR');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'CausaleScaricoDDT', 'SCA');
insert into TABX (CODICE, NOME, TESTO) values (next value for CODICETABXCOUNTER, 'CausaleImpegnoOrdC', 'IMP');

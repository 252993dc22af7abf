-- A workstation that numbers a series of documents, or the parcels of one, holds the series by a row here until
-- its transaction ends. It deletes the row again before it commits, so the table stays empty.
create table NUMBERING_CLAIMS (
    SERIES varchar(80) not null,
    constraint NUMBERING_CLAIMS_PK primary key (SERIES)
);

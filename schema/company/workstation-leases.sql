-- A workstation that claims work (an import, a series of numbers, a hide) keeps a lease for its connection
-- here: a thread with a connection of its own adds to BEATS every two seconds. A workstation that waits for the
-- claim ends the holder's two connections once it has seen its BEATS stand still for several seconds, and
-- deletes the row. Rows of connections that have ended are deleted by the next workstation of the same user.
create table WORKSTATION_LEASES (
    ATTACHMENT_ID bigint not null,
    HEARTBEAT_ID bigint not null,
    USER_NAME varchar(63) not null,
    BEATS bigint not null,
    constraint WORKSTATION_LEASES_PK primary key (ATTACHMENT_ID)
);

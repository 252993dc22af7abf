-- Documents by line, year, length of the number and number, so that the latest is found without reading the
-- others. src/documents/headers/UsedNumbers.cpp searches by exactly this expression.
create descending index DDT_NUMERAZIONE on DDT computed by (
    LINEA || '|' || extract(year from DATADOCUMENTO) || '|' ||
    (10 + char_length(coalesce(NDOCUMENTO, ''))) || coalesce(NDOCUMENTO, ''));
create descending index DDTCAR_NUMERAZIONE on DDTCAR computed by (
    LINEA || '|' || extract(year from DATADOCUMENTO) || '|' ||
    (10 + char_length(coalesce(NDOCUMENTO, ''))) || coalesce(NDOCUMENTO, ''));
create descending index FATTURE_NUMERAZIONE on FATTURE computed by (
    LINEA || '|' || extract(year from DATADOCUMENTO) || '|' ||
    (10 + char_length(coalesce(NDOCUMENTO, ''))) || coalesce(NDOCUMENTO, ''));
create descending index FATTURECAR_NUMERAZIONE on FATTURECAR computed by (
    LINEA || '|' || extract(year from DATADOCUMENTO) || '|' ||
    (10 + char_length(coalesce(NDOCUMENTO, ''))) || coalesce(NDOCUMENTO, ''));
create descending index ORDF_NUMERAZIONE on ORDF computed by (
    LINEA || '|' || extract(year from DATADOCUMENTO) || '|' ||
    (10 + char_length(coalesce(NDOCUMENTO, ''))) || coalesce(NDOCUMENTO, ''));
create descending index ORDC_NUMERAZIONE on ORDC computed by (
    LINEA || '|' || extract(year from DATADOCUMENTO) || '|' ||
    (10 + char_length(coalesce(NDOCUMENTO, ''))) || coalesce(NDOCUMENTO, ''));
create descending index CORRISP_NUMERAZIONE on CORRISP computed by (
    LINEA || '|' || extract(year from DATADOCUMENTO) || '|' ||
    (10 + char_length(coalesce(NDOCUMENTO, ''))) || coalesce(NDOCUMENTO, ''));

#pragma once

#include "platform/dataset/TableDataset.h"

namespace torvi::grid {

/// What a window tells its grid. Set project, user and table names before the source.
struct Properties {
    int CodiceProgetto = 0;
    int Utente = 0;

    /// Where looks and settings are kept; when null, the source's database. A memory source needs it.
    db::Connection* DatabaseImpostazioni = nullptr;
    QString TabellaAspettoGriglia;    ///< The looks; STOASP1 when empty.
    QString TabellaPosizioneFinestre; ///< The search dialog's place; STOPOS1 when empty.
    QString TabellaAspettoGriglie;    ///< The user's colours and switches; SETGRID when empty.

    /// A query's text without search and order; the grid adds those lines to it.
    QStringList SQLIniziale;
    /// The table of the query tool, of the print's title, and of the default order.
    QString TabellaPrincipale;
    /// Fields that SQL must name by an expression of their own, and those expressions.
    QStringList CampiPersonalizzati, CampiPersonalizzatiDecodifica;

    /// Unless the table is small, it is searched and sorted only on `CampiIndicizzati`, separated by ';'.
    bool TabellaPiccola = false;
    QString CampiIndicizzati;

    bool OrderBy = true; ///< The grid may add ORDER BY lines to a query.
    bool OrdinaPerChiavePrimaria = true;
    bool AbilitaRicercaCampo = true;
    bool AbilitaOrdinamentoTitoli = true;

    // For the query tool; the print writes its project under DirectoryBin.
    QString DirectoryBin, DirectoryDiLavoro, DittaCorrente, FileIni;
    /// The table into which a memory source is copied for the query tool.
    db::TableDataset* TabellaAppoggio = nullptr;
};

} // namespace torvi::grid

#pragma once

#include <QString>

#include <optional>

namespace torvi::db {
class QueryDataset;
}

namespace torvi::query {

/// Under what the history keeps a definition and its look.
struct HistoryKey {
    int Codice1 = 0;
    double Codice2 = 0;
};

/// Replaces the condition of a row, counted from 1, as the window opens.
struct PresetCondition {
    int row = 0;
    QString condition;
};

/// Shows the button "Ritorna", which closes the window and hands the current record back.
struct RecordReturn {
    /// Separated by ';'. Without any, the button only reports that it was pressed.
    QString keyFields;
    /// Is rewritten to select that record; without one, the opener's table moves to it.
    db::QueryDataset* caller = nullptr;
};

struct QueryOptions {
    /// An empty folder is read from the company's section of `FileIni`. The window sees both with their
    /// trailing separator.
    QString DirectoryBin;
    QString DirectoryDiLavoro;
    QString DittaCorrente;
    bool EseguiSubito = false;
    QString FileIni;
    int Utente = 0; ///< With none, the settings go to an ini file.
    QString NomeFileExport;

    /// The definition and its look come from the history and go back to it; chained queries need it.
    std::optional<HistoryKey> history;
    /// Only the answer is shown, with no way back to the definition.
    bool lookOnly = false;
    /// The answer opens on the single-record view.
    bool singleRecord = false;
    PresetCondition preset;
    std::optional<RecordReturn> recordReturn;
};

} // namespace torvi::query

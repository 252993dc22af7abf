/*
 * Opens the query window on a second connection, made with the settings of the table's own, after
 * completing the options that were left open. The window uses the transaction and the transaction
 * its connection, so they are declared in that order and destroyed in reverse.
 */
#include "query/ApriQuery.h"

#include "platform/files/IniFile.h"
#include "platform/files/Paths.h"
#include "platform/ui/Actions.h"
#include "query/window/IBLQuery.h"

namespace torvi {
namespace {

query::QueryOptions withFolders(query::QueryOptions options)
{
    // The fixed name stands for the user's file and is resolved first, because the folders below
    // are read from it.
    if (options.FileIni == query::fixedIniFile)
        options.FileIni = query::DeterminaFileIniUtente();
    const files::IniFile ini(options.FileIni);
    for (const auto& [folder, key] : {std::pair{&options.DirectoryDiLavoro, "Directory di lavoro"},
                                      {&options.DirectoryBin, "Directory bin"}}) {
        if (folder->isEmpty())
            *folder = ini.value(options.DittaCorrente, key, R"(C:\WINDOWS)");
        *folder = files::withSeparator(*folder);
    }
    return options;
}

} // namespace

QueryOutcome ApriQuerySuTabella(db::TableDataset& Tabella, query::QueryOptions options)
{
    const db::Transaction& callers = Tabella.transaction();
    db::Connection connection(callers.connection().settings());
    db::Transaction transaction(connection, callers.parameterMask(), db::View::PerAction);

    query::TIBLQueryForm window(transaction, Tabella, withFolders(std::move(options)));
    ui::guarded([&] { window.FormActivate(); });
    return window.showModal() == ui::Answer::Ok ? QueryOutcome::Returned : QueryOutcome::Closed;
}

} // namespace torvi

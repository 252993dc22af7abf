/*
 * Connects the company's database for the accounting module and carries out the operations that
 * need more than a plain forward. Searches build a request, pass it through `RicercaQZVForm` and
 * come back as text, empty when there is no answer. The export operations make a path helper for
 * the scope at each call and run it under one wrapper, which turns an `Error` into a warning.
 */
#include "warehouse/accounting/DMContabF.h"

#include "platform/files/Files.h"
#include "platform/ui/Messages.h"
#include "session/search/ExternalSearch.h"

namespace torvi {
namespace {

// After an `Error` the result is a value-initialised one: false for a bool, an empty text for a
// QString. Exceptions of other types pass through to the caller.
template <typename Work>
std::invoke_result_t<Work> warningOnFailure(Work work)
{
    try {
        return work();
    } catch (const Error& error) {
        ui::warn(messageOf(error));
        return {};
    }
}

} // namespace

TDataModuleContabF::TDataModuleContabF(SessionCell session) : session_(session)
{
    // The rows are loaded before the connection is tested, so a session that is already connected
    // gets them too.
    session->loadParameterRow("Archivio", "Archivio");
    session->loadParameterRow("BinDir", "Directory bin");
    session->loadParameterRow("TabTempDir", "Directory tabelle temporanee");

    // A company on a server has no file that this workstation can see, and its open connection is proof
    // enough.
    if (database().isOpen())
        return;
    if (TFile::Exists(session->GetV("Archivio")))
        session->ConnettiDatabase1("Archivio");
    else
        ui::warn("Attenzione: l'archivio non è stato trovato.\r\nImpossibile procedere");
}

QString TDataModuleContabF::RicercaQZVForm(const QString& xml)
{
    return ChiamaRicercaEsterna(xml, session_->NumUser).value_or(QString());
}

QString TDataModuleContabF::pick(accounting::Search search, const QString& start)
{
    return RicercaQZVForm(accounting::searchRequest(search, {start}));
}

QString TDataModuleContabF::RicercaConto(const QString& start, TTipoConto level)
{
    return RicercaQZVForm(accounting::searchRequest(accounting::Search::Accounts, {start}, level));
}

std::optional<accounting::VatRegister> TDataModuleContabF::RicercaRegIva(const QString& startKind,
                                                                         const QString& startNumber)
{
    const QString answer =
        RicercaQZVForm(accounting::searchRequest(accounting::Search::VatRegisters, {startKind, startNumber}));
    if (answer.isEmpty())
        return std::nullopt;
    // Only the first semicolon splits: "A;3" gives kind A and number 3. Without one the index is
    // -1, so the kind is empty and the whole text is read as the number; a text that is no number
    // gives 0.
    const qsizetype separator = answer.indexOf(u';');
    return accounting::VatRegister{answer.first(std::max<qsizetype>(separator, 0)),
                                   answer.sliced(separator + 1).toInt()};
}

TPercorsiProgrammi TDataModuleContabF::programs(Scope scope) const
{
    return {database(), scope == Scope::User ? session_->NumUser : TPercorsiProgrammi::everybody};
}

QString TDataModuleContabF::CaricaNomeFileExport(Scope scope, ProgramKind program, const QString& content)
{
    return warningOnFailure([&] { return programs(scope).PercorsoContenuto(program, content); });
}

bool TDataModuleContabF::ApriFile(Scope scope, ProgramKind program, const QString& content)
{
    return warningOnFailure([&] {
        programs(scope).ApriContenuto(program, content);
        // Tells success from the false that the wrapper returns after an `Error`.
        return true;
    });
}

bool TDataModuleContabF::FileDaAprireDopoExport(Scope scope, ProgramKind program, const QString& content)
{
    return warningOnFailure([&] { return programs(scope).ProgrammaConfigurato(program, content); });
}

} // namespace torvi

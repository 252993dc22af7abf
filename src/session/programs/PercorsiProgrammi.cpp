#include "session/programs/PercorsiProgrammi.h"

#include "platform/files/Files.h"
#include "platform/firebird/Transaction.h"
#include "platform/process/Program.h"
#include "platform/text/Format.h"

namespace torvi {
namespace {

QString nameOf(ProgramKind program)
{
    return QStringList{"", "EXCEL", "WORD", "NOTEPAD", "NOTEPADPLUS"}.value(static_cast<int>(program));
}

} // namespace

TPerProgr_InfoApertura TPercorsiProgrammi::LeggiInfoApertura(ProgramKind program, const QString& content,
                                                             int user) const
{
    db::Transaction transaction(Database, db::mask::serverDefault);
    const auto row = transaction.first(
        "select PERCORSOPROGRAMMA, PERCORSOCONTENUTO from PERCORSIPROGRAMMI "
        "where IDUTENTE in (:user, -1) and PROGRAMMA = :program and NOMECONTENUTO = :content "
        "order by IDUTENTE desc",
        {{"user", user}, {"program", nameOf(program)}, {"content", content}});
    const QString key =
        text::format("\"%d\" PROGRAMMMA: \"%s\" CONTENUTO: \"%s\"", user, nameOf(program), content);
    if (!row)
        throw Error("Si prega di specificare i percorsi su PERCORSIPROGRAMMI per UTENTE: " + key);

    const TPerProgr_InfoApertura info{row->text("PERCORSOPROGRAMMA"), row->text("PERCORSOCONTENUTO")};
    const QString wrong = "Informazioni errate su PERCORSIPROGRAMMI per UTENTE: " + key + u'\r';
    if (!info.PercorsoDelProgramma.isEmpty() && !TFile::Exists(info.PercorsoDelProgramma))
        throw Error(wrong + text::format("(Programma \"%s\" non trovato)", info.PercorsoDelProgramma));
    if (info.PercorsoDelContenuto.isEmpty())
        throw Error("Informazioni incomplete su PERCORSIPROGRAMMI per UTENTE: " + key);
    if (const QString folder = files::folderOf(info.PercorsoDelContenuto); !TDirectory::Exists(folder))
        throw Error(wrong + text::format("(Percorso contenuto \"%s\" non trovato)", folder));
    return info;
}

QString TPercorsiProgrammi::PercorsoContenuto(ProgramKind program, const QString& content) const
{
    return LeggiInfoApertura(program, content, IdUtente).PercorsoDelContenuto;
}

bool TPercorsiProgrammi::ProgrammaConfigurato(ProgramKind program, const QString& content) const
{
    return !LeggiInfoApertura(program, content, IdUtente).PercorsoDelProgramma.isEmpty();
}

void TPercorsiProgrammi::ApriContenuto(ProgramKind program, const QString& content) const
{
    const TPerProgr_InfoApertura info = LeggiInfoApertura(program, content, IdUtente);
    if (!info.PercorsoDelProgramma.isEmpty())
        process::launch({info.PercorsoDelProgramma, {files::resolve(info.PercorsoDelContenuto)}});
}

} // namespace torvi

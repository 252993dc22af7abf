/*
 * Builds the paths of invoice files and finds the file that belongs to a stored invoice. Issued
 * and received invoices share the layout by year and month, each under its own base setting. The
 * name of an issued file is computed from the invoice's row and the settings, while that of a
 * received one is read from the download log. Both searches throw when they end without a file.
 */
#include "documents/einvoice/Archive.h"

#include "platform/files/Files.h"
#include "platform/text/Format.h"

namespace torvi {
namespace {

constexpr QLatin1String markedEnding("QZV.xml");

QString monthFolder(const QString& base, QDate date)
{
    return files::join(base, date.toString(u"yyyy/MM"));
}

QString existing(const QString& path)
{
    if (!TFile::Exists(path))
        throw Error(text::format("File \"%s\" non trovato", path));
    return path;
}

} // namespace

QString NomeFileFTE(const QString& IdCodice, int Progressivo)
{
    return "IT" + IdCodice + u'_' + text::zeroFilled(Progressivo, 5) + markedEnding;
}

namespace fte {

QString workFolderOf(const QString& monthFolder)
{
    // The separator is removed first: "2024/03/" becomes "2024/03.tmp/", beside the month, whereas
    // "2024/03/.tmp/" would lie inside it.
    return files::withoutSeparator(monthFolder) + ".tmp/";
}

QString sentFolderOf(const QString& monthFolder)
{
    return files::withoutSeparator(monthFolder) + ".inv/";
}

QString ComponiPercorsoFTE(TTabXForm& session, const QString& base, QDate date)
{
    if (base.isEmpty())
        throw Error("Manca l'impostazione del percorso delle fatture elettroniche");
    if (!date.isValid())
        throw Error("Manca la data del documento");

    const QString month = monthFolder(base, date);
    // The year's folder comes first, because the month's lies within it.
    TDirectory::CreateDirectory(files::folderOf(month));
    TDirectory::CreateDirectory(month);
    if (session.isOn("FTE_AbilitaInvioRicezione", Scope::User) ||
        session.isOn("FTE_AbilitaSoloInvio", Scope::User)) {
        TDirectory::CreateDirectory(workFolderOf(month));
        TDirectory::CreateDirectory(sentFolderOf(month));
    }
    return month;
}

QString issuedFile(TTabXForm& session, int invoiceId)
{
    db::Transaction committed(session.IBDatabase1, db::mask::serverDefault);
    const auto invoice = committed.first(
        "select DATADOCUMENTO, PROGRESSIVOFTELETTRONICA from FATTURE where ID = :id", {{"id", invoiceId}});
    if (!invoice)
        throw Error("Documento non trovato");

    // Composing the path also makes the month's folders when they are missing, even though this is
    // only a search.
    const QString marked = files::join(
        ComponiPercorsoFTE(session, session.pathSetting("FTE_Percorso"), invoice->date("DATADOCUMENTO")),
        NomeFileFTE(session.ValoreTabX("FTE_CFCedente"), invoice->integer("PROGRESSIVOFTELETTRONICA")));
    // Without its 7-character ending, a name such as "..._00007QZV.xml" becomes "..._00007.xml".
    // The marked file wins when both exist, and when neither does the error names the marked one.
    const QString unmarked = marked.chopped(markedEnding.size()) + ".xml";
    return !TFile::Exists(marked) && TFile::Exists(unmarked) ? unmarked : existing(marked);
}

QString receivedFile(TTabXForm& session, int purchaseInvoiceId)
{
    constexpr char select[] = R"(
        select NOMEFILEXML, DATADOCUMENTO from LOGFEFORN
        where IDFATTURATORVINA = :id
        order by DATAORAACQUISIZIONE desc)";
    db::Transaction committed(session.IBDatabase1, db::mask::serverDefault);
    const auto entry = committed.first(select, {{"id", purchaseInvoiceId}});
    if (!entry)
        throw Error("Documento non trovato nel log dei documenti scaricati");
    const QString logged = entry->text("NOMEFILEXML");
    if (logged.isEmpty())
        throw Error("Il documento scaricato non ha il riferimento al file");
    if (TFile::Exists(logged))
        return logged;

    // When the logged path leads nowhere, only its file name is kept and sought in the month's
    // folder under the present setting. No folder is made here.
    const QString month =
        monthFolder(session.pathSetting("FTE_PercorsoRicevute"), entry->date("DATADOCUMENTO"));
    return existing(files::join(month, files::nameOf(logged)));
}

} // namespace fte
} // namespace torvi

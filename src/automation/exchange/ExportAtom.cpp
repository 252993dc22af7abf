/*
 * Turns the rows of one order into the XML text that the cutting software reads, and writes it to
 * a new file. The database supplies the rows in line order, and the order's head is put together
 * after them because it carries their total. File names come from a clock that never repeats an
 * instant within the process.
 */
#include "automation/exchange/ExportAtom.h"

#include "platform/files/Files.h"
#include "platform/text/Format.h"
#include "session/helpers/Texts.h"

#include <cmath>

namespace torvi {
namespace {

QString orderXml(const std::vector<db::Row>& rows, const QString& folderName)
{
    QStringList body;
    qint64 total = 0;
    for (const db::Row& row : rows) {
        const QString article = row.text("CODICEARTICOLO");
        // Rows are matched with the first one by code, not by position: articles A, B, A with the
        // folder name F are written as F, B, F.
        const bool isMain = !folderName.isEmpty() && article == rows.front().text("CODICEARTICOLO");
        const qint64 quantity =
            std::llrint(row.number("QUANTITAINCIFRE")); // a half goes to the even neighbour
        // The total adds the rounded quantities, so it agrees with the rows as written: 2.5 and
        // 3.5 become 2 and 4, and the total is 6.
        total += quantity;
        body << R"(<OrderRow Type="Article">)"
             << text::format(R"(<Article Code="%s" Size="%s" Material="%s" Quantity="%d" />)",
                             (isMain ? folderName : article).toHtmlEscaped(),
                             cuttingSize(row.text("ESTENSIONECODICE")).toHtmlEscaped(),
                             row.text("CODICEARTICOLOCLIFOR").toHtmlEscaped(), quantity)
             << "</OrderRow>";
    }
    // The query reads a single order, so its rows share one number and the last serves as well as
    // the first. Without rows the code is empty, and the total and the count are 0.
    const QString code = rows.empty() ? QString() : rows.back().text("ORDERCODE");
    const QStringList head = {
        R"(<?xml version="1.0" encoding="utf-8" ?>)", R"(<OrderList Count="1">)",
        text::format(R"(<Order Code="%s" Total="%d" Count="%d">)", code.toHtmlEscaped(), total, rows.size())};
    const QStringList tail = {"", "</Order>", "</OrderList>"};
    return (head + body + tail).join("\r\n") + "\r\n";
}

} // namespace

QString cuttingSize(const QString& extension)
{
    if (extension.size() != 3 || !std::ranges::all_of(extension, IsCifra))
        return extension;
    return extension.first(2) + (extension.back() == u'5' ? ".5" : "");
}

bool TExportAtomForm::ScriviOrdine(int IdOrdine, const QString& NomeFile, const QString& NomeCartella) const
{
    db::beginFreshView();
    const auto rows = session_->IBTransaction1.all(
        "select R.CODICEARTICOLO, R.ESTENSIONECODICE, R.CODICEARTICOLOCLIFOR, R.QUANTITAINCIFRE, "
        "O.NDOCUMENTO as ORDERCODE from RIGHEORDC R join ORDC O on O.ID = R.CODICEDOCUMENTO "
        "where O.ID = :id and R.CODICEARTICOLO is not null and R.QUANTITAINCIFRE > 0 order by R.NRIGA",
        {{"id", IdOrdine}});
    return files::writeNew(NomeFile, orderXml(rows, NomeCartella).toUtf8());
}

QString newOrderFile(const QString& folder)
{
    // The cutting software may already have taken the last file, so the folder alone cannot tell.
    static qint64 lastInstant = 0;
    for (;;) {
        // Two calls within the same millisecond get successive instants: after 1000, a clock still
        // at 1000 gives 1001. A clock that is set back does not repeat an instant either, and a
        // name found on disk moves the loop on by at least one.
        lastInstant = std::max(lastInstant + 1, QDateTime::currentMSecsSinceEpoch());
        const QString name =
            QDateTime::fromMSecsSinceEpoch(lastInstant).toString(u"yyyyMMddHHmmsszzz") + ".xml";
        if (const QString path = files::join(folder, name); !TFile::Exists(path))
            return path;
    }
}

} // namespace torvi

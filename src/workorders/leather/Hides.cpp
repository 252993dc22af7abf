/*
 * Finds the work order behind a scanned code, builds the SQL test for a hide on a line's delivery
 * notes, and reads, checks and records residuals. `residualTag` and `residualInNote` are the two
 * ends of one format and must change together.
 */
#include "workorders/leather/Hides.h"

#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "session/helpers/Numbers.h"

namespace torvi::leather {
namespace {

constexpr QStringView tagStart = u"<SFRIDO:";
/// Enough to keep every typed decimal, and to drop the noise of a binary subtraction.
constexpr int quantityDecimals = 8;

} // namespace

std::optional<QString> findWorkOrder(db::Transaction& transaction, const QString& code)
{
    // Two statements, and outer joins, so that each starts from the index of the scanned code.
    constexpr const char* searches[] = {
        R"(select first 1 O.TIPORICHIESTA from ORDC O
           left join DDTCAR D on D.NDOCUMENTO = O.NUMEROORDINECLI and D.DATADOCUMENTO = O.DATAORDINECLI
           where O.TIPORICHIESTA = :code and exists (select 1 from RIGHEDDTCAR where CODICEDOCUMENTO = D.ID))",
        R"(select first 1 O.TIPORICHIESTA from RIGHEDDTCAR R
           left join DDTCAR D on D.ID = R.CODICEDOCUMENTO
           left join ORDC O on O.NUMEROORDINECLI = D.NDOCUMENTO and O.DATAORDINECLI = D.DATADOCUMENTO
           where R.SERIALE = :code and O.TIPORICHIESTA <> '')"};
    // The barcode is tried first, so a code that is both a barcode and a serial counts as a
    // barcode.
    for (const char* search : searches) {
        if (const auto found = transaction.first(search, {{"code", code}}))
            return found->text(0);
    }
    return std::nullopt;
}

QString isOnLine(const QString& serial, const QString& line)
{
    // The caller passes a column or a parameter name, such as ":serial", and binds the value
    // itself.
    return text::format("exists (select 1 from RIGHEDDT ON_LINE where ON_LINE.SERIALE = %s "
                        "and (select LINEA from DDT where ID = ON_LINE.CODICEDOCUMENTO) = %s)",
                        serial, line);
}

QString residualTag(double residual)
{
    return text::format("%s%s>", tagStart, text::number(residual));
}

std::optional<double> residualInNote(const QString& note)
{
    const qsizetype start = note.indexOf(tagStart, 0, Qt::CaseInsensitive);
    if (start < 0)
        return 0;
    // The 0 in front does not alter a number, "2,5" becoming "02,5", and makes an empty tag read
    // as 0.
    return parseResidual(u'0' + note.mid(start + tagStart.size()).section(u'>', 0, 0));
}

std::optional<double> parseResidual(QString text)
{
    // "2.5" and "2,5" are the same quantity, so a point cannot group thousands: "1.250" is 1,25.
    const auto residual = text::parseNumber(text.replace(u'.', u','));
    return residual && *residual >= 0 ? residual : std::nullopt;
}

std::optional<QString> residualBeyondHide(const db::Record& hide, double residual)
{
    const double received = hide.number("QUANTITAINCIFRE");
    // Rounded before the comparison, so that the last bits of the subtraction do not refuse a hide
    // that is left whole. Of 2,5 received, 2,5 fits and 2,6 gives -0,1, which does not.
    if (Arrotonda(quantityDecimals, received - residual) >= 0)
        return std::nullopt;
    return text::format("La quantità residua %s supera la quantità della pelle %s, che è di %s %s",
                        text::number(residual), hide.text("SERIALE"), text::number(received),
                        hide.text("UDM"))
        .trimmed();
}

} // namespace torvi::leather

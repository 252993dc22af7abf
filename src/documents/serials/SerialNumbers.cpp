#include "documents/serials/SerialNumbers.h"

#include "platform/text/Format.h"
#include "session/helpers/Database.h"

namespace torvi::documents {
namespace {

enum class PrefixSource { Company = 1, Caller = 2 };

QString nextVirtualCounter(SessionCell session)
{
    if (!EsisteGeneratore("SERIALIVIRTUALI", session->IBTransaction1)) {
        session->IBTransaction1.execute("create generator SERIALIVIRTUALI");
        session->IBTransaction1.commitRetaining();
    }
    return text::zeroFilled(session->ValoreGeneratore("SERIALIVIRTUALI").bigInteger(), 7);
}

/// Its first digit may tell restocking from production launches.
QString markedForLine(SessionCell session, QString counter, const QString& line)
{
    if (line.isEmpty() || !session->isOn("PersNumSerieBarcode"))
        return counter;
    if (session->ValoreMTabX("LineeRiassPersNumSerieBarcode").contains(line))
        counter[0] = u'0';
    else if (session->ValoreMTabX("LineeLanciPersNumSerieBarcode").contains(line))
        counter[0] = u'1';
    return counter;
}

QString serialPrefix(SessionCell session, const QString& callersPrefix)
{
    switch (static_cast<PrefixSource>(session->ValoreTabX("TipoPrefissoSeriale").toInt())) {
    case PrefixSource::Company:
        return session->ValoreTabX("Prefisso_Seriale").trimmed();
    case PrefixSource::Caller:
        return callersPrefix;
    }
    return {};
}

} // namespace

SerialSource::SerialSource(SessionCell session, const QString& callersPrefix)
    : prefix_(serialPrefix(session, callersPrefix)), digits_(session->ValoreTabX("CifreSeriali").toInt()),
      counter_(session->IBTransaction1, "select gen_id(SERIALE_COUNTER, 1) from RDB$DATABASE")
{
}

QString SerialSource::next()
{
    return prefix_ + text::zeroFilled(counter_.scalar().bigInteger(), digits_);
}

QString newVirtualSerial(SessionCell session, const QString& article, const QString& extension,
                         const QString& line)
{
    const QString counter = nextVirtualCounter(session);
    if (session->ValoreTabX("TipoBarcode") == u"BAG")
        return "B0XX" + article.leftJustified(10, u'X') + "XX" + counter;

    const auto row = session->IBTransaction1.first(
        "select CLASSIFICAZIONE1, CLASSIFICAZIONE2, CLASSIFICAZIONE3, CLASSIFICAZIONE4 from ANAMAG "
        "where CODICE = :article and ESTENSIONE is not distinct from :extension",
        {{"article", article}, {"extension", db::nullIfEmpty(extension)}});
    if (!row)
        return {};
    return row->text(0) + row->text(1) + row->text(2) + row->text(3) + u'0' + extension +
           markedForLine(session, counter, line);
}

} // namespace torvi::documents

/*
 * Makes and checks article codes: EAN check digits, random codes recorded in RANDOMCODE, the
 * stored third code, and texts made fit for file names. Registering a random code draws until the
 * table does not know the result, then inserts and commits it on a transaction of its own, apart
 * from the session's pending work.
 */
#include "warehouse/articles/Codes.h"

#include "platform/text/Format.h"
#include "platform/ui/Messages.h"
#include "session/helpers/Texts.h"

#include <QRandomGenerator>

namespace torvi::warehouse {
namespace {

// Draws, looks the code up and repeats until one is unused. With length 1 there are just 36 codes;
// once all are taken, the limit on draws ends the search with an error instead of looping forever.
QString unusedCode(db::Transaction& transaction, int length)
{
    // Short codes can run out.
    constexpr int mostDraws = 10'000;
    db::Statement issued(transaction, "select 1 from RANDOMCODE where CODICE = :code");
    for (int draw = 0; draw < mostDraws; ++draw) {
        if (const QString code = randomCode(length); !issued.first({{"code", code}}))
            return code;
    }
    throw Error(text::format("I codici casuali di %d caratteri sono esauriti", length));
}

} // namespace

QChar eanCheckDigit(const QString& code)
{
    constexpr int length = 12;
    // Characters after the twelfth are not looked at, so a full thirteen-digit code is accepted
    // too.
    if (code.size() < length || !std::ranges::all_of(code.first(length), IsCifra))
        throw Error(text::format("Il codice \"%s\" non inizia con dodici cifre", code));
    int sum = 0;
    // The weights alternate 1, 3 from the left. For 123456789012 the sum is 26 + 3 * 22 = 92, and
    // the digit is 10 - 2 = 8. The last remainder turns 10 into 0 when the sum is a multiple of
    // ten.
    for (int index = 0; index < length; ++index)
        sum += code[index].digitValue() * (index % 2 == 0 ? 1 : 3);
    return QChar(u'0' + (10 - sum % 10) % 10);
}

QString randomCode(int length)
{
    if (length < 1)
        throw Error("Un codice casuale deve avere almeno un carattere");
    constexpr QStringView alphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QString code;
    // bounded excludes its upper limit, so the index stays inside the alphabet.
    while (code.size() < length)
        code += alphabet[QRandomGenerator::global()->bounded(alphabet.size())];
    return code;
}

QString registerRandomCode(TTabXForm& session, db::Transaction& fresh, int length)
{
    fresh.restart();
    // Outside the try: running out of codes throws, whereas a failed insert is shown and the code
    // is still returned.
    const QString code = unusedCode(fresh, length);
    const db::Value id = session.ValoreGeneratore("IDRANDOMCODE");
    try {
        fresh.execute("insert into RANDOMCODE (ID, CODICE) values (:id, :code)",
                      {{"id", id}, {"code", code}});
        fresh.commitRetaining();
    } catch (const Error&) {
        fresh.rollbackRetaining();
        ui::showError("Errore interno durante l'inserimento del RANDOMCODE");
    }
    return code;
}

QString storedThirdCode(db::Transaction& transaction, const QString& code)
{
    // The comparison drops null as well as empty third codes, since in SQL a comparison with null
    // is not true.
    return transaction
        .scalar("select CODICE3 from ANAMAG where CODICE = :code and CODICE3 <> ''", {{"code", code}})
        .text();
}

QString escapedFileName(QString name)
{
    // The replacement holds none of the forbidden characters, so the order of the passes does not
    // matter: "a/b:c" becomes "a--b--c".
    for (const QChar forbidden : QStringView(u"\\/:*?\"<>|"))
        name.replace(forbidden, "--");
    return name;
}

} // namespace torvi::warehouse

/*
 * Turns what was typed or scanned into a usable work-order code or throws a message for the
 * operator, and supplies the help text that explains the mending.
 */
#include "automation/conversion/ScannedCode.h"

#include "platform/Error.h"
#include "platform/text/Format.h"

namespace torvi {

QString normalisedCode(QString code, bool mendScanner)
{
    constexpr int barcodeLength = 11;
    if (code.isEmpty())
        throw Error("Inserire il codice di una bolla");
    if (code.contains(u'\''))
        throw Error(text::format("Codice \"%s\" non valido", code));
    // Without mending, the code goes back exactly as entered, whatever its length or case.
    if (!mendScanner)
        return code;

    code = code.toUpper();
    // Has to precede the length check: "ab12345678" becomes "%AB12345678" and passes, while a code
    // of ten characters that already starts with "%" lost one elsewhere and is refused.
    if (code.size() == barcodeLength - 1 && !code.startsWith(u'%'))
        code.prepend(u'%');
    if (code.size() != barcodeLength)
        throw Error(text::format("Rilevata lettura anomala \"%s\" - Si prega di ripetere", code));
    // Only reached with eleven characters: "5AB12345678" becomes "%AB12345678".
    if (code.startsWith(u'5'))
        code[0] = u'%';
    return code;
}

QString scannerHelp()
{
    return R"(Il controllo fronteggia le seguenti possibili anomalie:
1) A volte alcune lettere sono in minuscolo
2) A volte il primo carattere (sempre il simbolo %) non viene messo
3) A volte viene perso qualche carattere alla fine e la lunghezza del codice non risulta 11 caratteri
4) A volte la lunghezza del codice è 11 caratteri ma al posto del primo carattere viene riconosciuto "5"

Azioni:
- Conversione di tutti i caratteri in maiscuolo
- Controllo se il codice ha lunghezza 10 e il primo carattere non è %. Se affermativo aggiunge al codice il carattere % all'inizio.
- Controllo se il codice ha lunghezza 11 (se il primo carattere comincia con "5", lo converte in "%"). Se affermativo prosegue come proseguiva prima altrimenti segnala un errore: "RILEVATA LETTURA ANOMALA - SI PREGA DI RIPETERE")";
}

} // namespace torvi

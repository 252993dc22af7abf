/*
 * Small text operations: padding, picking fields, removing blanks, replacing line breaks and
 * classing characters. Texts are changed in copies, so the caller's stay as they were.
 */
#include "session/helpers/Texts.h"

#include <QStringList>

namespace torvi {

QString AllineaADestra(const QString& Testo, int Larghezza)
{
    return Testo.rightJustified(Larghezza, u' ', true);
}

QString EstraiCampo(const QString& Testo, int N, const QString& Separatore, bool SenzaSpazi)
{
    // An empty separator makes the whole text field 1. An N outside the list, 0 included, gives an
    // empty text: "A;B" has "B" as field 2 and nothing as field 3.
    const QString field = (Separatore.isEmpty() ? QStringList(Testo) : Testo.split(Separatore)).value(N - 1);
    return SenzaSpazi ? TogliSpazi(field) : field;
}

QString EstraiCampoSenzaSpazi(const QString& Testo, int N, const QString& Separatore)
{
    return EstraiCampo(Testo, N, Separatore, true);
}

QString EstraiCampoW(const QString& Testo, int N, const QString& Separatore)
{
    return EstraiCampo(Testo, N, Separatore, false);
}

QString TogliSpazi(QString Testo)
{
    return Testo.remove(u' ');
}

QString TogliSpaziFinali(QString Testo)
{
    while (Testo.endsWith(u' '))
        Testo.chop(1);
    return Testo;
}

QString SostituisciACapoConSpazio(QString Testo)
{
    return Testo.replace(u'\r', u' ').replace(u'\n', u' ');
}

QString RimpiazzaACapo(QString Testo, const QString& Sostituto, bool TogliUltimo)
{
    // CR LF is reduced first; otherwise each pair would yield two substitutes.
    Testo.replace("\r\n", "\n").replace(u'\r', u'\n');
    // Just one break goes: "a", CR LF, CR LF still ends in one substitute.
    if (TogliUltimo && Testo.endsWith(u'\n'))
        Testo.chop(1);
    return Testo.replace(u'\n', Sostituto);
}

bool IsLettera(QChar Carattere)
{
    // Accented letters do not count.
    return (Carattere >= u'A' && Carattere <= u'Z') || (Carattere >= u'a' && Carattere <= u'z');
}

bool IsCifra(QChar Carattere)
{
    return Carattere >= u'0' && Carattere <= u'9';
}

} // namespace torvi

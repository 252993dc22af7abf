#pragma once

#include <QString>

namespace torvi {

/// Blanks on the left up to the width; a longer text keeps its first characters.
QString AllineaADestra(const QString& Testo, int Larghezza);

/// The field number N, from 1; empty when there is none.
QString EstraiCampo(const QString& Testo, int N, const QString& Separatore, bool SenzaSpazi);
QString EstraiCampoSenzaSpazi(const QString& Testo, int N, const QString& Separatore);
QString EstraiCampoW(const QString& Testo, int N, const QString& Separatore);

QString TogliSpazi(QString Testo);
QString TogliSpaziFinali(QString Testo);
/// One blank for each CR and each LF, so the length stays.
QString SostituisciACapoConSpazio(QString Testo);
/// Replaces every line break, after dropping a final one when TogliUltimo.
QString RimpiazzaACapo(QString Testo, const QString& Sostituto, bool TogliUltimo);

bool IsLettera(QChar Carattere);
bool IsCifra(QChar Carattere);

} // namespace torvi

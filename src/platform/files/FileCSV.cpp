/*
 * Builds delimited rows from fields set by index and writes them through a buffered file, so a
 * failed write may surface only at the flush in `ChiudiFile`.
 */
#include "platform/files/FileCSV.h"

#include "platform/Error.h"
#include "platform/files/Paths.h"
#include "platform/text/Format.h"

#include <QScopeGuard>

namespace torvi {

void TFileCSV::ChiudiFile()
{
    // The guard closes the file also when `fail` throws, by which time the message already holds
    // the file's error.
    const auto closing = qScopeGuard([this] { file_.close(); });
    if (file_.isOpen() && !file_.flush())
        fail();
}

void TFileCSV::fail() const
{
    throw Error(text::format("Impossibile scrivere il file \"%s\": %s", NomeFile, file_.errorString()));
}

void TFileCSVWrite::ApriFileScrittura(bool Sovrascrivi)
{
    ChiudiFile();
    file_.setFileName(files::resolve(NomeFile));
    if (!file_.open(QFile::WriteOnly | (Sovrascrivi ? QFile::Truncate : QFile::Append)))
        fail();
    NumeroRighe = 0;
}

void TFileCSVWrite::ImpostaCampo(int Indice, QByteArray Valore)
{
    if (Indice < 0)
        throw Error(text::format("Indice di campo non valido (%d)", Indice));
    if (Campi.size() <= Indice)
        Campi.resize(Indice + 1);
    // The pair goes before the single characters, so that a Windows line break becomes one
    // substitute, not two: by default `a;b\r\nc` becomes `a,b c`.
    Campi[Indice] = Valore.replace(Separatore, SostitutoSeparatore)
                        .replace("\r\n", SostitutoACapo)
                        .replace('\n', SostitutoACapo)
                        .replace('\r', SostitutoACapo);
}

void TFileCSVWrite::ScriviRiga()
{
    const QByteArray line = Campi.join(Separatore) + "\r\n";
    if (file_.write(line) != line.size())
        fail();
    ++NumeroRighe;
}

} // namespace torvi

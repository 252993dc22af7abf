#pragma once

#include <QByteArrayList>
#include <QFile>

namespace torvi {

/// A delimited text file. Values are bytes, in the encoding that the caller chooses.
class TFileCSV {
public:
    virtual ~TFileCSV() = default;

    /// Throws when the last rows could not be written.
    virtual void ChiudiFile();

    QString NomeFile;
    char Separatore = ';';
    QByteArrayList Campi;

protected:
    [[noreturn]] void fail() const;

    QFile file_;
};

/// Writes rows without any quoting: separators and line breaks inside a value are replaced instead.
class TFileCSVWrite : public TFileCSV {
public:
    void ApriFileScrittura(bool Sovrascrivi);
    void ImpostaCampo(int Indice, QByteArray Valore);
    void SvuotaCampi() { Campi.clear(); }
    /// The row stays filled.
    void ScriviRiga();

    int NumeroRighe = 0;
    QByteArray SostitutoSeparatore = ",";
    QByteArray SostitutoACapo = " ";
};

} // namespace torvi

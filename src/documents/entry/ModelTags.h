#pragma once

#include <QString>

#include <optional>
#include <vector>

/// Tags in a customer's notes that choose the customisation model of the customer's documents:
/// <MODELLO PERSONALIZZAZIONI: M1; LINEA: VEN; TIPODOC: DDT>. Their items come in any order and any case.
namespace torvi::documents {

struct TModelloPersTag {
    /// Nothing unless the tag names both a model and a line.
    static std::optional<TModelloPersTag> Interpreta(QString tag);
    /// The value of "name: value", when the item has that name, given in capitals.
    static std::optional<QString> LeggiCampo(const QString& item, QStringView name);

    QString Modello, Linea;
    QString TipoDoc; ///< Empty for every type of the line.
};

using TModelloPersTagList = std::vector<TModelloPersTag>;

/// A tag runs from a '<' to the next '>'.
TModelloPersTagList CaricaDaTesto(const QString& notes);

/// The line's last tag without a document type wins over all; failing that, its first tag for this type.
std::optional<QString> modelInNotes(const QString& notes, const QString& line, const QString& documentType);

} // namespace torvi::documents

#pragma once

#include <QStringList>

/// The lines of a customer's work-order file, all of order 77 of 2 March 2026.
namespace torvi::test::records {

using Fields = std::initializer_list<std::pair<int, QString>>;

/// The sizes are fields 15 onward, already joined.
inline QString record(const QString& type, Fields filled, const QString& sizes = {})
{
    QStringList fields = QString(";" + type + ";77;02/03/2026;;;;;;;;;;;" + sizes).split(u';');
    for (const auto& [number, value] : filled) {
        fields.resize(std::max<qsizetype>(fields.size(), number));
        fields[number - 1] = value;
    }
    return fields.join(u';') + "\r\n";
}

inline const QString header = "intestazione;4;1;01/01/2000\r\n";

inline QString article(const QString& code, const QString& sizes, const QString& description = "X/Borsa/NERO")
{
    return record("0", {{8, code}, {9, description}, {10, "M1"}}, sizes);
}

/// Its barcode is its number after a '%'.
inline QString workOrder(const QString& number, const QString& quantities)
{
    return record("4", {{11, number}, {12, u'%' + number}}, quantities);
}

inline QString hide(const QString& code, const QString& quantity, const QString& workOrders = {})
{
    return record("1", {{8, code}, {9, "Pelle d'agnello"}, {13, "MQ"}, {14, quantity}, {45, workOrders}});
}

} // namespace torvi::test::records

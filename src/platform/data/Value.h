#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <concepts>
#include <optional>
#include <variant>
#include <vector>

namespace torvi::db {

/// A number with decimals as the database keeps it: `units` of ten to the minus `scale`, so that each of its
/// digits survives where a double would round the last ones.
struct Decimal {
    qint64 units = 0;
    int scale = 0;

    double number() const;
    /// With a point and every decimal of its scale: "-12.3400".
    QByteArray digits() const;
    bool operator==(const Decimal&) const = default;
};

/// The content of one field or parameter. Its readers convert, with Italian texts for numbers and dates;
/// null reads as 0, as empty text or as a null date, and a text that does not convert throws.
class Value {
public:
    Value() = default;
    template <std::integral T>
    Value(T value) : content_(static_cast<qint64>(value))
    {
    }
    template <std::floating_point T>
    Value(T value) : content_(static_cast<double>(value))
    {
    }
    template <typename T, typename = std::enable_if_t<std::is_enum_v<T>>>
    Value(T value, int = 0) : content_(static_cast<qint64>(value))
    {
    }
    template <typename T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value())
    {
    }
    Value(QString value) : content_(std::move(value)) {}
    Value(const char* value) : content_(QString::fromUtf8(value)) {}
    Value(QByteArray value) : content_(std::move(value)) {}
    Value(Decimal value) : content_(value) {}
    /// An invalid date or time is null.
    Value(QDate value);
    Value(QTime value);
    Value(const QDateTime& value);

    bool isNull() const { return content_.index() == 0; }
    /// A double or a decimal.
    bool isFractional() const { return as<double>() || as<Decimal>(); }
    /// The content when it is a T, without converting.
    template <typename T>
    const T* as() const
    {
        return std::get_if<T>(&content_);
    }

    QString text() const;
    int integer() const;
    qint64 bigInteger() const;
    /// A text may have either decimal mark, since other programs write these tables too.
    double number() const;
    QDate date() const;
    QTime time() const;
    QDateTime dateTime() const;
    QByteArray bytes() const;

    /// A decimal equals a double or a decimal of the same number, whatever their scales.
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, qint64, double, Decimal, QString, QDate, QTime, QDateTime, QByteArray>
        content_;
};

inline const Value null;

inline Value nullIfEmpty(const QString& text)
{
    return text.isEmpty() ? Value() : Value(text);
}

/// Negative, zero or positive; null comes first.
int compare(const Value& left, const Value& right, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);

/// A value for the parameter or field of that name, whatever its case.
struct Param {
    QString name;
    Value value;
};
using Params = std::vector<Param>;

} // namespace torvi::db

#pragma once

#include "platform/data/Record.h"

#include <QHash>

namespace torvi::report {

/// Fields or variables by name. Case counts only between names that differ in nothing else, as a column
/// TIPORIGA does from a print's own TipoRiga.
class Values {
public:
    Values() = default;
    Values(const db::Params& params);
    Values(const db::Record& record) : Values(record.asParams()) {}

    void set(const QString& name, const db::Value& value);
    /// Null when nothing has it.
    const db::Value* find(const QString& name) const;

private:
    QHash<QString, db::Value> values_;
    QHash<QString, QString> spellings_; ///< By the name in capitals.
};

/// What an expression can see. A field hides a variable of the same name.
struct Context {
    const Values& fields;
    const Values& variables;
    int page = 0;
    int totalPages = 0; ///< Not known yet in a table.
};

/// A formula of a project. It is made of:
///  - texts between " or ', in which that quote is doubled; whole numbers; True and False;
///  - fields and variables: NAME, Totale.NAME, or [ANY NAME];
///  - A + B, which adds numbers and joins anything else; A = B and A <> B;
///  - Page(), Page$(), TotalPages$() and Str$(number, width, decimals);
///  - FStr$(number, mask, trim): a mask such as "---,--&.##" gives width, thousands separator and decimals.
class Expression {
public:
    /// An empty one gives nothing and, as a condition, always holds.
    Expression() = default;
    /// Throws when the source is not a formula.
    explicit Expression(const QString& source);

    /// The source that gives this very text, on one line.
    static QString sourceOfText(QString text);
    /// The source that reads this field.
    static QString sourceOfField(const QString& name);

    /// Throws on a name that the context lacks.
    db::Value evaluate(const Context& context) const { return node_ ? node_(context) : db::Value(); }
    bool holds(const Context& context) const { return !node_ || evaluate(context).number() != 0; }
    /// The fields and variables that it reads, in capitals.
    const QStringList& names() const { return names_; }

private:
    class Parser;
    using Node = std::function<db::Value(const Context&)>;

    Node node_;
    QStringList names_;
};

} // namespace torvi::report

#include "platform/report/Expression.h"

#include "platform/Error.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"

namespace torvi::report {
namespace {

bool isNumber(const db::Value& value)
{
    return value.as<qint64>() || value.isFractional();
}

db::Value add(const db::Value& left, const db::Value& right)
{
    if (isNumber(left) && isNumber(right))
        return left.number() + right.number();
    return left.text() + right.text();
}

bool areEqual(const db::Value& left, const db::Value& right)
{
    return isNumber(left) && isNumber(right) ? left.number() == right.number() : left.text() == right.text();
}

bool isBlank(const db::Value& value)
{
    return !isNumber(value) && value.text().isEmpty();
}

db::Value padded(const Context&, const db::Values& arguments)
{
    constexpr int most = 255;
    if (isBlank(arguments[0]))
        return {};
    return text::fixed(arguments[0].number(), std::clamp(arguments[2].integer(), 0, 9))
        .rightJustified(std::min(arguments[1].integer(), most));
}

db::Value masked(const Context&, const db::Values& arguments)
{
    if (isBlank(arguments[0]))
        return {};
    const QString mask = arguments[1].text();
    const int decimals = static_cast<int>(mask.section(u'.', 1).size());
    const QString number =
        (mask.contains(u',') ? text::grouped : text::fixed)(arguments[0].number(), decimals);
    return arguments[2].integer() & 1 ? number : number.rightJustified(mask.size());
}

struct Function {
    const char16_t* name;
    size_t fewestArguments, mostArguments;
    db::Value (*call)(const Context&, const db::Values&);
};

constexpr Function functions[] = {
    {u"PAGE", 0, 0, [](const Context& context, const db::Values&) { return db::Value(context.page); }},
    {u"PAGE$", 0, 0,
     [](const Context& context, const db::Values&) { return db::Value(QString::number(context.page)); }},
    {u"TOTALPAGES$", 0, 0,
     [](const Context& context, const db::Values&) {
         return db::Value(QString::number(context.totalPages));
     }},
    {u"STR$", 1, 3, padded},
    {u"FSTR$", 2, 3, masked},
};

bool isNameCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == u'_' || character == u'$' || character == u'.';
}

bool isTruthValue(const QString& capitals)
{
    return capitals == u"TRUE" || capitals == u"FALSE";
}

} // namespace

Values::Values(const db::Params& params)
{
    for (const db::Param& param : params)
        set(param.name, param.value);
}

void Values::set(const QString& name, const db::Value& value)
{
    if (!values_.contains(name))
        spellings_.insert(name.toUpper(), name);
    values_.insert(name, value);
}

const db::Value* Values::find(const QString& name) const
{
    auto found = values_.constFind(name);
    if (found == values_.cend())
        found = values_.constFind(spellings_.value(name.toUpper(), name));
    return found == values_.cend() ? nullptr : &*found;
}

class Expression::Parser {
public:
    explicit Parser(const QString& source) : source_(source), rest_(source) {}

    Node whole()
    {
        Node node = comparison();
        if (!rest_.trimmed().isEmpty())
            fail();
        return node;
    }

    QStringList names;

private:
    [[noreturn]] void fail() const { throw Error(text::format("Formula non valida: %s", source_)); }

    bool take(QStringView token)
    {
        rest_ = rest_.trimmed();
        const bool found = rest_.startsWith(token);
        if (found)
            rest_ = rest_.sliced(token.size());
        return found;
    }

    static Node constant(const db::Value& value)
    {
        return [value](const Context&) { return value; };
    }

    Node comparison()
    {
        Node left = sum();
        const bool wanted = take(u"=");
        if (!wanted && !take(u"<>"))
            return left;
        return [left, right = sum(), wanted](const Context& context) {
            return db::Value(areEqual(left(context), right(context)) == wanted);
        };
    }

    Node sum()
    {
        Node first = operand();
        std::vector<Node> others;
        while (take(u"+"))
            others.push_back(operand());
        if (others.empty())
            return first;
        return [first, others](const Context& context) {
            db::Value total = first(context);
            for (const Node& each : others)
                total = add(total, each(context));
            return total;
        };
    }

    Node operand()
    {
        for (const QStringView quote : {u"\"", u"'"}) {
            if (take(quote))
                return constant(textUntil(quote.front()));
        }
        if (take(u"["))
            return reading(textUntil(u']'));

        const QString written =
            QStringView(rest_.begin(), std::ranges::find_if_not(rest_, isNameCharacter)).toString();
        const QString word = written.toUpper();
        rest_ = rest_.sliced(written.size());
        if (word.isEmpty())
            fail();
        if (const auto number = text::parseInteger(word))
            return constant(*number);
        if (isTruthValue(word))
            return constant(word == u"TRUE");
        return take(u"(") ? call(word) : reading(written);
    }

    QString textUntil(QChar closing)
    {
        for (QString content;; content += closing, rest_ = rest_.sliced(1)) {
            const qsizetype end = rest_.indexOf(closing);
            if (end < 0)
                fail();
            content += rest_.first(end);
            rest_ = rest_.sliced(end + 1);
            if (!rest_.startsWith(closing))
                return content;
        }
    }

    Node reading(const QString& name)
    {
        names << name.toUpper();
        return [name](const Context& context) {
            for (const Values* values : {&context.fields, &context.variables}) {
                if (const db::Value* value = values->find(name))
                    return *value;
            }
            throw Error(text::format("Il report usa il campo %s, che non esiste", name.toUpper()));
        };
    }

    Node call(const QString& name)
    {
        constexpr int deepest = 20;
        if (++openCalls_ > deepest)
            fail();
        std::vector<Node> arguments;
        while (!take(u")")) {
            if (!arguments.empty() && !take(u","))
                fail();
            arguments.push_back(comparison());
        }
        --openCalls_;
        const Function* function = std::ranges::find_if(
            functions, [&](const Function& each) { return name == QStringView(each.name); });
        if (function == std::end(functions) || arguments.size() < function->fewestArguments ||
            arguments.size() > function->mostArguments)
            fail();
        return [function, arguments](const Context& context) {
            db::Values values(function->mostArguments);
            std::ranges::transform(arguments, values.begin(),
                                   [&](const Node& each) { return each(context); });
            return function->call(context, values);
        };
    }

    const QString& source_;
    QStringView rest_;
    int openCalls_ = 0;
};

Expression::Expression(const QString& source)
{
    if (source.trimmed().isEmpty())
        return;
    Parser parser(source);
    node_ = parser.whole();
    names_ = parser.names;
}

QString Expression::sourceOfText(QString text)
{
    return u'"' + text.replace(u'\r', u' ').replace(u'\n', u' ').replace(u'"', "\"\"") + u'"';
}

QString Expression::sourceOfField(const QString& name)
{
    if (!name.isEmpty() && name.front().isLetter() && std::ranges::all_of(name, isNameCharacter) &&
        !isTruthValue(name.toUpper()))
        return name;
    return u'[' + QString(name).replace(u']', "]]") + u']';
}

} // namespace torvi::report

/*
 * Turns RTF markup into plain text in a single pass. A regular expression cuts the markup into
 * tokens; braces go to `take`, control words and symbols to `obey`, and all output passes through
 * `put`, which decides whether it is kept. A stack of groups holds the state that a closing brace
 * must restore, while the count of characters still to skip runs on outside the stack.
 */
#include "platform/text/Rtf.h"

#include "platform/text/Windows1252.h"

#include <QHash>
#include <QRegularExpression>

namespace torvi::text {
namespace {

// One of these words hides its whole group, nested groups included, so font names and the like
// never reach the text.
const QStringList hiddenGroups = {"*",      "fonttbl", "colortbl", "stylesheet", "info",
                                  "header", "footer",  "pict",     "object",     "listtable"};

const QHash<QString, QString> symbols = {
    {"par", "\r\n"},    {"line", "\r\n"}, {"row", "\r\n"}, {"\n", "\r\n"},  {"\r", "\r\n"},
    {"tab", "\t"},      {"cell", "\t"},   {"\\", "\\"},    {"{", "{"},      {"}", "}"},
    {"~", " "},         {"_", "-"},       {"lquote", "‘"}, {"rquote", "’"}, {"ldblquote", "“"},
    {"rdblquote", "”"}, {"endash", "–"},  {"emdash", "—"}, {"bullet", "•"}};

class Reader {
public:
    QString read(const QString& rtf)
    {
        // The order of the alternatives matters: \'e9 must match as a byte before the symbol
        // branch could take the quote alone. A word also swallows one blank after it, which is its
        // delimiter and not text. Bare line ends match nothing and so vanish.
        static const QRegularExpression token(
            R"(\\'(?<code>[0-9a-fA-F]{2})|\\(?<word>[a-zA-Z]+)(?<number>-?\d+)? ?|\\(?<symbol>.)|[^\r\n\0])",
            QRegularExpression::DotMatchesEverythingOption);
        for (const QRegularExpressionMatch& match : token.globalMatch(rtf)) {
            if (match.hasCaptured(u"code"))
                put(fromWindows1252(QByteArray::fromHex(match.captured(u"code").toLatin1())));
            else if (match.hasCaptured(u"word"))
                obey(match.captured(u"word"), match.captured(u"number").toInt());
            else if (match.hasCaptured(u"symbol"))
                obey(match.captured(u"symbol"), 0);
            else
                take(match.captured());
        }
        // Editors end the last paragraph too.
        return plain_.endsWith(u"\r\n") ? plain_.chopped(2) : plain_;
    }

private:
    struct Group {
        bool hidden = false;
        int fallbackLength = 1; ///< Characters that follow each \u for readers that do not know it.
    };

    void take(const QString& character)
    {
        // A new group starts as a copy of the one around it, so it inherits `hidden` and the
        // fallback length; popping brings the outer values back.
        if (character == u"{")
            groups_.push_back(groups_.back());
        else if (character != u"}")
            put(character);
        else if (groups_.size() > 1)
            groups_.pop_back();
    }

    void obey(const QString& word, int number)
    {
        if (hiddenGroups.contains(word)) {
            groups_.back().hidden = true;
        } else if (word == u"uc") {
            groups_.back().fallbackLength = number;
        } else if (word == u"u") {
            toSkip_ = 0;
            put(QChar(static_cast<char16_t>(number)));
            toSkip_ = groups_.back().fallbackLength;
        } else if (symbols.contains(word)) {
            put(symbols[word]);
        }
    }

    void put(const QString& characters)
    {
        // The count goes down in hidden groups too. A \'xx byte or a known symbol counts as one
        // character, as a letter does.
        if (toSkip_ > 0)
            --toSkip_;
        else if (!groups_.back().hidden)
            plain_ += characters;
    }

    QString plain_;
    // One default group lies at the bottom and is never popped, so `back()` is valid even with
    // surplus closing braces.
    std::vector<Group> groups_{1};
    int toSkip_ = 0;
};

} // namespace

QString plainFromRtf(const QString& rtf)
{
    return rtf.startsWith(u"{\\rtf") ? Reader().read(rtf) : rtf;
}

} // namespace torvi::text

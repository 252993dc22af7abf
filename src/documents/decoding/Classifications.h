#pragma once

#include "session/TabX.h"

namespace torvi::documents {

/// A row of one of the five classification tables.
struct TClassifRecord {
    int CODICE = 0;
    QString DESCRIZIONE;
    QString DESCRIZIONE1;
    QString DESCRIZIONE2;
};

/// The classification tables, by level from 1, read on the session's transaction.
class Classifications {
public:
    enum class Key { Description, Description1 };

    explicit Classifications(SessionCell session) : session_(session) {}

    /// With a parent, only among the rows that hang under that code.
    std::optional<TClassifRecord> find(int level, const QString& text, std::optional<int> parent = {},
                                       Key key = Key::Description) const;
    /// The company hangs the rows of the next level under those of this one.
    bool isLinked(int level) const { return session_->isOn("CollegaClass" + QString::number(level)); }

private:
    SessionCell session_;
};

/// Some characters of a scanned code; fewer, or none, when the code ends before them.
struct Piece {
    int start; ///< From 1.
    int length;

    QString of(const QString& code) const { return code.mid(start - 1, length); }
    /// All of them or none.
    QString wholeOf(const QString& code) const { return of(code).size() == length ? of(code) : QString(); }
};

} // namespace torvi::documents

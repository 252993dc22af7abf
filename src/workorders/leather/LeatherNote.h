#pragma once

#include "session/TabX.h"
#include "workorders/leather/LeatherSettings.h"

namespace torvi::leather {

struct NoteRow {
    QString code, extension, description, unit, serial, note;
    std::optional<double> quantity;
};

/// An unload or return note while it is written on the session's transaction. Its header and rows are
/// committed together by `commit`, and until then its line's next number stays claimed; a note that is not
/// committed is rolled back, and so leaves nothing, nor spends a number, even when its workstation or the
/// server dies.
class LeatherNote {
public:
    /// When the header cannot be inserted the operator is told, and the note is not `isOpen`.
    LeatherNote(SessionCell session, const NoteKeys& keys);
    ~LeatherNote();
    Q_DISABLE_COPY_MOVE(LeatherNote)

    bool isOpen() const { return id_.has_value(); }
    int id() const { return *id_; }

    void assignCustomer();
    /// The row uses up its number even when it fails.
    void addRow(const NoteRow& row);
    /// Shows a row that the database refuses, saves its statement in the file when one is named, and returns
    /// false. Any other failure leaves nothing of the note to go on with, and is thrown.
    bool tryAddRow(const NoteRow& row, const QString& failedStatementFile = {});
    void commit();

private:
    SessionCell session_;
    NoteKeys keys_;
    std::optional<int> id_;
    int lastRow_ = 0;
    bool committed_ = false;
};

} // namespace torvi::leather

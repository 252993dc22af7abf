#pragma once

#include <QTreeWidget>

namespace torvi::query {

/// Rows that a double click or F3 marks and unmarks. The last column shows the mark's number.
class MarkList : public QTreeWidget {
public:
    /// The operator changes only the first two.
    enum class Mark { Off = 0, On = 1, Fixed = 2, Heading = 9 };

    /// The titles include the mark's.
    MarkList(const QString& name, const QStringList& titles);

    void append(const QStringList& texts, Mark mark);
    Mark markAt(int row) const;
    /// The first text of each row that is on.
    QStringList marked() const;
    void changeAll(Mark from, Mark to);

private:
    void keyPressEvent(QKeyEvent* event) override;
    void SelezionaRiga();
    void setMark(int row, Mark mark);
};

} // namespace torvi::query

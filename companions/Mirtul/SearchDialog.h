#pragma once

#include "SearchRows.h"
#include "platform/ui/DatasetView.h"
#include "platform/ui/Dialog.h"
#include "session/TabX.h"
#include "session/windows/WindowPosition.h"

#include <QLineEdit>
#include <QTimer>

class QFormLayout;

namespace torvi::mirtul {

/// Typing in a field narrows the list, the arrow keys move in it, and Enter or a double click picks a row.
class SearchDialog : public ui::Dialog {
public:
    SearchDialog(SessionCell session, const TQZVRicerca& search, QWidget* owner = nullptr);

    /// The returned fields of the chosen row; empty when the operator chooses none.
    QString pick();

private:
    db::Connection& searchedDatabase();
    QFormLayout* searchFields();
    QPushButton* secondLevelButton(const TQZVCampoRic& field, QLineEdit* edit);
    QStringList typed() const;
    void refresh();
    WindowKey positionKey() const;
    bool mayClose(ui::Answer answer) override;
    bool eventFilter(QObject* edit, QEvent* event) override;

    SessionCell session_;
    const TQZVRicerca& search_;
    db::Connection otherDatabase_;
    SearchRows rows_;
    ui::DatasetView* list_;
    QList<QLineEdit*> edits_;
    QTimer typingPause_;
};

} // namespace torvi::mirtul

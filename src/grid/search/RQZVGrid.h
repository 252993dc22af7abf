#pragma once

#include "grid/search/SearchPlace.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/RadioGroup.h"
#include "session/windows/EditData.h"

#include <QTimer>

namespace torvi {

/// The grid's search dialog, which searches while the operator types. It answers Ok to Enter, Cancel to the
/// close box, which leaves the rows as they are, and No to Escape, which asks for all of them back.
class TRQZVGridForm : public ui::Dialog {
public:
    struct Subject {
        db::Field field;
        QString title;
        bool waitsForPause = true;
        std::function<void(const grid::Search&)> search;
        /// Given for a query alone. Only a query tells numbers and dates from texts, too.
        std::function<void(const QString&)> searchAllFields;
    };

    TRQZVGridForm(QWidget* owner, Subject subject, const std::optional<grid::SearchPlace>& place);

    grid::SearchPlace place() const { return {pos(), options()}; }

private:
    void buildControls();
    void showOptions(const grid::SearchOptions& options);
    void suitField();
    void showMode();
    bool isOnQuery() const { return subject_.searchAllFields != nullptr; }
    bool asksForDates() const;

    grid::SearchOptions options() const;
    grid::Search typedSearch() const;
    void textChanged();
    void searchIfComplete();
    void enterPressed();
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* target, QEvent* event) override;

    Subject subject_;
    QTimer pause_;
    QLabel* Label1 = ui::label("Label1");
    QLineEdit* EditStringa = ui::named<QLineEdit>("EditStringa");
    TEditData* EditData1 = ui::named<TEditData>("EditData1");
    QLabel* Label2 = ui::label("Label2", "e (facoltativo):");
    TEditData* EditData2 = ui::named<TEditData>("EditData2");
    ui::RadioGroup* EditTipoRicerca =
        new ui::RadioGroup("EditTipoRicerca", " Tipo ricerca ", {">=", "LIKE %%", "LIKE %"}, 3);
    QCheckBox* EditUpper = ui::named<QCheckBox>("EditUpper", "Upper");
    QPushButton* ButtonAggRete = ui::button("ButtonAggRete", "&+");
    ui::RadioGroup* EditOrdinamento =
        new ui::RadioGroup("EditOrdinamento", " Tipo ordinamento ", {"No", "Cresc.", "Decres."}, 3);
    QCheckBox* EditGenerica = ui::named<QCheckBox>("EditGenerica", "Generica");
    QPushButton* ButtonEsegui = ui::button("ButtonEsegui", "Esegui");
};

} // namespace torvi

#pragma once

#include "grid/GridProperties.h"
#include "grid/look/LookStore.h"
#include "grid/look/LookView.h"
#include "grid/look/Preferences.h"
#include "grid/sources/Source.h"
#include "platform/dataset/QueryDataset.h"
#include "session/TabX.h"

class QMenu;

namespace torvi {

namespace grid {
class QuerySource;
}
class TPQZVGridForm;

/// A read-only grid that keeps each user's columns, colours and sort. Its popup menu searches, customises,
/// prints and opens the query tool, and it answers that menu's keys (F5, F6, F8, F9) itself. A double click
/// on a title sorts; with Ctrl, on several columns.
///
///     GridDati->showQuery(QueryDati, session(), 2, "ORDC", [] { return "SELECT * FROM ORDC"; });
///     QueryDati.open();
///     ...
///     QueryDati.close(); // in FormClose: stores the look
class TQZVGrid : public grid::LookView, public grid::Properties {
public:
    TQZVGrid();
    ~TQZVGrid() override;

    /// All that a feature window has to do. The statement is asked for at each opening that is not the grid's
    /// own search; it has no ORDER BY, and its values are literals, because the print passes it on as text.
    /// This takes the query's `beforeOpen` and `beforeClose`; an `afterOpen` must be set beforehand.
    void showQuery(db::QueryDataset& query, SessionCell session, int situation, const QString& mainTable,
                   std::function<QString()> statement);

    /// Shows a query, a table or a memory dataset; any other kind is shown without looks, search or sort.
    /// The `beforeOpen` and `afterOpen` that it has now go on running, before the grid's own steps.
    /// Null keeps the present source. The source may die before the grid.
    void setSorgenteDati(db::Dataset* source);
    db::Dataset* SorgenteDati() const { return dataset(); }
    grid::SourceKind TipoTabella() const { return kind_; }

    int Situazione() const { return std::abs(situation_); }
    void setSituazione(int situation) { situation_ = situation; }
    ui::StoredColour ColoreRecordSelezionato() const { return preferences_.selectedRecord; }

    /// Applies the stored look; to a closed query, adds the search in force instead.
    void CaricaAspettoGriglia();
    /// Writes only when the look has changed.
    void SalvaAspettoGriglia();

    /// The grid's items follow the window's own, after a separator. Call it once at most.
    void setPopupMenu(QMenu* menu);
    QMenu* popupMenu() const { return menu_; }

    /// Around a search or its cancel.
    std::function<void()> OnInizioRicerca, OnFineRicerca;
    /// The grid is reopening its source for a search: the window leaves statement and look alone.
    bool RicercaInCorso = false;
    /// The stored look is being replaced: the window does not store the one that is shown.
    bool AggiornamentoAspettoInCorso = false;

private:
    // The source and its look (QZVGrid.cpp)
    void unhook();
    void sourceOpened();
    void wear(const grid::Look& look);
    bool isShowing() const { return source_ && dataset() && dataset()->isOpen(); }
    grid::QuerySource* querySource() const;
    db::Connection& settingsConnection() const;
    WindowKey key() const { return {.user = Utente, .situation = situation_, .project = CodiceProgetto}; }
    grid::LookStore store() const { return {settingsConnection(), key(), TabellaAspettoGriglia}; }
    QStringList indexedFields() const;

    // The menu (Menu.cpp)
    void buildMenu();
    void enableItems();
    void openQueryTool();
    void halveColumn();
    void print();
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // Search and sort (Searching.cpp)
    void searchColumn();
    void askAndSearch();
    void cancelSearch();
    void asSearch(const std::function<void()>& work);
    void titleDoubleClicked(int column);
    bool refusesAsNotIndexed(const QString& field) const;

    // Customising (Customising.cpp)
    void customise();
    void resetLook(TPQZVGridForm& dialog);
    void copyLook(TPQZVGridForm& dialog);
    void replaceLook(TPQZVGridForm& dialog, const std::function<void()>& changeStored);

    struct MenuItems {
        QAction *search, *cancel, *byKey, *query, *halve, *customise, *print;
    };

    std::unique_ptr<grid::Source> source_;
    grid::SourceKind kind_ = grid::SourceKind::Query;
    std::function<void()> hostBeforeOpen_, hostAfterOpen_;
    grid::Preferences preferences_;
    int situation_ = 0; ///< Negative once the look lasts only as long as the window.
    QMenu* menu_ = nullptr;
    MenuItems items_{};
};

} // namespace torvi

#pragma once

#include "platform/ui/Controls.h"
#include "query/engine/AnswerSet.h"
#include "query/window/RecordView.h"

namespace torvi::query {

class AnswerGrid;

/// The query window in answer mode: the answer, or its current record alone, under the buttons that work on
/// it. The window connects the buttons that lead elsewhere.
class AnswerPage : public QWidget {
    Q_OBJECT

public:
    explicit AnswerPage(AnswerSet& answer);

    /// Takes up the answer that has just been run.
    void SettaFormRisposta();
    /// The layout that has no way back to the definition.
    void VRVisualizza();
    /// Opens the single-record view, or closes it.
    void MostraUnRecord();

    // What a print takes: the answer, or the fields NomeCampo and Dato of the single-record view.
    bool showsOneRecord() const { return showsOneRecord_; }
    db::Dataset& shownRows();
    const Look& shownLook() const { return showsOneRecord_ ? TabRecTmp.look : answer_.look; }
    /// The length of the longest Dato that the single-record view last held.
    int longestDato() const { return TabRecTmp.longestDato(); }
    /// The font that the operator chose for this answer.
    const std::optional<QFont>& chosenFont() const { return chosenFont_; }

    QPushButton* const ButtonGrafico = ui::button("ButtonGrafico", "&Grafico");
    QPushButton* const ButtonStampa = ui::button("ButtonStampa", "&Stampa");
    QPushButton* const ButtonEsporta = ui::button("ButtonEsporta", "&Esporta");
    QPushButton* const ButtonRitornaQuery = ui::button("ButtonRitornaQuery", "&Ritorna a Query");
    QPushButton* const ButtonRitorna = ui::button("ButtonRitorna", "Ritorna");
    QPushButton* const ButtonChiudi2 = ui::button("ButtonChiudi2", "&Chiudi");
    QPushButton* const ButtonCappotta = ui::button("ButtonCappotta", {}, QStyle::SP_FileDialogDetailedView);

signals:
    /// A print project made before this no longer matches what is shown.
    void lookChanged();

private:
    void arrange();
    void fillMemoMenu();
    void ButtonNumeroRecordClick();
    void ButtonSommaClick();
    void ButtonOrdinaClick();
    void ButtonFontClick();
    void PopupMostraClick(int field);
    void onLookKey(Qt::Key key, std::function<void(ColumnLook&)> change);

    AnswerSet& answer_;
    RecordView TabRecTmp;
    std::optional<QFont> chosenFont_;
    bool showsOneRecord_ = false;
    bool lookOnly_ = false;

    AnswerGrid* DBGrid2;
    QPushButton* ButtonNumeroRecord = ui::button("ButtonNumeroRecord", "N.Rec.");
    QPushButton* ButtonFont = ui::button("ButtonFont", "Aa");
    QPushButton* ButtonSomma = ui::button("ButtonSomma", "So&mma");
    QPushButton* ButtonOrdina = ui::button("ButtonOrdina", "&Ord./Tot.");
    QWidget* PanelLegenda = nullptr;
};

} // namespace torvi::query

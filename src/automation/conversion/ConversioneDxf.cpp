/*
 * Runs the conversion window, where two pages, one for a single work order and one for a batch,
 * share the choice of what to do with the layouts and the check box for scanner codes. The ids of
 * the radio buttons carry the control flow: one group's id is the index of the page to show, the
 * other's is the LayMode passed to the page when its button is clicked. After a choice the focus
 * goes back to the code field, and characters typed elsewhere in the window are sent there, so
 * that a scan is not lost.
 */
#include "automation/conversion/ConversioneDxf.h"

#include "automation/StartRoad.h"
#include "automation/conversion/ConversioneDxfSingola.h"
#include "automation/conversion/ScannedCode.h"
#include "automation/conversion/batch/ConversioneDxfMultipla.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Keys.h"

#include <QCloseEvent>
#include <QRadioButton>

namespace torvi {
namespace {

constexpr char mendScannerSetting[] = "ConversioneDxf_ControlloCodici";

// The name becomes the button's object name, and the text is what the user reads.
struct Choice {
    const char* name;
    const char* text;
};

/// Each choice's id is its position.
QGroupBox* radioGroup(const QString& name, const QString& title, QButtonGroup* buttons, QBoxLayout* layout,
                      std::initializer_list<Choice> choices)
{
    for (const Choice& choice : choices) {
        auto* button = ui::named<QRadioButton>(choice.name, choice.text);
        // The id is taken before the button joins the layout, so the buttons get 0, 1, 2 and so
        // on. This holds only if the layout arrives empty.
        buttons->addButton(button, layout->count());
        layout->addWidget(button);
    }
    QGroupBox* group = ui::group(title, layout);
    group->setObjectName(name);
    return group;
}

} // namespace

TConversioneDxfForm::TConversioneDxfForm(TDataModuleTorviRobo& module)
    : FeatureWindow(module, "Conversione Dxf")
{
    setObjectName("ConversioneDxfForm");
    QPushButton* closeButton = ui::button("ButtonChiudi", "Chiudi", QStyle::SP_DialogCloseButton);
    ui::onClick(closeButton, [this] { close(); });
    // Creates the radio buttons that are looked up by id further down, so it must come before
    // them.
    QLayout* top = options();
    // The pages join the window with their notebook, so that Tab reaches their controls before the last
    // button.
    addPage(new TConversioneDxfSingolaFrame(module, CheckControlloCodici));
    // Kept apart from the other page because closeEvent has to ask it whether the window may
    // close.
    addPage(batch_ = new TConversioneDxfMultiplaFrame(module, CheckControlloCodici));
    setLayout(ui::column({top, ui::grow(NotebookClient), ui::row({ui::stretch, closeButton})}));
    resize(1000, 700);

    CheckControlloCodici->setChecked(session()->isOn(mendScannerSetting, Scope::User));
    layModes_->button(static_cast<int>(LayMode::ProcessAndCheck))->setChecked(true);
    // Checking a button from code does not emit idClicked, so the page has to be shown explicitly.
    pages_->button(0)->setChecked(true);
    showPage(0);
}

QLayout* TConversioneDxfForm::options()
{
    QPushButton* help = ui::button("ButtonControlloCodiciHelp", "?");
    help->setFixedWidth(help->sizeHint().height());
    // A click on the help button leaves the focus where it was.
    help->setFocusPolicy(Qt::NoFocus);
    ui::onClick(help, [] { ui::inform(scannerHelp()); });
    ui::onAction(pages_, &QButtonGroup::idClicked, this, [this](int index) { showPage(index); });
    ui::onAction(layModes_, &QButtonGroup::idClicked, this, [this] { focusCode(); });
    ui::onClick(CheckControlloCodici, [this] { focusCode(); });

    // The order must match that of the addPage calls in the constructor: the single page is 0 and
    // the batch is 1.
    QGroupBox* pages = radioGroup("RadioModalitaOperativa", "Modalità operativa", pages_, ui::row({}),
                                  {{"RadioSingola", "Bolla singola"}, {"RadioMultiple", "Bolle multiple"}});
    // The order must match the values of LayMode, since addPage casts the checked id to it. The
    // third button, for instance, has id 2, which is CheckOnly.
    QGroupBox* layModes = radioGroup("RadioGroupVerificaLay", "Verifica lay", layModes_, ui::column({}),
                                     {{"RadioSoloElaborazione", "Solo elaborazione - nessuna verifica lay"},
                                      {"RadioElaborazioneVerifica", "Elaborazione con verifica lay"},
                                      {"RadioSoloVerifica", "Nessuna elaborazione - solo verifica lay"}});
    return ui::row({ui::grow(ui::column({pages, ui::row({CheckControlloCodici, help, ui::stretch})})),
                    ui::grow(layModes)});
}

void TConversioneDxfForm::addPage(ConversionFrame* frame)
{
    // The frame must already have its layout when it is passed in.
    frame->layout()->setContentsMargins({});
    NotebookClient->addWidget(frame);
    // The mode is read when the button is clicked, so it is the choice in force at that moment.
    ui::onClick(frame->ButtonElaboraLAY,
                [this, frame] { frame->ElaboraLAY(static_cast<LayMode>(layModes_->checkedId())); });
}

void TConversioneDxfForm::showPage(int index)
{
    NotebookClient->setCurrentIndex(index);
    focusCode();
}

QLineEdit* TConversioneDxfForm::codeField() const
{
    // The cast holds because addPage is the only place that fills the notebook, and it accepts
    // nothing but a ConversionFrame.
    return static_cast<ConversionFrame*>(NotebookClient->currentWidget())->EditCodice;
}

void TConversioneDxfForm::focusCode()
{
    codeField()->setFocus();
}

/// A scan that begins on the summary or on a button belongs to the code field all the same.
void TConversioneDxfForm::keyPressEvent(QKeyEvent* event)
{
    // While the code field is disabled, and for keys that give no character, the window handles
    // the key as usual.
    if (!ui::typesCharacter(*event) || !codeField()->isEnabled())
        return FeatureWindow::keyPressEvent(event);
    codeField()->setFocus();
    // This key has already gone elsewhere, so its character is inserted by hand. If A12 is scanned
    // while a button has the focus, the A comes through here and the 12 goes straight to the
    // field.
    codeField()->insert(event->text());
}

void TConversioneDxfForm::closeEvent(QCloseEvent* event)
{
    // The batch is asked only while its page is showing. Ignoring the event keeps the window open.
    if (NotebookClient->currentWidget() == batch_ && !batch_->mayClose())
        return event->ignore();
    FeatureWindow::closeEvent(event);
}

void TConversioneDxfForm::FormClose()
{
    session()->SettaValoreTabX(mendScannerSetting, CheckControlloCodici->isChecked() ? "1" : "0",
                               Scope::User);
}

void ShowConversioneDxfForm(int userNumber, int windowKey)
{
    openFeatureWindow<TConversioneDxfForm>(userNumber, windowKey);
}

} // namespace torvi

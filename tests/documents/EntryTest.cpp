#include "DocumentsTest.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DatasetModel.h"
#include "support/Widgets.h"

#include <QDataWidgetMapper>

namespace torvi::test {
namespace {

using Entry = DocumentsTest;
using documents::DocumentKind;

TEST_F(Entry, StartsFromTheUsersLastLines)
{
    insert("LINEE (NOME, TIPODOCDEF)", {"'FT1', 'FATTURA'"});
    session().SettaParametro("UltimaLineaFT", "FT1");
    session().SettaParametro("UltimaLineaDDT", "SPARITA");
    setSetting("AbilitaSegnEcc", "1");

    EXPECT_EQ(module().lastLines.at(DocumentKind::Invoice).defaultType, "FATTURA");
    EXPECT_EQ(module().lastLines.at(DocumentKind::DeliveryNote).line, "SPARITA");
    EXPECT_EQ(module().lastLines.at(DocumentKind::DeliveryNote).defaultType, "");
    EXPECT_TRUE(module().AbilitaSegnEcc);
}

TEST_F(Entry, MovesTheFocusAlongTheLinesSequence)
{
    insert("SEQINVIO", {"'DDT', 'QTA', 'UDM', 0, 1, 1", "'DDT', 'CODICE', 'QTA', 1, 0, null",
                        "'FT', 'NOTE', 'QTA', 1, 1, 1"});
    const documents::FocusLists lists = module().CaricaListeFocus("DDT", {.decoding = {"PRIMA"}});
    EXPECT_THAT(lists.origins, ElementsAre("CODICE", "QTA"));
    EXPECT_THAT(lists.decoding, ElementsAre("PRIMA", "CODICE"));
    EXPECT_THAT(lists.newRecord + lists.exceptions, ElementsAre("QTA", "QTA"));

    db::MemoryDataset row({{"UDM"}, {"CODICE"}, {"NOTE"}, {"QTA"}});
    db::DatasetModel model;
    model.setDataset(&row);
    QWidget window;
    window.setLayout(ui::column({ui::named<QLineEdit>("Plain")}));
    auto* mapper = new QDataWidgetMapper(&window);
    mapper->setModel(&model);
    for (int column = 0; column < row.fieldCount(); ++column) {
        auto* edit = ui::named<QLineEdit>("Edit" + row.field(column).name);
        window.layout()->addWidget(edit);
        mapper->addMapping(edit, column);
    }
    child(&window, "EditUDM")->setEnabled(false);
    activate(&window);

    EXPECT_TRUE(module().ImpostaFocus(window, "", true, lists));
    EXPECT_EQ(window.focusWidget()->objectName(), "EditCODICE");
    EXPECT_TRUE(module().ImpostaFocus(window, "EditCODICE", false, lists));
    for (const char* deadEnd : {"EditQTA", "EditNOTE", "Plain"})
        EXPECT_FALSE(module().ImpostaFocus(window, deadEnd, false, lists)) << deadEnd;
    EXPECT_EQ(window.focusWidget()->objectName(), "EditQTA");
}

} // namespace
} // namespace torvi::test

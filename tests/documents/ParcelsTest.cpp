/*
 * Checks the parcels of a packed document: their labels in PKLISTCOLLI and their contents in
 * PKLISTARTICOLI. The fixture makes the labels through the module, so their IDs run from 1 to 6,
 * and adds contents by hand to three of them. The tests then count and describe parcels, delete
 * them, and let writes fail against a lock to see that nothing is half done.
 */
#include "DocumentsTest.h"
#include "platform/files/Files.h"

namespace torvi::test {
namespace {

// A document is known by ID and line together. The fixture gives ID 7 to an FT document too, whose
// parcel must never be counted here.
const documents::PackedDocument note = {7, "DDT"};
const QDate day(2024, 3, 5);

class Parcels : public DocumentsTest {
protected:
    /// Parcels 1 to 5 of the note, of which the first two are filled, and parcel 6 of another line.
    Parcels()
    {
        for (int count = 0; count < 5; ++count)
            module().AggiungiEtichettaPkList(note, day, "0012/A", 5, 0);
        module().AggiungiEtichettaPkList({7, "FT"}, day, "1", 1, 0);
        // Each row gives parcel, article, extension, quantity, size and weight. Parcels 3 to 5
        // stay empty and can therefore be removed as free.
        insert("PKLISTARTICOLI", {"1, 'A', null, 10, '40x30x20', 5.5", "1, 'A', '38', 3, null, null",
                                  "2, 'A', null, 4, '', null", "6, 'A', null, 9, null, null"});
    }
};

TEST_F(Parcels, AreNumberedAndCountedAmongTheDocumentsLiveOnes)
{
    // Parcel 5 is cancelled, so four live ones remain and the next label gets number 5 again, with
    // ID 4711 from the generator.
    sql("update PKLISTCOLLI set ANNULLATO = 1 where ID = 5; set generator IDPKLISTCOLLICOUNTER to 4710");
    setSetting("PrefissoCollo", "C ");
    EXPECT_EQ(module().AggiungiEtichettaPkList2({note, day, "0012/A", 6, 2, "S2", "GRANDE"}), 4711);
    // Sets the total of the live parcels to -1. The cancelled parcel 5 keeps its 5 and the FT
    // parcel its 1.
    EXPECT_TRUE(module().AnnullaTotColliDocPkListColli(note));
    EXPECT_THAT(rows("select * from PKLISTCOLLI where ID > 4 order by ID"),
                ElementsAre("5|000005|DDT|7|05/03/2024|0012/A|5|5|null|null|null|1",
                            "6|000006|FT|7|05/03/2024|1|1|1|null|null|null|null",
                            "4711|C 004711|DDT|7|05/03/2024|0012/A|-1|5|2|S2|GRANDE|null"));

    EXPECT_EQ(module().TotPkListColli(note), 5);
    EXPECT_EQ(module().TotColliPkListArticoli(note), 2);
    // Two parcels now have number 5, and the live one must be found.
    EXPECT_EQ(module().OttieniCodicePkListColli(note, 5), "C 004711");
    // Quantities are added up across extensions: 10 + 3 = 13.
    EXPECT_EQ(module().VerificaColloPkListArticoli(1), 13);
    // Only the rows without an extension match. Size and weight appear where they are filled,
    // which parcel 2 shows by having neither.
    EXPECT_EQ(module().CaricaInfoPackingList(note, "A"), "1=10;D=40x30x20;P=5,5;2=4;");
    EXPECT_EQ(module().CaricaInfoPackingList(note, "A", "39"), "");
    // The width keeps the leading digits: 4711 at width 2 gives 47, and at 0 only the prefix is
    // left.
    for (const auto& [width, code] : {std::pair{"2", "C 47"}, {"0", "C "}}) {
        setSetting("NCarRiempCollo", width);
        EXPECT_EQ(module().FormattaCodiceCollo(4711), code);
    }
}

TEST_F(Parcels, AreDeletedNewestEmptyFirstOrWithTheirContents)
{
    // Takes the highest free numbers first, here 5 and 4.
    EXPECT_TRUE(module().EliminaEtichetteLiberePkList(note, 2));
    EXPECT_THAT(rows("select ID from PKLISTCOLLI order by ID"), ElementsAre("1", "2", "3", "6"));
    // Asking for more than there are is no failure: 3 goes, and the filled parcels 1 and 2 stay.
    EXPECT_TRUE(module().EliminaEtichetteLiberePkList(note, 9));
    EXPECT_TRUE(module().EliminaEtichettaPkList(1));
    // An ID that doesn't exist counts as deleted.
    EXPECT_TRUE(module().EliminaEtichettaPkList(404));
    EXPECT_THAT(rows("select ID from PKLISTCOLLI union all select IDCOLLO from PKLISTARTICOLI"),
                ElementsAre("2", "6", "2", "6"));
}

TEST_F(Parcels, LoseNothingWhenAWriteFails)
{
    // Holds a filled parcel and the newest free one, so both ways of deleting run into the lock,
    // the second at its first parcel.
    const auto lock = lockWith("update PKLISTCOLLI set ID = ID where ID in (1, 5)");
    EXPECT_FALSE(module().EliminaEtichettaPkList(1));
    EXPECT_FALSE(module().EliminaEtichetteLiberePkList(note, 3));
    EXPECT_FALSE(module().AnnullaTotColliDocPkListColli(note));
    EXPECT_FALSE(module().AggiungiEtichettaPkList({7, "LINEA TROPPO LUNGA"}, day, "1", 1, 1));
    EXPECT_THROW(module().AggiungiEtichettaPkList(note, {}, "1", 1, 1), Error);

    EXPECT_THAT(user.read(), ElementsAre("Errore interno durante l'eliminazione del collo 1",
                                         "Errore interno durante l'eliminazione del collo 5",
                                         HasText("Errore interno durante l'aggiunta di un nuovo collo\r")));
    EXPECT_THAT(files::read("Errore.sql"), HasText("TOTCOLLIDOC = -1"));
    // The contents of parcel 1 are still there although its deletion had begun, and below all six
    // totals are unchanged.
    EXPECT_EQ(module().VerificaColloPkListArticoli(1), 13);
    EXPECT_EQ(scalar("select count(*) from PKLISTCOLLI where TOTCOLLIDOC > 0"), 6);
}

} // namespace
} // namespace torvi::test

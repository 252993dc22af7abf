/*
 * Checks what is proposed when a purchase invoice is registered: the next protocol number, a date
 * and the next registration number. The fixture stores four invoices and two ledger entries that
 * together distinguish the rules. The registration number comes from the accounts or from a
 * companion library, as a setting decides, and both ways must agree. The last test removes the
 * library and then replaces it with a faulty one.
 */
#include "documents/DMDocF.h"
#include "platform/files/Files.h"
#include "platform/process/Program.h"
#include "support/CompanyTest.h"

namespace torvi::test {
namespace {

using testing::FieldsAre;

class Registration : public CompanyTest {
protected:
    Registration()
    {
        // Protocol numbers run by line and by year of the document: in line A, 8 in 2025 leads to
        // 9 and 50 in 2024 leads to 51, while line B starts at 1.
        for (const char* invoice : {"1, 'A', '2025-06-01', null, '2025-06-03 10:00', null",
                                    "2, 'A', '2025-12-31', 8, '2025-02-01', '2025-02-09'",
                                    "3, 'A', '2024-12-31', 50, '2025-01-01', '2025-03-09'",
                                    "4, 'B', '2025-06-01', null, null, null"})
            sql(QString("insert into FATTURECAR (ID, LINEA, DATADOCUMENTO, NPROTOCOLLO, RECEPTION_TIME, "
                        "DATAREGISTRAZIONE) values (") +
                invoice + ")");
        // Registration numbers run by date: 41 on 3 June leads to 42, 6 today leads to 7, and a
        // day without entries starts at 1.
        sql("insert into PNOTA (CODICEINTERNO, DATAREGISTRAZIONE, NREGISTRAZIONE) values (1, '2025-06-03', 41);"
            "insert into PNOTA (CODICEINTERNO, DATAREGISTRAZIONE, NREGISTRAZIONE) values (2, current_date, 6)");
    }

    TDataModuleDocF module{session()};
};

TEST_F(Registration, ProposesTheSameFromTheAccountsAndFromTheCompanion)
{
    for (const char* fromAccounts : {"1", "0"}) {
        setSetting("ModoContabScad", fromAccounts);
        const auto proposal = [this](const char* dateRule, int invoice) {
            setSetting("PropostaDataRegistrazCarico", dateRule, 1);
            return module.ProponiDatiRegistrazioneFtCarico(invoice);
        };
        // Rule "1" proposes the day of reception. Invoice 4 has none, so its date is null and its
        // number is counted on today's entries.
        EXPECT_THAT(proposal("1", 1), FieldsAre(9, QDate(2025, 6, 3), QString("42")));
        EXPECT_THAT(proposal("1", 4), FieldsAre(1, QDate(), QString("7")));
        // Rule "2" proposes 9 February, the registration date of invoice 2, not the invoice's own
        // 9 March.
        EXPECT_THAT(proposal("2", 3), FieldsAre(51, QDate(2025, 2, 9), QString("1")));
        EXPECT_THAT(proposal("", 1), FieldsAre(9, QDate::currentDate(), QString("7")));
    }
    EXPECT_THAT(user.read(), IsEmpty());
    EXPECT_THAT(errorOf([&] { module.ProponiDatiRegistrazioneFtCarico(5); }), HasText("non trovata"));
}

TEST_F(Registration, AFaultyCompanionGivesNoNumber)
{
    // The protocol number and the date don't depend on the companion, so they are still proposed
    // when the registration number is not.
    const auto complaints = [this] {
        EXPECT_THAT(module.ProponiDatiRegistrazioneFtCarico(1),
                    FieldsAre(9, QDate::currentDate(), std::nullopt));
        return user.read();
    };
    TFile::Delete("libTorviPX.so");
    EXPECT_THAT(complaints(), ElementsAre(HasText("non trovato il file TorviPX.dll")));

    // Returns 0, 13 and -1 on successive calls. The counter lives in the library, so the three
    // results below need it to stay loaded and their order to stay as it is.
    installation.write("faulty.c",
                       "int calls; int CercaUtltimaOperE() { return (int[]){0, 13, -1}[calls++]; }");
    ASSERT_TRUE(process::run({"cc", {"-shared", "-fPIC", "faulty.c", "-o", "libTorviPX.so"}}).succeeded());
    // A result of 0 gives no number and no message, while 13 and -1 are reported as invalid.
    EXPECT_THAT(complaints(), IsEmpty());
    EXPECT_THAT(complaints(), ElementsAre(HasText("non valida: 13")));
    EXPECT_THAT(complaints(), ElementsAre(HasText("non valida: -1")));
}

} // namespace
} // namespace torvi::test

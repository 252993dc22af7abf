/*
 * Loads an accounting reason from CAUSALI into a TCausale and finds the VAT rows in its template.
 * The database is read once, in findReason; the other two functions work on the loaded value or on
 * an amount kind alone. An empty code and a code without a row both give nullopt, so a caller has
 * one case to handle.
 */
#include "warehouse/accounting/Reasons.h"

#include "platform/firebird/Transaction.h"

namespace torvi::accounting {

std::optional<TCausale> findReason(db::Connection& database, const QString& code)
{
    if (code.isEmpty())
        return std::nullopt;
    const auto row = db::Transaction(database, db::mask::serverDefault)
                         .first("select * from CAUSALI where CODICE = :code", {{"code", code}});
    if (!row)
        return std::nullopt;

    // Exactly 1 means set; other numbers count as not set.
    const auto flag = [&](const char* column) { return row->integer(column) == 1; };
    // CLIENTE is tested before FORNITORE, so a row with both flags set gives Customer. Numbers are
    // cast to their enums without a range check, so a stored value outside the enumerators is
    // carried along as it is.
    TCausale reason{
        .Codice = code,
        .Descrizione = row->text("DESCRIZIONE"),
        .TipoMovimento = static_cast<qint16>(row->integer("TIPOMOVIMENTO")),
        .TipoRegistroIva = row->text("TIPOREGISTROIVA"),
        .NRegistroIva = static_cast<qint16>(row->integer("NREGISTROIVA")),
        .NumeroProtocollo = flag("NUMEROPROTOCOLLO"),
        .Divisa = flag("DIVISA"),
        .CodicePagamento = flag("CODICEPAGAMENTO"),
        .DataDocumento = flag("DATADOCUMENTO"),
        .NumeroDocumento = flag("NUMERODOCUMENTO"),
        .NumeroFattura = flag("NUMEROFATTURA"),
        .CliFor = flag("CLIENTE")     ? PartyKind::Customer
                  : flag("FORNITORE") ? PartyKind::Supplier
                                      : PartyKind::None,
        .IvaAutomazioni = row->text("IVAAUTOMAZIONI"),
        .DACliFor = row->text("DACLIFOR"),
        .DescrizioneAggiuntiva = flag("DESCRIZIONEAGGIUNTIVA"),
        .ControlloImporti = flag("CONTROLLOIMPORTI"),
        .Imponibile = flag("IMPONIBILE"),
        .MovimentaCPartita = static_cast<CounterEntry>(row->integer("MOVIMENTACPARTITA")),
        .DescrizioneSintetica = row->text("DESCRIZIONESINTETICA"),
        .CliForMovPrincipale = flag("CLIFORMOVPRINCIPALE"),
        .PulsanteScadenzario = row->text("PULSANTESCADENZARIO"),
        .AutoCompDescrSint = flag("AUTOCOMPDESCRSINT"),
        .AutoCompNumDoc = flag("AUTOCOMPNUMDOC"),
        .AutoCompSepNumData = row->text("AUTOCOMPSEPNUMDATA"),
        .AutoCompDataDoc = flag("AUTOCOMPDATADOC"),
    };
    // The columns are numbered from 1 and the array from 0: index 0 reads CONTO1, DA1 and
    // TIPOIMPORTO1, index 6 reads CONTO7, DA7 and TIPOIMPORTO7. A larger array would need further
    // columns in the table.
    for (size_t index = 0; index < reason.Conti.size(); ++index) {
        const QString number = QString::number(index + 1);
        reason.Conti[index] = {row->text("CONTO" + number), row->text("DA" + number),
                               static_cast<AmountKind>(row->integer("TIPOIMPORTO" + number))};
    }
    return reason;
}

bool isVatRow(AmountKind kind)
{
    return kind == AmountKind::VatRow || kind == AmountKind::OtherVatRow ||
           kind == AmountKind::ComputedVatRow;
}

TCausale::Row firstVatRow(const TCausale& reason)
{
    // The search runs in template order, so the lowest numbered VAT row wins. The default Row
    // returned otherwise has AmountKind::None, for which isVatRow is false, so a caller can test
    // the result with that.
    const auto found = std::ranges::find_if(reason.Conti, isVatRow, &TCausale::Row::TipoImporto);
    return found == reason.Conti.end() ? TCausale::Row() : *found;
}

} // namespace torvi::accounting

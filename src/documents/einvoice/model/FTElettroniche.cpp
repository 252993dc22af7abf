#include "documents/einvoice/model/FTElettroniche.h"

#include "session/helpers/Dates.h"

namespace torvi {

void fte::References::add(int line, const QString& number, QDate date, const QString& cig)
{
    if (number.isEmpty() || !DataValida(date))
        return;
    const auto [position, isNew] = positions_.try_emplace({number, date}, entries_.size());
    if (isNew)
        entries_.push_back({.IdDocumento = number, .Data = date, .CodiceCIG = cig});
    entries_[position->second].NumeriLinea.push_back(line);
}

void TFTE_Documento::AggiungiRiga(TFTE_Riga Riga)
{
    if (Riga.NumeroLinea <= 0)
        Riga.NumeroLinea = NumeroRighe() + 1;
    RifOrdini.add(Riga.NumeroLinea, Riga.NumeroOrdine, Riga.DataOrdine, Riga.CodiceCIG);
    RifFattureCollegate.add(Riga.NumeroLinea, Riga.NumeroFatturaCollegata, Riga.DataFatturaCollegata);
    RifDDT.add(Riga.NumeroLinea, Riga.NumeroDDT, Riga.DataDDT);
    Righe.push_back(std::move(Riga));
}

void TFTE_Documento::ImpostaRighe(std::vector<TFTE_Riga> Nuove)
{
    SvuotaRighe();
    Righe.reserve(Nuove.size());
    for (TFTE_Riga& line : Nuove)
        AggiungiRiga(std::move(line));
}

void TFTE_Documento::SvuotaRighe()
{
    Righe.clear();
    RifOrdini = RifFattureCollegate = RifDDT = {};
}

} // namespace torvi

#pragma once

#include "session/TabX.h"

namespace torvi {

/// Carries a committed customer order into a delivery note: header data, a reference row and the open rows.
/// It works in one transaction of its own that waits for no lock, so a failure throws and leaves nothing.
class TEvasione {
public:
    explicit TEvasione(SessionCell session) : session_(session), TransazioneEvasione(session->IBDatabase1) {}

    /// Throws at the first reason why this order cannot go into this note.
    void Prepara(int orderId, int noteId);
    void Esegui();

private:
    void ControllaOrdine();
    void VerificaDDTNuovo();
    void ControllaCoerenza();

    void AggiornaTestataDDT();
    db::Value ValoreDaOrdine(const char* column) const;
    double SommaValori(const char* column) const;
    db::Value NoteDaOrdine() const;

    void InserisciRigheDDT();
    QString TestoRiferimentoOrdine() const;
    void AggiornaOrdine();
    void RicalcolaProgressivi();

    db::Params keys(db::Params more = {}) const;

    SessionCell session_;
    db::Transaction TransazioneEvasione;
    std::optional<db::Row> order_, note_, orderLine_;
    /// Nearly empty, so its terms give way to the order's.
    bool isFreshNote_ = false;
    std::optional<int> exemptionVatCode_;
};

} // namespace torvi

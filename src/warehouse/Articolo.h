#pragma once

#include <QString>

namespace torvi {

/// An article on its way into a document row: looked up in the article master, then priced for the customer.
struct TArticolo {
    QString Codice;
    QString Estensione; ///< Empty for none.
    QString Codice2;
    QString Descrizione1;
    QString Descrizione2;
    QString Udm;
    QString Note;
    int CodIva = 0;
    double PrezzoListinoFornitore = 0;
    double Sconto1 = 0, Sconto2 = 0, Sconto3 = 0; ///< Percentages, each on what the one before leaves.
    double PrezzoAcquistoNetto = 0;
    double PrezzoVendita = 0;
    double Provvigione = 0; ///< The agent's percentage.
    bool Bloccato = false;
    double QuantitaPresente = 0; ///< In the current warehouse and opening.

    // Free goods; -1 or empty for none.
    int OmaSoglia = -1;
    QString OmaCodice;
    QString OmaEstensione;
    int OmaQuantita = -1;
    int OmaMultipli = -1;
};

} // namespace torvi

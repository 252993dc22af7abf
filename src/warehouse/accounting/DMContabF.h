/*
 * Gathers the accounting operations behind one object bound to a session. Many methods only
 * forward to functions of the `accounting` namespace, adding the session or its connection, so the
 * rules live in those functions. Besides the session, the only state kept here is one lock object
 * per lockable table. Those locks end with the module, so it has to live as long as the editing
 * that they protect.
 */
#pragma once

#include "session/programs/PercorsiProgrammi.h"
#include "warehouse/accounting/Balances.h"
#include "warehouse/accounting/Journal.h"
#include "warehouse/accounting/Locks.h"
#include "warehouse/accounting/Numbering.h"
#include "warehouse/accounting/PrintHeaders.h"
#include "warehouse/accounting/Searches.h"

namespace torvi {

/// The accounting data module. Each section's header says what its operations do.
class TDataModuleContabF {
public:
    /// Puts the rows "Archivio", "BinDir" and "TabTempDir" into the session's in-memory table, and connects
    /// the company if need be. When its file is missing the operator is warned, and it stays closed.
    explicit TDataModuleContabF(SessionCell session);

    // Row locks (Locks.h): one row of each table at a time, until the next call for it or the module's end.
    bool CheckLockPNota(const QString& code, bool lock) { return TransactionLockPNota.check({code}, lock); }
    // With `lock` false the call gives back the row held before and returns true. Each table has a
    // lock object of its own, so a call for one table leaves the row held in another alone.
    bool CheckLockTipoReg(const QString& code, bool lock)
    {
        return TransactionLockTipoReg.check({code}, lock);
    }
    // Both parts of the key travel as text, and their order is that of the columns given to the
    // lock. A number that the column cannot take makes the result false.
    bool CheckLockRegIva(const QString& code, const QString& number, bool lock)
    {
        return TransactionLockRegIva.check({code, number}, lock);
    }
    bool CheckLockCausali(const QString& code, bool lock)
    {
        return TransactionLockCausali.check({code}, lock);
    }
    bool CheckLockPConti(const QString& code, bool lock) { return TransactionLockPConti.check({code}, lock); }
    bool CheckLockIniFtInt(const QString& code, bool lock)
    {
        return TransactionLockIniFtInt.check({code}, lock);
    }
    bool CheckLockCauPagC(const QString& code, bool lock)
    {
        return TransactionLockCauPagC.check({code}, lock);
    }
    bool CheckLockCauPagF(const QString& code, bool lock)
    {
        return TransactionLockCauPagF.check({code}, lock);
    }
    bool CheckLockCauRita(const QString& code, bool lock)
    {
        return TransactionLockCauRita.check({code}, lock);
    }
    bool CheckLockFattRa(const QString& code, bool lock) { return TransactionLockFattRa.check({code}, lock); }

    // Registration and protocol numbers (Numbering.h)
    int CalcolaNRegistrazione(QDate day) { return accounting::nextRegistrationNumber(database(), day); }
    // Takes the session and not just its connection, because the rule for the date is a setting.
    QDateTime ProponiDataRegistrazione(const QDateTime& shown)
    {
        return accounting::proposeRegistrationDate(session_, shown);
    }
    // The transaction is the caller's, and whatever else is pending in it is committed along with
    // the number. It stays usable afterwards.
    int AssegnaNProtocolloPNota(int registration, bool updateRegister, db::Transaction& transaction)
    {
        return accounting::assignProtocol(session_, registration, updateRegister, transaction);
    }
    // Looks at the registrations themselves, while `CalcolaNumProtocolloDaRegistro` looks at the
    // number stored on the register. The two can differ, for instance after an assignment that was
    // told not to update the register.
    int CalcolaNProtocolloDaPNota(const accounting::VatRegister& vatRegister, QDate day)
    {
        return accounting::nextProtocolInJournal(database(), vatRegister, day);
    }
    int CalcolaNumProtocolloDaRegistro(const accounting::VatRegister& vatRegister)
    {
        return accounting::nextProtocolInRegister(database(), vatRegister);
    }
    // A constant pointer to the function, called like a static method and without a module object.
    // `auto` takes its type from the function, so adding an overload of that function would make
    // this line ambiguous.
    static constexpr auto EstraiNProtocolloDaNDocumento = accounting::leadingProtocol;

    // Accounts and their codes (Accounts.h)
    accounting::DecodedAccount DecodificaConto(const QString& typed)
    {
        return accounting::decodeAccount(database(), typed);
    }
    static constexpr auto DecodificaNatConto = accounting::natureText;
    static constexpr auto CodificaNatConto = accounting::natureCode;
    static constexpr auto TipoContoToInt = accounting::storedLevel;
    static constexpr auto IntToTipoConto = accounting::accountKind;
    static constexpr auto TipoLiqIvaToStr = accounting::vatPeriodText;
    static constexpr auto StrToTipoLiqIva = accounting::vatPeriodOf;

    // Reasons (Reasons.h)
    std::optional<TCausale> DecodificaCausale(const QString& code)
    {
        return accounting::findReason(database(), code);
    }
    // Assigning an empty initialiser puts every member back to its default, so a field added to
    // the type is reset without a change here.
    static void ResetCausale(TCausale& reason) { reason = {}; }
    static constexpr auto OttieniSegnoContoCParCausale = accounting::firstVatRow;

    // Journal movements (Journal.h)
    TMovimenti GeneraPNotaMovCausale(const TCausale& reason, const QString& partyCode,
                                     accounting::DocumentAmounts amounts)
    {
        return accounting::movementsFromReason(database(), reason, partyCode, amounts);
    }
    TMovimenti OttieniMovimentiPNota(int registration)
    {
        return accounting::storedMovements(database(), registration);
    }
    // The reference points into a vector. Adding another movement may move the elements and leave
    // it dangling, so fill this one in first.
    static TPNotaMov& AggiungiMovimento(TMovimenti& movements) { return movements.emplace_back(); }
    static constexpr auto AggiungiMovimentiCausale = accounting::appendPlainMovements;
    static constexpr auto CalcolaQuadratura = accounting::square;
    // Afterwards the dates are null, the numbers 0, the texts empty and the party
    // `PartyKind::None`.
    static void ResetPNota(TPNota& registration) { registration = {}; }

    // Closings and balances (Balances.h)
    TChiusuraApertura UltimaChiusuraApertura(QDate before)
    {
        return accounting::lastClosing(database(), before);
    }
    // Drops the opening date. A caller that needs both dates can get them from a single call of
    // `UltimaChiusuraApertura`.
    QDate DataUltimaChiusura(QDate before) { return UltimaChiusuraApertura(before).closing; }
    // `noDate` sets no limit, so this is the latest closing of all.
    QDate DataUltimaChiusuraContabile() { return DataUltimaChiusura(noDate); }
    accounting::Balance CalcolaSaldo(const QString& account)
    {
        return accounting::balanceSinceLastClosing(session_, account);
    }
    static void ResetProgrPConti(TProgrPConti& totals) { totals = {}; }
    static void ResetPartitario(TPartitario& card) { card = {}; }

    // Searches (Searches.h): the chosen code, or an empty text.
    QString RicercaQZVForm(const QString& xml);
    // Does not go through `pick`, because its request also carries the account level.
    QString RicercaConto(const QString& start, TTipoConto level);
    QString RicercaCausale(const QString& start) { return pick(accounting::Search::Reasons, start); }
    QString RicercaPagamento(const QString& start) { return pick(accounting::Search::Payments, start); }
    QString RicercaCliente(const QString& start) { return pick(accounting::Search::Customers, start); }
    QString RicercaFornitore(const QString& start) { return pick(accounting::Search::Suppliers, start); }
    QString RicercaCodiceIva(const QString& start) { return pick(accounting::Search::VatCodes, start); }
    QString RicercaCauPagC(const QString& start)
    {
        return pick(accounting::Search::CustomerPaymentReasons, start);
    }
    QString RicercaCauPagF(const QString& start)
    {
        return pick(accounting::Search::SupplierPaymentReasons, start);
    }
    QString RicercaIvaMesi(const QString& start) { return pick(accounting::Search::VatMonths, start); }
    // A register is identified by kind and number together, so the answer is a pair, and no choice
    // is `nullopt` instead of an empty text.
    std::optional<accounting::VatRegister> RicercaRegIva(const QString& startKind,
                                                         const QString& startNumber);

    // Print headers (PrintHeaders.h)
    TIntestazioneStampa LeggiIntestazioneStampa(TTipoIntestazioneStampa kind)
    {
        return accounting::readPrintHeader(database(), kind);
    }
    void ScriviIntestazioneStampa(const TIntestazioneStampa& header, TTipoIntestazioneStampa kind)
    {
        accounting::writePrintHeader(database(), header, kind);
    }
    static constexpr auto TipoIntestazioneStampaToStr = accounting::printKindText;
    static constexpr auto StrToTipoIntestazioneStampa = accounting::printKindOf;

    // Export files (PercorsiProgrammi.h). A missing or wrong row is shown as a warning, and gives empty or
    // false.
    QString CaricaNomeFileExport(Scope scope, ProgramKind program, const QString& content);
    bool ApriFile(Scope scope, ProgramKind program, const QString& content);
    bool FileDaAprireDopoExport(Scope scope, ProgramKind program, const QString& content);

private:
    // The initialisers of the locks below call this before the constructor's body runs, so it may
    // rely on nothing but `session_`.
    db::Connection& database() const { return session_->IBDatabase1; }
    QString pick(accounting::Search search, const QString& start);
    TPercorsiProgrammi programs(Scope scope) const;

    // Must stay declared ahead of the locks: members are initialised in the order of declaration,
    // and each lock's initialiser reads the session through `database()`.
    SessionCell session_;
    // The locks are built before the constructor's body has had a chance to connect the company,
    // so the connection they are given may still be closed at that point.
    accounting::TableLock TransactionLockPNota{database(), "PNOTA", {"CODICEINTERNO"}};
    accounting::TableLock TransactionLockTipoReg{database(), "TIPOREG", {"CODICE"}};
    // Values are paired with these columns by position, so the order here and the order of the key
    // in `CheckLockRegIva` have to change together.
    accounting::TableLock TransactionLockRegIva{database(), "REGIVA", {"CODICE", "NUMERO"}};
    accounting::TableLock TransactionLockCausali{database(), "CAUSALI", {"CODICE"}};
    accounting::TableLock TransactionLockPConti{database(), "PCONTI", {"CODICE"}};
    // The key column is TIPO, although `CheckLockIniFtInt` calls its argument a code.
    accounting::TableLock TransactionLockIniFtInt{database(), "INIFTINT", {"TIPO"}};
    accounting::TableLock TransactionLockCauPagC{database(), "CAUPAGC", {"ID"}};
    accounting::TableLock TransactionLockCauPagF{database(), "CAUPAGF", {"ID"}};
    accounting::TableLock TransactionLockCauRita{database(), "CAURITA", {"CODICE"}};
    accounting::TableLock TransactionLockFattRa{database(), "FATTRA", {"ID"}};
};

} // namespace torvi

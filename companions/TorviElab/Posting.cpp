#include "Posting.h"

#include "platform/firebird/Columns.h"
#include "platform/firebird/Retry.h"
#include "platform/text/Format.h"
#include "warehouse/stock/RicalcolatoreProgressivi.h"
#include "warehouse/stock/Serials.h"
#include "warehouse/stock/Warehouses.h"

namespace torvi::posting {
namespace {

struct DocumentKind {
    const char* headers;
    const char* rows;
    const char* reasonSetting;
    const char* refusal;
    bool movesStock;
};

// In the order of Operation.
constexpr DocumentKind kinds[] = {
    {"DDTCAR", "RIGHEDDTCAR", "CausaleCaricoDDT", "Documento già caricato", true},
    {"DDT", "RIGHEDDT", "CausaleScaricoDDT", "Documento già scaricato", true},
    {"ORDC", "RIGHEORDC", "CausaleImpegnoOrdC", "Documento già impegnato", false},
};

constexpr char rowsThatMove[] = R"(
    select D.ID, D.LINEA, D.NDOCUMENTO, D.DATADOCUMENTO, R.NRIGA, R.CODICEARTICOLO,
        nullif(R.ESTENSIONECODICE, '') as ESTENSIONE, R.QUANTITAINCIFRE as QUANTITA, R.UBICAZIONE,
        nullif(R.SERIALE, '') as SERIALE, coalesce(R.PREZZOUNITARIO, 0) * (1 - coalesce(R.SCONTO, 0) / 100) *
            (1 - coalesce(R.SCONTO2, 0) / 100) * (1 - coalesce(R.SCONTO3, 0) / 100) as PREZZO
    from %s D left join %s R on R.CODICEDOCUMENTO = D.ID
    where D.ID = :id and R.CODICEARTICOLO <> '' and R.QUANTITAINCIFRE <> 0
    order by R.NRIGA)";

// Both take the fields of `rowsThatMove` by name.
constexpr char insertStockMovement[] = R"(
    insert into MOVMAG (ID, MAGAZZINO, DATA, CAUSALE, CODICEARTICOLO, ESTENSIONECODICEART, QUANTITA, PREZZO,
        UBICAZIONE, NUMEROSERIALE, RIFLINEADOC, RIFIDDOC, RIFNUMDOC, RIFDATADOC, RIFNRIGADOC)
    values (gen_id(IDMOVMAGCOUNTER, 1), :warehouse, :today, :reason, :CODICEARTICOLO, :ESTENSIONE, :QUANTITA, :PREZZO,
        :UBICAZIONE, :SERIALE, :LINEA, :ID, :NDOCUMENTO, :DATADOCUMENTO, :NRIGA)
    returning ID)";

constexpr char insertOrderMovement[] = R"(
    insert into MOVORD (ID, MAGAZZINO, DATA, CAUSALE, CODICEARTICOLO, ESTENSIONECODICEART, QUANTITAORDINATA,
        QUANTITAEVASA, QUANTITAANNULLATA, UBICAZIONEMERCE, NUMEROSERIALE, RIFLINEADOC, RIFIDDOC, RIFNUMDOC,
        RIFDATADOC, RIFNRIGADOC)
    values (gen_id(IDMOVORDCOUNTER, 1), :warehouse, :today, :reason, :CODICEARTICOLO, :ESTENSIONE, :QUANTITA,
        0, 0, :UBICAZIONE, :SERIALE, :LINEA, :ID, :NDOCUMENTO, :DATADOCUMENTO, :NRIGA))";

class Posting {
public:
    Posting(TTabXForm& session, const DocumentKind& kind, int documentId)
        : session_(session), kind_(kind), key_{{"id", documentId}}, transaction_(session.IBDatabase1)
    {
    }

    void run()
    {
        const int warehouse = warehouseOf(unpostedHeader());
        const db::Params common = {
            {"warehouse", warehouse}, {"today", today_}, {"reason", configuredReason()}};
        markPosted(warehouse);
        const std::vector<db::Row> moved = rows();
        for (const db::Row& row : moved)
            writeMovement(row, common);
        recalculate(warehouse, moved);
        transaction_.commit();
    }

private:
    db::Row unpostedHeader()
    {
        const auto header = transaction_.first(
            text::format(
                "select D.SCARICATO, L.MAGAZZINOCOLLEGATO from %s D left join LINEE L on L.NOME = D.LINEA "
                "where D.ID = :id",
                kind_.headers),
            key_);
        if (!header)
            throw Error("Documento non trovato");
        if (header->integer("SCARICATO") != 0)
            throw Error(kind_.refusal);
        return *header;
    }

    int warehouseOf(const db::Record& header)
    {
        const int ofLine = header.integer("MAGAZZINOCOLLEGATO");
        const int warehouse = ofLine != 0 ? ofLine : warehouse::userWarehouse(session_);
        // An order committed in warehouse 0 would read as not committed.
        const std::optional<int> chosen = warehouse != 0 ? std::optional(warehouse) : std::nullopt;
        if (const auto problem = warehouse::warehouseProblem(transaction_, chosen))
            throw Error(*problem);
        return warehouse;
    }

    QString configuredReason()
    {
        const QString reason = session_.ValoreTabX(kind_.reasonSetting);
        const QString table = kind_.movesStock ? "CAUMAG1" : "CAUORD";
        if (!transaction_.first("select 1 from " + table + " where CODICE = :reason", {{"reason", reason}}))
            throw Error(
                text::format("L'impostazione %s non indica una causale esistente", kind_.reasonSetting));
        return reason;
    }

    /// This also locks the document: of two workstations that post it at once, the second fails here.
    void markPosted(int warehouse)
    {
        transaction_.execute(text::format("update %s set SCARICATO = %d where ID = :id", kind_.headers,
                                          kind_.movesStock ? 1 : warehouse),
                             key_);
    }

    std::vector<db::Row> rows()
    {
        return transaction_.all(text::format(rowsThatMove, kind_.headers, kind_.rows), key_);
    }

    void writeMovement(const db::Record& row, const db::Params& common)
    {
        db::Params values = db::joined(row.asParams(), common);
        if (!kind_.movesStock) {
            statements_[insertOrderMovement].execute(values);
            return;
        }
        values.push_back({"movement", statements_[insertStockMovement].scalar(values)});
        const QString linkRow = text::format(
            "update %s set RIFMOVMAG = :movement where CODICEDOCUMENTO = :ID and NRIGA = :NRIGA", kind_.rows);
        statements_[linkRow].execute(values);
    }

    void recalculate(int warehouse, const std::vector<db::Row>& moved)
    {
        TRicalcolatoreProgressivi progressives(transaction_, session_);
        progressives.SettaMagazzinoData(warehouse, today_);
        // The serials that moved are brought up to date even where the company does not recalculate them all.
        QStringList serials;
        for (const db::Row& row : moved) {
            progressives.AggiungiArticolo(row.text("CODICEARTICOLO"), row.text("ESTENSIONE"));
            if (kind_.movesStock && !row.isNull("SERIALE"))
                serials << row.text("SERIALE");
        }
        TRicalcoloSer(transaction_)
            .AggiornaSeriali(
                serials,
                text::format("select distinct SERIALE from %s where CODICEDOCUMENTO = :id", kind_.rows),
                key_);
        progressives.Ricalcola(false);
    }

    TTabXForm& session_;
    const DocumentKind& kind_;
    db::Params key_;
    QDate today_ = QDate::currentDate();
    db::Transaction transaction_;
    db::StatementCache statements_{transaction_};
};

} // namespace

void post(TTabXForm& session, Operation operation, int documentId)
{
    // Two stations that move the same article meet on its progressives for an instant: on their row, or on
    // its key when both make the first one. The operator has no way to post a note again.
    db::retryOnCollision([&] { Posting(session, kinds[static_cast<int>(operation)], documentId).run(); });
}

} // namespace torvi::posting

#include "Posting.h"

#include "platform/firebird/Columns.h"
#include "platform/firebird/Retry.h"
#include "platform/firebird/Sql.h"
#include "platform/text/Format.h"
#include "session/locks/KeyClaim.h"
#include "session/locks/Lease.h"
#include "warehouse/stock/RicalcolatoreProgressivi.h"
#include "warehouse/stock/Serials.h"
#include "warehouse/stock/Warehouses.h"

#include <QDeadlineTimer>
#include <QSet>

#include <mutex>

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

// The serials of the rows of `rowsThatMove` that move stock, each once.
constexpr char serialsThatMove[] = R"(
    select distinct SERIALE
    from %s
    where CODICEDOCUMENTO = :id and CODICEARTICOLO <> '' and QUANTITAINCIFRE <> 0 and SERIALE <> '')";

// Takes the fields of `rowsThatMove` by name.
constexpr char insertOrderMovement[] = R"(
    insert into MOVORD (ID, MAGAZZINO, DATA, CAUSALE, CODICEARTICOLO, ESTENSIONECODICEART, QUANTITAORDINATA,
        QUANTITAEVASA, QUANTITAANNULLATA, UBICAZIONEMERCE, NUMEROSERIALE, RIFLINEADOC, RIFIDDOC, RIFNUMDOC,
        RIFDATADOC, RIFNRIGADOC)
    values (gen_id(IDMOVORDCOUNTER, 1), :warehouse, :today, :reason, :CODICEARTICOLO, :ESTENSIONE, :QUANTITA,
        0, 0, :UBICAZIONE, :SERIALE, :LINEA, :ID, :NDOCUMENTO, :DATADOCUMENTO, :NRIGA))";

// The stock movements of all the rows that move, each linked from its row, in one statement: the rows come in
// the order of `rowsThatMove`, so the movements are numbered as one insert for each would number them. It
// returns the articles that moved, each again only where another came between.
constexpr char moveAllRows[] = R"(
    execute block
    returns (MOVED_ARTICLE type of column %2.CODICEARTICOLO, MOVED_EXTENSION type of column %2.ESTENSIONECODICE)
    as
        declare variable ID type of column %1.ID = %3;
        declare variable DOCUMENT type of column %1.ID;
        declare variable DOC_LINE type of column %1.LINEA;
        declare variable DOC_NUMBER type of column %1.NDOCUMENTO;
        declare variable DOC_DATE type of column %1.DATADOCUMENTO;
        declare variable ROW_NR type of column %2.NRIGA;
        declare variable ARTICLE type of column %2.CODICEARTICOLO;
        declare variable EXTENSION type of column %2.ESTENSIONECODICE;
        declare variable QUANTITY type of column %2.QUANTITAINCIFRE;
        declare variable PLACE type of column %2.UBICAZIONE;
        declare variable SERIAL type of column %2.SERIALE;
        declare variable PRICE double precision;
        declare variable MOVEMENT type of column MOVMAG.ID;
        declare variable FIRST_ROW boolean = true;
    begin
        for %6
        into :DOCUMENT, :DOC_LINE, :DOC_NUMBER, :DOC_DATE, :ROW_NR, :ARTICLE, :EXTENSION, :QUANTITY, :PLACE, :SERIAL, :PRICE do
        begin
            insert into MOVMAG (ID, MAGAZZINO, DATA, CAUSALE, CODICEARTICOLO, ESTENSIONECODICEART, QUANTITA, PREZZO,
                UBICAZIONE, NUMEROSERIALE, RIFLINEADOC, RIFIDDOC, RIFNUMDOC, RIFDATADOC, RIFNRIGADOC)
            values (gen_id(IDMOVMAGCOUNTER, 1), %4, date '%5', %7, :ARTICLE, :EXTENSION, :QUANTITY, :PRICE,
                :PLACE, :SERIAL, :DOC_LINE, :DOCUMENT, :DOC_NUMBER, :DOC_DATE, :ROW_NR)
            returning ID into :MOVEMENT;
            update %2 set RIFMOVMAG = :MOVEMENT where CODICEDOCUMENTO = :DOCUMENT and NRIGA = :ROW_NR;
            if (FIRST_ROW or ARTICLE is distinct from MOVED_ARTICLE or
                EXTENSION is distinct from MOVED_EXTENSION) then
            begin
                FIRST_ROW = false;
                MOVED_ARTICLE = ARTICLE;
                MOVED_EXTENSION = EXTENSION;
                suspend;
            end
        end
    end)";

/// What the database says of a statement inside the block, without the place in the block that it adds.
db::DatabaseError withoutPlace(const db::DatabaseError& error)
{
    using enum db::DatabaseError::Cause;
    QStringList lines = messageOf(error).split(u'\n');
    lines.removeIf([](const QString& line) { return line.startsWith(u"At block line"); });
    const auto cause = error.isLockConflict()   ? LockConflict
                       : error.isDuplicateKey() ? DuplicateKey
                       : error.isRefused()      ? Refused
                       : error.isDiskFull()     ? DiskFull
                       : error.isServerLost()   ? ServerLost
                                                : Other;
    return {lines.join(u'\n'), cause, error.sql()};
}

class Posting {
public:
    Posting(TTabXForm& session, const DocumentKind& kind, int documentId)
        : session_(session), kind_(kind), key_{{"id", documentId}},
          transaction_(session.IBDatabase1, db::mask::serverDefault)
    {
    }

    void run()
    {
        const int warehouse = warehouseOf(unpostedHeader());
        const QString reason = configuredReason();
        markPosted(warehouse);
        TRicalcolatoreProgressivi progressives(transaction_, session_);
        progressives.SettaMagazzinoData(warehouse, today_);
        if (kind_.movesStock) {
            moveAll(warehouse, reason, progressives);
            // Even where the company does not recalculate all the serials of an article.
            TRicalcoloSer(transaction_).AggiornaSeriali(text::format(serialsThatMove, kind_.rows), key_);
        } else {
            commitAll({{"warehouse", warehouse}, {"today", today_}, {"reason", reason}}, progressives);
        }
        progressives.Ricalcola(false);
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

    /// Lists the articles that moved.
    void moveAll(int warehouse, const QString& reason, TRicalcolatoreProgressivi& progressives)
    {
        const QString rowsQuery = text::format(rowsThatMove, kind_.headers, kind_.rows);
        try {
            db::Statement block(transaction_,
                                QString(moveAllRows)
                                    .arg(kind_.headers, kind_.rows,
                                         QString::number(key_.front().value.integer()),
                                         QString::number(warehouse), today_.toString(Qt::ISODate), rowsQuery,
                                         db::literal(reason)));
            for (const db::Record& moved : block.open({}))
                progressives.AggiungiArticolo(moved.text(0), moved.text(1));
        } catch (const db::DatabaseError& error) {
            throw withoutPlace(error);
        }
    }

    /// Writes the order movements of the rows, read one at a time, and lists their articles.
    void commitAll(const db::Params& common, TRicalcolatoreProgressivi& progressives)
    {
        for (const db::Record& row :
             transaction_.select(text::format(rowsThatMove, kind_.headers, kind_.rows), key_)) {
            statements_[insertOrderMovement].execute(db::joined(row.asParams(), common));
            progressives.AggiungiArticolo(row.text("CODICEARTICOLO"), row.text("ESTENSIONE"));
        }
    }

    TTabXForm& session_;
    const DocumentKind& kind_;
    db::Params key_;
    QDate today_ = QDate::currentDate();
    db::Transaction transaction_;
    db::StatementCache statements_{transaction_};
};

/// The postings of a document take their turns with those of others whose first article is the same, which
/// for a hide's note is its only one: the crowd then waits without moving, and the one whose turn it is
/// posts alone. Postings of documents that share other articles meet on their progressives all the same.
std::optional<KeyTurn> turnOf(TTabXForm& session, const DocumentKind& kind, const db::Params& key)
{
    constexpr KeyClaims turns = {.table = "POSTING_TURNS", .column = "ARTICLE", .length = 120};
    if (!session.IBDatabase1.isServed())
        return std::nullopt;
    const auto first = db::Transaction(session.IBDatabase1)
                           .first(text::format("select first 1 CODICEARTICOLO, ESTENSIONECODICE from %s "
                                               "where CODICEDOCUMENTO = :id and CODICEARTICOLO <> '' "
                                               "and QUANTITAINCIFRE <> 0 order by 1, 2",
                                               kind.rows),
                                  key);
    if (!first)
        return std::nullopt;
    // Once for each database that the process posts on: a company made before the table gets it here.
    static std::mutex mutex;
    static QSet<QString> prepared;
    if (const std::scoped_lock lock(mutex); !prepared.contains(session.IBDatabase1.settings().database)) {
        createdKeyClaims(session.IBDatabase1, turns);
        prepared.insert(session.IBDatabase1.settings().database);
    }
    return std::make_optional<KeyTurn>(session.IBDatabase1, turns, first->text(0) + u'|' + first->text(1));
}

} // namespace

void post(TTabXForm& session, Operation operation, int documentId)
{
    // Stations that move the same article meet on its progressives, each for the moment of its posting: on
    // their row, or on its key when both make the first one. However many they are, each waits for the one
    // before and tries again once that one has committed. A holder that died is ended by its lease.
    constexpr int patienceMs = 60'000;
    const DocumentKind& kind = kinds[static_cast<int>(operation)];
    ClaimLease lease(session.IBDatabase1);
    const auto onCollision = [&](const db::DatabaseError& collision) { lease.onConflict(collision); };
    const QDeadlineTimer deadline(patienceMs);
    std::optional<KeyTurn> turn = turnOf(session, kind, {{"id", documentId}});
    while (turn && !turn->await(onCollision) && !deadline.hasExpired()) {
    }
    db::retryWhileHeld([&] { Posting(session, kind, documentId).run(); }, patienceMs, onCollision);
}

} // namespace torvi::posting

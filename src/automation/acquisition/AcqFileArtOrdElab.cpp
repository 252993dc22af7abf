/*
 * Copies the drawings of ordered articles from the origin folder to the destination and keeps
 * replaced versions in the history folder. `Esegui` selects the articles and passes them one by
 * one to a `Run`, which holds the folders, the log statement and the totals. A failure with one
 * drawing is counted and reported, and the next article follows. The log rows share one
 * transaction, committed after the last article.
 */
#include "automation/acquisition/AcqFileArtOrdElab.h"

#include "automation/ProgressSteps.h"
#include "automation/lookup/ConfiguredFolders.h"
#include "automation/lookup/RicercaFile.h"
#include "platform/files/Paths.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "session/helpers/Dates.h"

namespace torvi {

/// The folders as read for one run, and its log.
class TAcqFileArtOrdElab::Run {
public:
    // The summary is held by reference and the statement works on `log`, so engine and transaction
    // must both outlive the run.
    Run(const TAcqFileArtOrdElab& engine, const QDateTime& started, db::Transaction& log)
        : summary_(engine.summary_), started_(started), origin_(engine.origin_, engine.prefixes_),
          destination_(engine.destination_), history_(engine.history_),
          logInsert_(log, "insert into ROBOSTOFILEARTORD (ID, DATAORAACQUISIZIONE, NOMEFILE, DATAORAFILE, "
                          "TIPOACQUISIZIONE, CODICEARTICOLO) values (gen_id(IDROBOSTOFILEARTORDCOUNTER, 1), "
                          ":started, :name, :modified, :kind, :article) returning ID")
    {
    }

    void acquire(const QString& article)
    {
        // An article without a drawing is passed over and does not count as an anomaly.
        const auto found = origin_.Cerca(article, TRicercaFile::anyExtension);
        if (!found)
            return;
        const files::Entry& drawing = found->file;
        try {
            // A name missing from the destination is added, and an older file is replaced. If the
            // origin has 10:00 and the destination 09:00, the file is replaced; at 10:00 or later
            // in the destination, nothing happens and nothing is logged.
            const files::Entry* present = destination_.findFile(drawing.name);
            if (!present)
                add(drawing, article);
            else if (present->modified < drawing.modified)
                replace(*present, drawing, article);
        } catch (const Error& error) {
            ++totals.anomalies;
            summary_(
                text::format("- File \"%s\": Fallito ribaltamento (%s)", drawing.name, messageOf(error)));
        }
    }

    Totals totals;

private:
    void add(const files::Entry& drawing, const QString& article)
    {
        // Logging comes first, so a failed insert throws before the destination is touched.
        log(drawing, "INIZIALE", article);
        copy(drawing);
        // Counted after the copy, so a drawing that fails appears among the anomalies alone.
        ++totals.added;
        summary_(text::format("- File \"%s\": Aggiunto", drawing.name));
    }

    /// The old entry comes by value, since the copy renews the listing.
    void replace(files::Entry old, const files::Entry& drawing, const QString& article)
    {
        // The row's key goes into the archived name: A12.dxf with key 57 is kept as A12_ID57.dxf,
        // so successive versions of one drawing get different names.
        const int id = log(drawing, "AGGIORNAMENTO", article);
        const QString kept =
            text::format("%s_ID%d%s", files::stemOf(old.name), id, files::extensionOf(old.name));
        // The old file must reach the history before `copy` overwrites it. If it does not, the
        // throw leaves the destination as it was.
        if (!history_.copyIn(old.path, kept))
            throw Error("spostamento file obsoleto nello storico");
        copy(drawing);
        ++totals.updated;
        summary_(text::format("- File \"%s\": Aggiornato (da %s a %s)", drawing.name,
                              text::dateTime(old.modified), text::dateTime(drawing.modified)));
    }

    int log(const files::Entry& drawing, const char* kind, const QString& article)
    try {
        return logInsert_
            .scalar({{"started", started_},
                     {"name", drawing.name},
                     {"modified", drawing.modified},
                     {"kind", kind},
                     {"article", article}})
            .integer();
    } catch (const Error& error) {
        // The prefix tells the operator which stage failed, since `acquire` puts this text in
        // brackets after the drawing's name.
        throw Error("popolamento log, " + messageOf(error));
    }

    void copy(const files::Entry& drawing)
    {
        // Turns a false result into an exception, so that both callers stop before counting a
        // success.
        if (!destination_.copyIn(drawing.path, drawing.name))
            throw Error("copia file origine in destinazione");
    }

    const Summary& summary_;
    const QDateTime started_;
    TRicercaFile origin_;
    files::Folder destination_, history_;
    // Built once and executed with new values for each drawing.
    db::Statement logInsert_;
};

TAcqFileArtOrdElab::TAcqFileArtOrdElab(const TDataModuleTorviRobo& module, Summary summary)
    : database_(module.GetDatabase()), summary_(std::move(summary)),
      origin_(module.GetAcqFileOrd_DirOrigine()), destination_(module.GetAcqFileOrd_DirDestinazione()),
      history_(module.GetAcqFileOrd_DirStorico()), prefixes_(module.GetAcqFileOrd_PrefissiArt()),
      line_(module.GetAcqFileOrd_LineaOrdCli()), after_(module.GetAcqFileOrd_DataInizioOrd()),
      onlyUncommitted_(module.GetAcqFileOrd_FlagSoloOrdImp())
{
}

bool TAcqFileArtOrdElab::Verifica() const
{
    return checkFolders({{"- Directory origine: ", origin_},
                         {"- Directory destinazione: ", destination_},
                         {"- Directory storico: ", history_}},
                        summary_);
}

TAcqFileArtOrdElab::Totals TAcqFileArtOrdElab::Esegui(QProgressBar* bar)
{
    // Every row of a run carries the moment the operator started it, however long the orders take to read.
    const QDateTime started = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
    // Read before the log's transaction begins, in a separate short one.
    const QStringList articles = neededArticles();

    db::Transaction log(database_);
    Run run(*this, started, log);
    run.totals.articles = static_cast<int>(articles.size());
    // With no articles the loop is skipped and the totals stay at 0.
    ProgressSteps progress(bar, run.totals.articles);
    for (const QString& article : articles) {
        // Stepping comes before the work, so with 4 articles the bar shows 25 while the first is
        // handled and 100 during the last.
        progress.step();
        run.acquire(article);
    }
    log.commit();
    return run.totals;
}

QStringList TAcqFileArtOrdElab::neededArticles() const
{
    // `distinct` makes an article that several orders share come up once. Lines without an article
    // are left out.
    QString sql = "select distinct R.CODICEARTICOLO from RIGHEORDC R join ORDC O on O.ID = R.CODICEDOCUMENTO "
                  "where R.CODICEARTICOLO is not null";
    // Each further condition is added only when its setting is in force; with none, the articles
    // of all orders are taken.
    if (!line_.isEmpty())
        sql += " and O.LINEA = :line";
    if (DataValida(after_))
        sql += " and O.DATADOCUMENTO > :after";
    // `coalesce` makes an order whose SCARICATO is null count like one with 0.
    if (onlyUncommitted_)
        sql += " and coalesce(O.SCARICATO, 0) = 0";
    return db::Transaction(database_, db::mask::readCommitted)
        .texts(sql, {{"line", line_}, {"after", after_}});
}

} // namespace torvi

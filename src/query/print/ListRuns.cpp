#include "query/print/ListRuns.h"

#include "platform/ui/Messages.h"

namespace torvi::query {
namespace {

constexpr char printing[] = "Stampa in corso...";
constexpr char previewTitle[] = "STAMPA QUERY";

int percent(qint64 done, int all)
{
    return static_cast<int>((done * 100 + all / 2) / all);
}

bool start(ListJob& job, PrintMode mode, const QString& project)
{
    const ListAnswer answer = job.LlPrintWithBoxStartA(project, mode, printing);
    if (answer == ListAnswer::Ok)
        return job.LlPrintOptionsDialogA("Configurazione parametri di stampa");
    if (answer == ListAnswer::NoProject)
        ui::showMessage("Attenzione: file " + project + " non trovato, impossibile continuare");
    else
        ui::showMessage("Attenzione: il file " + project + " non è un report valido per questa query" +
                        "\r\nSugg.: controllare i campi con totali alla fine.");
    return false;
}

void printFields(ListJob& job)
{
    while (job.LlPrintFields() == ListAnswer::RepeatData)
        job.LlPrint();
}

void DefineVars1(ListJob& job, const db::Record& page)
{
    for (const auto& [name, value] : page.asParams())
        job.LlDefineVariableExtA(name, value);
}

void DefineFields1(ListJob& job, const db::Record& record)
{
    for (const auto& [name, value] : record.asParams())
        job.LlDefineFieldExtA(name, value);
}

void ReportDefineVariablesLSTAvanzata(ListJob& job, const ListContent& content)
{
    job.LlDefineVariableExtA("NumeraPagine", content.numberedPages ? "Si" : "No");
    job.LlDefineVariableExtA("Titolo", content.title);
    job.LlDefineVariableExtA("Note", content.notes);
}

void ReportDefineFieldsLSTAvanzata(ListJob& job, const db::Record& record, const Totals& totals)
{
    DefineFields1(job, record);
    job.LlDefineFieldExtA("TipoRiga", "DETTAGLI");
    for (int field = 0; totals.areOn() && field < record.fieldCount(); ++field) {
        if (totals.covers(field))
            job.LlDefineFieldExtA("Totale." + record.field(field).name, totals.of(field));
    }
}

} // namespace

void StampaReportLstAvanzato(QWidget* window, PrintMode mode, const QString& project,
                             const ListContent& content)
{
    ListJob job(window);
    Totals totals(content.rows.fields(), content.look);
    ReportDefineVariablesLSTAvanzata(job, content);
    ReportDefineFieldsLSTAvanzata(job, content.rows, totals);
    if (!start(job, mode, project))
        return;

    job.LlPrint();
    const db::Rows records(content.rows);
    for (int done = 0; const db::Record& record : records) {
        job.LlPrintSetBoxTextA("Preparazione alla stampa in corso...", percent(++done, records.size()));
        totals.add(record);
        ReportDefineFieldsLSTAvanzata(job, record, totals);
        printFields(job);
    }
    if (totals.areOn()) {
        job.LlDefineFieldExtA("TipoRiga", "TOTALI");
        printFields(job);
    }
    job.LlPrintEnd(previewTitle);
}

void StampaReportLSTStandard(QWidget* window, PrintMode mode, const QString& project, TGenTabStForm& tables)
{
    const db::Rows pages(tables.TabTestatT), lines(tables.TabRigheT);
    ListJob job(window);
    DefineVars1(job, pages[0]);
    DefineFields1(job, lines[0]);
    if (!start(job, mode, project))
        return;

    // Both tables are in page order.
    int line = 0;
    for (const db::Record& page : pages) {
        DefineVars1(job, page);
        job.LlPrint();
        for (; line < lines.size() && lines[line].value("NumeroPagina") == page.value("NumeroPagina");
             ++line) {
            job.LlPrintSetBoxTextA(printing, percent(line + 1, lines.size()));
            DefineFields1(job, lines[line]);
            printFields(job);
        }
    }
    job.LlPrintEnd(previewTitle);
}

bool designProject(QWidget* owner, const QString& project, const ListContent& content, bool withTestLine)
{
    ListJob job(owner);
    Totals sample(content.rows.fields(), content.look);
    sample.add(content.rows);
    ReportDefineVariablesLSTAvanzata(job, content);
    ReportDefineFieldsLSTAvanzata(job, content.rows, sample);
    if (withTestLine)
        job.LlDefineFieldExtA("Descrizione", "Riga di prova");
    return job.LlDefineLayoutA("Design Lists", project);
}

} // namespace torvi::query

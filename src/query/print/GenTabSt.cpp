/*
 * Lays out composed text lines as numbered pages in two work tables, all within the constructor. A
 * line counter, restarted on each page, decides when a page is full, and the last page is padded
 * to the same length as the others.
 */
#include "query/print/GenTabSt.h"

#include "platform/files/Paths.h"

#include <QRegularExpression>

namespace torvi::query {

using enum db::FieldType;

// The rule is as long as the headings, so headings_ must stay declared before rule_ in the class.
TGenTabStForm::TGenTabStForm(const QString& workingFolder, TextPaging paging, const TextLines& lines)
    : TabTestatT(files::join(workingFolder, "STAMPE/TEXT/TESTATT"), "TESTATT.DB",
                 {{"NumeroPagina", SmallInt}}, {"NumeroPagina"}),
      TabRigheT(files::join(workingFolder, "STAMPE/TEXT/RIGHET"), "RIGHET.DB",
                {{"NumeroPagina", SmallInt},
                 {"NumeroRiga", Float},
                 {"TipoRiga", SmallInt},
                 {"Descrizione", Text, printedLineLength}},
                {"NumeroPagina", "NumeroRiga"}),
      paging_(std::move(paging)), headings_(lines.headings()), rule_(headings_.size(), u'-')
{
    TabTestatT.inBatch([&] {
        TabRigheT.inBatch([&] {
            AggiungiPagina();
            lines.compose([this](const QString& text) { AggiungiRiga(text); });
            TerminaUltimaPagina();
        });
    });
    TabTestatT.share();
    TabRigheT.share();
}

void TGenTabStForm::AggiungiPagina()
{
    TabTestatT.appendRow({{"NumeroPagina", ++page_}});
    line_ = 0;
    for (const QString& text : {paging_.title, paging_.notes, QString(), headings_, rule_})
        write(text);
}

void TGenTabStForm::AggiungiRiga(const QString& text)
{
    if (line_ >= lastBodyLine()) {
        writeFooter();
        AggiungiPagina();
    }
    write(text);
}

void TGenTabStForm::TerminaUltimaPagina()
{
    // Blanking all but the bars carries the column lines down to the foot of the page.
    const QString columnRules = QString(headings_).replace(QRegularExpression("[^|]"), " ");
    while (line_ < lastBodyLine())
        write(columnRules);
    writeFooter();
}

// A page too short for its own heading has no room left for one.
void TGenTabStForm::writeFooter()
{
    if (!paging_.numbered || line_ != lastBodyLine())
        return;
    write(rule_);
    write("Pagina N° " + QString::number(page_));
}

void TGenTabStForm::write(const QString& text)
{
    TabRigheT.appendRow({{"NumeroPagina", page_}, {"NumeroRiga", ++line_}, {"Descrizione", text}});
}

} // namespace torvi::query

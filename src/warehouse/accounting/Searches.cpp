/*
 * Builds the XML request that opens a search window on one of the accounting tables. A static
 * table holds what differs between the searches: the database table, the window and grid numbers,
 * the searchable columns and the columns to return. searchRequest looks up the entry and writes
 * the elements in a fixed order, with the helpers adding their parts to the same writer. The level
 * filter and the starting row are left out when they do not apply.
 */
#include "warehouse/accounting/Searches.h"

#include "platform/text/Format.h"
#include "session/search/QZVFinestre.h"

namespace torvi::accounting {
namespace {

constexpr int accountingProject = 519;

struct Definition {
    QString table;
    int windowSituation;
    int gridSituation;
    std::vector<std::pair<QString, QString>> fields; ///< Column and caption; the first has the focus.
    // Entries that stop after their fields return CODICE. The others name their own columns, and
    // starting values must follow the order of that list.
    QStringList returned = {"CODICE"};
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const Definition& definitionOf(Search search)
{
    // In the order of Search.
    static const Definition definitions[] = {
        {"PCONTI",
         7,
         8,
         {{"CODICE", "Codice"},
          {"MASTRO", "Mastro"},
          {"CONTO", "Conto"},
          {"SOTTOCONTO", "Sottoconto"},
          {"DESCRIZIONE", "Descrizione"},
          {"NATURA", "Natura"}}},
        {"CAUSALI", 3, 4, {{"CODICE", "Codice"}, {"DESCRIZIONE", "Descrizione"}}},
        {"PAGAMENT", 5, 6, {{"CODICE", "Codice"}, {"DESCRIZIONE", "Descrizione"}}},
        {"CLIENTI", 9, 10, {{"CODICE", "Codice"}, {"RAGSOC", "Rag. Soc."}}},
        {"FORNITO", 11, 12, {{"CODICE", "Codice"}, {"RAGSOC", "Rag. Soc."}}},
        {"REGIVA",
         13,
         14,
         {{"CODICE", "Tipo"}, {"NUMERO", "Numero"}, {"DESCRIZIONE", "Descrizione"}},
         {"CODICE", "NUMERO"}},
        {"CODIVA",
         15,
         16,
         {{"CODICE", "Codice"},
          {"ALIQUOTA", "Aliquota"},
          {"DESCRIZIONERIDOTTA", "Descr. Ridotta"},
          {"DESCRIZIONEESTESA", "Descr. Estesa"}}},
        {"CAUPAGC", 37, 42, {{"TITOLO", "Titolo"}, {"DESCRIZIONE", "Descrizione"}}, {"ID"}},
        {"CAUPAGF", 39, 44, {{"TITOLO", "Titolo"}, {"DESCRIZIONE", "Descrizione"}}, {"ID"}},
        {"IVAMESI", 50, 51, {{"ANNO", "Anno"}, {"MESE", "Mese"}}, {"ID"}},
    };
    // The enumerator is the index, without a bounds check: VatCodes is 6 and picks CODIVA. A new
    // Search therefore needs its entry at the same position in the table.
    return definitions[static_cast<int>(search)];
}

void writeFields(QXmlStreamWriter& xml, const Definition& definition)
{
    TQZVCampiRic searchable;
    for (const auto& [column, caption] : definition.fields)
        searchable.AggiungiCampoRic(column, caption);
    searchable.ScriviFiglio(xml);
    // Taking the front requires at least one field, so an entry must not have an empty list.
    xml.writeTextElement("FocusIniziale", definition.fields.front().first);
    xml.writeStartElement("CampiRitorno");
    for (const QString& column : definition.returned)
        xml.writeTextElement("CampoRitorno", column);
    xml.writeEndElement();
}

void writeLevelFilter(QXmlStreamWriter& xml, TTipoConto level)
{
    xml.writeStartElement("Filtro");
    // The marks around the level are acute accents, not apostrophes, although they look alike in
    // many fonts.
    xml.writeTextElement("Query", text::format("´%d´", storedLevel(level)));
    xml.writeTextElement("CampoFiltro", "TIPO");
    xml.writeEndElement();
}

void writeStartingRow(QXmlStreamWriter& xml, const QStringList& columns, const QStringList& values)
{
    TQZVCampoPosList start;
    // Columns and values are paired by position: for the VAT registers the first value belongs to
    // CODICE and the second to NUMERO.
    for (qsizetype index = 0; index < columns.size(); ++index)
        start.AggiungiPosizione() = {columns[index], values.value(index)};
    start.ScriviFiglio(xml);
}

} // namespace

// The elements come in another order than a TQZVRicerca writes them, and peers have always received it so.
QString searchRequest(Search search, const QStringList& startingValues, TTipoConto level)
{
    const Definition& definition = definitionOf(search);
    QString markup;
    // The writer appends straight to the string. No document start is written, so the result is a
    // bare QZVForm element without an XML declaration.
    QXmlStreamWriter xml(&markup);
    xml.writeStartElement("QZVForm");
    xml.writeTextElement("NomeTabella", definition.table);
    xml.writeTextElement("CodiceProgettoForm", QString::number(accountingProject));
    xml.writeTextElement("SituazioneForm", QString::number(definition.windowSituation));
    xml.writeTextElement("CodiceProgetto", QString::number(accountingProject));
    xml.writeTextElement("SituazioneQZVGrid", QString::number(definition.gridSituation));
    writeFields(xml, definition);
    if (level != TTipoConto::None)
        writeLevelFilter(xml, level);
    // One empty value is enough to leave out the starting row: a VAT register type without its
    // number does not position the dialog.
    if (!startingValues.contains(QString()))
        writeStartingRow(xml, definition.returned, startingValues);
    xml.writeEndElement();
    return markup;
}

} // namespace torvi::accounting

#pragma once

#include "query/engine/AnswerSet.h"
#include "query/engine/SqlBuilder.h"

namespace torvi::query {

/// The query engine: it looks up what a definition needs of the database, and runs it.
class TIBFQuerForm {
public:
    /// The main table's name is the catalogue's.
    TIBFQuerForm(db::Transaction& transaction, QString mainTable, QString workFolder = {}, int user = 0);

    db::Transaction& transaction() const { return transaction_; }
    db::Fields fieldsOf(const QString& table) const;
    /// The company's tables, sorted; views are left out.
    QStringList joinableTables() const;
    /// The main table, or in a successive query the work table of the level before.
    QString baseTable() const;
    /// Where the answer of that level is kept for the next.
    QString chainTable(int level) const;

    /// The field that a row names; a text when the table lacks it. Throws when a table cannot be read.
    db::Field DeterminaTipoCampo(const Definition& definition, const QString& name) const;
    QStringList statementOf(const Definition& definition) const;

    /// Runs the definition on the latest committed data. When the server refuses it, the operator is told why
    /// and the answer stays closed.
    bool EseguiInterrogazione(const Definition& definition, AnswerSet& answer) const;

    /// The expression with the grand total of the query in place of its SUMNOGROUP(...). Empty, after a
    /// message, when it cannot be computed.
    QString TrasformaSUMNOGROUP(const Definition& definition, const QString& expression) const;

    const QString TabPrincipale;
    const QString CartellaLavoro;
    const int Utente;
    int LivelloSuccessiva = 0;

private:
    FieldTypes typesOf(const Definition& definition) const;

    db::Transaction& transaction_;
};

} // namespace torvi::query

#pragma once

#include "platform/dataset/QueryDataset.h"

namespace torvi {

// Names are compared as stored, so pass them in capitals.
bool EsisteTabella(const QString& Nome, db::Transaction& Transazione);
bool EsisteTabellaInDatabase(const QString& Nome, db::Connection& Database);
bool EsisteGeneratore(const QString& Nome, db::Transaction& Transazione);

// How many rows a select gives, counted by the server. A statement is counted with the values it last ran
// with.
int ContaRecordSQL(const QStringList& SQL, db::Transaction& Transazione, const db::Params& params = {});
int ContaRecord(const db::Statement& Statement);
// As those, but -1 when the count cannot be read from the server's answer.
int ContaRecordSQLSicuro(const QStringList& SQL, db::Transaction& Transazione, const db::Params& params = {});
int ContaRecordSicuro(const db::Statement& Statement);

/// Rolls the transaction back first. The masks in use are in `db::mask`.
void ImpostaParametriTransazione(db::Transaction& Transazione, int Maschera);
/// Already started.
std::unique_ptr<db::Transaction> CreaTransazione(db::Connection& Database, int Maschera = db::mask::noWait);
/// Not yet started.
std::unique_ptr<db::Transaction> CreaTransazioneNowait(db::Connection& Database);

/// Moves the generator and reads it; 0 only reads. No rollback undoes it.
db::Value moveGenerator(db::Transaction& transaction, const QString& generator, int increment);
int IncrementaGeneratore(const QString& Generatore, db::Connection& Database, int Incremento);

/// A field's type in the header of an exported answer.
int CodiceTipoCampo(db::FieldType type);

/// Writes the modify ("UPDATE", to which the caller adds the WHERE lines) or insert ("INSERT") statement for
/// all the fields of a query.
void CreaTestiUpdateSQL(const db::QueryDataset& query, const QString& table, const QString& kind,
                        db::UpdateSql& update);

/// Leaves the statement that failed in the current folder, for support. Failing to do so is no failure.
void saveFailedStatement(const std::exception& error, const QString& fileName = "Errore.sql") noexcept;

} // namespace torvi

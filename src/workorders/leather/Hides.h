#pragma once

#include "platform/firebird/Transaction.h"

/// What the remnant station and the return note both know of a customer's hides.
namespace torvi::leather {

/// The barcode of the work order that a scanned code leads to: the code is that barcode, or the serial of a
/// hide that came with the same customer order. Nothing when that order brought no hides.
std::optional<QString> findWorkOrder(db::Transaction& transaction, const QString& code);

/// An SQL condition: the serial has a row on a delivery note of the line. Both arguments are SQL.
QString isOnLine(const QString& serial, const QString& line);

/// "<SFRIDO:2,5>": how the note of an unload row records what was left of the hide.
QString residualTag(double residual);
/// 0 for a note without the tag. Nothing when the tag holds no quantity.
std::optional<double> residualInNote(const QString& note);

/// With a decimal comma or point. Nothing for a text that is not a number, or is a negative one.
std::optional<double> parseResidual(QString text);
/// What to tell the operator when more is said to be left of the hide, a row of its incoming note, than it
/// ever had; nothing when the residual fits.
std::optional<QString> residualBeyondHide(const db::Record& hide, double residual);

} // namespace torvi::leather

#pragma once

#include "platform/data/Record.h"
#include "query/engine/ColumnCode.h"

namespace torvi::query {

/// How one field of an answer is shown.
struct ColumnLook {
    int NCampo = 0; ///< The field's place in the answer, from 0.
    QString NomeCampo;
    int Dim = 0; ///< The display width, in characters.
    bool Vis = true;
    int Pos = 0; ///< The column's place in the grid, from 0.
    ColumnCode Raggruppa;

    QString title() const { return NomeCampo.left(Dim); }
    /// Outside the grid, only floating-point fields take their digit grouping.
    bool groups(const db::Field& field) const
    {
        return field.type == db::FieldType::Float && Raggruppa.grouping != Grouping::Plain;
    }

    bool operator==(const ColumnLook&) const = default;
};

/// One entry for each field, in the order of the fields.
using Look = std::vector<ColumnLook>;

/// Holds the field's name and any of its values, save for memos.
int defaultWidth(const db::Field& field);
/// Every column shown, in order, at its default width.
Look baseLook(const db::Fields& fields);
/// The columns that are shown, from left to right.
Look shownColumns(Look look);
/// The columns of the sort key, in its order.
Look sortKeyOf(Look look);
/// One direction holds for the whole key.
bool isDescending(const Look& key);

/// A memo cut into lines of at most that width, at word boundaries.
QStringList wrappedLines(const QString& text, int width);
/// How many lines the longest memo of the record takes in its column, blank ones included; 0 without memos.
int DeterminaNumeroMassimoRighe(const db::Record& record, const Look& look);

} // namespace torvi::query

#pragma once

#include "query/engine/AnswerSet.h"
#include "session/office/LibreOfficeUtils.h"

class QWidget;

namespace torvi::query {

struct LibreOfficeTarget {
    SheetFormat format = SheetFormat::Xls;
    QString path;
    /// The first row names the range of the data, "A2:F120", for a template's macros to read.
    bool rangeLine = false;
    QString program; ///< Any program of LibreOffice's folder.
};

/// Throws when it fails. False when the answer does not fit and the operator declines a part of it.
bool EsportaConLibreOffice(QWidget* owner, AnswerSet& answer, const LibreOfficeTarget& target);

} // namespace torvi::query

#pragma once

#include "support/Operator.h"

/// What comes out of the print preview.
namespace torvi::test {

/// Saves the next modal window, a print preview, as a PDF file, and closes it. With TORVI_PICTURES, the
/// window's picture and a copy of the file are kept under the file's name.
void saveNextPreview(Operator& user, const QString& path);

/// The text of each page, laid out as on paper.
QStringList pdfPages(const QString& path);

} // namespace torvi::test

#pragma once

#include "grid/look/Look.h"

namespace torvi::grid {

struct PrintOptions {
    QString heading1, heading2;
    bool centresHeading = false;
    bool landscape = false;
    int fontSize = 10;
    bool numbersPages = false;
    bool cutsTexts = false;
    /// The last column that begins on the page takes all the width that is left.
    bool forcesLastColumn = false;
};

struct PrintedColumn {
    QString field, title;
    int millimetres = 0;
};

/// The visible columns, from the left, as far as the page is wide.
std::vector<PrintedColumn> fitColumns(const Look& look, const PrintOptions& options);

/// A list project of file version 6 that prints the look's columns on A4, with CR LF line ends.
QString printProject(const Look& look, const PrintOptions& options);

} // namespace torvi::grid

#pragma once

#include "platform/report/Design.h"

namespace torvi::report {

/// A table line with one record's texts in it. Internal to this folder; the design must outlive it.
class FilledLine {
public:
    FilledLine(const Line& line, const QRectF& table, const Context& context);

    double height() const;
    /// Takes off the text lines that fit in the height, and at least one of each cell.
    FilledLine takeTop(double height);
    bool isUsedUp() const;
    void paint(QPainter& painter, double top) const;

private:
    struct FilledCell {
        const Cell* cell;
        double left, width;
        QStringList lines;
        std::vector<QRectF> bars; ///< From the top of the line.
    };

    std::vector<FilledCell> cells_;
};

} // namespace torvi::report

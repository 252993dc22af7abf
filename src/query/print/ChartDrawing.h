#pragma once

#include "platform/dataset/Dataset.h"

class QWidget;

namespace torvi::query {

enum class ChartShape { Bars, StackedBars, PercentBars, Lines, Areas, Pies, ProportionalPies };

struct ChartStyle {
    ChartShape shape = ChartShape::Bars;
    bool vertical = false; ///< The labels run down the side, not along the bottom.
    bool relief = false;
};

struct ChartData {
    /// From the rows Descrizione1 (label), Descrizione2 (series) and Valore. Labels are sorted, and the
    /// values of equal ones are added up.
    static ChartData read(db::Dataset& points);

    struct Series {
        QString name;
        QList<double> values; ///< One for each label.
    };
    QStringList labels;
    std::vector<Series> series;
};

struct ChartTexts {
    QString title, x, y, z;
};

/// The chart on a white page. It holds its own copy of the data.
QWidget* drawChart(const ChartData& data, const ChartStyle& style, const ChartTexts& texts);

} // namespace torvi::query

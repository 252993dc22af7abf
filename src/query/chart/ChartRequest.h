#pragma once

#include "platform/dataset/Dataset.h"
#include "query/QueryOptions.h"
#include "query/print/ChartDrawing.h"

#include <span>

namespace torvi::query {

struct ChartType {
    const char* caption;
    const char* horizontalTemplate;
    const char* verticalTemplate = horizontalTemplate;
};

std::span<const ChartType> singleSeriesTypes();
std::span<const ChartType> multipleSeriesTypes();

struct ChartRequest {
    QString labelField;
    QStringList valueFields; ///< One series each.
    bool keepOrder = false;  ///< The answer's, in place of the labels'.
    QString templateName;
    ChartTexts texts;
};

/// Opens the chart's window over its owner and returns at once. The answer does not move.
void showChart(QWidget* owner, db::Dataset& answer, const QueryOptions& options, const ChartRequest& request);

} // namespace torvi::query

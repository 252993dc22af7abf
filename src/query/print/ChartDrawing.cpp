/*
 * Turns rows of points into a table of values by series and label, and that table into a page with
 * one or more Qt charts on it. Reading fixes what the drawing relies on: each series holds one
 * value for each label, in the order of the sorted labels, so one index finds a label and its
 * value. Pie shapes then give a chart for each series, while the other shapes give a single chart
 * with a category axis and a value axis. Colours go by position: that of the series on axes, that
 * of the label in a pie.
 */
#include "query/print/ChartDrawing.h"

#include "platform/dataset/Rows.h"
#include "platform/text/Italian.h"
#include "platform/ui/Controls.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QCollator>
#include <QHorizontalBarSeries>
#include <QHorizontalPercentBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLineSeries>
#include <QPercentBarSeries>
#include <QPieSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <cmath>
#include <numeric>

namespace torvi::query {
namespace {

// The ten colours come back in lighter shades, and exactly the same only from index 30. Index 23
// takes the fourth colour, and 23 / 10 % 3 * 25 adds 50, which makes lighter(150).
QColor colourOf(qsizetype index)
{
    constexpr QRgb palette[] = {0x3b6ea5, 0xe08a2e, 0x4f9d69, 0xc8504f, 0x8465a8,
                                0x8c6d4f, 0xd98cb3, 0x45a5b0, 0xc2b233, 0x7f7f7f};
    return QColor(palette[index % std::ssize(palette)]).lighter(100 + index / std::ssize(palette) % 3 * 25);
}

/// Dates and numbers by their value, when every label is one.
void sortLabels(QStringList& labels)
{
    const auto sortBy = [&](const auto& parse) {
        // Empty labels do not prevent an order by value, but a single other label that fails to
        // parse does. The list is then still untouched for the next attempt.
        const bool all = std::ranges::all_of(
            labels, [&](const QString& label) { return label.isEmpty() || parse(label); });
        if (all)
            std::ranges::sort(labels, {}, parse);
        return all;
    };
    const auto asNumber = [](const QString& label) {
        return text::parseNumber(label, text::Exponent::Accepted);
    };
    if (sortBy(text::parseDateTime) || sortBy(asNumber))
        return;
    QCollator collator{QLocale(QLocale::Italian)};
    // Digits inside a text compare as numbers, so "Zona 2" comes before "Zona 10".
    collator.setNumericMode(true);
    std::sort(labels.begin(), labels.end(), collator);
}

/// Charts read every text as HTML, and drop an empty category.
QString shown(const QString& label)
{
    return label.isEmpty() ? "(vuoto)" : label.toHtmlEscaped();
}

QChart* newChart()
{
    auto* chart = new QChart;
    chart->setLocale(QLocale::Italian);
    // Without this switch the axis numbers would ignore the locale set above.
    chart->setLocalizeNumbers(true);
    chart->setMargins({4, 4, 4, 4});
    chart->setBackgroundVisible(false);
    chart->legend()->setAlignment(Qt::AlignRight);
    return chart;
}

// The gradient runs across the thickness of the bar: top to bottom when the bars lie, left to
// right when they stand. Its coordinates are fractions of the bar, so one brush suits bars of
// every length.
QBrush barBrush(const QColor& colour, const ChartStyle& style)
{
    if (!style.relief)
        return colour;
    QLinearGradient rounded({0, 0}, style.vertical ? QPointF(0, 1) : QPointF(1, 0));
    rounded.setCoordinateMode(QGradient::ObjectBoundingMode);
    rounded.setStops({{0, colour.darker(125)}, {0.3, colour.lighter(165)}, {1, colour.darker(190)}});
    return rounded;
}

template <typename Upright, typename Lying>
QAbstractBarSeries* newBars(bool lying)
{
    return lying ? static_cast<QAbstractBarSeries*>(new Lying) : new Upright;
}

void addBars(QChart* chart, const ChartData& data, const ChartStyle& style)
{
    QAbstractBarSeries* bars = style.shape == ChartShape::StackedBars
                                   ? newBars<QStackedBarSeries, QHorizontalStackedBarSeries>(style.vertical)
                               : style.shape == ChartShape::PercentBars
                                   ? newBars<QPercentBarSeries, QHorizontalPercentBarSeries>(style.vertical)
                                   : newBars<QBarSeries, QHorizontalBarSeries>(style.vertical);
    for (const ChartData::Series& series : data.series) {
        auto* set = new QBarSet(shown(series.name));
        set->append(series.values);
        // The count is read before the set is appended, so it is the index of this series,
        // starting from 0.
        set->setBrush(barBrush(colourOf(bars->count()), style));
        set->setPen(Qt::NoPen);
        bars->append(set);
    }
    bars->setBarWidth(0.7);
    chart->addSeries(bars);
}

// A label's position on the category axis is its index, so a point pairs the index with the value,
// and swaps the two when the labels run down the side.
QLineSeries* lineThrough(const QList<double>& values, bool vertical, QObject* owner)
{
    QList<QPointF> points;
    for (int index = 0; index < values.size(); ++index)
        points << (vertical ? QPointF(values[index], index) : QPointF(index, values[index]));
    auto* line = new QLineSeries(owner);
    line->replace(points);
    return line;
}

void addCurves(QChart* chart, const ChartData& data, const ChartStyle& style)
{
    for (const ChartData::Series& series : data.series) {
        QColor colour = colourOf(chart->series().size());
        QLineSeries* line = lineThrough(series.values, style.vertical, chart);
        QAbstractSeries* curve = line;
        if (style.shape == ChartShape::Areas) {
            // The lower edge is a second line of zeros, as long as the first. An area series does
            // not own its two lines, so the chart is made their parent and frees them.
            auto* area = new QAreaSeries(
                line, lineThrough(QList<double>(series.values.size()), style.vertical, chart));
            area->setPen(QPen(colour, 2));
            colour.setAlpha(110);
            area->setBrush(colour);
            curve = area;
        } else {
            line->setPen(QPen(colour, 2));
            line->setPointsVisible();
        }
        curve->setName(shown(series.name));
        chart->addSeries(curve);
    }
}

/// From the lowest value to the highest, with zero among them.
std::pair<double, double> valueRange(const ChartData& data, ChartShape shape)
{
    double lowest = 0, highest = 0;
    for (int label = 0; label < data.labels.size(); ++label) {
        double below = 0, above = 0;
        for (const ChartData::Series& series : data.series) {
            const double value = series.values[label];
            double& end = value < 0 ? below : above;
            // Stacked bars pile up separately on each side of zero: 5, -2 and 3 at one label reach
            // from -2 to 8. In the other shapes each value stands alone, and the same three reach
            // from -2 to 5.
            end = shape == ChartShape::StackedBars ? end + value : value;
            lowest = std::min(lowest, below);
            highest = std::max(highest, above);
        }
    }
    // When there is nothing but zeros, or no data, the range becomes 0 to 1, since an axis needs
    // some length.
    return {lowest, highest > lowest ? highest : 1};
}

QChart* axisChart(const ChartData& data, const ChartStyle& style, const ChartTexts& texts)
{
    QChart* chart = newChart();
    const bool curves = style.shape == ChartShape::Lines || style.shape == ChartShape::Areas;
    (curves ? addCurves : addBars)(chart, data, style);

    auto* labels = new QBarCategoryAxis;
    QStringList categories;
    std::ranges::transform(data.labels, std::back_inserter(categories), shown);
    labels->append(categories);
    labels->setTitleText(texts.x.toHtmlEscaped());
    labels->setGridLineVisible(false);
    labels->setTruncateLabels(false);
    // Only labels along the bottom can run into each other. Twelve labels of four characters make
    // 48 plus 11 blanks, which is 59, so they are slanted.
    labels->setLabelsAngle(!style.vertical && categories.join(u' ').size() > 50 ? -60 : 0);
    auto* values = new QValueAxis;
    values->setTitleText(texts.y.toHtmlEscaped());
    values->setTruncateLabels(false);
    chart->addAxis(labels, style.vertical ? Qt::AlignLeft : Qt::AlignBottom);
    chart->addAxis(values, style.vertical ? Qt::AlignBottom : Qt::AlignLeft);
    // A series can be attached only to axes that the chart already has. The ranges are set
    // afterwards, so that attaching cannot replace them.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(labels);
        series->attachAxis(values);
    }
    if (!categories.isEmpty())
        labels->setRange(categories.front(), categories.back());
    if (style.shape == ChartShape::PercentBars) {
        values->setRange(0, 100);
    } else {
        const auto [lowest, highest] = valueRange(data, style.shape);
        values->setRange(lowest, highest);
        values->applyNiceNumbers();
    }
    // This tests the span after rounding. Below ten the steps may be fractions, and whole numbers
    // would give several ticks the same label.
    if (values->max() - values->min() >= 10)
        values->setLabelFormat("%.0f");
    chart->legend()->setVisible(data.series.size() > 1);
    return chart;
}

/// A pie has no place for what is below zero.
double wholePie(const ChartData::Series& series)
{
    return std::accumulate(series.values.begin(), series.values.end(), 0.0,
                           [](double sum, double value) { return sum + std::max(value, 0.0); });
}

// Values 30, -10 and 10 make a whole of 40 and shares of 75, 0 and 25 percent. A negative value
// keeps its entry in the legend with an empty slice, and a whole of zero gives shares of zero
// instead of a division by it.
QChart* pieChart(const QStringList& labels, const ChartData::Series& series, double size)
{
    auto* pie = new QPieSeries;
    const double whole = wholePie(series);
    for (int index = 0; index < labels.size(); ++index) {
        const double value = std::max(series.values[index], 0.0);
        const QString share = text::fixed(whole > 0 ? value * 100 / whole : 0, 1);
        // The colour follows the label, so a label looks the same in the pies of all the series.
        pie->append(share + "% " + shown(labels[index]), value)->setBrush(colourOf(index));
    }
    pie->setPieSize(size);
    QChart* chart = newChart();
    chart->addSeries(pie);
    chart->setTitle(shown(series.name));
    return chart;
}

std::vector<QChart*> pieCharts(const ChartData& data, bool proportional)
{
    double largest = 0;
    for (const ChartData::Series& series : data.series)
        largest = std::max(largest, wholePie(series));
    std::vector<QChart*> charts;
    for (const ChartData::Series& series : data.series) {
        // The eye compares areas, so the diameter goes with the square root: a series with a
        // quarter of the largest whole gets half its diameter, 0.475 of the chart.
        const double size = proportional && largest > 0 ? std::sqrt(wholePie(series) / largest) : 1;
        charts.push_back(pieChart(data.labels, series, 0.95 * size));
    }
    return charts;
}

QLabel* centredLabel(const QString& name, const QString& text)
{
    QLabel* label = ui::label(name, text.trimmed());
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// Labels end up sorted, while series keep the order in which the rows first name them. Without
// rows both lists are empty.
ChartData ChartData::read(db::Dataset& points)
{
    ChartData data;
    QStringList names;
    std::map<std::pair<QString, QString>, double> sums;
    for (const db::Record& point : db::Rows(points)) {
        data.labels << point.text("Descrizione1");
        names << point.text("Descrizione2");
        sums[{names.back(), data.labels.back()}] += point.number("Valore");
    }
    names.removeDuplicates();
    data.labels.removeDuplicates();
    sortLabels(data.labels);
    for (const QString& name : names) {
        Series& series = data.series.emplace_back(Series{name});
        // Looking up a missing pair adds it with the value 0, which is how a series without a row
        // for some label still gets its value there.
        for (const QString& label : data.labels)
            series.values << sums[{name, label}];
    }
    return data;
}

QWidget* drawChart(const ChartData& data, const ChartStyle& style, const ChartTexts& texts)
{
    const bool pies = style.shape == ChartShape::Pies || style.shape == ChartShape::ProportionalPies;
    const std::vector<QChart*> charts = pies ? pieCharts(data, style.shape == ChartShape::ProportionalPies)
                                             : std::vector{axisChart(data, style, texts)};
    auto* grid = new QGridLayout;
    for (int index = 0; QChart * chart : charts) {
        auto* view = new QChartView(chart);
        view->setRenderHint(QPainter::Antialiasing);
        view->setFrameShape(QFrame::NoFrame);
        // With their own size hints ignored, the views share the room evenly and follow the window
        // when it shrinks.
        view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        grid->addWidget(view, index / 2, index % 2);
        ++index;
    }

    QLabel* title = centredLabel("LabelTitolo", texts.title);
    ui::setBold(title, 1.3);
    // A pie has no axes to carry the x and y texts, so they join the z text below the charts.
    const QString legend = pies ? QStringList{texts.x, texts.y, texts.z}.join("    ") : texts.z;
    auto* page = ui::named<QWidget>("Grafico");
    page->setLayout(ui::column({title, ui::grow(grid), centredLabel("LabelAssi", legend)}));
    // Fixed colours keep the page black on white under a dark desktop theme, and in print. The
    // charts have no background of their own, so the page must fill its own.
    page->setPalette(QPalette(Qt::black, Qt::white, Qt::white, Qt::gray, Qt::gray, Qt::black, Qt::white,
                              Qt::white, Qt::white));
    page->setAutoFillBackground(true);
    return page;
}

} // namespace torvi::query

#pragma once

#include "platform/ui/Messages.h"

#include <QPlainTextEdit>

#include <functional>

namespace torvi {

/// Where an engine tells what it did, one line at a time.
using Summary = std::function<void(const QString& line)>;

inline Summary summaryIn(QPlainTextEdit* memo)
{
    return [memo](const QString& line) { memo->appendPlainText(ui::displayed(line)); };
}

inline Summary summaryIn(QStringList& lines)
{
    return [&lines](const QString& line) { lines << line; };
}

} // namespace torvi

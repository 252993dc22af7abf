#pragma once

#include "platform/data/Record.h"
#include "platform/files/Draft.h"
#include "session/office/LibreOfficeUtils.h"

struct lxw_format;
struct lxw_workbook;
struct lxw_worksheet;

namespace torvi {

/// A spreadsheet of one sheet, written row by row without being held in memory. Each cell takes the type of
/// its value, and a text is never a formula. Every failure throws, a row too many included.
class Workbook {
public:
    Workbook(const QString& path, SheetFormat format);

    /// In bold, and kept in sight while the sheet scrolls.
    void addHeadings(const QStringList& names);
    void addRow(const db::Values& values);
    /// Until this succeeds, whatever had the file's name is untouched.
    void save();

private:
    void writeRow(const db::Values& values, lxw_format* textFormat);
    int writeCell(int column, const db::Value& value, lxw_format* textFormat);
    lxw_format* numberFormat(const char* pattern);
    void check(int outcome) const;

    QString path_;
    SheetFormat format_;
    files::ScratchFolder scratch_;
    std::unique_ptr<lxw_workbook, void (*)(lxw_workbook*)> book_;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format *date_ = nullptr, *time_ = nullptr, *timestamp_ = nullptr;
    std::vector<qsizetype> widths_;
    int row_ = 0;
};

} // namespace torvi

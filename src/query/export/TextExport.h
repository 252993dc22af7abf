#pragma once

#include "platform/files/Draft.h"
#include "query/engine/Look.h"
#include "query/export/ExportRequest.h"

namespace torvi::query {

/// A text file of records, in Windows-1252 with CR LF. No value holds the separator, and only texts are cut
/// to their column's width. Every failure throws, and leaves whatever had the file's name untouched.
class TextExport {
public:
    TextExport(const QString& path, db::Fields fields, Look columns, TextLayout layout);

    void add(const db::Record& record);
    /// Makes the file appear, whole.
    void finish();

private:
    void addHeadings();
    void flush();
    QString cell(const db::Value& value, const ColumnLook& column) const;
    QString fullMemo(const QString& stored) const;
    QString withoutSeparator(QString value) const;
    QString safeNumber(QString number) const;
    QString fitted(QString value, int width) const;

    QString path_;
    db::Fields fields_;
    Look columns_;
    TextLayout layout_;
    files::Draft file_;
    QString pending_;
};

} // namespace torvi::query

#pragma once

#include "platform/report/Composer.h"
#include "session/print/PrintRequest.h"

namespace torvi::kovu {

/// The rows that a request names, as they are when it arrives: whatever other users do while a project is
/// being edited, each preview shows the same ones.
class RequestedRows {
public:
    RequestedRows(db::Connection& company, const PrintRequest& request);

    report::Document compose(const report::Design& design);

private:
    void addHeadersAndRows(report::Composer& composer);
    QString orderOf(const QString& table);

    const PrintRequest& request_;
    db::Transaction transaction_;
};

} // namespace torvi::kovu

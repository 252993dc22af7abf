#pragma once

#include "documents/DMDocF.h"
#include "platform/text/Format.h"
#include "support/CompanyTest.h"

namespace torvi::test {

/// An empty company and its documents module.
class DocumentsTest : public CompanyTest {
protected:
    /// Made at the first call, so set first what it reads only once.
    TDataModuleDocF& module() { return module_ ? *module_ : module_.emplace(session()); }

    /// Commits one row for each list of values: `insert("LINEE (NOME, TIPO)", {"'A', 'DDT'", "'B', 'FT'"})`.
    void insert(const QString& tableAndColumns, const QStringList& valueLists)
    {
        for (const QString& values : valueLists)
            sql(text::format("insert into %s values (%s)", tableAndColumns, values));
    }

private:
    std::optional<TDataModuleDocF> module_;
};

} // namespace torvi::test

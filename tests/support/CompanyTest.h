#pragma once

#include "platform/firebird/Transaction.h"
#include "session/TabX.h"
#include "support/Installation.h"
#include "support/Operator.h"
#include "support/Printers.h"

namespace torvi::test {

/// A test with an installation of its own, whose company is empty.
class CompanyTest : public testing::Test {
protected:
    explicit CompanyTest(Company company = Company::Empty) : installation(company) {}
    /// Closes the windows that entry points have left open.
    void TearDown() override;

    /// User 1's session, opened at the first call.
    TTabXForm& session();

    // These act as another workstation does: on their own connection, seeing and leaving only committed data.
    /// One statement with values, or several separated by ';'. The session's next read sees the result.
    void sql(const QString& statements, const db::Params& params = {});
    db::Value scalar(const QString& select, const db::Params& params = {});
    /// Each row as its fields' texts joined by '|', with "null" for a null.
    QStringList rows(const QString& select, const db::Params& params = {});
    void setSetting(const QString& name, const QString& value, std::optional<int> user = {});
    /// Runs an update and keeps its row locks until the result is destroyed.
    [[nodiscard]] std::unique_ptr<db::Transaction> lockWith(const QString& update);
    db::Connection& otherWorkstation();

    Installation installation;
    Operator user;

private:
    db::Connection other_;
    std::unique_ptr<TTabXForm> session_;
};

class SampleCompanyTest : public CompanyTest {
protected:
    SampleCompanyTest() : CompanyTest(Company::Sample) {}
};

} // namespace torvi::test

// The print library. Its functions are described in session/print/PrintRequest.h.

#include "PlainTable.h"
#include "RequestedRows.h"
#include "platform/report/ListProject.h"
#include "platform/report/Preview.h"
#include "platform/report/ProjectEditor.h"
#include "session/OpenSession.h"

using namespace torvi;

extern "C" {

// The user number selects the session, and without one the call returns and shows nothing; the
// second number is not used.
void ShowKoVu11UniFormD(std::int32_t userNumber, std::int32_t, const char* xml)
{
    const PrintRequest request = PrintRequest::read(xml);
    const auto session = openSession(userNumber);
    if (!session)
        return;
    kovu::RequestedRows rows(session->IBDatabase1, request);
    // Borrows rows by reference, so it may be called only until this function returns. Each call
    // parses the project text it is given and runs the queries again inside the one transaction
    // that rows started.
    const auto compose = [&](const QString& project) {
        return rows.compose(report::readListProject(report::Section::parse(project)));
    };
    if (request.edit)
        report::editProject(request.NomeReport, request.TitoloStampa, compose);
    else
        report::showPreview(compose(report::readProjectText(request.NomeReport)));
}

void ShowKoVu11FormD(db::Dataset* rows, SessionCell* session)
{
    // The cell is passed by pointer, hence the two dereferences before GetV.
    report::showPreview(kovu::plainTable(*rows, (*session)->GetV("TitoloStampa")));
}

void ShowKoVu11MemFormD(db::Dataset* rows, SessionCell* session)
{
    ShowKoVu11FormD(rows, session);
}

} // extern "C"

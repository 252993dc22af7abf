// The search companion: a modal list of one table, from which the operator picks a row.

#include "SearchDialog.h"
#include "platform/text/Windows1252.h"
#include "session/OpenSession.h"
#include "session/search/ExternalSearch.h"

using namespace torvi;

extern "C" void ShowQZVRicercheFormY(std::int32_t userNumber, std::int32_t, const char* request,
                                     QString* result)
{
    const TQZVRicerca search = readSearchRequest(text::fromWindows1252(request));
    if (const auto session = openSession(userNumber))
        *result = mirtul::SearchDialog(*session, search).pick();
}

static_assert(std::is_same_v<decltype(ShowQZVRicercheFormY), SearchEntryPoint>);

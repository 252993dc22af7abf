#pragma once

#include "session/windows/Notices.h"

namespace torvi {

/// The warning before a look is thrown away: Ok or Cancel.
class TAvQZVGrForm : public NoticeWindow {
public:
    explicit TAvQZVGrForm(QWidget* owner);
};

} // namespace torvi

#pragma once

#include "platform/report/Document.h"

class QWidget;

namespace torvi::report {

/// Shows the pages in a modal window, from which the operator prints them or saves them as a PDF.
/// Without an owner, it stays over the active window.
void showPreview(const Document& document, QWidget* owner = nullptr);

} // namespace torvi::report

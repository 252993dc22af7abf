#pragma once

#include "platform/report/Document.h"

class QWidget;

namespace torvi::report {

/// Pages from a project's text; it throws when the text cannot be printed.
using Composition = std::function<Document(const QString& projectText)>;

/// A project file's text. Throws when there is no such file.
QString readProjectText(const QString& path);

/// Opens the project file as text, in a modal window. With a composition, the window also previews what has
/// been typed, and saves only what can be printed. True when the file was saved.
bool editProject(const QString& path, const QString& title, const Composition& compose = {},
                 QWidget* owner = nullptr);

} // namespace torvi::report

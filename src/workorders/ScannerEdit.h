#pragma once

#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace torvi {

/// The code field of a station. Enter hands over its text and empties it; whatever happens then, the field
/// has the focus again for the next scan.
class ScannerEdit : public QLineEdit {
public:
    explicit ScannerEdit(const std::function<void(const QString& code)>& onCode);

    /// A button of the same window, which gives the focus back in the same way.
    QPushButton* sideButton(const QString& name, const QString& caption, const std::function<void()>& action);
};

} // namespace torvi

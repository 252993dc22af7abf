#pragma once

#include <QString>

#include <stdexcept>

namespace torvi {

/// A failure whose text is meant for the operator. `ui::guarded` shows the ones that nobody catches.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// A warning: whoever catches it asks whether to go on, instead of failing.
class EAvviso : public Error {
public:
    using Error::Error;
};

inline QString messageOf(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

} // namespace torvi

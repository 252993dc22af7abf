#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <optional>

namespace torvi::test {

/// Qt without a display, and with a home of its own, for tests and benchmarks.
class Application {
public:
    Application(int& argc, char** argv);

private:
    QTemporaryDir home_;
    std::optional<QApplication> application_;
};

} // namespace torvi::test

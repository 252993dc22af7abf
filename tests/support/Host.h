#pragma once

#include <QMap>
#include <QProcess>

#include <gtest/gtest.h>

namespace torvi::test {

/// A host process in the current installation, which plays one scene of tests/system-host.
class Host {
public:
    struct Conditions {
        QMap<QString, QString> variables;
        /// The system kills the host when it writes past this size in any file.
        std::optional<qint64> fatalFileSize;
        /// File permissions bind the host even when the tests run as root.
        bool obeysPermissions = false;
        /// The name of a network namespace (of `ip netns`) for the host to run in.
        QString network;
    };

    Host(const QString& scene, const Conditions& conditions);
    ~Host() { kill(); }

    /// Waits for the scene's next pause.
    [[nodiscard]] testing::AssertionResult pauses();
    void resume();
    /// Waits for the end: the scene passed, and the host left normally.
    [[nodiscard]] testing::AssertionResult finishes();
    [[nodiscard]] testing::AssertionResult diesWriting();
    void kill();
    /// SIGSTOP and SIGCONT.
    void pause();
    void wake();

    /// Since the last pause.
    QString output() const { return output_; }
    /// As its connections tell the server, in `MON$REMOTE_PID`.
    qint64 processId() const { return process_.processId(); }

private:
    void waitForEnd();
    testing::AssertionResult verdict(bool isAsExpected);

    QProcess process_;
    QByteArray output_;
};

} // namespace torvi::test

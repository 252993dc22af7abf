#pragma once

#include <QByteArray>
#include <QStringList>

/// Outside programs. They get an argument list, never a shell.
namespace torvi::process {

struct Command {
    QString program; ///< A path, or a bare name to find on PATH.
    QStringList arguments;
    QString workingFolder;
    QString outputFile; ///< When set, standard output goes there.
    /// In a process group of its own, so that a signal to the host's group passes it by, and with none of the
    /// host's open files.
    bool ownGroup = false;
};

struct Outcome {
    bool started = false;
    bool crashed = false;
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;

    bool exitedNormally() const { return started && !crashed; }
    bool succeeded() const { return exitedNormally() && exitCode == 0; }
};

/// Waits for the program without a time limit, draining both pipes. Windows are painted meanwhile, and
/// clicks and keys wait until it has ended.
Outcome run(const Command& command);

/// Starts the program and leaves it to itself.
bool launch(const Command& command);

/// The full path of a program on PATH, or empty.
QString findProgram(const QString& name);

} // namespace torvi::process

#include "platform/process/Program.h"

#include "platform/files/Paths.h"
#include "platform/ui/Actions.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace torvi::process {
namespace {

/// Runs in the child between fork and exec, so it makes only calls that are safe there.
void leaveTheHostsGroupAndFiles()
{
    ::setpgid(0, 0);
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    rlimit limit{};
    const rlim_t last =
        ::getrlimit(RLIMIT_NOFILE, &limit) == 0 ? std::min<rlim_t>(limit.rlim_cur, 1 << 16) : 1024;
    for (int descriptor = 3; descriptor < static_cast<int>(last); ++descriptor)
        ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
}

void configure(QProcess& process, const Command& command)
{
    const bool bareName = files::folderOf(command.program).isEmpty();
    process.setProgram(bareName ? command.program
                                : QFileInfo(files::resolve(command.program)).absoluteFilePath());
    process.setArguments(command.arguments);
    process.setWorkingDirectory(files::resolve(command.workingFolder));
    process.setStandardInputFile(QProcess::nullDevice());
    if (!command.outputFile.isEmpty())
        process.setStandardOutputFile(files::resolve(command.outputFile));
    if (command.ownGroup)
        process.setChildProcessModifier(leaveTheHostsGroupAndFiles);
}

} // namespace

Outcome run(const Command& command)
{
    constexpr int repaintIntervalMs = 50;
    QProcess process;
    configure(process, command);
    process.start();
    if (!process.waitForStarted(-1))
        return {.errors = process.errorString().toUtf8()};
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(repaintIntervalMs))
        ui::keepPainting();
    return {.started = true,
            .crashed = process.exitStatus() == QProcess::CrashExit,
            .exitCode = process.exitCode(),
            .output = process.readAllStandardOutput(),
            .errors = process.readAllStandardError()};
}

bool launch(const Command& command)
{
    QProcess process;
    configure(process, command);
    return process.startDetached();
}

QString findProgram(const QString& name)
{
    return QStandardPaths::findExecutable(name);
}

} // namespace torvi::process

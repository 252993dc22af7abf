/*
 * Runs one scene of the test host as a child process and follows it through its output. The
 * constructor prepares the child's limits between fork and exec, where they carry over into the
 * program. pauses() and resume() then take turns with the scene: the host prints a marker and
 * waits, and a newline sends it on. finishes() or diesWriting() checks how it ended, with the
 * output in the verdict.
 */
#include "support/Host.h"

#include "platform/files/Files.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

namespace torvi::test {
namespace {

constexpr char programName[] = "test-system-host";
constexpr int patienceMs = 240'000; // a hang is reported here, with the output, before CTest's own time-out

/// The library takes the folder of the program's file for the installation, so a link would not do.
QString installedProgram()
{
    const QString program = files::hostFolder() + programName;
    // copy() does not overwrite, so a second host in the same installation runs the copy that is
    // already there.
    QFile::copy(files::join(QCoreApplication::applicationDirPath(), programName), program);
    return program;
}

void obeyFilePermissions()
{
    __user_cap_header_struct header = {.version = _LINUX_CAPABILITY_VERSION_3};
    // This version of the call splits each capability set over two 32-bit structures, so both must
    // be passed. CAP_DAC_OVERRIDE lies in the first, the one that the loop changes.
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3] = {};
    ::syscall(SYS_capget, &header, sets);
    for (__u32* set : {&sets->effective, &sets->permitted, &sets->inheritable})
        *set &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    ::syscall(SYS_capset, &header, sets);
    ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0); // or root would have it back at exec
}

void diePast(rlim_t fileSize)
{
    const rlimit size = {fileSize, fileSize}, noCore = {};
    ::setrlimit(RLIMIT_FSIZE, &size);
    ::setrlimit(RLIMIT_CORE, &noCore);
    // An ignored signal stays ignored across exec, and a write past the limit would then fail with
    // an error and not end the host. The core limit of 0 keeps that death from leaving a core
    // file.
    std::signal(SIGXFSZ, SIG_DFL);
}

} // namespace

Host::Host(const QString& scene, const Conditions& conditions)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", files::hostFolder()); // a killed host cannot tidy up
    // Inserted after TMPDIR, so a condition of that name would win.
    for (const auto& [name, value] : conditions.variables.asKeyValueRange())
        environment.insert(name, value);
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    const QByteArray network =
        conditions.network.isEmpty() ? QByteArray() : QFile::encodeName("/run/netns/" + conditions.network);
    process_.setChildProcessModifier(
        [size = conditions.fatalFileSize, obeys = conditions.obeysPermissions, network] {
            // If the namespace cannot be entered, the child leaves with 126 before exec, so the
            // scene never runs in the wrong network.
            if (!network.isEmpty() &&
                ::setns(::open(network.constData(), O_RDONLY | O_CLOEXEC), CLONE_NEWNET) != 0)
                std::_Exit(126);
            if (obeys)
                obeyFilePermissions();
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (size)
                diePast(*size);
        });
    process_.start(installedProgram(), {"--gtest_filter=" + scene, "--gtest_color=no"});
}

testing::AssertionResult Host::pauses()
{
    const auto paused = [this] { return output_.contains("[  PAUSED  ]\n"); };
    // The marker may come split over several reads, so the whole output is searched again after
    // each one. The loop also ends when the host exits or stays silent for the full patience.
    while (!paused() && process_.waitForReadyRead(patienceMs))
        output_ += process_.readAll();
    // A failed EXPECT does not stop a scene, which can still reach its pause; its text gives it
    // away here.
    return verdict(paused() && !output_.contains("Failure"));
}

void Host::resume()
{
    // The old marker must go, or the next pauses() would return at once.
    output_.clear();
    process_.write("\n");
    process_.waitForBytesWritten();
}

testing::AssertionResult Host::finishes()
{
    waitForEnd();
    // A filter that matches no scene also exits with 0, so the summary must count exactly one
    // passed test.
    return verdict(process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0 &&
                   output_.contains("[  PASSED  ] 1 test."));
}

testing::AssertionResult Host::diesWriting()
{
    waitForEnd();
    // After a crash on Unix, Qt gives the signal's number as the exit code.
    return verdict(process_.exitStatus() == QProcess::CrashExit && process_.exitCode() == SIGXFSZ);
}

void Host::kill()
{
    process_.kill();
    process_.waitForFinished();
}

void Host::pause()
{
    ::kill(static_cast<pid_t>(process_.processId()), SIGSTOP);
}

void Host::wake()
{
    ::kill(static_cast<pid_t>(process_.processId()), SIGCONT);
}

void Host::waitForEnd()
{
    process_.waitForFinished(patienceMs);
    // Ends a host that outlasted the patience, and does nothing to one that has already left.
    kill();
    output_ += process_.readAll();
}

testing::AssertionResult Host::verdict(bool isAsExpected)
{
    return testing::AssertionResult(isAsExpected)
           << "the host's exit code is " << process_.exitCode() << ", and it said:\n"
           << output_.toStdString();
}

} // namespace torvi::test

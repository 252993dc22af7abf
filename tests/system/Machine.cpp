/*
 * Drives `ip`, `ss` and `nft` as child processes to build, disturb and remove a network namespace
 * joined by a veth pair. The constructor stops at the first failed step and keeps its complaint in
 * `failure_`, so a caller looks at `failure()` before using the machine. The cable and connection
 * calls act on the namespace by its name and drop what the commands answer. `slowDown` makes the
 * forwarder that `setDelay` adjusts later.
 */
#include "Machine.h"

#include "platform/text/Format.h"

#include <unistd.h>

namespace torvi::test {

Machine::Machine() : name_(text::format("torvi%d", ::getpid()))
{
    // A subnet of four addresses of its own, so that machines of other test processes never meet it.
    const int pid = ::getpid();
    const auto host = [pid](int last) {
        return text::format("10.231.%d.%d", (pid / 64) % 256, (pid % 64) * 4 + last);
    };
    address_ = host(1);
    const QString here = name_ + "h", there = name_ + "m";
    for (const QStringList& step :
         {QStringList{"netns", "add", name_},
          {"link", "add", here, "type", "veth", "peer", "name", there, "netns", name_},
          {"address", "add", address_ + "/30", "dev", here},
          {"link", "set", here, "up"},
          {"-n", name_, "address", "add", host(2) + "/30", "dev", there},
          {"-n", name_, "link", "set", there, "up"},
          {"-n", name_, "link", "set", "lo", "up"}}) {
        // The steps build on each other: the pair must exist before its ends get addresses.
        failure_ = ip(step);
        if (!failure_.isEmpty())
            return;
    }
}

Machine::~Machine()
{
    slowLink_.reset();
    // The pair of interfaces goes with the namespace.
    ip({"netns", "delete", name_});
}

void Machine::pullCable()
{
    ip({"-n", name_, "link", "set", name_ + "m", "down"});
}

void Machine::dropConnections()
{
    // Runs inside the namespace, where this side's address is the destination of the sockets.
    ip({"netns", "exec", name_, "ss", "--kill", "dst", address_});
}

void Machine::plugCable()
{
    ip({"-n", name_, "link", "set", name_ + "m", "up"});
}

bool Machine::slowDown(quint16 port, int delayMs)
{
    // The forwarder listens beside the port, and the machine's connections to the port are turned to it.
    slowLink_ = std::make_unique<SlowLink>(address_, address_, port, delayMs);
    if (!slowLink_->failure().isEmpty()) {
        failure_ = slowLink_->failure();
        return false;
    }
    QProcess nft;
    nft.setProcessChannelMode(QProcess::MergedChannels);
    nft.start("ip", {"netns", "exec", name_, "nft", "-f", "-"});
    nft.write(text::format("table ip slow {\n chain output {\n  type nat hook output priority -100;\n"
                           "  ip daddr %s tcp dport %d dnat to %s:%d\n }\n}\n",
                           address_, port, address_, slowLink_->port())
                  .toUtf8());
    // `nft -f -` reads its rules up to the end of input, which comes with this close.
    nft.closeWriteChannel();
    if (!nft.waitForFinished() || nft.exitCode() != 0) {
        failure_ = "nft: " + QString::fromLocal8Bit(nft.readAll()).trimmed();
        return false;
    }
    return true;
}

void Machine::setDelay(int delayMs)
{
    // Needs an earlier `slowDown`, which creates the link.
    slowLink_->setDelay(delayMs);
}

QString Machine::ip(const QStringList& arguments)
{
    QProcess ip;
    ip.setProcessChannelMode(QProcess::MergedChannels);
    ip.start("ip", arguments);
    if (!ip.waitForFinished())
        return "ip " + arguments.join(u' ') + ": " + ip.errorString();
    if (ip.exitStatus() != QProcess::NormalExit || ip.exitCode() != 0)
        return "ip " + arguments.join(u' ') + ": " + QString::fromLocal8Bit(ip.readAll()).trimmed();
    return {};
}

} // namespace torvi::test

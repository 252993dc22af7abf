#include "Machine.h"

#include "platform/text/Format.h"

#include <QProcess>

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
        failure_ = ip(step);
        if (!failure_.isEmpty())
            return;
    }
}

Machine::~Machine()
{
    // The pair of interfaces goes with the namespace.
    ip({"netns", "delete", name_});
}

void Machine::pullCable()
{
    ip({"-n", name_, "link", "set", name_ + "m", "down"});
}

void Machine::dropConnections()
{
    ip({"netns", "exec", name_, "ss", "--kill", "dst", address_});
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

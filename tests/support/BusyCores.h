#pragma once

#include <QtGlobal>

#include <sys/types.h>

#include <vector>

namespace torvi::test {

/// Every core of the machine kept busy, as other programs would keep it, for as long as this lives: a
/// process that spins for each core, at the same priority as the rest.
class BusyCores {
public:
    BusyCores();
    ~BusyCores();
    Q_DISABLE_COPY_MOVE(BusyCores)

private:
    std::vector<pid_t> spinners_;
};

} // namespace torvi::test

/*
 * Forks one endlessly counting child for each hardware thread, and kills and reaps these children
 * at the end.
 */
#include "support/BusyCores.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace torvi::test {

BusyCores::BusyCores()
{
    for (unsigned core = 0; core < std::thread::hardware_concurrency(); ++core) {
        const pid_t spinner = ::fork();
        if (spinner == 0) {
            // Only what is safe in the child of a process with threads.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            // volatile obliges the compiler to keep the loop's reads and writes.
            volatile unsigned long turns = 0;
            for (;;)
                turns = turns + 1;
        }
        // A failed fork gives -1, which must stay off the list: kill(-1) would signal every
        // process within reach.
        if (spinner > 0)
            spinners_.push_back(spinner);
    }
}

BusyCores::~BusyCores()
{
    for (const pid_t spinner : spinners_)
        ::kill(spinner, SIGKILL);
    for (const pid_t spinner : spinners_)
        ::waitpid(spinner, nullptr, 0);
}

} // namespace torvi::test

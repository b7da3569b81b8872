#include "workbench/drive/watchdog.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <pthread.h>

Watchdog::Watchdog(std::chrono::seconds patience)
{
    m_thread = std::thread([this, patience, watched = pthread_self(), dismissed = m_dismissed.get_future()] {
        while (dismissed.wait_for(patience) == std::future_status::timeout) {
            if (m_fed.exchange(false))
                continue;
            std::fputs("The drive hangs.\n", stderr);
            // Of all fatal signals, this is the one at which the sanitizer prints where the thread is.
            pthread_kill(watched, SIGSEGV);
            std::this_thread::sleep_for(patience);
            std::_Exit(EXIT_FAILURE);
        }
    });
}

Watchdog::~Watchdog()
{
    m_dismissed.set_value();
    m_thread.join();
}

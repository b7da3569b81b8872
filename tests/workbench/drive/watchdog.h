// Ends the process when the GUI thread has stopped making progress.
#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

class Watchdog
{
public:
    /// Watches the thread that makes it.
    explicit Watchdog(std::chrono::seconds patience);
    ~Watchdog();

    void feed() { m_fed = true; }

private:
    std::atomic_bool m_fed{true};
    std::promise<void> m_dismissed;
    std::thread m_thread;
};

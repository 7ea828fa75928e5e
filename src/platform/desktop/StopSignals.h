#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace kw {

/// Keeps SIGINT and SIGTERM from ending the process, so that they cannot cut a save short. Threads
/// inherit this, so call it before any is started.
void holdStopSignals();

/// While it lives, calls `onStop` on a thread of its own for each of the held signals, also for one
/// that came earlier. Unlike a signal handler, that may wake a sleeping loop.
class StopSignalWatcher {
public:
    explicit StopSignalWatcher(std::function<void()> onStop);
    ~StopSignalWatcher();
    StopSignalWatcher(const StopSignalWatcher&) = delete;
    StopSignalWatcher& operator=(const StopSignalWatcher&) = delete;

private:
    std::atomic<bool> isClosing_ = false;
    std::thread thread_;
};

}  // namespace kw

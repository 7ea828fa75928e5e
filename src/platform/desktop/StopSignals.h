#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace kw {

/// Keeps SIGINT and SIGTERM from ending the process, so that they cannot cut a save short. Threads
/// inherit this, so call it before any is started.
void holdStopSignals();

/// While it lives, calls `onStop` with the signal on a thread of its own for each of the held
/// signals, also for one that came earlier. Unlike a signal handler, that may wake a sleeping loop.
class StopSignalWatcher {
public:
    explicit StopSignalWatcher(std::function<void(int signal)> onStop);
    ~StopSignalWatcher();
    StopSignalWatcher(const StopSignalWatcher&) = delete;
    StopSignalWatcher& operator=(const StopSignalWatcher&) = delete;

private:
    std::atomic<bool> isClosing_ = false;
    std::thread thread_;
};

/// Ends the process from within if it has not ended by itself some time after it was asked to
/// stop: a loop held in a call that never returns, as a graphics driver's may be, would never see
/// the request. Nothing is left to destructors or handlers then, since they may wait on that call.
class ProcessDeadline {
public:
    /// `beforeEnding` is called on the deadline's own thread just before the end. It may wait, for
    /// a write under way, and keeps whatever it takes, so that no other write starts.
    ProcessDeadline(double milliseconds, std::function<void()> beforeEnding);
    /// The process has done all that it had to: it may go on, or end by itself.
    ~ProcessDeadline();
    ProcessDeadline(const ProcessDeadline&) = delete;
    ProcessDeadline& operator=(const ProcessDeadline&) = delete;

    /// Counts the time down from now, unless it runs already, to end the process with this exit
    /// status. From any thread.
    void start(int exitStatus);

private:
    double milliseconds_;
    std::function<void()> beforeEnding_;
    std::mutex mutex_;
    std::condition_variable isDone_;
    bool hasEnded_ = false;
    std::thread thread_;
};

}  // namespace kw

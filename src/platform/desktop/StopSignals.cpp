/*
 * Turns SIGINT and SIGTERM into plain calls on a thread, and can end the process when stopping
 * takes too long. The signals stay blocked, so they wait until the watcher's thread takes them
 * with `sigwait`, which relies on `holdStopSignals` having run before.
 */
#include "platform/desktop/StopSignals.h"

#include <pthread.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

namespace kw {

namespace {

sigset_t stopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

}  // namespace

void holdStopSignals() {
    const sigset_t signals = stopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

StopSignalWatcher::StopSignalWatcher(std::function<void(int signal)> onStop)
    : thread_([this, onStop = std::move(onStop)] {
          const sigset_t signals = stopSignals();
          int received = 0;
          while (sigwait(&signals, &received) == 0 && !isClosing_) {
              onStop(received);
          }
      }) {}

StopSignalWatcher::~StopSignalWatcher() {
    // Set before the signal that wakes the thread, which would otherwise pass it to `onStop`.
    isClosing_ = true;
    pthread_kill(thread_.native_handle(), SIGINT);
    thread_.join();
}

ProcessDeadline::ProcessDeadline(double milliseconds, std::function<void()> beforeEnding)
    : milliseconds_(milliseconds), beforeEnding_(std::move(beforeEnding)) {}

ProcessDeadline::~ProcessDeadline() {
    {
        const std::lock_guard lock(mutex_);
        hasEnded_ = true;
    }
    isDone_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void ProcessDeadline::start(int exitStatus) {
    const std::lock_guard lock(mutex_);
    // After the end no thread may start, since nobody would join it.
    if (thread_.joinable() || hasEnded_) return;
    thread_ = std::thread([this, exitStatus] {
        std::unique_lock lock(mutex_);
        const std::chrono::duration<double, std::milli> time(milliseconds_);
        // The condition also covers an end that came before the wait began.
        if (isDone_.wait_for(lock, time, [this] { return hasEnded_; })) return;
        lock.unlock();
        beforeEnding_();
        _exit(exitStatus);
    });
}

}  // namespace kw

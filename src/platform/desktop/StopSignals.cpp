#include "platform/desktop/StopSignals.h"

#include <pthread.h>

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

StopSignalWatcher::StopSignalWatcher(std::function<void()> onStop)
    : thread_([this, onStop = std::move(onStop)] {
          const sigset_t signals = stopSignals();
          int received = 0;
          while (sigwait(&signals, &received) == 0 && !isClosing_) {
              onStop();
          }
      }) {}

StopSignalWatcher::~StopSignalWatcher() {
    isClosing_ = true;
    pthread_kill(thread_.native_handle(), SIGINT);
    thread_.join();
}

}  // namespace kw

/*
 * Builds the parts of the platform for a host and keeps them in step. Each turn runs what is due,
 * announces the end of the turn and then frees removed nodes. Suspending and resuming also pass
 * through here, since they touch the stage, the event loop and the device's listeners in a fixed
 * order.
 */
#include "platform/host/Engine.h"

#include "platform/audio/Audio.h"
#include "platform/base/Console.h"
#include "platform/base/Facilities.h"
#include "platform/base/Random.h"
#include "platform/host/Host.h"
#include "platform/input/Input.h"
#include "platform/scene/Stage.h"
#include "platform/time/EventLoop.h"
#include "platform/time/Turns.h"

namespace kw {

namespace {

Orientation orientationOf(const DeviceProfile& profile) {
    return profile.pixelWidth > profile.pixelHeight ? Orientation::LandscapeRight
                                                    : Orientation::Portrait;
}

}  // namespace

/// Each part may use those above it.
struct Engine::Parts {
    Parts(Host& host, const DisplayConfig& display)
        : console([&host](std::string_view line) { host.printLine(line); }),
          device(host.deviceProfile(), host),
          viewport(display, device.profile().pixelWidth, device.profile().pixelHeight),
          files(host.filesDef()),
          eventLoop(host, display.fps),
          input(orientationOf(device.profile())),
          audio(host.audioOutput()) {}

    // Members are built in this order, whatever the initialiser list says: `viewport` and `input`
    // read `device.profile()`, so `device` must stay above them. They are destroyed in reverse,
    // the stage first.
    Console console;
    SharedRandom random;
    Device device;
    Viewport viewport;
    Files files;
    EventLoop eventLoop;
    Input input;
    Audio audio;
    Facilities facilities;
    Stage stage;
};

Engine::Engine(Host& host, const DisplayConfig& display)
    : parts_(std::make_unique<Parts>(host, display)) {
    host.engineDidStart();
}

// Defined here because `unique_ptr` needs the complete `Parts` to delete it.
Engine::~Engine() = default;

void Engine::turn() {
    parts_->eventLoop.runDue();
    turns().ended.emitGuarded();
    // Comes last, so that nodes removed by due work or by listeners of `ended` go in the same
    // turn.
    parts_->stage.releaseRemovedNodes();
}

void Engine::deliver(const SystemEvent& event) {
    EventLoop& loop = parts_->eventLoop;
    const bool isSuspend = event.type == SystemEventType::ApplicationSuspend;
    const bool isResume = event.type == SystemEventType::ApplicationResume;
    if ((isSuspend && loop.isSuspended()) || (isResume && !loop.isSuspended())) return;

    if (isSuspend) parts_->stage.cancelTouches();
    // A resume restarts the loop before the listeners hear of it, and a suspend stops it after
    // they have, so in both cases they run with the loop not suspended.
    if (isResume) loop.setSuspended(false);
    parts_->device.systemEvent.emitGuarded(event);
    if (isSuspend) loop.setSuspended(true);
}

}  // namespace kw

#pragma once

#include <memory>

#include "platform/base/Current.h"
#include "platform/system/Device.h"
#include "platform/system/Viewport.h"

namespace kw {

class Host;

/// Owns every part of the platform for one run of the program. While it lives, the parts are
/// reached through their own headers: `stage()`, `eventLoop()`, `files()`, `audio()` and so on.
class Engine : public Current<Engine> {
public:
    Engine(Host& host, const DisplayConfig& display);
    ~Engine();

    /// Delivers all that is due and frees the nodes that it removed.
    void turn();

    /// Tells the game of a change in the app's life. A suspend cancels the touches in progress and
    /// stops time; a resume starts it again. One that changes nothing is dropped.
    void deliver(const SystemEvent& event);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace kw

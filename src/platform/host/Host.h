#pragma once

#include <string_view>

#include "platform/audio/Audio.h"
#include "platform/storage/Files.h"
#include "platform/system/Device.h"
#include "platform/system/Plugins.h"
#include "platform/time/Clock.h"

namespace kw {

/// Everything outside the process. A host outlives the engines that run on it: it drives one by
/// calling `Engine::turn`, delivers input to it and draws its stage.
class Host : public Clock, public DeviceControls {
public:
    virtual DeviceProfile deviceProfile() const = 0;
    virtual FilesDef filesDef() = 0;
    virtual AudioOutput audioOutput() const = 0;
    virtual void printLine(std::string_view line) = 0;

    /// Called once an engine is up, before any game code runs on it: the moment to add the
    /// plug-ins that need one.
    virtual void engineDidStart() {}

    Plugins& plugins() { return plugins_; }

private:
    Plugins plugins_;
};

}  // namespace kw

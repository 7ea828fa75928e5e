#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Current.h"
#include "platform/base/Signal.h"

namespace kw {

/// What the machine says about itself. The defaults describe the desktop window.
struct DeviceProfile {
    std::string platformName = "Linux";  ///< Or "Android", "iPhone OS", "Win", "Mac OS X".
    std::string platformVersion;
    std::string model = "Desktop";
    std::string architecture = "x86_64";
    std::string environment = "device";  ///< Or "simulator".
    std::string appName;
    std::string language = "en";

    /// The display as the player holds it.
    int pixelWidth = 1136;
    int pixelHeight = 640;

    // Only Android reports these.
    std::optional<double> widthInInches;
    std::optional<double> heightInInches;
    std::optional<double> approximateDpi;
    std::optional<std::string> densityName;
    std::optional<int> appVersionCode;

    /// Another app is playing music. Only iOS reports it.
    bool isOtherAudioPlaying = false;
};

enum class SystemEventType {
    ApplicationStart,
    ApplicationSuspend,
    ApplicationResume,
    ApplicationExit,
    ApplicationOpen,
};

struct SystemEvent {
    SystemEventType type = SystemEventType::ApplicationStart;
    std::string url;  ///< The address that opened the app, if one did.

    /// Suspend or exit: the last sure chance to save.
    bool isLeaving() const {
        return type == SystemEventType::ApplicationSuspend ||
               type == SystemEventType::ApplicationExit;
    }
};

/// What the game may ask of the machine. Each host implements it.
class DeviceControls {
public:
    virtual ~DeviceControls() = default;

    virtual void setStatusBarVisible(bool isVisible) = 0;
    /// With the idle timer off, the screen stays on.
    virtual void setIdleTimer(bool isOn) = 0;
    virtual void vibrate() = 0;
    /// Hands an address to the system, through no shell. False when nothing took it.
    virtual bool openUrl(const std::string& url) = 0;
    /// Ends the program after the current event; the exit event is delivered first.
    virtual void requestExit() = 0;
};

class Device : public Current<Device> {
public:
    Device(DeviceProfile profile, DeviceControls& controls)
        : profile_(std::move(profile)), controls_(controls) {}

    const DeviceProfile& profile() const { return profile_; }
    DeviceControls& controls() const { return controls_; }

    /// Bytes of heap that the program has in use.
    static double memoryInUse();

    Signal<const SystemEvent&> systemEvent;

private:
    DeviceProfile profile_;
    DeviceControls& controls_;
};

inline Device& device() {
    return Device::current();
}

}  // namespace kw

#pragma once

#include <string_view>

#include "kwlibrary/core/KWRequire.h"

namespace kw {

/// The key of the switch in the settings store. An absent key counts as on.
inline constexpr std::string_view kKWVibrateEnabled = "kKWVibrateEnabled";

/// Vibration, under a switch that the player keeps.
class KWVibrate : public Service<KWVibrate> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWVibrate";

    /// Vibrates once, if the switch is on.
    void vibrate() const;

    /// Reads the switch from the settings store.
    bool init();
    bool getEnabled() const { return isEnabled_; }
    /// Stores a change, or with `force` any value.
    void setEnabled(bool enabled, bool force = false);

private:
    void load() override { init(); }

    bool isEnabled_ = true;
};

}  // namespace kw

/*
 * Keeps the vibration switch in memory, filled from the settings store on load and written back on
 * a change, so that a vibration consults no storage.
 */
#include "kwlibrary/ui/KWVibrate.h"

#include "kwlibrary/core/KWSettingsFile.h"
#include "platform/system/Device.h"

namespace kw {

void KWVibrate::vibrate() const {
    if (isEnabled_) device().controls().vibrate();
}

bool KWVibrate::init() {
    return isEnabled_ = KWSettings::shared().read(kKWVibrateEnabled, true).isSet();
}

void KWVibrate::setEnabled(bool enabled, bool force) {
    if (enabled == isEnabled_ && !force) return;
    isEnabled_ = enabled;
    KWSettings::shared().write(kKWVibrateEnabled, enabled);
}

}  // namespace kw

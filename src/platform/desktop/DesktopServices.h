#pragma once

namespace kw {

class Plugins;

/// Adds what a desktop has in place of a phone's notifications, keychain, rate popup, mail composer
/// and plus-one button. They need a running engine.
void addDesktopServices(Plugins& plugins);

}  // namespace kw

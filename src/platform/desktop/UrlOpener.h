#pragma once

#include <string>

namespace kw {

/// Hands an address to the program that the desktop has for its scheme, and does not wait for it.
/// False when there is no such program, and for a local file or a text that is no address.
bool openWithDesktop(const std::string& url);

}  // namespace kw

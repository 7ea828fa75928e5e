#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/platform/HeadlessHost.h"

namespace kw::test {

/// Gives the host's next engine a resource directory that shows the shipped files and can be
/// changed by `replaceResource`.
void useOwnResources(HeadlessHost& host);

/// Changes one file of that directory at once, or without `text` takes it away.
void replaceResource(const HeadlessHost& host, std::string_view name,
                     const std::optional<std::string>& text);

}  // namespace kw::test

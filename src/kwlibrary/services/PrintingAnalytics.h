#pragma once

#include "kwlibrary/KWNatives/KWNGoogleAnalytics.h"

namespace kw {

/// The web analytics of debug builds: each operation prints a line, and nothing is sent.
Ref<WebAnalytics> newPrintingAnalytics();

}  // namespace kw

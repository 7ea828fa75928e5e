#pragma once

namespace kw {

/// Defines the earlier versions of modules. Start-up loads none of them: each is reached only by
/// asking for its versioned name, such as "kwlibrary.KWStyle-v1".
void defineOldModules();

}  // namespace kw

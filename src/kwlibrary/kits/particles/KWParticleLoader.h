#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Emitter.h"

/// Makes the platform's built-in emitter from a JSON file. It has nothing to do with `KWParticles`.
namespace kw::KWParticleLoader {

inline constexpr std::string_view kModulePath = "kwlibrary.KWParticleLoader";

struct Config {
    std::optional<std::string> filePath;  ///< Absent: the default file of `KWTableToFile`.
    Directory baseDir = Directory::Resource;
    /// Put in front of the names inside the description, but not of `filePath`.
    std::string assetsPath = "assets/Particles/";
    std::optional<std::string> textureFileName;  ///< In place of the description's own.
};

/// A new emitter, already playing. Null, with a warning, when the description or its picture cannot
/// be read, or it lacks `configName` or `textureFileName`.
Ref<Emitter> newEmitter(const Config& config = {});

}  // namespace kw::KWParticleLoader

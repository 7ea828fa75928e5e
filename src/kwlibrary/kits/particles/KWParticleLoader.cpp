/*
 * Reads an emitter description from a JSON table, applies the caller's texture and asset folder,
 * and builds the emitter from it.
 */
#include "kwlibrary/kits/particles/KWParticleLoader.h"

#include "kwlibrary/core/KWTableToFile.h"
#include "platform/base/Console.h"

namespace kw::KWParticleLoader {

Ref<Emitter> newEmitter(const Config& config) {
    const std::string file = config.filePath.value_or(std::string(KWTableToFile::kDefaultFileName));
    EmitterDescription description =
        parseEmitterDescription(KWTableToFile::read(file, config.baseDir));
    // Replaced before the check, so a description without a picture still passes.
    if (config.textureFileName) description.textureFileName = *config.textureFileName;
    if (description.configName.empty() || description.textureFileName.empty()) {
        print("WARNING : KWParticleLoader : newEmitter - no emitter is described by ", file);
        return nullptr;
    }
    // Must follow the check, because a prefixed name is no longer empty.
    description.configName.insert(0, config.assetsPath);
    description.textureFileName.insert(0, config.assetsPath);
    return Emitter::fromDescription(std::move(description));
}

}  // namespace kw::KWParticleLoader

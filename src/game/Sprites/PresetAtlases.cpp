#include "game/Sprites/PresetAtlases.h"

#include "game/Constants.h"
#include "platform/base/Format.h"

namespace kw::game {

namespace {

Atlas atlasIn(std::string_view folder, std::string_view path, std::string_view name) {
    return newImageSheet(concat(folder, name, ".png"), concat(path, name));
}

}  // namespace

Atlas librarianAtlas() {
    return atlasIn(generalResourcesFolder, generalResourcesPath, "Librarian-sheet");
}

Atlas tutorialPagesAtlas() {
    return atlasIn(tutorialContentResourcesFolder, tutorialContentResourcesPath, "Tutorial-sheet");
}

Atlas sparklesAtlas() {
    return atlasIn(generalResourcesFolder, generalResourcesPath, "Stock-sheet");
}

}  // namespace kw::game

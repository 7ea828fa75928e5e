#include "kwlibrary/kits/controls/KWBitmapText.h"

#include "platform/render/BitmapFont.h"

namespace kw {

Ref<Text> KWBitmapText::newText(TextDef params, Group* parent) {
    if (!params.bitmapFont) params.bitmapFont = fontNamed(params.font);
    const auto text = make<Text>(params);
    return parent ? parent->insert(text) : text;
}

Ref<Text> KWBitmapText::newText(Group* parent, std::string text, double x, double y,
                                std::string font, double fontSize) {
    return newText(parent, std::move(text), x, y, 0, std::move(font), fontSize);
}

Ref<Text> KWBitmapText::newText(Group* parent, std::string text, double x, double y, double width,
                                std::string font, double fontSize) {
    return newText(parent, std::move(text), x, y, width, 0, std::move(font), fontSize);
}

Ref<Text> KWBitmapText::newText(Group* parent, std::string text, double x, double y, double width,
                                double height, std::string font, double fontSize) {
    return newText({std::move(text), x, y, width, height, std::move(font), fontSize}, parent);
}

void KWBitmapText::overwriteDisplayNewText() {
    bitmapFontSlot().find = whileAlive(&KWBitmapText::fontNamed);
}

Ref<const BitmapFont> KWBitmapText::fontNamed(const std::string& name) {
    if (const auto known = fonts_.find(name); known != fonts_.end()) {
        if (auto font = known->second.lock()) return font;
    }
    // Most names are those of installed fonts, and should not cost an exception each.
    const std::string file = name + ".fnt";
    if (!files().exists(file, Directory::Resource)) return nullptr;
    try {
        const Ref<BitmapFont> font = make<BitmapFont>(file);
        fonts_[name] = font;
        return font;
    } catch (const Error&) {
        return nullptr;
    }
}

}  // namespace kw

#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "kwlibrary/core/KWRequire.h"
#include "platform/scene/Group.h"
#include "platform/scene/Text.h"

namespace kw {

/// Texts in the bitmap font whose description is the resource named by their font and ".fnt".
/// Where there is no such font, they are plain texts.
class KWBitmapText : public Service<KWBitmapText> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWBitmapText";

    /// Inserts the text into `parent`, if there is one.
    Ref<Text> newText(TextDef params, Group* parent = nullptr);

    // The same by position. `parent` may be null.
    Ref<Text> newText(Group* parent, std::string text, double x, double y, std::string font,
                      double fontSize);
    Ref<Text> newText(Group* parent, std::string text, double x, double y, double width,
                      std::string font, double fontSize);
    Ref<Text> newText(Group* parent, std::string text, double x, double y, double width,
                      double height, std::string font, double fontSize);

    /// From now on every new text, whoever makes it, looks for a bitmap font first.
    void overwriteDisplayNewText();

private:
    /// Null when it cannot be loaded, which is not remembered.
    Ref<const BitmapFont> fontNamed(const std::string& name);

    /// A font lasts for as long as a text uses it.
    std::map<std::string, std::weak_ptr<const BitmapFont>> fonts_;
};

}  // namespace kw

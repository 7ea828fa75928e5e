#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kwlibrary/ui/KWStyle.h"
#include "kwlibrary/ui/ScrollListRow.h"
#include "kwlibrary/ui/SoundInfo.h"

namespace kw {

class KWTabView;

struct TabSpec {
    /// These three win over what the parameters below say.
    std::optional<std::string> label;
    StyleRef<ButtonStyle> defaultStyle, selectedStyle;
    Playable sound;  ///< Played when the tab is released.
    /// The rest of each look. The `onRelease` of the normal look is the tab view's own.
    KWStyle::ButtonParams defaultParams, selectedParams;
};

struct TabViewParams {
    struct ButtonView {
        double x = 0, y = 0;
        ListOrientation orientation = ListOrientation::Horizontal;
        int zIndex = 2;
        /// Its top-left corner lies at the view's origin.
        std::optional<ImageSpec> backgroundImage;
    };
    struct ContentView {
        double x = 0, y = 0;
        int zIndex = 1;
        std::optional<ImageSpec> backgroundImage;
    };
    struct Callbacks {
        /// After a content has been inserted, and before one is removed.
        std::function<void(KWTabView&, Node&content)> onInsert, onRemove;
    };

    ButtonView buttonViewParams;
    ContentView contentViewParams;
    int initialContentIndex = 1;
    std::vector<TabSpec> buttons;
    /// Added from one tab to the next, besides the tab's own size.
    Vec2 buttonOffset;
    /// Makes the content of a tab, counted from 1. Null refuses the switch.
    std::function<Ref<Node>(int index)> contentCallback;
    Callbacks callbacks;
    /// A content keeps its own anchor, where it would be given its top-left corner.
    bool ignoreReferencePoint = false;
};

/// A strip of tabs, and an area that shows the content of the selected one.
class KWTabView : public Group {
public:
    using Def = TabViewParams;
    explicit KWTabView(const Def& params);

    const std::vector<Ref<StateButton>>& buttons() const { return buttons_; }
    Group& buttonView() const { return *buttonView_; }
    Group& contentView() const { return *contentView_; }
    /// Null when there is none.
    Node* getContent() const { return content_.get(); }

    /// Asks for that tab's content anew and, if there is one, selects the tab and shows it.
    void setContentIndex(int index);
    /// Changes the tabs' looks, and not the content.
    void selectButton(int index) { deselectAllButtons(index); }
    /// Gives every tab the normal look, but for the one named, which comes to the front.
    void deselectAllButtons(std::optional<int> selectedIndex = {});

    /// Shows `content` in place of the present one.
    void insertTabViewContent(const Ref<Node>& content);
    void removeTabViewContent();

private:
    Ref<Group> addView(Vec2 origin, int zIndex, const std::optional<ImageSpec>& background);
    Ref<StateButton> makeTab(const TabSpec& tab, int index, bool isSelected);

    std::function<Ref<Node>(int index)> contentCallback_;
    Def::Callbacks callbacks_;
    bool ignoreReferencePoint_;
    Ref<Group> contentView_;
    Ref<Group> buttonView_;
    std::vector<Ref<StateButton>> buttons_;
    Weak<Node> content_;
};

}  // namespace kw

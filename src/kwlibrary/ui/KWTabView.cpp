/*
 * Lays out one two-state button per tab and shows, in a second group, the content that a callback
 * makes for the chosen tab. The constructor and a tab's release both go through setContentIndex,
 * which asks for the content first, then changes the looks, then swaps old content for new. Tabs
 * count from 1 throughout. The view refers to its present content only weakly.
 */
#include "kwlibrary/ui/KWTabView.h"

#include <utility>

#include "kwlibrary/ui/KWAudio.h"

namespace kw {
namespace {

KWStyle::ButtonParams lookOf(const TabSpec& tab, bool isSelected) {
    KWStyle::ButtonParams look = isSelected ? tab.selectedParams : tab.defaultParams;
    look.state = isSelected;
    if (const auto& style = isSelected ? tab.selectedStyle : tab.defaultStyle) look.style = style;
    if (tab.label) look.label = *tab.label;
    return look;
}

}  // namespace

KWTabView::KWTabView(const Def& params)
    : contentCallback_(params.contentCallback),
      callbacks_(params.callbacks),
      ignoreReferencePoint_(params.ignoreReferencePoint) {
    const Def::ContentView& area = params.contentViewParams;
    const Def::ButtonView& strip = params.buttonViewParams;
    contentView_ = addView({area.x, area.y}, area.zIndex, area.backgroundImage);
    buttonView_ = addView({strip.x, strip.y}, strip.zIndex, strip.backgroundImage);

    Vec2 corner;
    for (const TabSpec& spec : params.buttons) {
        const int index = static_cast<int>(buttons_.size()) + 1;
        const auto tab = makeTab(spec, index, index == params.initialContentIndex);
        tab->setAnchor(ReferencePoint::TopLeft);
        tab->setPosition(corner);
        buttons_.push_back(buttonView_->insert(tab));

        const bool isHorizontal = strip.orientation == ListOrientation::Horizontal;
        // The offset counts on both axes, the tab's size only along the strip. With an offset of
        // {5, 0} and horizontal tabs 60 wide, the corners lie at x = 0, 65 and 130.
        corner = corner + params.buttonOffset +
                 (isHorizontal ? Vec2{tab->contentWidth(), 0} : Vec2{0, tab->contentHeight()});
    }
    // Comes last because it needs both groups and the filled button list. onInsert can therefore
    // run inside the constructor.
    setContentIndex(params.initialContentIndex);
}

Ref<Group> KWTabView::addView(Vec2 origin, int zIndex, const std::optional<ImageSpec>& background) {
    auto view = make<Group>();
    view->setPosition(origin);
    insertAt(zIndex, view);
    if (const auto image = background ? KWStyle::newImage(*background) : nullptr) {
        image->setAnchor(ReferencePoint::TopLeft);
        view->insert(image)->setPosition(0, 0);
    }
    return view;
}

Ref<StateButton> KWTabView::makeTab(const TabSpec& tab, int index, bool isSelected) {
    KWStyle::ButtonParams normal = lookOf(tab, false);
    normal.onRelease = whileAlive([this, index, sound = tab.sound] {
        if (sound) KWAudio::shared().playSound(sound);
        setContentIndex(index);
    });
    return KWStyle::newStateButton(
        {.states = {normal, lookOf(tab, true)}, .initialState = isSelected});
}

void KWTabView::setContentIndex(int index) {
    // Nothing has changed yet at this point, so a missing callback or a null result leaves the
    // looks and the old content as they were.
    const auto content = contentCallback_ ? contentCallback_(index) : nullptr;
    if (!content) return;
    selectButton(index);
    insertTabViewContent(content);
}

void KWTabView::deselectAllButtons(std::optional<int> selectedIndex) {
    int index = 0;
    for (const auto& tab : buttons_) {
        // An empty optional equals no number, so without an argument no tab is selected. The same
        // goes for an index below 1 or past the last tab.
        const bool isSelected = ++index == selectedIndex;
        tab->setState(isSelected);
        if (isSelected) tab->toFront();
    }
}

void KWTabView::insertTabViewContent(const Ref<Node>& content) {
    removeTabViewContent();
    if (!ignoreReferencePoint_) content->setAnchor(ReferencePoint::TopLeft);
    content_ = contentView_->insert(content);
    content->setPosition(0, 0);
    if (callbacks_.onInsert) callbacks_.onInsert(*this, *content);
}

void KWTabView::removeTabViewContent() {
    if (!content_) return;
    // This strong reference keeps the node alive until removeSelf, even if onRemove drops other
    // references to it.
    const auto content = refTo(*content_);
    if (callbacks_.onRemove) callbacks_.onRemove(*this, *content);
    content->removeSelf();
}

}  // namespace kw

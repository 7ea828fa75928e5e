#include "kwlibrary/kits/controls/KWPopUp.h"

#include "kwlibrary/core/KWScreenDimensions.h"
#include "platform/base/Console.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"

namespace kw {

namespace {

constexpr Color kUnderlayColor = Color::gray(1, 0.5);

Ref<Node> newUnderlay() {
    const auto underlay = make<Rect>({.x = centerX(),
                                      .y = centerY(),
                                      .width = screenWidth(),
                                      .height = screenHeight(),
                                      .fill = kUnderlayColor});
    underlay->touch.listen([](const TouchEvent&) { return true; });
    underlay->tap.listen([](const TapEvent&) { return true; });
    return underlay;
}

}  // namespace

void KWPopUp::openPopUp(std::string_view name, const Value& params) {
    closePopUp();
    Module* module = require(name);
    if (!module) return;

    const auto group = stage().root().add<Group>();
    group->insert(newUnderlay());
    group_ = group;

    Ref<Node> popUp;
    auto* builder = dynamic_cast<PopUpModule*>(module);
    if (builder) guarded([&] { popUp = builder->create(params); });
    if (!popUp) {
        print("Module ", name, " must return a table object");
        return group->removeSelf();
    }
    group->insert(popUp);
    // Unless the module closed it, or opened another, while building it.
    if (!group->isRemoved()) popUp_ = popUp;
}

void KWPopUp::closePopUp(const std::function<void()>& runFunction) {
    const auto popUp = std::exchange(popUp_, {});
    const auto group = std::exchange(group_, {});
    if (auto* cleanable = dynamic_cast<Cleanable*>(popUp.get())) {
        guarded([&] { cleanable->clean(); });
    }
    if (popUp) popUp->removeSelf();
    if (group) group->removeSelf();
    if (runFunction) runFunction();
}

}  // namespace kw

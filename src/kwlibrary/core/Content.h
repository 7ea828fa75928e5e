#pragma once

#include <any>
#include <functional>
#include <string_view>

#include "kwlibrary/core/KWGameObject.h"
#include "kwlibrary/core/KWRequire.h"
#include "platform/scene/Group.h"

namespace kw {

class KWContentStack;

/// A screen, overlay, popup or fade: a group at the origin that lives on a content stack.
///
/// It builds itself in its constructor, begins its entrance in `onStart` and leaves through
/// `finish`. Its stack outlives it, and it may go on running after it has popped itself.
class Content : public Group, public KWGameObject {
public:
    explicit Content(KWContentStack& contentStack, GameObjectNotifications notifications = {});

    KWContentStack& contentStack() const { return contentStack_; }

    /// Started and taking input.
    bool isActive() const { return isActive_; }

    /// Stops taking input. Does nothing unless the content is active.
    void deactivate();

    /// The content's own way out: deactivate, play the exit, `popOrStopContent`, then `callback`.
    /// Unless overridden it has no exit to play.
    virtual void finish(std::function<void()> callback = {});

protected:
    /// Overrides call these two, which activate and deactivate.
    void onStart() override;
    void onStop() override;

    /// Called once for each deactivation: the place to drop touch and back-key listeners.
    virtual void onDeactivate() {}

private:
    KWContentStack& contentStack_;
    bool isActive_ = false;
};

/// A module that makes contents. `params` is empty or the content's own `Params` struct.
class ContentModule : public Module {
public:
    using Constructor = std::function<Ref<Content>(KWContentStack&, const std::any& params)>;

    explicit ContentModule(Constructor constructor) : newContent(std::move(constructor)) {}

    Constructor newContent;
};

/// The module of a content class, which is made as `T(stack, params)` if it has a `Params` type
/// and as `T(stack)` if not.
template <std::derived_from<Content> T>
Ref<ContentModule> contentModuleOf() {
    return make<ContentModule>([](KWContentStack& stack, const std::any& params) -> Ref<Content> {
        if constexpr (requires { typename T::Params; }) {
            using Params = typename T::Params;
            return std::make_shared<T>(
                stack, params.has_value() ? std::any_cast<const Params&>(params) : Params{});
        } else {
            return std::make_shared<T>(stack);
        }
    });
}

template <std::derived_from<Content> T>
void defineContent(std::string_view path) {
    modules().define(path, contentModuleOf<T>);
}

}  // namespace kw

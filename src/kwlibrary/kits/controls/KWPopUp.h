#pragma once

#include <functional>
#include <string_view>

#include "kwlibrary/core/KWRequire.h"
#include "platform/base/Value.h"
#include "platform/scene/Group.h"

namespace kw {

/// A module that builds pop-ups.
class PopUpModule : public Module {
public:
    /// A typed record travels in `params` as a payload.
    virtual Ref<Node> create(const Value& params) = 0;
};

/// A pop-up that wants to know when it is about to be removed.
class Cleanable {
public:
    virtual ~Cleanable() = default;
    virtual void clean() = 0;
};

/// One modal pop-up at a time, over a veil that swallows every touch.
class KWPopUp : public Service<KWPopUp> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWPopUp";

    /// Shows what the module at `name` builds, above all else, after closing any pop-up that is
    /// open. When nothing comes of it, no veil stays behind.
    void openPopUp(std::string_view name, const Value& params = {});
    void closePopUp(const std::function<void()>& runFunction = {});

private:
    Weak<Node> popUp_;
    Weak<Group> group_;
};

}  // namespace kw

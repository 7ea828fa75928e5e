#pragma once

#include <optional>

#include "kwlibrary/core/Content.h"

namespace kw {

/// What a stack shows in place of a content that cannot be loaded, and the plainest example of a
/// content: it fades in behind a touch lock, and a touch sends it away again.
class KWDefaultContent : public Content {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWDefaultContent";

    explicit KWDefaultContent(KWContentStack& contentStack);

    void finish(std::function<void()> callback = {}) override;

private:
    void onStart() override;
    void onStop() override;
    void onDeactivate() override;

    /// Keeps the stack locked until the fade completes or is cancelled, then calls `whenOver`.
    void fadeTo(double opacity, std::function<void()> whenOver = {});
    void cancelFade();

    Listener touches_;
    std::optional<SlotId> fade_;
};

}  // namespace kw

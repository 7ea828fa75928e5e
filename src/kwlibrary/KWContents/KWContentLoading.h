#pragma once

#include "kwlibrary/core/KWContentStack.h"
#include "platform/scene/Sprite.h"

namespace kw {

/// Shows the launch image and a spinner for a fixed time, swallowing every touch, then removes
/// itself and calls its callback. Stopping it first calls the hand-over off.
class KWContentLoading : public Content {
public:
    static constexpr std::string_view kModulePath = kLoadingContentModuleFile;

    using Params = LoadingParams;
    KWContentLoading(KWContentStack& contentStack, Params params);

    const Sprite& loadingSprite() const { return *loadingSprite_; }

private:
    void onStart() override;

    Params params_;
    Ref<Sprite> loadingSprite_;
};

}  // namespace kw

#pragma once

#include <string_view>

#include "platform/base/Signal.h"
#include "platform/scene/SceneManager.h"

namespace kw {

struct Product;

/// Frames a web advertisement with a close button and, until that has been bought, a button that
/// buys the removal of advertising. Loading the module makes it a scene under the same name:
///
///     require(KWAdsOverlay::kModulePath);
///     sceneManager().showOverlay(KWAdsOverlay::kModulePath);
class KWAdsOverlay : public Scene {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWAdsOverlay";

    static void defineModule();

private:
    void createScene(const SceneEvent& event) override;
    void enterScene(const SceneEvent& event) override;
    void exitScene(const SceneEvent& event) override;

    void addCloseButton();
    void addRemoveAdsButton(const Ref<Product>& product);
    void buy(const Ref<Product>& product);
    void close();

    Listeners removeAdsCallback_;
};

}  // namespace kw

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kwlibrary/KWContents/KWContentFeedback/KWContentFeedbackDefaultData.h"
#include "kwlibrary/core/KWBackKeyListeners.h"
#include "kwlibrary/ui/KWStateButton.h"
#include "kwlibrary/ui/StyledNodes.h"

namespace kw {

/// A popup that asks for one to five stars, and leads on to what the chosen star stands for. It
/// posts what the player does on the interactions' centre.
class KWContentFeedback : public Content {
public:
    static constexpr std::string_view kModulePath = kFeedbackContentModuleFile;

    /// What is left out comes from `KWContentFeedbackDefaultData`.
    struct Params {
        std::optional<KWContentFeedbackStylesheet> stylesheet;
        std::optional<std::string> title;
        std::vector<FeedbackStar> stars;

        /// Reads "title" and "stars". Each star is completed from the default at its position.
        static Params fromData(const Value& data);
    };
    KWContentFeedback(KWContentStack& contentStack, Params params);

    /// Defines the content, which takes its `Params` or, from an interaction, a `Value`.
    static void defineModule();

    /// Lights that many stars. The player can vote once there is one.
    void selectIndex(int index);
    int selectedIndex() const { return selectedIndex_; }

    void finish(std::function<void()> callback = {}) override;

    /// The box and all that it holds.
    const Group& box() const { return *box_; }
    const Label& title() const { return *title_; }
    const std::vector<Ref<StateImage>>& starImages() const { return starImages_; }
    const Label& starsText() const { return *starsText_; }
    const Button& laterButton() const { return *laterButton_; }
    const StateButton& confirmButton() const { return *confirmButton_; }

private:
    void onStart() override;
    void onDeactivate() override;

    void addStars(const KWContentFeedbackStylesheet& sheet);
    void addButtons(const KWContentFeedbackStylesheet& sheet);
    void postpone();
    void confirm();

    std::vector<FeedbackStar> stars_;
    int selectedIndex_ = 0;

    Ref<Group> box_;
    Ref<Label> title_;
    std::vector<Ref<StateImage>> starImages_;
    Ref<Label> starsText_;
    Ref<Button> laterButton_;
    Ref<StateButton> confirmButton_;

    Listeners starTouches_;
    BackKeyHandler backKey_;
};

}  // namespace kw

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Generator/GeneratorActions.h"
#include "kwlibrary/ui/KWText.h"
#include "kwlibrary/widgetLibrary/Button.h"
#include "platform/native/TextBox.h"
#include "platform/scene/SceneManager.h"
#include "platform/system/Viewport.h"

namespace kw::game {

/// The developers' scene for making levels: a form, and the buttons that hand it to
/// `GeneratorActions`. No screen of the game leads here.
class ScreenGenerator : public Scene {
public:
    static constexpr std::string_view kSceneName = "Generator.ScreenGenerator";

    /// Taller than the game's, so that a pile of twelve discs stays clear of the form.
    static DisplayConfig displayConfig();

    /// Goes to the scene. The game's modules must be defined, but the library need not be started,
    /// and without it nothing touches the player's saved progress.
    static void open();

private:
    void createScene(const SceneEvent& event) override;

    void addForm();
    Ref<Button> addButton(std::string label, double y, void (ScreenGenerator::*handler)());
    GeneratorForm form() const;

    void solveButtonEvent();
    void stepButtonEvent();
    void createButtonEvent();
    void sortButtonEvent();

    void showPosition();
    /// Says how an action went, with its messages in an alert.
    void showReport(std::string_view action, const GeneratorReport& report);

    /// Each box that an action reads, with the field that it fills.
    std::vector<std::pair<Ref<TextBox>, std::string GeneratorForm::*>> boxes_;
    Ref<Label> status_;

    // These come with the first level that SOLVE opens.
    std::optional<SolutionStepper> stepper_;
    Ref<Group> grid_;
    Ref<Button> stepButton_;
};

}  // namespace kw::game

/*
 * Builds the generator's form and buttons, and shows what the actions give back. A table of fields
 * lays out the boxes, and each recorded box is paired with the form member that it fills, so every
 * action gets a form read afresh from the screen. SOLVE stores a stepper, which STEP then
 * advances, while CREATE and SORT leave it alone. All outcomes go through one report method, which
 * shares the status line with the count of steps left.
 */
#include "game/Generator/ScreenGenerator.h"

#include <algorithm>

#include "game/config.h"
#include "kwlibrary/ui/KWStyle.h"
#include "platform/base/Format.h"
#include "platform/native/Alerts.h"

namespace kw::game {
namespace {

constexpr Size kDisplaySize = {540, 480};

constexpr double kBoxHeight = 20;
constexpr double kNameBoxWidth = 240;
constexpr double kNumberBoxWidth = 60;
/// The middle of the first box's left side, from the top-left corner of the screen.
constexpr Vec2 kFirstBox = {84, 20};
constexpr Vec2 kBoxStep = {126, 24};
/// From the end of a label to its box.
constexpr double kLabelGap = 5;

constexpr double kButtonsRightOfCenter = 180;
/// From the top or the bottom of the screen to the nearest button's centre.
constexpr double kButtonInset = 25;
constexpr double kButtonStep = 50;

/// From the middle of the screen's bottom edge.
constexpr Vec2 kGridOffset = {-100, -50};

/// An alert has room for no more; the console gets them all.
constexpr std::size_t kMostMessagesShown = 3;

struct Field {
    const char* label;
    int row;
    int column;
    /// Null for a box that no action reads.
    std::string GeneratorForm::*text;
    double width = kNumberBoxWidth;
};

// The table drives the whole form: a new box needs a row here, with a cell of its own, and a
// member of `GeneratorForm` if an action is to read it. Only the first row sets a width; the
// others take the default.
constexpr Field kFields[] = {
    {"FILENAME:", 0, 0, &GeneratorForm::filename, kNameBoxWidth},
    {"FROM:", 1, 0, &GeneratorForm::from},
    {"TO:", 1, 1, &GeneratorForm::to},
    {"SUITS:", 2, 0, &GeneratorForm::suits},
    {"CHANCE:", 2, 1, nullptr},
    {"MOVES:", 3, 0, nullptr},
    {"EASY:", 4, 0, &GeneratorForm::easy},
    {"MEDIUM:", 4, 1, &GeneratorForm::medium},
    {"HARD:", 4, 2, &GeneratorForm::hard},
};

/// Dark enough for the pale labels, and light enough for the grid's deep blue.
GradientStyle Dusk() {
    return {.initialColor = Color::bytes(62, 58, 104),
            .finalColor = Color::bytes(112, 104, 152),
            .orientation = GradientDirection::Down};
}

// There must be at least one message, since the first is taken unchecked. Five messages give three
// lines and the hint about the console; exactly three give no hint.
std::string summaryOf(const std::vector<std::string>& messages) {
    const std::size_t shown = std::min(messages.size(), kMostMessagesShown);
    std::string summary = messages.front();
    for (std::size_t index = 1; index < shown; ++index) {
        summary += "\n" + messages[index];
    }
    if (shown < messages.size()) summary += "\nThere is more on the console.";
    return summary;
}

}  // namespace

DisplayConfig ScreenGenerator::displayConfig() {
    // A display is described upright, and turned by the window.
    DisplayConfig config = game::displayConfig();
    // The sides change places here: the width becomes 480 and the height 540.
    config.width = kDisplaySize.height;
    config.height = kDisplaySize.width;
    // Its one screen follows the window, whatever shape it has.
    config.mostVisible.reset();
    return config;
}

void ScreenGenerator::open() {
    // The scene is registered under its name first, so that the next line can go to it by that
    // name.
    sceneManager().addScene(std::string(kSceneName), [] { return make<ScreenGenerator>(); });
    sceneManager().gotoScene(kSceneName);
}

void ScreenGenerator::createScene(const SceneEvent&) {
    view().insert(KWStyle::newGradient({.style = Dusk}))->setPosition(centerX(), centerY());
    addForm();

    // The three buttons have their centres 25, 75 and 125 below the top of the screen.
    const double top = screenTop() + kButtonInset;
    addButton("SOLVE", top, &ScreenGenerator::solveButtonEvent);
    addButton("CREATE", top + kButtonStep, &ScreenGenerator::createButtonEvent);
    addButton("SORT", top + 2 * kButtonStep, &ScreenGenerator::sortButtonEvent);

    status_ = view().insert(KWStyle::newText(
        {.x = centerX() + kGridOffset.x, .y = screenBottom() - kButtonInset, .anchorX = 0}));
    stepButton_ =
        addButton("STEP", screenBottom() - kButtonInset, &ScreenGenerator::stepButtonEvent);
    // There is nothing to step through until SOLVE has opened a level.
    stepButton_->isVisible = false;
}

void ScreenGenerator::addForm() {
    // Without this, creating the scene again would leave the earlier boxes in the list, and `form`
    // would read them too.
    boxes_.clear();
    for (const Field& field : kFields) {
        // The box for MEDIUM, in column 1 and row 4, starts at 84 + 126 = 210 from the left, with
        // its middle at 20 + 4 * 24 = 116 from the top.
        const double left = screenLeft() + kFirstBox.x + field.column * kBoxStep.x;
        const double y = screenTop() + kFirstBox.y + field.row * kBoxStep.y;
        view().insert(
            KWStyle::newText({.label = field.label, .x = left - kLabelGap, .y = y, .anchorX = 1}));
        // A box is placed by its centre, so half its width is added: the box for FILENAME starts
        // at 84 and is centred at 84 + 120 = 204.
        const auto box = view().add<TextBox>(
            {.x = left + field.width / 2, .y = y, .width = field.width, .height = kBoxHeight});
        if (field.text) boxes_.emplace_back(box, field.text);
    }
}

Ref<Button> ScreenGenerator::addButton(std::string label, double y,
                                       void (ScreenGenerator::*handler)()) {
    return view().insert(KWStyle::newButton({.label = std::move(label),
                                             .x = centerX() + kButtonsRightOfCenter,
                                             .y = y,
                                             .onRelease = whileAlive(handler)}));
}

GeneratorForm ScreenGenerator::form() const {
    GeneratorForm form;
    for (const auto& [box, text] : boxes_) {
        // The member pointer picks the field, so this loop needs no knowledge of which box is
        // which.
        form.*text = box->text();
    }
    return form;
}

void ScreenGenerator::solveButtonEvent() {
    GeneratorReport report;
    // A failed attempt also replaces the stepper, with nothing, so STEP cannot go on with the
    // level opened before.
    stepper_ = openSolution(form(), report);
    removeNode(grid_);
    stepButton_->isVisible = stepper_.has_value();
    showReport("SOLVE", report);
    // This comes after the report because both write the status line, and the count of steps is
    // what should remain there.
    if (stepper_) showPosition();
}

void ScreenGenerator::stepButtonEvent() {
    // With no level open or no move left, the display stays as it is. An illegal move still uses
    // up a step, so the count goes down even though no disc moves.
    if (stepper_ && stepper_->step()) showPosition();
}

void ScreenGenerator::createButtonEvent() {
    showReport("CREATE", createLevels(form()));
}

void ScreenGenerator::sortButtonEvent() {
    showReport("SORT", sortLevels(form()));
}

void ScreenGenerator::showPosition() {
    grid_ = view().insert(stepper_->model().printConfiguration());
    grid_->setPosition(Vec2{centerX(), screenBottom()} + kGridOffset);
    status_->setText(format("Steps left: %d", stepper_->stepsLeft()));
}

void ScreenGenerator::showReport(std::string_view action, const GeneratorReport& report) {
    const std::string outcome = concat(action, report.succeeded ? " is done" : " failed");
    status_->setText(outcome);
    // An action without messages shows its outcome in the status line alone, and `summaryOf` is
    // never given an empty list.
    if (report.messages.empty()) return;
    alerts().show({.title = outcome, .message = summaryOf(report.messages)});
}

}  // namespace kw::game

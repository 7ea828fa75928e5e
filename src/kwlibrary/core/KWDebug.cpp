/*
 * Draws a small translucent panel with three lines of text and keeps them current from the frame
 * event. showFPS builds the panel, schedules its way onto the stage and starts listening. From
 * then on measure turns the gap between two frames into a rate and adds it to a short history, and
 * on one frame in five it has refreshTexts write the newest and lowest rates and the memory
 * figures.
 */
#include "kwlibrary/core/KWDebug.h"

#include <algorithm>
#include <cmath>

#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/core/KWTimer.h"
#include "platform/base/Format.h"
#include "platform/render/Texture.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Text.h"
#include "platform/system/Device.h"
#include "platform/time/EventLoop.h"

namespace kw {

namespace {

constexpr Size kPanel = {105, 45};
constexpr double kFontSize = 12;
// Content units below the panel's top edge.
constexpr double kTextureTextTop = 2;
constexpr double kRateTextCenter = 23;
constexpr double kMemoryTextCenter = 36;

/// Milliseconds. Long enough for start-up to have put the screens on the stage first.
constexpr double kJoinDelay = 200;
constexpr std::size_t kRatesKept = 30;
constexpr int kFramesPerRefresh = 5;
constexpr int kHighestMinimum = 10000;
/// Milliseconds. Keeps the rate finite, and the rounding of the clock from turning 60 into 59.
constexpr double kShortestFrame = 1e-3;
constexpr double kClockRounding = 1e-6;

}  // namespace

void KWDebug::showFPS(OverlayPosition position1, OverlayPosition position2) {
    if (overlay_) return;
    const auto isAt = [&](OverlayPosition side) { return position1 == side || position2 == side; };

    overlay_ = make<Group>();
    // The group's origin is the middle of the panel's top edge, so x shifts by half the width and
    // y by the full height.
    overlay_->x = isAt(OverlayPosition::Left)    ? screenLeft() + kPanel.width / 2
                  : isAt(OverlayPosition::Right) ? screenRight() - kPanel.width / 2
                                                 : centerX();
    overlay_->y = isAt(OverlayPosition::Bottom) ? screenBottom() - kPanel.height : screenTop();
    overlay_->add<Rect>({.y = kPanel.height / 2,
                         .width = kPanel.width,
                         .height = kPanel.height,
                         .fill = Color::gray(0, 0.5)});

    const auto addText = [this](double y) {
        return overlay_->add<Text>(
            {.text = "0", .y = y, .font = "Helvetica", .fontSize = kFontSize});
    };
    textureText_ = addText(kTextureTextTop);
    textureText_->y += textureText_->height() / 2;
    rateText_ = addText(kRateTextCenter);
    memoryText_ = addText(kMemoryTextCenter);

    delayedCall(*this, kJoinDelay, [this] { stage().root().insert(overlay_); });
    eventLoop().enterFrame.listen(*this, [this](const FrameEvent& frame) { measure(frame.time); });
}

void KWDebug::measure(double time) {
    // At 60 frames a second a gap read as 16.666667 ms would give just under 60 and be cut to 59;
    // less the rounding allowance it gives 60. Two equal times give 1,000,000, which still fits an
    // int.
    const double elapsed = time - std::exchange(previousTime_, time) - kClockRounding;
    rates_.push_back(static_cast<int>(1000 / std::max(elapsed, kShortestFrame)));
    if (rates_.size() > kRatesKept) rates_.pop_front();
    if (frameNumber_++ % kFramesPerRefresh == 0) refreshTexts();
}

void KWDebug::refreshTexts() {
    const int minimum = std::min(kHighestMinimum, *std::min_element(rates_.begin(), rates_.end()));
    // Rounds up to a hundredth of a megabyte: 1,234,567 bytes give 123.4567, then 124, then 1.24.
    const double textureMegabytes = std::ceil(textures().bytesInUse() / 10'000.0) / 100;
    rateText_->setText(concat("FPS: ", rates_.back(), " (min: ", minimum, ")"));
    textureText_->setText(concat("Tex: ", textureMegabytes, " mb"));
    memoryText_->setText(format("Mem: %g", Device::memoryInUse() / 1024));
}

}  // namespace kw

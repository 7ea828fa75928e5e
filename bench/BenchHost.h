#pragma once

#include <filesystem>

#include "platform/host/Host.h"
#include "platform/render/Canvas.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/scene/Stage.h"

namespace kw {

/// A desktop without its window: a clock that is moved by hand, and real files that start empty.
class BenchHost : public Host {
public:
    BenchHost() { std::filesystem::create_directory(documents_); }
    ~BenchHost() override { std::filesystem::remove_all(documents_); }

    double now = 0;

    double steadyMilliseconds() const override { return now; }
    double wallSeconds() const override { return 0; }
    DeviceProfile deviceProfile() const override { return {}; }
    FilesDef filesDef() override { return {folder_ / "resources", documents_, documents_}; }
    AudioOutput audioOutput() const override { return AudioOutput::None; }
    void printLine(std::string_view) override {}
    void setStatusBarVisible(bool) override {}
    void setIdleTimer(bool) override {}
    void vibrate() override {}
    bool openUrl(const std::string&) override { return false; }
    void requestExit() override {}

private:
    const std::filesystem::path folder_ =
        std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path documents_ = folder_ / "bench-documents";
};

/// All that drawing costs before the graphics card comes into it.
class Batcher {
public:
    /// Builds the stage's display list for the desktop window, and compares it with the last one.
    bool hasChanged() {
        std::swap(next_, shown_);
        canvas_.begin(next_, Transform::placing({88, 0}, 0, {2, 2}), {0, 0, 1136, 640});
        stage().draw(canvas_);
        return next_ != shown_;
    }

    double batchCount() const { return static_cast<double>(next_.batches().size()); }

private:
    GlyphAtlas glyphs_;
    Canvas canvas_{glyphs_};
    DisplayList next_;
    DisplayList shown_;
};

}  // namespace kw

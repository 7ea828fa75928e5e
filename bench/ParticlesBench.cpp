#include <benchmark/benchmark.h>

#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWImageSheets.h"
#include "kwlibrary/core/Runtime.h"
#include "kwlibrary/kits/particles/KWParticles.h"
#include "platform/host/Host.h"
#include "platform/render/Canvas.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Texture.h"
#include "platform/scene/Stage.h"

namespace kw {
namespace {

constexpr double kFrameTime = 1000.0 / 60;
constexpr double kLifeTime = 1000;
constexpr int kWarmUpFrames = 120;

/// No more of a machine than a clock that is moved by hand.
class BenchHost : public Host {
public:
    double now = 0;

    double steadyMilliseconds() const override { return now; }
    double wallSeconds() const override { return 0; }
    DeviceProfile deviceProfile() const override { return {}; }
    FilesDef filesDef() override { return {}; }
    AudioOutput audioOutput() const override { return AudioOutput::None; }
    void printLine(std::string_view) override {}
    void setStatusBarVisible(bool) override {}
    void setIdleTimer(bool) override {}
    void vibrate() override {}
    bool openUrl(const std::string&) override { return false; }
    void requestExit() override {}
};

/// Particles that fall, spin, grow, fade and change colour, all on the screen and past a field.
void startFountain(KWParticles& particles, const SheetInfo& info, double liveCount) {
    const auto atlas = make<Texture>(TextureDef{.pixelSize = {1024, 1024}});
    particles.CreateParticleType(
        "drop", ParticleProperties{.ImageSheet = make<ImageSheet>(atlas, info.sheet),
                                   .SheetInfo = &info,
                                   .frames = {1},
                                   .colorChange = {-60, -120, -120},
                                   .velocityStart = 50,
                                   .velocityVariation = 40,
                                   .directionVariation = 360,
                                   .weight = 0.1,
                                   .rotationChange = 360,
                                   .fadeInSpeed = -0.5,
                                   .scaleInSpeed = 1,
                                   .lifeTime = kLifeTime});
    particles.CreateFXField("wind", {.mode = FXMode::Push, .x = 280, .y = 160, .radius = 40});
    particles.CreateEmitter("fountain", {.x = 240, .y = 140, .loop = true});
    particles.AttachParticleType("fountain", "drop", liveCount * 1000 / kLifeTime, kLifeTime, 0);
    particles.StartEmitter("fountain");
}

/// One frame in the steady state: births, steps, deaths and the display list.
void stepAndBatchParticles(benchmark::State& state) {
    const SheetInfo info = {.sheet = {{{0, 0, 16, 16}}}};
    BenchHost host;
    const Runtime runtime(host, {});
    modules().defineValue(KWConfig::kModulePath, [] { return KWConfig(); });
    KWParticles& particles = KWParticles::shared();
    startFountain(particles, info, static_cast<double>(state.range(0)));

    GlyphAtlas glyphs;
    Canvas canvas(glyphs);
    DisplayList list;
    const auto runFrame = [&] {
        host.now += kFrameTime;
        particles.Update();
        stage().releaseRemovedNodes();
        canvas.begin(list, Transform::placing({88, 0}, 0, {2, 2}), {0, 0, 1136, 640});
        stage().draw(canvas);
    };
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        runFrame();
    }
    for (auto _ : state) {
        runFrame();
    }
    state.counters["particles"] = particles.CountParticles();
    state.counters["batches"] = static_cast<double>(list.batches().size());
}
BENCHMARK(stepAndBatchParticles)->Arg(1250)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kw

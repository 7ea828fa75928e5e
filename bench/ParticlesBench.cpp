/*
 * Measures what a frame of a busy particle system costs on the processor, with no window and no
 * real waiting. One emitter feeds a steady crowd of particles, and the benchmark argument sets how
 * many should be alive at once. Each frame moves the hand-driven clock of BenchHost, updates the
 * particles, releases removed nodes and rebuilds the display list through Batcher. The crowd is
 * grown to its full size before timing starts.
 */
#include <benchmark/benchmark.h>

#include "BenchHost.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWImageSheets.h"
#include "kwlibrary/core/Runtime.h"
#include "kwlibrary/kits/particles/KWParticles.h"
#include "platform/render/Texture.h"
#include "platform/scene/Stage.h"

namespace kw {
namespace {

constexpr double kFrameTime = 1000.0 / 60;
constexpr double kLifeTime = 1000;
constexpr int kWarmUpFrames = 120;

/// Particles that fall, spin, grow, fade and change colour, all on the screen and past a field.
void startFountain(KWParticles& particles, const SheetInfo& info, double liveCount) {
    // Only the size of the atlas is given, as the batches need no pixels.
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
    // Births must replace deaths, so the rate is the wanted crowd divided by a lifetime in
    // seconds. With a life of 1000 ms, 1250 particles need 1250 births a second; a life of 500 ms
    // would need 2500.
    particles.AttachParticleType("fountain", "drop", liveCount * 1000 / kLifeTime, kLifeTime, 0);
    particles.StartEmitter("fountain");
}

/// One frame in the steady state: births, steps, deaths and the display list.
void stepAndBatchParticles(benchmark::State& state) {
    // The particle type keeps a pointer to this, so it is declared before the runtime and outlives
    // it.
    const SheetInfo info = {.sheet = {{{0, 0, 16, 16}}}};
    BenchHost host;
    const Runtime runtime(host, {});
    modules().defineValue(KWConfig::kModulePath, [] { return KWConfig(); });
    KWParticles& particles = KWParticles::shared();
    startFountain(particles, info, static_cast<double>(state.range(0)));

    Batcher batcher;
    const auto runFrame = [&] {
        // Nothing else moves this clock, and without the step every update would see the same
        // moment.
        host.now += kFrameTime;
        particles.Update();
        // No engine turn runs here, so the frame has to release the removed nodes itself.
        stage().releaseRemovedNodes();
        benchmark::DoNotOptimize(batcher.hasChanged());
    };
    // 120 frames of 1000 / 60 ms are 2000 ms, twice a particle's life, so deaths have caught up
    // with births before the first timed frame.
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        runFrame();
    }
    for (auto _ : state) {
        runFrame();
    }
    // Read after the loop, this shows whether the crowd really was about as large as the argument
    // asked for.
    state.counters["particles"] = particles.CountParticles();
    state.counters["batches"] = batcher.batchCount();
}
BENCHMARK(stepAndBatchParticles)->Arg(1250)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kw

/*
 * Measures how long it takes to build the display list of a still scene and compare it with the
 * one before. The scene is made once, from groups of sprites and a row of labels, and is not
 * touched again while the timer runs.
 */
#include <benchmark/benchmark.h>

#include "BenchHost.h"
#include "platform/render/Texture.h"
#include "platform/scene/Image.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Text.h"

namespace kw {
namespace {

constexpr int kSpritesPerGroup = 10;
constexpr int kLabels = 8;

// Fills the root with sprites in groups of ten, so 250 sprites make 25 groups, and then adds the
// labels after them.
void populate(Group& root, int sprites) {
    const auto atlas = make<Texture>(TextureDef{.pixelSize = {1024, 1024}});
    const auto sheet = make<ImageSheet>(atlas, SheetLayout{{{0, 0, 56, 30}}});
    Ref<Group> column;
    for (int i = 0; i < sprites; ++i) {
        if (i % kSpritesPerGroup == 0) column = root.add<Group>();
        // Spreads the sprites without random numbers, so that each run draws the same scene.
        // Sprite 13 lands at 481 % 480 = 1 and 208. The pattern repeats after 480 sprites, so 5000
        // of them overlap in more than ten layers.
        column->add<Image>(sheet, 1)->setPosition(i * 37 % 480, i * 16 % 320);
    }
    for (int i = 0; i < kLabels; ++i) {
        root.add<Rect>({.x = 60.0 * i, .y = 20, .width = 56, .height = 24, .cornerRadius = 8});
        root.add<Text>({.text = "Moves: 100", .x = 60.0 * i, .y = 20});
    }
}

/// What every turn pays to find out that nothing has changed.
void buildAndCompareDisplayList(benchmark::State& state) {
    Facilities facilities;
    Stage stage;
    populate(stage.root(), static_cast<int>(state.range(0)));

    Batcher batcher;
    for (auto _ : state) {
        // The first pass compares with an empty list; from the second on, both lists describe the
        // same scene.
        benchmark::DoNotOptimize(batcher.hasChanged());
    }
    state.counters["batches"] = batcher.batchCount();
}
BENCHMARK(buildAndCompareDisplayList)->Arg(250)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kw

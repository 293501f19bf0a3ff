#include <benchmark/benchmark.h>

#include "benchmarks/Allocations.hpp"
#include "libraries/jw-library/JWImage.hpp"
#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/graphics/Batcher.hpp"
#include "libraries/stage/graphics/Renderer.hpp"
#include "libraries/stage/scene/Label.hpp"
#include "libraries/stage/scene/Sprite.hpp"
#include "tests/support/Harness.hpp"

namespace {

using stage::Director;
using support::Harness;

/// Fills `parent` with 200 card-sized sprites of one sheet, each moving for longer than any run takes.
void addMovingSprites(stage::Node* parent) {
    stage::Texture* sheet = stage::Texture::create({512, 512, stage::Color::White});
    for (int i = 0; i < 200; ++i) {
        const stage::Rect part{{float(i % 10 * 48), float(i % 7 * 66)}, {48, 66}};
        auto* sprite = stage::Sprite::createWithFrame(stage::SpriteFrame::create(sheet, part));
        sprite->setPosition({float(i % 20 * 24), float(i / 20 * 32)});
        sprite->setRotation(float(i));
        sprite->runAction(
            stage::repeatForever(stage::sequence({stage::moveBy(1, {20, 10}), stage::moveBy(1, {-20, -10})})));
        parent->addChild(sprite);
    }
}

/// Times `frame` and reports what it allocates.
void measure(benchmark::State& state, const auto& frame) {
    const auto before = bench::Allocations::now();
    for (auto _ : state) {
        frame();
    }
    const std::size_t allocations = (bench::Allocations::now() - before).count;
    state.counters["allocations"] = {double(allocations), benchmark::Counter::kAvgIterations};
}

/// Makes whole frames, and reports what each of them drew.
void measureFrames(benchmark::State& state, Harness& harness) {
    harness.advance(0.1f);
    const stage::RenderCounters& counters = Director::instance().renderer()->counters();
    const std::size_t drawnBefore = counters.framesDrawn;
    measure(state, [&] { harness.step(); });
    state.counters["drawn"] = {double(counters.framesDrawn - drawnBefore), benchmark::Counter::kAvgIterations};
    state.counters["drawCalls"] = double(counters.drawCalls);
}

/// All that a frame does before it calls GL: actions, the walk of the tree, the comparison and the batching.
/// Target: 0.1 ms, one draw call and no allocation.
void MovingSpritesBeforeGl(benchmark::State& state) {
    Harness harness;
    harness.director().setView(nullptr);
    addMovingSprites(harness.scene());
    stage::DrawList list;
    stage::DrawList last;
    stage::Batcher batcher;
    const auto frame = [&] {
        harness.director().step(Harness::FrameTime);
        std::swap(list, last);
        list.reset(1);
        harness.director().visit(list);
        benchmark::DoNotOptimize(list == last);
        batcher.arrange(list);
    };

    frame();
    frame();
    measure(state, frame);
    state.counters["drawCalls"] = double(batcher.batches().size());
}
BENCHMARK(MovingSpritesBeforeGl)->Unit(benchmark::kMillisecond);

/// The same with GL, whose driver may allocate.
void MovingSprites(benchmark::State& state) {
    Harness harness;
    addMovingSprites(harness.scene());
    measureFrames(state, harness);
}
BENCHMARK(MovingSprites)->Unit(benchmark::kMillisecond);

/// Target: no frame drawn, which means no GL call, and no allocation.
void StillFrame(benchmark::State& state) {
    Harness harness;
    addMovingSprites(harness.scene());
    for (stage::Node* sprite : harness.scene()->children()) {
        sprite->stopAllActions();
    }
    for (int i = 0; i < 25; ++i) {
        harness.add(stage::Label::create("Người chơi 1.250K"))->setOutline(stage::TextOutline{});
    }
    measureFrames(state, harness);
}
BENCHMARK(StillFrame)->Unit(benchmark::kMillisecond);

/// Target: radius 32 costs at most 1.2 times as much as radius 2.
void TentBlur(benchmark::State& state) {
    stage::Image image{1280, 720, stage::Color::rgb(0x1C7A5F)};
    for (auto _ : state) {
        jw::image::tentBlur1D(image, state.range(0), 1);
    }
}
BENCHMARK(TentBlur)->ArgName("radius")->Arg(2)->Arg(32)->Unit(benchmark::kMillisecond);

} // namespace

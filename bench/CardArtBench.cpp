// Drawing speed of the card art: the whole pack at twice the normal size without the
// cache (what a resize of the table costs), and the cached look-up that every repaint uses.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "CardArt.h"

namespace {

using vantrell::CardArt;
using vantrell::Picture;

const QSize kTwiceNormal(144, 200);

void AllFacesUncached(benchmark::State& state) {
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        for (int card = 1; card <= 52; ++card) {
            benchmark::DoNotOptimize(CardArt::RenderUncached(Picture::CardFace(card), size));
        }
    }
}
BENCHMARK(AllFacesUncached)
    ->Args({144, 200})
    ->Args({72, 100})
    ->Args({49, 65})
    ->Unit(benchmark::kMillisecond);

void AllBacksUncached(benchmark::State& state) {
    for (auto _ : state) {
        for (int design = 1; design <= 18; ++design) {
            benchmark::DoNotOptimize(
                CardArt::RenderUncached(Picture::CardBack(design), kTwiceNormal));
        }
    }
}
BENCHMARK(AllBacksUncached)->Unit(benchmark::kMillisecond);

void AllFacesCached(benchmark::State& state) {
    for (auto _ : state) {
        for (int card = 1; card <= 52; ++card) {
            benchmark::DoNotOptimize(CardArt::Render(Picture::CardFace(card), kTwiceNormal));
        }
    }
}
BENCHMARK(AllFacesCached)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // The suit and index outlines are built once on first use; keep that out of the timing.
    CardArt::RenderUncached(Picture::CardFace(1), kTwiceNormal);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

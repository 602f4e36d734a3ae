// Cost of drawing a page's worth of labels, as every paint redraws them all.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "platform/font_store.h"
#include "platform/painter.h"
#include "ui/label_box.h"

namespace korvel {
namespace {

constexpr std::array<std::string_view, 8> kLabels = {"[ トップ ]",  "画像呼出",  "ENGLISH ",
                                                     "Ａ [<>] Ｂ;", "light 123", "色の強弱",
                                                     "KEEP1.bmp",   "f(min) 42"};

FontStore& Fonts() {
  static auto store = FontStore::Open();
  if (!store) {
    std::cerr << store.error() << "\n";
    std::exit(1);
  }
  return *store.value();
}

// 40 labels of about eight characters: five columns of the label strings.
void DrawLabels(Painter& painter, const FontSpec& font) {
  painter.SelectFont(font);
  for (int i = 0; i < 40; ++i) {
    painter.TextOut(4 + (i % 5) * 200, 40 + (i / 5) * 20, kLabels[i % kLabels.size()]);
  }
}

void BM_FortyLabels(benchmark::State& state, FontSpec font) {
  Surface surface(kClientWidth, kClientHeight);
  Painter painter(surface, Fonts());
  painter.SetTextColor(Rgb(64, 64, 64));
  DrawLabels(painter, font);  // fills the glyph cache
  for (auto _ : state) {
    DrawLabels(painter, font);
    benchmark::DoNotOptimize(surface.pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * 40);
}

BENCHMARK_CAPTURE(BM_FortyLabels, Label12, FontSpec{FaceKind::Label, 12})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FortyLabels, System16, FontSpec{FaceKind::System, 16})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FortyLabels, System12, kSystemFont)->Unit(benchmark::kMicrosecond);

// The same labels fitted into boxes as the label drawers do: 88 pixels wide,
// where they all fit as they are, and 42 wide, where most move left or take
// a smaller size.
void DrawFittedLabels(Painter& painter, int boxWidth) {
  painter.SelectFont(kSystemFont);
  for (int i = 0; i < 40; ++i) {
    DrawFittedText(painter, 4 + (i % 5) * 200, 40 + (i / 5) * 20, boxWidth,
                   kLabels[i % kLabels.size()]);
  }
}

void BM_FortyFittedLabels(benchmark::State& state) {
  Surface surface(kClientWidth, kClientHeight);
  Painter painter(surface, Fonts());
  painter.SetTextColor(Rgb(64, 64, 64));
  const int boxWidth = static_cast<int>(state.range(0));
  DrawFittedLabels(painter, boxWidth);  // fills the glyph cache
  for (auto _ : state) {
    DrawFittedLabels(painter, boxWidth);
    benchmark::DoNotOptimize(surface.pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_FortyFittedLabels)->Arg(88)->Arg(42)->Unit(benchmark::kMicrosecond);

// The first paint after start-up rasterises every glyph once.
void BM_FortyLabelsColdCache(benchmark::State& state) {
  Surface surface(kClientWidth, kClientHeight);
  for (auto _ : state) {
    state.PauseTiming();
    auto fresh = FontStore::Open();
    if (!fresh) {
      state.SkipWithError(fresh.error().c_str());
      break;
    }
    state.ResumeTiming();
    Painter painter(surface, *fresh.value());
    DrawLabels(painter, {FaceKind::Label, 12});
  }
}
BENCHMARK(BM_FortyLabelsColdCache)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace
}  // namespace korvel

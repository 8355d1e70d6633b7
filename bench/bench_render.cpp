// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One tick's drawing of a crowded mid-game board: restore, beads and counts,
// the strip and the hovered button's bevel.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "quorin/ui/artwork.h"
#include "quorin/ui/board_renderer.h"

namespace {

quorin::BoardView Crowded() {
  quorin::BoardView view;
  view.composed = true;
  view.seeds = true;
  // 72 seeds: full pits with counts, both stores with many beads.
  view.cells = {20, 12, 3, 9, 1, 4, 2, 11, 0, 2, 3, 1, 2, 2};
  view.highlighted = 1u << 3;
  view.lit_button = 17;
  view.outline = 17;
  return view;
}

void BM_ComposeCrowdedFrame(benchmark::State& state) {
  const quorin::ui::Artwork art = quorin::ui::LoadArtwork();
  quorin::ui::BoardRenderer renderer(art.board, art.beads, art.menu);
  const quorin::BoardView key = Crowded();
  renderer.Compose(key);  // counts' digits are laid out once
  for (auto _ : state) {
    renderer.Compose(key);
    benchmark::DoNotOptimize(renderer.Frame().constBits());
  }
}
BENCHMARK(BM_ComposeCrowdedFrame)->Unit(benchmark::kMicrosecond);

void BM_StripAndOutlineOnly(benchmark::State& state) {
  const quorin::ui::Artwork art = quorin::ui::LoadArtwork();
  quorin::ui::BoardRenderer renderer(art.board, art.beads, art.menu);
  for (auto _ : state) {
    renderer.DrawMenuStrip(-1);
    renderer.DrawButtonOutline(19, false);
    benchmark::DoNotOptimize(renderer.Frame().constBits());
  }
}
BENCHMARK(BM_StripAndOutlineOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

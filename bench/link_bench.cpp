// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the move file and the presences cost a waiting copy on each tick.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "quorin/engine/error_report.h"
#include "quorin/engine/position_memory.h"
#include "quorin/engine/rules.h"
#include "quorin/engine/session.h"
#include "quorin/link/move_file.h"
#include "quorin/link/presence.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
  fs::path path;
  Folder() {
    std::string name = (fs::temp_directory_path() / "quorin-bench-XXXXXX").string();
    path = ::mkdtemp(name.data());
  }
  ~Folder() { fs::remove_all(path); }
};

struct Copy {
  quorin::GameState s;
  quorin::PositionMemory brain;
  quorin::CollectingErrorReport errors;
  quorin::MoveFile file;
  quorin::Session session{s, brain, &file};
  explicit Copy(const fs::path& folder) : file(folder, errors) {}
};

// Number 1 waiting for its partner's move, the partner known by its
// presence: a look into the move file every tick, at the partner's presence
// every fifth.
void BM_PollWaitingForThePartner(benchmark::State& state) {
  Folder dir;
  Copy p(dir.path), q(dir.path);
  p.session.StartGame(quorin::GameMode::kSecondCopy);
  q.session.StartGame(quorin::GameMode::kSecondCopy);
  p.session.PlayPit(3);
  for (int i = 0; i < 200; ++i) {
    for (Copy* c : {&p, &q}) {
      quorin::SowNextSeed(c->s);
      quorin::AdvanceSow(c->s, c->brain);
      c->file.PollMoveFile(c->session);
    }
  }
  if (p.file.PartnerId().empty() || p.s.Turn != 2) state.SkipWithError("the copies did not pair");
  for (auto _ : state) p.file.PollMoveFile(p.session);
}
BENCHMARK(BM_PollWaitingForThePartner);

// A look around the folder, as a waiting copy takes every fifth tick, with
// that many other copies present.
void BM_LookAround(benchmark::State& state) {
  Folder dir;
  std::vector<std::unique_ptr<quorin::Presence>> others;
  for (int i = 0; i < state.range(0); ++i) {
    others.push_back(std::make_unique<quorin::Presence>(dir.path, quorin::FileCalls::System()));
    others.back()->Say({quorin::PresenceRecord::Stage::kWaiting, {}});
  }
  quorin::Presence me(dir.path, quorin::FileCalls::System());
  me.Say({quorin::PresenceRecord::Stage::kWaiting, {}});
  for (auto _ : state) benchmark::DoNotOptimize(me.Others());
}
BENCHMARK(BM_LookAround)->Arg(1)->Arg(3);

}  // namespace

BENCHMARK_MAIN();

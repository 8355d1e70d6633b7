// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_hint.h"

#include <algorithm>
#include <exception>

#include "quorin/engine/describe.h"
#include "quorin/parallel/parallel.h"

namespace quorin::app {
namespace {

// The threads one hint searches on, and the least thinking it gets when
// reading the tables took its second.
constexpr unsigned kMostThreads = 4;
constexpr std::chrono::milliseconds kLeastThinking{100};

}  // namespace

BoardHint::BoardHint(SharedTables& tables, std::chrono::milliseconds budget, std::function<void()> changed,
                     QObject* parent)
    : QObject(parent), tables_(tables), budget_(budget), changed_(std::move(changed)) {}

BoardHint::~BoardHint() {
  stop_.store(true, std::memory_order_relaxed);
  // Its answer, posted or not, goes with this object.
  if (thread_.joinable()) thread_.join();
}

bool BoardHint::Ask(const GameState& s) {
  if (WhyNoHint(s) != HintRest::kNone) return false;
  const Position at = PositionOf(s);
  if (shown_ && shown_at_ == at) {
    shown_ticks_ = 0;
    return true;
  }
  if (wanted_ && wanted_->at == at) return true;
  Drop();
  wanted_ = Request{at, generation_, std::chrono::steady_clock::now()};
  if (!thread_.joinable()) Start(*wanted_);
  return true;
}

void BoardHint::Follow(const GameState& s) {
  if (!shown_ && !wanted_) return;
  const Position at = PositionOf(s);
  const bool stands = WhyNoHint(s) == HintRest::kNone && (shown_ ? shown_at_ : wanted_->at) == at;
  if (!stands) Drop();
}

void BoardHint::Tick() {
  if (!shown_ || ++shown_ticks_ < kShownTicks) return;
  shown_.reset();
  changed_();
}

void BoardHint::Drop() {
  ++generation_;
  if (thread_.joinable()) stop_.store(true, std::memory_order_relaxed);
  wanted_.reset();
  if (shown_) {
    shown_.reset();
    changed_();
  }
}

void BoardHint::Start(const Request& r) {
  stop_.store(false, std::memory_order_relaxed);
  thread_ = std::thread([this, r] {
    Hint hint;
    try {
      // The first hint may read the tables; the second it was given counts
      // from the asking all the same.
      const EndgameTables* tables = tables_.Get();
      if (!adviser_ || tables != adviser_tables_) {
        adviser_ = std::make_unique<Adviser>(tables, static_cast<int>(WorkerThreads(kMostThreads)));
        adviser_tables_ = tables;
      }
      const std::chrono::steady_clock::duration left = r.asked + budget_ - std::chrono::steady_clock::now();
      hint = adviser_->Advise(r.at.board, r.at.side,
                              std::max<std::chrono::steady_clock::duration>(left, kLeastThinking), &stop_);
    } catch (const std::exception&) {
      // Nothing may leave the thread; with no room to search there is no hint.
      adviser_.reset();
      hint = Hint{};
    }
    QMetaObject::invokeMethod(
        this, [this, generation = r.generation, hint] { Arrived(generation, hint); }, Qt::QueuedConnection);
  });
}

void BoardHint::Arrived(int generation, const Hint& hint) {
  // Its thread has posted this as its last act.
  thread_.join();
  if (wanted_ && wanted_->generation == generation) {
    const Position at = wanted_->at;
    wanted_.reset();
    if (hint.cell != 0) {
      shown_ = hint;
      shown_at_ = at;
      shown_ticks_ = 0;
    }
    changed_();
    return;
  }
  // This thought was dropped; the one asked for since starts now.
  if (wanted_) Start(*wanted_);
}

}  // namespace quorin::app

// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Review of the game": an ordinary window beside the board that lists every
// move of a game, who played it and from which pit, the store difference
// its mover ends with under best play after it and after the best move
// there, what it gave away, and the mistakes; below, the seeds each side
// gave away and the first mistake that turned the result. The exact solver
// works on a thread of its own with a time budget for each position, the
// last position first; each row fills as its position is settled, and a
// progress bar shows how far it is. Closing the window stops the work; the
// window, when it goes, waits for the thread, which stops within moments.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QLabel>
#include <QProgressBar>
#include <QTableWidget>
#include <QWidget>

#include "quorin/analysis/match.h"
#include "quorin/analysis/review.h"
#include "quorin/analysis/solver.h"
#include "quorin/engine/board.h"
#include "quorin/engine/turn.h"
#include "shared_tables.h"

namespace quorin::app {

// The columns of the table, in order.
enum class ReviewColumn : int { kMove, kWho, kPit, kPlayed, kBest, kBestPit, kLost, kMistake, kCount };

// The search's time for each position of a game of `moves` moves: a game
// is reviewed in about half a minute, a short one at a second a position.
std::chrono::milliseconds ReviewTimePerPosition(std::size_t moves);

class ReviewWindow : public QWidget {
  Q_OBJECT

 public:
  struct Options {
    // The endgame tables the window's searches share, which must outlive
    // this window's thread; null: none.
    SharedTables* tables = nullptr;
    // Null: ReviewTimePerPosition.
    std::optional<std::chrono::milliseconds> per_position;
    int threads = 0;  // 0: half the processors this process may use, at most 4
  };

  // `board` is the game's window, which this one stays with.
  ReviewWindow(QWidget* board, Options options);
  ~ReviewWindow() override;

  // Reviews the game of `moves` played from `start` in `mode`, unless it is
  // the one on view already, and brings the window up.
  void Review(const Cells& start, const std::vector<Move>& moves, GameMode mode);

  // Stops the search and waits for its thread: for an end that destroys
  // nothing, as when the display goes away.
  void StopAndWait();

  // The search is under way.
  bool Working() const { return working_; }
  // The last review ran to its end (every position searched).
  bool Complete() const { return complete_; }
  QTableWidget& Table() const { return *table_; }
  QProgressBar& Progress() const { return *progress_; }
  // The seeds given away and the turning mistake, as shown.
  QString Summary() const { return summary_->text(); }

 signals:
  // The review on view has ended: run to its end, stopped, or refused.
  void Ended();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Stop();
  void Start();
  void Heard(int generation, std::size_t index, const ReviewedMove& move);
  void Progressed(int generation, std::size_t done, std::size_t total);
  void Done(int generation, const std::optional<quorin::Review>& review, const std::string& fault);
  void PlaceBesideBoard();
  QString WhoPlayed(int side) const;

  QWidget* board_;
  Options options_;
  QLabel* heading_;
  QTableWidget* table_;
  QProgressBar* progress_;
  QLabel* summary_;
  QString working_text_;

  Cells start_{};
  std::vector<Move> moves_;
  GameMode mode_ = GameMode::kNone;
  bool working_ = false;
  bool complete_ = false;
  bool placed_ = false;
  bool follow_ = true;  // the view shows each row as it fills

  // Each review is a generation: what an earlier, stopped one still sends
  // is dropped.
  int generation_ = 0;
  std::shared_ptr<std::atomic<bool>> stop_;
  std::thread worker_;
};

}  // namespace quorin::app

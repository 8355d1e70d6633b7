// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Statistics": an ordinary window beside the board with the record of games
// kept beside the memory: the games won, lost and drawn in each mode and at
// each level of the computer, the longest run of games won against the
// computer and the widest win. The file is read each time the window opens,
// only read: a damaged one is reported here, in the words the record's own
// reader gives, and left for the next game's end to keep aside.
#pragma once

#include <filesystem>

#include <QLabel>
#include <QTableWidget>
#include <QWidget>

#include "quorin/memory_file/statistics.h"

namespace quorin::app {

class StatisticsWindow : public QWidget {
 public:
  // `board` is the game's window; `file` the record ("quorin.stats").
  StatisticsWindow(QWidget* board, std::filesystem::path file);

  // Reads the file again and brings the window up.
  void Open();
  // Reads the file again, where the window is.
  void Reread();

  // What the last reading found.
  StatisticsFileState FileState() const { return state_; }
  QTableWidget& Table() const { return *table_; }
  // The streak and the margin, or what is wrong with the file.
  QString Notes() const { return notes_->text(); }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Show(const Statistics& stats);

  QWidget* board_;
  std::filesystem::path file_;
  QTableWidget* table_;
  QLabel* notes_;
  StatisticsFileState state_ = StatisticsFileState::kAbsent;
  bool placed_ = false;
};

}  // namespace quorin::app

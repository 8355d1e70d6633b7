// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// quorin-cli review and hint, run in-process: the review's table for a game
// whose mistakes are known, its values against analyse's on a real game,
// games the rules do not allow, and the hint's answer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include <unistd.h>

#include "quorin/analysis/match.h"
#include "quorin/analysis/review.h"
#include "quorin/engine/player.h"
#include "quorin/engine/position_memory.h"
#include "support/companion.h"

namespace quorin::cli {
namespace {

using Outcome = support::CliRun;
using support::Cli;

// Side 1 behind by three; both sides make mistakes, and side 2's pit 12 at
// move 6 throws away its win: the game is drawn.
constexpr char kStart[] = "34,0,1,0,0,1,1,31,0,0,2,1,0,1";
constexpr char kGame[] = "5,10,2,11,3,12,13";
constexpr char kReview[] =
    "move  side  cell  pit  played  best  best cell  lost\n"
    "   1     1     5    5      -3    -1          2     2  mistake\n"
    "   2     2    10    3      +1    +3         11     2  mistake\n"
    "   3     1     2    2      -1    -1          2     0\n"
    "   4     2    11    4      -1    +1         13     2  mistake\n"
    "   5     1     3    3      +1    +1          3     0\n"
    "   6     2    12    5      -3    -1         13     2  mistake: a win became a draw\n"
    "   7     2    13    6      -4    -4         13     0\n"
    "given away: side 1 2 seeds, side 2 6 seeds\n"
    "turning mistake: move 6, side 2 pit 5: a win became a draw\n"
    "values: exact\n";

// Each test gets its own cache folder, so that no tables of the machine's
// user are found.
class CliReview : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("quorin-review-test-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    const char* old = std::getenv("XDG_CACHE_HOME");
    old_cache_ = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("XDG_CACHE_HOME", dir_.c_str(), 1);
  }
  void TearDown() override {
    if (old_cache_) {
      ::setenv("XDG_CACHE_HOME", old_cache_->c_str(), 1);
    } else {
      ::unsetenv("XDG_CACHE_HOME");
    }
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
  std::optional<std::string> old_cache_;
};

std::string Joined(const Cells& board) {
  std::string text;
  for (const int c : board) {
    if (!text.empty()) text += ',';
    text += std::to_string(c);
  }
  return text;
}

TEST_F(CliReview, TableOfAGameWithKnownMistakes) {
  const Outcome r = Cli({"review", kGame, "--start", kStart});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, kReview);
  // From standard input, one game a line, the reviews an empty line apart.
  const Outcome lines = Cli({"review", "--start", kStart, "--threads", "2"}, std::string(kGame) + "\n" + kGame + "\n");
  EXPECT_EQ(lines.status, 0) << lines.err;
  EXPECT_EQ(lines.out, std::string(kReview) + "\n" + kReview);
}

TEST_F(CliReview, ValuesAreAnalysesOnARealGame) {
  // A game from the opening, the positions cut short; where the review says
  // a value is exact, analyse gives that value too, and within the tables
  // every value is exact.
  ASSERT_EQ(Cli({"tables", "build", "--seeds", "8", "--threads", "2"}).status, 0);
  GameState s;
  PositionMemory brain;
  StartComputerGame(s, brain, 1);
  HeuristicPlayer heuristic;
  RandomPlayer random;
  std::vector<Move> moves;
  ASSERT_TRUE(PlayGame(s, brain, random, heuristic, &moves));
  std::string cells;
  for (const Move& m : moves) {
    if (!cells.empty()) cells += ',';
    cells += std::to_string(m.pit);
  }
  const Outcome r = Cli({"review", cells, "--seconds", "0.02", "--threads", "2"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::string fault;
  const std::optional<std::vector<GamePosition>> positions = ReplayGame(OpeningBoard(), moves, fault);
  ASSERT_TRUE(positions) << fault;

  const std::regex row(R"( *(\d+) +([12]) +(\d+) +([1-6]) +(\S+) +(\S+) +(\d+) +(\S+).*)");
  std::istringstream table(r.out);
  std::string line;
  std::getline(table, line);
  std::size_t exact = 0;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    ASSERT_TRUE(std::getline(table, line));
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, row)) << line;
    EXPECT_EQ(std::stoul(m[1]), i + 1);
    EXPECT_EQ(std::stoi(m[2]), moves[i].side);
    EXPECT_EQ(std::stoi(m[3]), moves[i].pit);
    const GamePosition& at = (*positions)[i];
    int in_pits = 0;
    for (int c = 1; c <= 13; ++c) in_pits += c == kStore1 ? 0 : at.board[c];
    const bool settled = m[5].str().find("..") == std::string::npos && m[6].str().find("..") == std::string::npos;
    if (in_pits <= 8) {
      EXPECT_TRUE(settled) << line;
    }
    if (!settled) continue;
    ++exact;
    const Outcome a =
        Cli({"analyse", Joined(at.board), "--side", std::to_string(at.side), "--threads", "2", "--seconds", "600"});
    ASSERT_EQ(a.status, 0) << a.err;
    std::map<int, int> value;
    std::istringstream answer(a.out);
    int best = -100;
    for (std::string l; std::getline(answer, l) && l.rfind("best", 0) != 0;) {
      const int v = std::stoi(l.substr(l.find(':') + 1));
      value[std::stoi(l)] = v;
      best = std::max(best, v);
    }
    EXPECT_EQ(std::stoi(m[5]), value.at(moves[i].pit)) << line << "\n" << a.out;
    EXPECT_EQ(std::stoi(m[6]), best) << line << "\n" << a.out;
    EXPECT_EQ(value.at(std::stoi(m[7])), best) << line;
    EXPECT_EQ(std::stoi(m[8]), best - value.at(moves[i].pit)) << line;
  }
  EXPECT_GT(exact, 0u);
  EXPECT_NE(r.out.find("\nvalues: A..B where the time ran out, proven bounds\n"), std::string::npos) << r.out;
}

TEST_F(CliReview, GamesTheRulesDoNotAllowAreRefused) {
  struct Case {
    Args args;
    std::string input;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"review", "1,7"},
       "",
       "quorin-cli: review: MOVES: move 2: \"7\" is not a pit: 1 to 6 for side 1, 8 to 13 for side 2\n"},
      {{"review", "1,x"},
       "",
       "quorin-cli: review: MOVES: move 2: \"x\" is not a pit: 1 to 6 for side 1, 8 to 13 for side 2\n"},
      {{"review", "1,9"}, "", "quorin-cli: review: MOVES: move 2: side 1 is to move, not side 2\n"},
      {{"review", "1,1"}, "", "quorin-cli: review: MOVES: move 2: pit 1 is empty\n"},
      {{"review", ""}, "", "quorin-cli: review: MOVES: no moves: give the cells played, in order, comma-separated\n"},
      {{"review", "13,6", "--start", "30,0,0,0,0,0,1,40,0,0,0,0,0,1"},
       "",
       "quorin-cli: review: MOVES: move 2: the game is over\n"},
      {{"review", "1", "--start", "0,6,6,6,6,6,6,0,6,6,6,6,6,5"},
       "",
       "quorin-cli: review: --start: the cells hold 71 seeds, not 72\n"},
      {{"review", "--start", kStart},
       std::string(kGame) + "\n1,8\n",
       "quorin-cli: review: line 2: move 1: pit 1 is empty\n"},
  };
  for (const Case& c : cases) {
    const Outcome r = Cli(c.args, c.input);
    EXPECT_EQ(r.status, 2) << testing::PrintToString(c.args);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, c.input.empty() ? "" : kReview);  // reviews already given stand
  }
  for (const Args& misuse :
       {Args{"review", kGame, "--seconds", "0"}, Args{"review", kGame, "--threads", "0"}, Args{"review", kGame, kGame},
        Args{"hint"}, Args{"hint", kStart, "--side", "3"}, Args{"hint", kStart, "--seconds", "soon"}}) {
    const Outcome r = Cli(misuse);
    EXPECT_EQ(r.status, 2) << testing::PrintToString(misuse);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("usage: quorin-cli "), std::string::npos) << r.err;
  }
}

TEST_F(CliReview, HintSaysThePitAndWhatBestPlayMakesOfIt) {
  // Eight seeds in the pits (as for analyse): side 2's best is pit 13, which
  // gains 2 less than side 1 does, behind by 4 already; side 1's is pit 6.
  constexpr char kSmall[] = "30,0,0,0,0,2,1,34,0,0,0,0,2,3";
  struct Case {
    const char* side;
    const char* out;
  };
  for (const Case& c : {Case{"2",
                             "hint: pit 6 (cell 13)\nwith best play you finish 6 seeds behind\nvalue: -2\n"
                             "final margin: -6\n"},
                        Case{"1",
                             "hint: pit 6 (cell 6)\nwith best play you finish 2 seeds ahead\nvalue: -2\n"
                             "final margin: +2\n"}}) {
    const Outcome r = Cli({"hint", kSmall, "--side", c.side});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
  }
  // The opening is far beyond a short search: a move, said to be unproven.
  const Outcome r = Cli({"hint", "0,6,6,6,6,6,6,0,6,6,6,6,6,6", "--seconds", "0.05"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(std::regex_match(r.out, std::regex("hint: pit [1-6] \\(cell (8|9|1[0-3])\\)\n"
                                                 "the best move found, not proven\n"
                                                 "value: [-+]?\\d+\\.\\.[-+]?\\d+\nfinal margin: .*\n")))
      << r.out;
}

}  // namespace
}  // namespace quorin::cli

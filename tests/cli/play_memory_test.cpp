// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// play --memory as real processes: two of them on one memory file, each
// reading it before the other saved, and one ended by a signal while it
// waits for more games.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "memory_file/memory_test_util.h"
#include "quorin/analysis/match.h"
#include "quorin/memory_file/memory_file.h"
#include "support/temp_folder.h"

extern char** environ;

namespace quorin {
namespace {

namespace fs = std::filesystem;

// `n` games for play's input, as play will play them from `start`: side 1
// takes its first pit with seeds, or with `last` its last one.
std::string GameLines(const PositionMemory& start, int n, bool last) {
  GameState s;  // as play's: the same seed, the same memory
  PositionMemory brain = start;
  std::string text;
  for (int g = 0; g < n; ++g) {
    const int first = 1 + g % 2;
    StartComputerGame(s, brain, first);
    std::vector<int> pits;
    const Side1Player side1 = [&](const GameState& st) {
      for (int k = 1; k <= 6; ++k) {
        const int p = last ? 7 - k : k;
        if (st.Board[p] > 0) {
          pits.push_back(p);
          return p;
        }
      }
      return 0;
    };
    EXPECT_TRUE(PlayGame(s, brain, side1));
    text += std::to_string(first);
    for (std::size_t k = 0; k < pits.size(); ++k) {
      text += k ? ',' : ' ';
      text += std::to_string(pits[k]);
    }
    text += '\n';
  }
  return text;
}

// The moves of each game play printed: "SIDE:PIT ... = cells".
std::vector<std::vector<Move>> PrintedGames(const std::string& out) {
  std::vector<std::vector<Move>> games;
  std::istringstream lines(out);
  std::string line;
  static const std::regex move(R"((\d+):(\d+))");
  while (std::getline(lines, line)) {
    const std::string moves = line.substr(0, line.find(" = "));
    std::vector<Move> game;
    for (std::sregex_iterator m(moves.begin(), moves.end(), move), end; m != end; ++m)
      game.push_back({std::stoi((*m)[1]), std::stoi((*m)[2])});
    games.push_back(game);
  }
  return games;
}

// quorin-cli play --memory FILE with its input on a pipe this test writes.
class Player {
 public:
  Player(const fs::path& io, const std::string& name, const fs::path& memory)
      : out_(io / (name + ".out")), err_(io / (name + ".err")) {
    int fds[2];
    EXPECT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> words = {QUORIN_CLI, "play", "--memory", memory.string()};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&pid_, QUORIN_CLI, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    input_ = fds[1];
  }
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;
  ~Player() {
    if (input_ >= 0) ::close(input_);
    if (pid_ > 0 && status_ < 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  // Waits until it has taken all it was given and is reading its input for
  // more: it has read the memory and played every whole game it has.
  bool WaitsForInput() const {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < give_up) {
      int unread = -1;
      std::ifstream syscall("/proc/" + std::to_string(pid_) + "/syscall");
      std::string number, fd;
      // read(2) is call 0 in x86-64's numbering; the descriptor comes next.
      if (::ioctl(input_, FIONREAD, &unread) == 0 && unread == 0 && syscall >> number >> fd && number == "0" &&
          fd == "0x0")
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
  void Give(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
      const ssize_t n = ::write(input_, text.data() + at, text.size() - at);
      ASSERT_GT(n, 0);
      at += static_cast<std::size_t>(n);
    }
  }
  void EndInput() {
    ::close(input_);
    input_ = -1;
  }
  void Signal(int signal) const { ::kill(pid_, signal); }
  // The exit status, or 128 + the signal that ended it.
  int Wait() {
    int status = 0;
    if (::waitpid(pid_, &status, 0) != pid_) return -1;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return status_;
  }
  std::string Out() const { return support::ReadBytes(out_); }
  std::string Err() const { return support::ReadBytes(err_); }

 private:
  fs::path out_, err_;
  pid_t pid_ = -1;
  int input_ = -1;
  int status_ = -1;
};

class PlayMemory : public ::testing::Test {
 protected:
  std::string Bytes(const PositionMemory& brain) const {
    const std::vector<std::uint8_t> b = EncodeBrain(brain);
    return std::string(b.begin(), b.end());
  }
  // A memory of earlier games, on disk.
  PositionMemory Earlier() {
    GameState s;
    PositionMemory brain;
    PositionMemory none;
    std::istringstream lines(GameLines(none, 8, false));
    std::string line;
    for (int g = 0; std::getline(lines, line); ++g) {
      StartComputerGame(s, brain, 1 + g % 2);
      std::istringstream pits(line.substr(2));
      std::string pit;
      const Side1Player side1 = [&](const GameState&) { return std::getline(pits, pit, ',') ? std::stoi(pit) : 0; };
      EXPECT_TRUE(PlayGame(s, brain, side1));
    }
    CollectingErrorReport report;
    EXPECT_TRUE(SaveBrain(brain, file_, report));
    return brain;
  }

  support::TempFolder folder_;
  fs::path file_ = folder_.path() / kMemoryFileName;
};

TEST_F(PlayMemory, TwoRunsThatReadTheFileBeforeEitherSavedBothKeepTheirGames) {
  const PositionMemory start = Earlier();
  Player a(folder_.path(), "a", file_), b(folder_.path(), "b", file_);
  ASSERT_TRUE(a.WaitsForInput());
  ASSERT_TRUE(b.WaitsForInput());
  a.Give(GameLines(start, 20, false));
  a.EndInput();
  ASSERT_EQ(a.Wait(), 0) << a.Err();
  b.Give(GameLines(start, 20, true));
  b.EndInput();
  ASSERT_EQ(b.Wait(), 0) << b.Err();

  std::vector<std::vector<Move>> all = PrintedGames(a.Out());
  ASSERT_EQ(all.size(), 20u);
  const std::vector<std::vector<Move>> b_games = PrintedGames(b.Out());
  all.insert(all.end(), b_games.begin(), b_games.end());
  const std::optional<PositionMemory> expected = Replayed(start, all);
  ASSERT_TRUE(expected);
  EXPECT_EQ(support::ReadBytes(file_), Bytes(*expected));
}

// Ended while it waits for more: what it played is saved, nothing printed.
class PlayEnding : public PlayMemory, public ::testing::WithParamInterface<int> {};

TEST_P(PlayEnding, SavesTheGamesPlayedBeforeTheSignal) {
  const int signal = GetParam();
  const PositionMemory start = Earlier();
  Player p(folder_.path(), "p", file_);
  ASSERT_TRUE(p.WaitsForInput());
  // More than one read takes: some games are played while it waits for the
  // rest of a line.
  std::string games = GameLines(start, 4000, false);
  games.resize(games.rfind('\n', games.size() - 2) + 4);
  p.Give(games);
  ASSERT_TRUE(p.WaitsForInput());
  p.Signal(signal);
  ASSERT_EQ(p.Wait(), 128 + signal) << p.Err();
  EXPECT_EQ(p.Out(), "");
  std::smatch m;
  const std::string err = p.Err();
  ASSERT_TRUE(std::regex_search(err, m,
                                std::regex("stopped by SIG[A-Z]+ after (\\d+) games?; nothing was printed; "
                                           "the memory of those games was saved to")))
      << err;
  const int played = std::stoi(m[1]);
  EXPECT_GT(played, 0);
  // Those games, replayed from what play printed had it finished.
  std::istringstream lines(games);
  std::string line, first;
  for (int g = 0; g < played && std::getline(lines, line); ++g) first += line + "\n";
  GameState s;
  PositionMemory brain = start;
  std::istringstream in(first);
  for (int g = 0; std::getline(in, line); ++g) {
    StartComputerGame(s, brain, line[0] - '0');
    std::istringstream pits(line.size() > 2 ? line.substr(2) : "");
    std::string pit;
    const Side1Player side1 = [&](const GameState&) { return std::getline(pits, pit, ',') ? std::stoi(pit) : 0; };
    ASSERT_TRUE(PlayGame(s, brain, side1));
  }
  EXPECT_EQ(support::ReadBytes(file_), Bytes(brain));
}

INSTANTIATE_TEST_SUITE_P(Signals, PlayEnding, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(sigabbrev_np(info.param));
                         });

}  // namespace
}  // namespace quorin

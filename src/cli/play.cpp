// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorin-cli play: games against the computer read from standard input, one
// a line, with one position memory carried from game to game. Input is read
// as it comes; the output waits until every game has been played (a fault
// prints nothing), in memory while small and in a temporary file beyond.
// SIGTERM, SIGHUP or Ctrl-C ends it after the game in progress, saving the
// memory of the games played so far.
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "commands.h"
#include "end_signals.h"
#include "quorin/analysis/match.h"
#include "quorin/engine/computer.h"
#include "quorin/engine/error_report.h"
#include "quorin/engine/game_state.h"
#include "quorin/engine/rules.h"
#include "quorin/engine/sow.h"
#include "quorin/memory_file/memory_file.h"
#include "quorin/memory_file/memory_on_disk.h"
#include "text.h"
#include "wide_board.h"

namespace quorin::cli {
namespace {

// Shows the memory file's failures as the companion's own messages.
class StreamReport final : public ErrorReport {
 public:
  using ErrorReport::Report;
  StreamReport(std::ostream& err, std::string prefix) : err_(err), prefix_(std::move(prefix)) {}
  void Report(std::string_view message) override { err_ << prefix_ << Escaped(message) << "\n"; }

 private:
  std::ostream& err_;
  std::string prefix_;
};

struct Game {
  int first_mover = 0;
  std::vector<std::string_view> moves;  // side 1's pits as written
};

bool ParseGame(std::string_view line, Game& game, std::string& fault) {
  line = Trim(line);
  const std::size_t space = line.find(' ');
  const std::string_view first = line.substr(0, space);
  if (first != "1" && first != "2") {
    fault = "the first mover must be 1 or 2, not " + Quoted(first);
    return false;
  }
  game.first_mover = first[0] - '0';
  game.moves.clear();
  if (space == std::string_view::npos) return true;
  std::string_view rest = Trim(line.substr(space + 1));
  if (rest.empty()) return true;
  for (;;) {
    const std::size_t comma = rest.find(',');
    game.moves.push_back(Trim(rest.substr(0, comma)));
    if (comma == std::string_view::npos) return true;
    rest.remove_prefix(comma + 1);
  }
}

// Side 1's pit in a word, 0 when it is not one digit from 1 to 6 (nearly
// every move is).
int QuickPit(std::string_view word) { return word.size() == 1 && word[0] >= '1' && word[0] <= '6' ? word[0] - '0' : 0; }

// The game played ahead of the real one: side 1's next words and the
// heuristic's picks for side 2, so that the memory can fetch the record of
// each position some moves before the game comes to it (a record in main
// memory takes longer than several moves). Where the memory's choice
// differs, or a word is not a plain pit, the guesses start again from the
// real board. Only a hint: nothing is played from it unless the board is
// the same.
class Lookahead {
 public:
  Lookahead(const PositionMemory& brain, const Game& game) : brain_(brain), game_(game) {}

  // The guessed ply for this board and turn, fetching the records of the
  // plies after it; null when there is none.
  struct Ply {
    WideBoard board;
    WideBoard after;  // the cells after `pit`, as Sow leaves them
    int turn;
    int pit;
    MoveEnd end;
  };
  const Ply* At(const Cells& board, int turn, std::size_t next) {
    if (count_ == 0 || ring_[head_].turn != turn || ring_[head_].board.cells != board) Restart(board, turn, next);
    Fill();
    return count_ > 0 ? &ring_[head_] : nullptr;
  }
  // The move made at the ply At gave; the guesses after it hold only if it
  // was the guessed one.
  void Played(int pit) {
    if (count_ == 0) return;
    if (ring_[head_].pit != pit) {
      count_ = 0;
      return;
    }
    head_ = (head_ + 1) % kAhead;
    --count_;
  }

 private:
  // Far enough ahead that the records arrive in time, near enough that
  // they are still in the cache when the game comes to them. The guesses
  // are made several at a time and their records asked for together: each
  // first costs a walk of the page tables, and walks at once overlap.
  static constexpr std::size_t kAhead = 16, kRefill = 4;

  void Restart(const Cells& board, int turn, std::size_t next) {
    count_ = 0;
    board_.cells = board;
    turn_ = turn;
    next_ = next;
  }
  void Fill() {
    if (count_ > kRefill) return;
    const std::size_t from = count_;
    // The board is carried from ply to ply as a word.
    BoardWord now = Read(board_);
    while (count_ < kAhead && turn_ != 0) {
      Ply& ply = ring_[(head_ + count_) % kAhead];
      Write(ply.board, now);
      const Cells& cells = ply.board.cells;
      int pit;
      if (turn_ == kTurnSide1) {
        pit = next_ < game_.moves.size() ? QuickPit(game_.moves[next_]) : 0;
        if (pit != 0 && cells[pit] == 0) pit = 0;
        ++next_;
      } else {
        pit = HeuristicPick(cells);
      }
      if (pit == 0) {
        turn_ = 0;
        break;
      }
      ++count_;
      ply.turn = turn_;
      ply.pit = pit;
      ply.end = SowWide(now, pit, ply.after);
      turn_ = ply.end == MoveEnd::kGameOver ? 0 : ply.end == MoveEnd::kExtraTurn ? turn_ : 3 - turn_;
    }
    Write(board_, now);
    for (std::size_t k = from; k < count_; ++k) {
      const Ply& ply = ring_[(head_ + k) % kAhead];
      brain_.Prefetch(ply.board.cells, ply.turn);
    }
  }

  const PositionMemory& brain_;
  const Game& game_;
  std::array<Ply, kAhead> ring_{};
  std::size_t head_ = 0, count_ = 0;
  // Where the guesses have got to: board, side to move (0: the game is
  // over there, or the guess cannot go on) and side 1's next word.
  WideBoard board_;
  int turn_ = 0;
  std::size_t next_ = 0;
};

// Plays one game, leaving the pits played in `played` (the side follows
// from the pit); false with `fault` naming the move that could not be
// played. Side 2 is the game's computer: the heuristic's pick, then the
// memory's choice.
bool Play(GameState& s, PositionMemory& brain, const Game& game, std::vector<std::uint8_t>& played,
          std::string& fault) {
  StartComputerGame(s, brain, game.first_mover);
  played.clear();
  std::size_t next = 0;
  enum class Refusal { kNone, kRunOut, kNotAPit, kEmpty } refusal = Refusal::kNone;
  int refused_pit = 0;
  const auto side1 = [&]() {
    if (next == game.moves.size()) {
      refusal = Refusal::kRunOut;
      return 0;
    }
    const std::string_view word = game.moves[next++];
    const int quick = QuickPit(word);
    const std::optional<int> pit = quick != 0 ? quick : WholeNumber(word, 1, 6);
    if (!pit) {
      refusal = Refusal::kNotAPit;
      return 0;
    }
    if (s.Board[*pit] == 0) {
      refusal = Refusal::kEmpty;
      refused_pit = *pit;
      return 0;
    }
    return *pit;
  };
  Lookahead ahead(brain, game);
  // Each move as PlayMove makes it, the seeds dropped at once, with the
  // memory asked and told about side 2's move in one walk.
  while (GameRunning(s)) {
    const int side = s.Turn;
    const Lookahead::Ply* guess = ahead.At(s.Board, side, next);
    int pit;
    if (side == kTurnSide1) {
      pit = side1();
      if (pit == 0) break;
      brain.Record(s.Board, side, pit);
    } else {
      // The heuristic sees the board alone: its pick for the guessed board
      // is its pick here.
      const int pick = guess != nullptr ? guess->pit : HeuristicPick(s.Board);
      if (IsPitOfSide2(pick) && s.Board[pick] != 0) {
        pit = brain.ChooseAndRecord(s.Board, side, pick);
      } else {
        // Only the memory can still offer a move.
        pit = UtverditXod(s, brain, pick);
        if (!IsPitOfSide2(pit) || s.Board[pit] == 0) break;
        brain.Record(s.Board, side, pit);
      }
    }
    // The guess made this move already.
    MoveEnd end;
    if (guess != nullptr && guess->pit == pit) {
      s.Board = guess->after.cells;
      end = guess->end;
    } else {
      const Sown move = Sow(s.Board, pit);
      s.Board = move.cells;
      end = move.end;
    }
    ahead.Played(pit);
    played.push_back(static_cast<std::uint8_t>(pit));
    if (end == MoveEnd::kGameOver) {
      brain.Credit(s.Board);
      s.Turn = kTurnFinished;
    } else if (end == MoveEnd::kChangeOfTurn) {
      s.Turn = static_cast<std::uint8_t>(3 - side);
    }
  }
  if (s.Turn != kTurnFinished) {
    // The words are put together only for the one game that fails.
    const auto which = [&] { return "move " + std::to_string(next) + " " + Quoted(game.moves[next - 1]) + ": "; };
    switch (refusal) {
      case Refusal::kRunOut:
        fault = "the moves run out before the game ends (side 1 to move after " + std::to_string(next) +
                (next == 1 ? " move)" : " moves)");
        break;
      case Refusal::kNotAPit:
        fault = which() + "not a pit from 1 to 6";
        break;
      case Refusal::kEmpty:
        fault = which() + "pit " + std::to_string(refused_pit) + " is empty";
        break;
      case Refusal::kNone:
        fault = "the computer found no move";
        break;
    }
    return false;
  }
  if (next != game.moves.size()) {
    fault = "the game is over after move " + std::to_string(next) + ", but " +
            std::to_string(game.moves.size() - next) + " more " +
            (game.moves.size() - next == 1 ? "follows" : "follow");
    return false;
  }
  return true;
}

// The output of every game, held until all have been played. A game is
// held as its pits, four bits each, and its final cells: a tenth of its
// text, which is made only on the way out. In memory up to a limit, then in
// an unnamed temporary file, so that 10^7 games need no gigabytes.
class HeldOutput {
 public:
  void Add(const std::vector<std::uint8_t>& pits, const Cells& board) {
    const std::size_t n = pits.size(), start = held_.size();
    held_.resize(start + kMaxCount + (n + 1) / 2 + kCellCount);
    std::uint8_t* at = held_.data() + start;
    std::size_t count = n;
    for (; count >= 0x80; count >>= 7) *at++ = static_cast<std::uint8_t>(0x80 | (count & 0x7f));
    *at++ = static_cast<std::uint8_t>(count);
    for (std::size_t i = 0; i < n; i += 2)
      *at++ = static_cast<std::uint8_t>(pits[i] | (i + 1 < n ? pits[i + 1] << 4 : 0));
    std::memcpy(at, board.data(), kCellCount);
    held_.resize(static_cast<std::size_t>(at + kCellCount - held_.data()));
  }
  // Moves what is held to the file once it is large. False if the file
  // cannot take it.
  bool Spill() {
    if (held_.size() < kLimit) return true;
    if (!file_) file_.reset(std::tmpfile());
    if (!file_ || std::fwrite(held_.data(), 1, held_.size(), file_.get()) != held_.size()) return false;
    held_.clear();
    return true;
  }
  // Every game's line, in order, to `out`.
  bool CopyTo(std::ostream& out) {
    Lines lines(out);
    if (file_) {
      std::rewind(file_.get());
      std::vector<std::uint8_t> piece(kLimit);
      std::size_t filled = 0;
      for (std::size_t n; (n = std::fread(piece.data() + filled, 1, piece.size() - filled, file_.get())) > 0;) {
        filled += n;
        const std::size_t used = lines.Put(piece.data(), filled);
        std::memmove(piece.data(), piece.data() + used, filled - used);
        filled -= used;
        // A game longer than the piece.
        if (filled == piece.size()) piece.resize(2 * piece.size());
      }
      if (std::ferror(file_.get()) || filled != 0) return false;
    }
    lines.Put(held_.data(), held_.size());
    lines.Flush();
    return true;
  }

 private:
  static constexpr std::size_t kLimit = 1 << 20;
  static constexpr std::size_t kMaxCount = (sizeof(std::size_t) * 8 + 6) / 7;  // bytes of a count

  // Games' text, written out a piece at a time.
  class Lines {
   public:
    explicit Lines(std::ostream& out) : out_(out) {}
    // The lines of the whole games that `bytes` begins with; how many
    // bytes they took.
    std::size_t Put(const std::uint8_t* bytes, std::size_t size) {
      std::size_t used = 0;
      for (;;) {
        const std::uint8_t* at = bytes + used;
        const std::uint8_t* const end = bytes + size;
        std::size_t n = 0;
        int shift = 0;
        for (;; shift += 7) {
          if (at == end) return used;
          const std::uint8_t b = *at++;
          n |= std::size_t{b & 0x7fu} << shift;
          if (b < 0x80) break;
        }
        if (static_cast<std::size_t>(end - at) < (n + 1) / 2 + kCellCount) return used;
        Line(at, n);
        used = static_cast<std::size_t>(at + (n + 1) / 2 + kCellCount - bytes);
      }
    }
    void Flush() {
      out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
      text_.clear();
    }

   private:
    static constexpr std::size_t kPiece = 1 << 16;
    // Written in place: each move is at most "2:13 ", each cell ",72".
    void Line(const std::uint8_t* pits, std::size_t n) {
      static_assert(kSeedsInGame < 100);
      const std::size_t most = 5 * n + 3 * kCellCount + 3;
      if (!text_.empty() && text_.size() + most > kPiece) Flush();
      const std::size_t start = text_.size();
      text_.resize(start + most);
      char* out = text_.data() + start;
      auto put = [&out](int v) {
        if (v >= 10) *out++ = static_cast<char>('0' + v / 10);
        *out++ = static_cast<char>('0' + v % 10);
      };
      for (std::size_t i = 0; i < n; ++i) {
        const int pit = i % 2 ? pits[i / 2] >> 4 : pits[i / 2] & 0xf;
        if (i > 0) *out++ = ' ';
        *out++ = IsPitOfSide1(pit) ? '1' : '2';
        *out++ = ':';
        put(pit);
      }
      *out++ = ' ';
      *out++ = '=';
      const std::uint8_t* cells = pits + (n + 1) / 2;
      for (int c = 0; c < kCellCount; ++c) {
        *out++ = c ? ',' : ' ';
        put(cells[c]);
      }
      *out++ = '\n';
      text_.resize(static_cast<std::size_t>(out - text_.data()));
    }

    std::ostream& out_;
    std::string text_;
  };

  struct Close {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::vector<std::uint8_t> held_;
  std::unique_ptr<std::FILE, Close> file_;
};

constexpr OptionDef kOptions[] = {
    {"--memory", "FILE", "read the memory from FILE first (a missing file is an empty memory)"},
};

int RunPlay(const Invocation& words, std::istream& in, std::ostream& out, std::ostream& err) {
  const std::string* memory_file = words.Value("--memory");
  if (memory_file && memory_file->empty()) return words.Misuse(err, "--memory needs a file name");

  GameState s;
  PositionMemory brain;
  MemoryOnDisk disk;
  if (memory_file) {
    StreamReport report(err, "quorin-cli: play: " + Escaped(*memory_file) + ": ");
    // A damaged file is left alone: saving over it would lose its tail.
    const MemoryFileState read = LoadMemoryFile(brain, *memory_file, report, &disk);
    if (read != MemoryFileState::kAbsent && read != MemoryFileState::kWhole) return 1;
  }

  // A signal is taken on a thread of its own, since this one may be waiting
  // for input that never comes. It waits for the game being played, saves
  // what the games before it taught and ends the process; nothing is printed.
  std::mutex playing;
  std::atomic<bool> stopping = false;
  bool done = false;  // under `playing`: the output is out, the memory saved
  long games = 0;
  const EndSignalWatch watch([&](int signal) {
    stopping = true;
    const std::lock_guard<std::mutex> hold(playing);
    if (done) return;
    err << "quorin-cli: play: stopped by " << SignalName(signal) << " after " << games
        << (games == 1 ? " game" : " games") << "; nothing was printed";
    if (memory_file && !brain.empty()) {
      StreamReport report(err, "quorin-cli: play: " + Escaped(*memory_file) + ": ");
      err << (SaveLearnt(brain, *memory_file, report, disk, false)
                  ? "; the memory of those games was saved to \"" + Escaped(*memory_file) + "\""
                  : std::string("; the memory was not saved"));
    } else {
      err << "; no memory was saved";
    }
    err << "\n";
    err.flush();
    std::_Exit(128 + signal);
  });
  std::unique_lock<std::mutex> lock(playing);
  // However the games end, a signal after it finds nothing left to do.
  struct Done {
    bool& done;
    ~Done() { done = true; }
  } mark_done{done};

  // Nothing is written unless every game could be played.
  HeldOutput output;
  LineReader lines(in);
  Game game;
  std::vector<std::uint8_t> played;
  std::string fault;
  long number = 1;
  auto next_line = [&] {
    lock.unlock();
    std::optional<std::string_view> line = lines.Next();
    lock.lock();
    return line;
  };
  for (std::optional<std::string_view> line; (line = next_line()); ++number) {
    if (stopping) {
      // The watching thread ends the process once it holds the games.
      lock.unlock();
      for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
    }
    if (!ParseGame(*line, game, fault) || !Play(s, brain, game, played, fault)) {
      err << "quorin-cli: play: line " << number << ": " << fault << "\n";
      return 2;
    }
    output.Add(played, s.Board);
    if (!output.Spill()) {
      err << "quorin-cli: play: the games' output could not be held in a temporary file; nothing was printed\n";
      return 1;
    }
    ++games;
  }
  if (lines.bad()) {
    err << "quorin-cli: play: standard input could not be read; nothing was printed\n";
    return 2;
  }
  if (!output.CopyTo(out)) {
    err << "quorin-cli: play: the games' output could not be read back from its temporary file\n";
    return 1;
  }
  out.flush();

  if (memory_file && !brain.empty()) {
    StreamReport report(err, "quorin-cli: play: " + Escaped(*memory_file) + ": ");
    // Another program's games saved to the file meanwhile are kept.
    if (!SaveLearnt(brain, *memory_file, report, disk, false)) return 1;
  }
  return 0;
}

}  // namespace

const Command kPlayCommand = {
    .name = "play",
    .synopsis = "[--memory FILE]",
    .summary = "play games against the computer read from standard input",
    .help =
        "Plays games against the computer read from standard input, one a line: the\n"
        "first mover (1 or 2), a space, then side 1's pits (1 to 6) comma-separated in\n"
        "the order played. Side 2 plays as in the game. Prints for each game the moves\n"
        "as SIDE:PIT, \" = \" and the final 14 cells. One memory is carried from game to\n"
        "game; with --memory it is read from FILE first and written back at the end, as\n"
        "the game writes it at exit, keeping what another program saved there meanwhile.\n"
        "Nothing is printed unless every game could be played. SIGTERM, SIGHUP or\n"
        "Ctrl-C stops it after the game in progress: the memory of the games played is\n"
        "saved, nothing is printed, and it exits with 128 + the signal's number.\n",
    .options = kOptions,
    .operands = {},
    .run = RunPlay,
};

}  // namespace quorin::cli

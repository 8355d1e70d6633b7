// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/link/move_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "quorin/engine/decimal.h"
#include "quorin/engine/rules.h"
#include "quorin/engine/session.h"
#include "quorin/files/atomic_file.h"

namespace quorin {

namespace {

// A line is at most 11 characters; anything longer is junk, of which the
// first line is all that counts.
constexpr std::size_t kReadLimit = 512;

// Takes the error number as an argument, before anything can change errno.
std::string Failure(std::string_view what, int err) {
  std::string text("Could not ");
  text.append(what);
  text.append(" the move file ");
  text.append(kMoveFileName);
  text.append(": ");
  text.append(std::error_code(err, std::generic_category()).message());
  text.append(".");
  return text;
}

}  // namespace

std::string IIFs(bool condition, std::string_view whenTrue, std::string_view whenFalse) {
  return std::string(condition ? whenTrue : whenFalse);
}

MoveFile::MoveFile(std::filesystem::path folder, ErrorReport& errors, FileCalls& calls)
    : folder_(std::move(folder)), file_(folder_ / kMoveFileName), errors_(errors), calls_(calls) {}

MoveFile::Peek MoveFile::ReadFirstLine(std::string& line, bool& empty) {
  line.clear();
  empty = true;
  const int fd = calls_.OpenRead(file_.c_str());
  if (fd < 0) {
    if (errno == ENOENT) return Peek::kAbsent;
    last_error_ = Failure("open", errno);
    return Peek::kCannotOpen;
  }
  std::string content;
  char buf[kReadLimit];
  while (content.size() < kReadLimit) {
    const long n = calls_.Read(fd, buf, kReadLimit - content.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      // A FIFO with no writer: nothing there.
      if (errno == EAGAIN) break;
      last_error_ = Failure("read", errno);
      calls_.Close(fd);
      return Peek::kReadFailed;
    }
    if (n == 0) break;
    content.append(buf, static_cast<std::size_t>(n));
    if (content.find_first_of("\r\n") != std::string::npos) break;
  }
  calls_.Close(fd);
  empty = content.empty();
  line = content.substr(0, content.find_first_of("\r\n"));
  return Peek::kRead;
}

MoveFile::Line MoveFile::ReadLine(int& pit, int expected) {
  std::string line;
  bool empty = false;
  switch (ReadFirstLine(line, empty)) {
    case Peek::kAbsent:
      return Line::kNone;
    // There, but shut to this copy: said once, tried again every tick.
    case Peek::kCannotOpen:
    case Peek::kReadFailed:
      return Line::kUnreadable;
    case Peek::kRead:
      break;
  }
  // An empty file is one the other copy has only just created.
  if (empty) return Line::kNone;
  // One character each, where the sender and the pit are.
  const std::optional<int> sender = line.size() >= 5 ? ParseDecimal<int>(line.substr(4, 1)) : std::nullopt;
  if (!sender) return Line::kMalformed;
  if (*sender != expected) return Line::kOtherSender;
  const std::optional<int> p = line.size() >= 7 ? ParseDecimal<int>(line.substr(6, 1), 6) : std::nullopt;
  if (!p || *p < 1) return Line::kMalformed;
  pit = *p;
  return Line::kMove;
}

bool MoveFile::LoadXod(int& pit, int expected) {
  int p = 0;
  if (ReadLine(p, expected) != Line::kMove) return false;
  pit = p;
  return true;
}

bool MoveFile::DelFile(bool always) {
  std::string line;
  bool empty = false;
  switch (ReadFirstLine(line, empty)) {
    case Peek::kAbsent:
      return true;
    case Peek::kCannotOpen:
    case Peek::kReadFailed:
      return false;
    case Peek::kRead:
      break;
  }
  if (!always && line.size() >= 8) return true;
  if (calls_.Unlink(file_.c_str()) != 0 && errno != ENOENT) {
    last_error_ = Failure("delete", errno);
    return false;
  }
  return true;
}

void MoveFile::ReportOnce(std::string& slot, const std::string& message) {
  if (message == slot) return;
  // Set first: ticks that run while the report is on screen stay quiet.
  slot = message;
  errors_.Report(message);
}

bool MoveFile::TakeLine(int& pit, int expected, const Cells& board) {
  int p = 0;
  const Line line = ReadLine(p, expected);
  if (line == Line::kNone || line == Line::kOtherSender) {
    reported_.clear();
    return false;
  }
  if (line == Line::kUnreadable) {
    ReportOnce(reported_, last_error_);
    return false;
  }
  // The boards are mirror images, so a pit the other person played always
  // holds seeds here; one that does not is as unusable as a garbled line.
  const bool playable = line == Line::kMove && board[p + 7] >= 1;
  if (!DelFile(true)) {
    // Not deleted, not played: the next tick tries again.
    ReportOnce(reported_,
               last_error_ + (playable ? " The other player's move waits until the file can be deleted." : ""));
    return false;
  }
  reported_.clear();
  if (!playable) return false;
  pit = p;
  return true;
}

void MoveFile::SendWaitingLine() {
  if (outbox_.empty()) return;
  // The line before it is still there, unread: it waits another tick.
  struct stat st {};
  if (::lstat(file_.c_str(), &st) == 0 || errno != ENOENT) return;
  const Attempt a = TryWrite(outbox_.front());
  if (a == Attempt::kDone) {
    outbox_.pop_front();
    outbox_reported_.clear();
  } else if (a != Attempt::kBusy) {
    ReportOnce(outbox_reported_, last_error_ + " The move waits in this copy until it can be sent.");
  }
}

void MoveFile::ForgetWaitingLines() {
  outbox_.clear();
  outbox_reported_.clear();
}

void MoveFile::PollMoveFile(GameState& s) {
  if (s.LinkMode) SendWaitingLine();
  if (s.SowStep == 0 && s.LinkMode && s.AwaitingPeer == 0 && s.Turn == kTurnSide2) {
    int pit = 0;
    if (TakeLine(pit, s.PeerNo, s.Board)) XodFrom(s, pit + 7);
  }
  if (s.SowStep == 0 && s.LinkMode && s.AwaitingPeer > 0) {
    int pit = 0;
    if (TakeLine(pit, s.AwaitingPeer, s.Board)) JoinAnnouncedGame(s, pit);
  }
}

template <class F>
bool MoveFile::Retry(F attempt) {
  const FileCalls::Clock::time_point deadline = calls_.Now() + kRetryLimit;
  for (;;) {
    const Attempt a = attempt();
    if (a == Attempt::kDone) return true;
    if (a == Attempt::kFailed) return false;
    if (calls_.Now() + kRetryPause > deadline) return false;
    calls_.Sleep(kRetryPause);
  }
}

MoveFile::Attempt MoveFile::TryWrite(const std::string& line) {
  // Written whole beside the file and linked in, so a reader finds either no
  // move file or one with the whole line in it; never over a line unread.
  const AtomicWrite w = WriteWhole(calls_, file_, line, Placing::kCreateNew);
  if (w.Placed()) {
    struct stat st {};
    own_line_.reset();
    if (::lstat(file_.c_str(), &st) == 0)
      own_line_ = OwnLine{st.st_dev, st.st_ino, st.st_ctim.tv_sec, st.st_ctim.tv_nsec, line};
    return Attempt::kDone;
  }
  if (w.failed == AtomicWrite::Step::kPlace && w.error == EEXIST) return Attempt::kBusy;
  const bool creating = w.failed == AtomicWrite::Step::kCreate || w.failed == AtomicWrite::Step::kPlace;
  last_error_ = Failure(creating ? "create" : "write", w.error);
  return creating ? Attempt::kRetry : Attempt::kFailed;
}

bool MoveFile::SendXod(const GameState& s, int pit) {
  if (pit < 1 || pit > 6) return false;
  const std::string line =
      "XOD:" + std::to_string(s.OwnNo) + "," + std::to_string(pit) + IIFs(s.AwaitingPeer > 0, ",new", "") + "\r\n";
  // Lines go out in the order they were made.
  if (!outbox_.empty()) {
    outbox_.push_back(line);
    return true;
  }
  bool busy = false;
  const bool sent = Retry([&] {
    const Attempt a = TryWrite(line);
    busy = a == Attempt::kBusy;
    return busy ? Attempt::kDone : a;
  });
  if (busy) {
    // The other copy has not read this copy's last line yet (after an
    // extra turn, or before it joined): this one follows once it has.
    outbox_.push_back(line);
    return true;
  }
  if (sent) return true;
  errors_.Report(last_error_ + " The move was not made.");
  return false;
}

void MoveFile::DropOwnUnreadLine() {
  if (!own_line_) return;
  const OwnLine own = *own_line_;
  own_line_.reset();
  struct stat st {};
  if (::lstat(file_.c_str(), &st) != 0 || st.st_dev != own.dev || st.st_ino != own.ino ||
      st.st_ctim.tv_sec != own.ctime_sec || st.st_ctim.tv_nsec != own.ctime_nsec) {
    return;
  }
  std::string line;
  bool empty = false;
  if (ReadFirstLine(line, empty) == Peek::kRead && line + "\r\n" == own.line) calls_.Unlink(file_.c_str());
}

bool MoveFile::StartSharedFileGame(GameState& s) {
  ForgetWaitingLines();
  // This copy's own announcement, still unread, belongs to the game it
  // leaves; left there, this copy would take it as the other's first move.
  DropOwnUnreadLine();
  StartGame(s, GameMode::kSecondCopy);
  // A plain line left from an earlier game would be taken for a move of this
  // one; an announcement stays, and pairs this copy on its next tick.
  if (Retry([&] { return DelFile(false) ? Attempt::kDone : Attempt::kRetry; })) return true;
  // Undone before the report: showing it may let ticks run meanwhile.
  UndoSharedFileStart(s);
  errors_.Report(last_error_ + " The game with a second copy was not started.");
  return false;
}

}  // namespace quorin

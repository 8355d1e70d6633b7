// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/link/move_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "quorin/engine/decimal.h"
#include "quorin/engine/game_state.h"
#include "quorin/engine/session.h"
#include "quorin/files/atomic_file.h"

namespace quorin {

namespace {

// A line is at most 11 characters; anything longer is junk, of which the
// first line is all that counts.
constexpr std::size_t kReadLimit = 512;

// Takes the error number as an argument, before anything can change errno.
Problem Failure(FileFailure what, int err) {
  Problem p;
  p.failure = what;
  p.file = std::string(kMoveFileName);
  p.why.cause = Cause::kSystemError;
  p.why.error = err;
  return p;
}

Problem Plain(FileFailure what, Then then = Then::kNone) {
  Problem p;
  p.failure = what;
  p.then = then;
  return p;
}

// Tells one move file from another: its inode, when its line was written
// and its size, which every copy that can read it sees alike.
std::string MarkOf(const struct stat& st) {
  std::uint64_t h = 14695981039346656037ull;
  for (const std::uint64_t v :
       {static_cast<std::uint64_t>(st.st_ino), static_cast<std::uint64_t>(st.st_mtim.tv_sec),
        static_cast<std::uint64_t>(st.st_mtim.tv_nsec), static_cast<std::uint64_t>(st.st_size)}) {
    for (int i = 0; i < 8; ++i) h = (h ^ ((v >> (8 * i)) & 0xff)) * 1099511628211ull;
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(16, '0');
  for (int i = 15; i >= 0; --i, h >>= 4) out[static_cast<std::size_t>(i)] = kDigits[h & 15];
  return out;
}

// An opening (",new") is 11 characters, a plain line 7.
constexpr std::size_t kOpeningLength = 8;

}  // namespace

std::string IIFs(bool condition, std::string_view whenTrue, std::string_view whenFalse) {
  return std::string(condition ? whenTrue : whenFalse);
}

MoveFile::MoveFile(std::filesystem::path folder, ErrorReport& errors, FileCalls& calls)
    : folder_(std::move(folder)),
      file_(folder_ / kMoveFileName),
      errors_(errors),
      calls_(calls),
      presence_(folder_, calls) {}

MoveFile::Peek MoveFile::ReadFirstLine(std::string& line, bool& empty, std::string* mark) {
  line.clear();
  empty = true;
  const int fd = calls_.OpenRead(file_.c_str());
  if (fd < 0) {
    if (errno == ENOENT) return Peek::kAbsent;
    last_error_ = Failure(FileFailure::kMoveNotOpened, errno);
    return Peek::kCannotOpen;
  }
  if (mark) {
    struct stat st {};
    *mark = ::fstat(fd, &st) == 0 ? MarkOf(st) : std::string();
  }
  std::string content;
  char buf[kReadLimit];
  while (content.size() < kReadLimit) {
    const long n = calls_.Read(fd, buf, kReadLimit - content.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      // A FIFO with no writer: nothing there.
      if (errno == EAGAIN) break;
      last_error_ = Failure(FileFailure::kMoveNotRead, errno);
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

MoveFile::Line MoveFile::ReadLine(int& pit, int expected, std::size_t* length, std::string* mark) {
  std::string line;
  bool empty = false;
  const Peek peek = ReadFirstLine(line, empty, mark);
  if (length) *length = line.size();
  switch (peek) {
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
    last_error_ = Failure(FileFailure::kMoveNotDeleted, errno);
    return false;
  }
  return true;
}

void MoveFile::ReportOnce(std::string& slot, const Problem& problem) {
  std::string message = EnglishText(problem);
  if (message == slot) return;
  // Set first: ticks that run while the report is on screen stay quiet.
  slot = std::move(message);
  errors_.Report(problem);
}

Problem MoveFile::LastError(Then then) const {
  Problem p = last_error_;
  p.then = then;
  return p;
}

bool MoveFile::TakeLine(int& pit, int expected, const Cells& board, std::optional<bool> announcement) {
  int p = 0;
  std::size_t length = 0;
  Line line = ReadLine(p, expected, &length, &taken_mark_);
  // Not the kind of line awaited: another copy's, left for it.
  if (line == Line::kMove && announcement && (length >= kOpeningLength) != *announcement) line = Line::kOtherSender;
  if (line == Line::kNone || line == Line::kOtherSender) {
    reported_.clear();
    return false;
  }
  if (line == Line::kUnreadable) {
    ReportOnce(reported_, LastError());
    return false;
  }
  // The boards are mirror images, so a pit the other person played always
  // holds seeds here; one that does not is as unusable as a garbled line.
  const bool playable = line == Line::kMove && board[p + 7] >= 1;
  if (!DelFile(true)) {
    // Not deleted, not played: the next tick tries again.
    ReportOnce(reported_, LastError(playable ? Then::kMoveWaitsForDelete : Then::kNone));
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
    if (outbox_.front().find(",new") != std::string::npos) OpeningPlaced();
    outbox_.pop_front();
    outbox_reported_.clear();
  } else if (a != Attempt::kBusy) {
    ReportOnce(outbox_reported_, LastError(Then::kMoveWaitsHere));
  }
}

void MoveFile::ForgetWaitingLines() {
  outbox_.clear();
  outbox_reported_.clear();
}

void MoveFile::PollMoveFile(Session& session) {
  const GameState& s = session.State();
  if (s.LinkMode) {
    FollowOpening();
    SendWaitingLine();
    SettleCrossedOpenings(session);
  }
  if (s.SowStep == 0 && s.LinkMode && s.AwaitingPeer == 0 && s.Turn == kTurnSide2) {
    int pit = 0;
    // A partner known by its presence sent its opening long ago: an opening
    // now is a third copy's, for some other copy to take.
    const std::optional<bool> announcement = partner_.empty() ? std::nullopt : std::optional<bool>(false);
    if (TakeLine(pit, s.PeerNo, s.Board, announcement) && session.OnPeerMove(pit)) received_ = true;
  }
  if (s.SowStep == 0 && s.LinkMode && s.AwaitingPeer > 0) {
    int pit = 0;
    // While two others here play each other, a plain line is one of theirs.
    const std::optional<bool> announcement = pair_seen_ ? std::optional<bool>(true) : std::nullopt;
    if (TakeLine(pit, s.AwaitingPeer, s.Board, announcement) && session.OnAnnounce(pit)) Joined(taken_mark_);
  }
  if (++presence_ticks_ >= kPresenceTicks) {
    presence_ticks_ = 0;
    PresenceStep(session);
  }
  if (partner_gone_ && s.SowStep == 0) {
    partner_gone_ = false;
    if (s.LinkMode && (s.Turn == kTurnSide1 || s.Turn == kTurnSide2)) session.OnPeerLeft();
  }
}

void MoveFile::OpeningPlaced() {
  opening_ = Opening::kInFile;
  own_mark_ = own_line_ ? own_line_->mark : std::string();
  // Said at the next tick, so that the copy that joins finds whose it was.
  presence_ticks_ = kPresenceTicks - 1;
}

void MoveFile::Joined(const std::string& mark) {
  received_ = true;
  joined_mark_ = mark;
  partner_.clear();
  opening_ = Opening::kNone;
  presence_ticks_ = kPresenceTicks - 1;
}

void MoveFile::FollowOpening() {
  if (opening_ != Opening::kInFile) return;
  struct stat st {};
  if (::lstat(file_.c_str(), &st) != 0) {
    if (errno == ENOENT) opening_ = Opening::kTaken;
    return;
  }
  if (MarkOf(st) != own_mark_) opening_ = Opening::kReplaced;
}

void MoveFile::SettleCrossedOpenings(Session& session) {
  const GameState& s = session.State();
  // This copy opened, but its opening never reached the file (another line
  // was there) or was written over unread, and nothing of the other copy has
  // come. If the file now holds another copy's opening, that one was first:
  // both copies can see it there, so both settle alike, the other by doing
  // nothing at all.
  if (opening_ != Opening::kWaiting && opening_ != Opening::kReplaced) return;
  if (s.OwnNo != 1 || s.AwaitingPeer != 0 || s.SowStep != 0 || received_ || !partner_.empty()) return;
  if (s.Turn != kTurnSide1 && s.Turn != kTurnSide2) return;
  int pit = 0;
  std::size_t length = 0;
  std::string mark;
  if (ReadLine(pit, 1, &length, &mark) != Line::kMove || length < kOpeningLength) return;
  if (!own_mark_.empty() && mark == own_mark_) return;
  if (!DelFile(true)) return;
  ForgetWaitingLines();
  own_line_.reset();
  own_mark_.clear();
  if (session.OnCrossedOpening(pit)) Joined(mark);
}

PresenceRecord MoveFile::RecordFor(const GameState& s) const {
  using Stage = PresenceRecord::Stage;
  const std::string partner = partner_.empty() ? "-" : partner_;
  if (!s.LinkMode) return {Stage::kIdle, {}};
  if (s.AwaitingPeer > 0) return {Stage::kWaiting, {}};
  if (s.Turn == kTurnFinished) return {Stage::kOver, partner};
  if (s.Turn == kTurnNone) return {Stage::kIdle, {}};
  if (!partner_.empty() || !joined_mark_.empty() || s.OwnNo == 2) return {Stage::kPaired, partner};
  if (opening_ == Opening::kWaiting || opening_ == Opening::kNone || own_mark_.empty()) return {Stage::kWaiting, {}};
  // The partner's moves come, and it has not said who it is: playing, and
  // still findable by the opening's mark.
  if (received_) return {Stage::kPlaying, own_mark_};
  return {Stage::kOpened, own_mark_};
}

MoveFile::Folder MoveFile::LookAround() {
  using Stage = PresenceRecord::Stage;
  Folder f;
  const std::vector<Presence::Other> others = presence_.Others();
  auto present = [&](const std::string& id) {
    for (const Presence::Other& o : others)
      if (o.id == id) return true;
    return false;
  };
  for (const Presence::Other& o : others) {
    // Paired with a copy that is here too, or with one that has no presence.
    if (o.record.stage == Stage::kPaired && (o.record.with == "-" || present(o.record.with))) f.pair = true;
    if (o.record.stage == Stage::kPlaying) f.pair = true;
    if (o.record.stage == Stage::kWaiting || o.record.stage == Stage::kOpened) f.free = true;
  }
  return f;
}

void MoveFile::FindPartner() {
  using Stage = PresenceRecord::Stage;
  for (const Presence::Other& o : presence_.Others()) {
    const bool my_joiner = o.record.stage == Stage::kPaired && o.record.with == presence_.Id();
    const bool my_opener = !joined_mark_.empty() &&
                           (o.record.stage == Stage::kOpened || o.record.stage == Stage::kPlaying) &&
                           o.record.with == joined_mark_;
    if (my_joiner || my_opener) {
      partner_ = o.id;
      return;
    }
  }
}

bool MoveFile::StillPartner(const PresenceRecord& r) const {
  using Stage = PresenceRecord::Stage;
  if ((r.stage == Stage::kPaired || r.stage == Stage::kOver) && r.with == presence_.Id()) return true;
  // An opener that has not yet seen who joined it.
  return (r.stage == Stage::kOpened || r.stage == Stage::kPlaying) && !joined_mark_.empty() && r.with == joined_mark_;
}

void MoveFile::PresenceStep(Session& session) {
  const GameState& s = session.State();
  // A copy that never played with a second copy has nothing to say.
  if (!presence_.Present() && !s.LinkMode) return;
  if (!presence_.Say(RecordFor(s))) return;
  if (s.LinkMode && s.AwaitingPeer > 0) {
    const Folder f = LookAround();
    pair_seen_ = f.pair;
    if (f.pair && !f.free && s.SowStep == 0) KeepOut(session);
    return;
  }
  pair_seen_ = false;
  if (!s.LinkMode || (s.Turn != kTurnSide1 && s.Turn != kTurnSide2)) return;
  if (partner_.empty()) {
    FindPartner();
    if (partner_.empty()) return;
    presence_.Say(RecordFor(s));
  }
  PresenceRecord r;
  switch (presence_.LookAt(partner_, r)) {
    case Presence::Look::kGone:
      partner_gone_ = true;
      break;
    case Presence::Look::kThere:
      if (!StillPartner(r)) partner_gone_ = true;
      break;
    case Presence::Look::kUnsure:
      break;
  }
}

void MoveFile::KeepOut(Session& session) {
  session.OnKeptOut();
  presence_.Say(RecordFor(session.State()));
  ReportOnce(folder_reported_, Plain(FileFailure::kPairPlayingNow));
}

void MoveFile::NewGameHere() {
  opening_ = Opening::kNone;
  own_mark_.clear();
  joined_mark_.clear();
  partner_.clear();
  received_ = false;
  partner_gone_ = false;
  pair_seen_ = false;
  folder_reported_.clear();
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
  struct stat written {};
  const AtomicWrite w = WriteWhole(calls_, file_, line, Placing::kCreateNew, std::nullopt, &written);
  if (w.Placed()) {
    struct stat st {};
    own_line_.reset();
    // The mark from the file as written: the other copy may have taken it
    // before it could be looked at here.
    if (::lstat(file_.c_str(), &st) == 0)
      own_line_ = OwnLine{st.st_dev, st.st_ino, st.st_ctim.tv_sec, st.st_ctim.tv_nsec, line, MarkOf(written)};
    else
      own_line_ = OwnLine{0, 0, -1, -1, line, MarkOf(written)};
    return Attempt::kDone;
  }
  if (w.failed == AtomicWrite::Step::kPlace && w.error == EEXIST) return Attempt::kBusy;
  const bool creating = w.failed == AtomicWrite::Step::kCreate || w.failed == AtomicWrite::Step::kPlace;
  last_error_ = Failure(creating ? FileFailure::kMoveNotCreated : FileFailure::kMoveNotWritten, w.error);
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
    // extra turn, or before it joined): this one follows once it has. An
    // opening that waits has met another copy's in the file.
    outbox_.push_back(line);
    if (s.AwaitingPeer > 0) opening_ = Opening::kWaiting;
    return true;
  }
  if (sent && s.AwaitingPeer > 0) OpeningPlaced();
  if (sent) return true;
  errors_.Report(LastError(Then::kMoveNotMade));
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

bool MoveFile::StartSharedFileGame(Session& session) {
  ForgetWaitingLines();
  // This copy's own announcement, still unread, belongs to the game it
  // leaves; left there, this copy would take it as the other's first move.
  DropOwnUnreadLine();
  NewGameHere();
  // Said first, so that a copy starting at the same moment sees this one free.
  Folder f;
  if (presence_.Say({PresenceRecord::Stage::kWaiting, {}})) f = LookAround();
  if (f.pair && !f.free) {
    presence_.Say({PresenceRecord::Stage::kIdle, {}});
    session.OnKeptOut();
    errors_.Report(Plain(FileFailure::kPairPlayingAlready, Then::kSecondCopyNotStarted));
    return false;
  }
  session.OnSharedGameStarted();
  presence_ticks_ = 0;
  pair_seen_ = f.pair;
  // A plain line in the file is the playing pair's, not one left from before.
  if (f.pair) return true;
  // A plain line left from an earlier game would be taken for a move of this
  // one; an announcement stays, and pairs this copy on its next tick.
  if (Retry([&] { return DelFile(false) ? Attempt::kDone : Attempt::kRetry; })) return true;
  // Undone before the report: showing it may let ticks run meanwhile.
  session.OnSharedStartFailed();
  errors_.Report(LastError(Then::kSecondCopyNotStarted));
  return false;
}

}  // namespace quorin

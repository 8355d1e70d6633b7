// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/link/presence.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <random>
#include <system_error>

namespace quorin {

namespace {

namespace fs = std::filesystem;
using Stage = PresenceRecord::Stage;

// Wide enough for a word, an id and the checksum; the same for every record,
// so that one write covers the whole of the last.
constexpr std::size_t kRecordSize = 48;
// One 64-bit value in hex digits. NewId writes this many and IsId demands exactly as many, so the
// two must change together.
constexpr std::size_t kIdLength = 16;

// 32-bit FNV-1a. The cast keeps bytes above 127 from being sign-extended, and the multiplication
// wraps modulo 2^32.
std::uint32_t Checksum(std::string_view text) {
  std::uint32_t h = 2166136261u;
  for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

// Fills from the right, four bits at a time, so leading zeros stay: Hex(0x1f, 4) gives "001f".
// Bits beyond `digits` are dropped.
std::string Hex(std::uint64_t v, int digits) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i, v >>= 4) out[static_cast<std::size_t>(i)] = kDigits[v & 15];
  return out;
}

// Lower case only, as Hex writes it. Ids become part of a file name, and this check leaves no room
// for a slash or a dot.
bool IsId(std::string_view s) {
  if (s.size() != kIdLength) return false;
  for (const char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string_view Word(Stage stage) {
  switch (stage) {
    case Stage::kIdle:
      return "idle";
    case Stage::kWaiting:
      return "waiting";
    case Stage::kOpened:
      return "opened";
    case Stage::kPaired:
      return "paired";
    case Stage::kPlaying:
      return "playing";
    case Stage::kOver:
      return "over";
  }
  return "idle";
}

// The clock and the process id are mixed in so that two copies differ even where random_device
// repeats itself. Uniqueness isn't promised: the exclusive create in Say catches a clash.
std::string NewId() {
  std::random_device device;
  std::uint64_t v = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  v ^= static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  v ^= static_cast<std::uint64_t>(::getpid()) << 17;
  return Hex(v, kIdLength);
}

}  // namespace

std::string FormatPresence(const PresenceRecord& record) {
  std::string text(Word(record.stage));
  if (!record.with.empty()) {
    text.push_back(' ');
    text.append(record.with);
  }
  // Taken before the separating space is added, so it covers just the word and `with`, the same
  // stretch ParsePresence checks.
  const std::string sum = Hex(Checksum(text), 8);
  text.push_back(' ');
  text.append(sum);
  // "waiting", a space and 8 digits make 16 characters; 31 spaces and the newline bring them to
  // 48. A longer text would lose its end here, checksum included.
  text.resize(kRecordSize - 1, ' ');
  text += '\n';
  return text;
}

std::optional<PresenceRecord> ParsePresence(std::string_view text) {
  // Read offers a buffer one byte larger than a record, so an overlong file arrives as 49 bytes
  // and is refused here.
  if (text.size() != kRecordSize || text.back() != '\n') return std::nullopt;
  text.remove_suffix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  const std::size_t sum_at = text.rfind(' ');
  if (sum_at == std::string_view::npos) return std::nullopt;
  const std::string_view body = text.substr(0, sum_at);
  if (text.substr(sum_at + 1) != Hex(Checksum(body), 8)) return std::nullopt;
  const std::size_t space = body.find(' ');
  const std::string_view word = body.substr(0, space);
  const std::string_view with = space == std::string_view::npos ? std::string_view() : body.substr(space + 1);
  PresenceRecord record;
  for (const Stage stage :
       {Stage::kIdle, Stage::kWaiting, Stage::kOpened, Stage::kPaired, Stage::kPlaying, Stage::kOver}) {
    if (word != Word(stage)) continue;
    record.stage = stage;
    record.with = std::string(with);
    const bool needs_with = stage != Stage::kIdle && stage != Stage::kWaiting;
    // "-" stands in for an id just in these two stages; opened and playing must carry a real mark.
    const bool may_be_unknown = stage == Stage::kPaired || stage == Stage::kOver;
    if (!needs_with) return with.empty() ? std::optional(record) : std::nullopt;
    if (IsId(with) || (may_be_unknown && with == "-")) return record;
    return std::nullopt;
  }
  return std::nullopt;
}

Presence::Presence(fs::path folder, FileCalls& calls) : folder_(std::move(folder)), calls_(calls) {}

Presence::~Presence() { Leave(); }

void Presence::Leave() {
  if (fd_ < 0) return;
  // Unlinked before the close, so the lock still holds while the name can be found.
  calls_.Unlink(file_.c_str());
  calls_.Close(fd_);
  fd_ = -1;
}

// A failed create or lock is final for this object, while a failed write can be tried again by the
// next call.
bool Presence::Say(const PresenceRecord& record) {
  if (failed_) return false;
  if (fd_ < 0) {
    for (int attempt = 0; attempt < 10 && fd_ < 0; ++attempt) {
      id_ = NewId();
      file_ = folder_ / (std::string(kPresencePrefix) + id_);
      fd_ = calls_.CreateExclusive(file_.c_str());
      // Only a name already in use is worth another id; other errors would just repeat.
      if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0 || calls_.LockWhole(fd_) != 0) {
      Leave();
      failed_ = true;
      return false;
    }
  }
  if (said_ == record) return true;
  const std::string text = FormatPresence(record);
  // One write at the start over a record of the same width: a reader sees
  // the old record, the new one, or a mixture the checksum refuses.
  if (calls_.WriteAt(fd_, text.data(), text.size(), 0) != static_cast<long>(text.size())) {
    // What the file holds is now unknown. Forgetting the last record makes the next Say write even
    // if its record is the same.
    said_.reset();
    return false;
  }
  // Another machine sharing the folder reads it from the server.
  calls_.Fsync(fd_);
  said_ = record;
  return true;
}

Presence::Look Presence::Read(const fs::path& path, PresenceRecord& record) {
  const int fd = calls_.OpenRead(path.c_str());
  if (fd < 0) return errno == ENOENT ? Look::kGone : Look::kUnsure;
  const int held = calls_.LockedElsewhere(fd);
  char buf[kRecordSize + 1];
  long n = 0;
  if (held == 1) {
    do {
      n = calls_.Read(fd, buf, sizeof buf);
    } while (n < 0 && errno == EINTR);
  }
  calls_.Close(fd);
  if (held == 0) return Look::kGone;
  if (held < 0 || n < 0) return Look::kUnsure;
  const std::optional<PresenceRecord> parsed = ParsePresence(std::string_view(buf, static_cast<std::size_t>(n)));
  if (!parsed) return Look::kUnsure;
  record = *parsed;
  return Look::kThere;
}

Presence::Look Presence::LookAt(const std::string& id, PresenceRecord& record) {
  // "-" ends here as unsure, never as gone, so a partner without a file isn't taken to have left.
  if (!IsId(id)) return Look::kUnsure;
  return Read(folder_ / (std::string(kPresencePrefix) + id), record);
}

std::vector<Presence::Other> Presence::Others() {
  std::vector<Other> others;
  std::set<std::string> unheld;
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(kPresencePrefix)) continue;
    const std::string id = name.substr(kPresencePrefix.size());
    // `id_` outlives Leave, so it counts as this copy's own only while the file is open.
    if (!IsId(id) || (fd_ >= 0 && id == id_)) continue;
    PresenceRecord record;
    switch (Read(it->path(), record)) {
      case Look::kThere:
        others.push_back({id, record});
        break;
      case Look::kGone:
        if (unheld_.contains(name)) {
          calls_.Unlink(it->path().c_str());
        } else {
          // A name whose removal was just tried isn't noted again; if that failed, the next look
          // notes it and the one after retries.
          unheld.insert(name);
        }
        break;
      case Look::kUnsure:
        break;
    }
  }
  // Replaced, not merged: a file seen held or unsure in between starts its count afresh.
  unheld_ = std::move(unheld);
  return others;
}

}  // namespace quorin

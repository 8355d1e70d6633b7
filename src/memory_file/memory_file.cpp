#include "quorin/memory_file/memory_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "quorin/memory_file/record_codec.h"

namespace quorin {
namespace {

std::string Quoted(const std::filesystem::path& file) {
  std::string s(1, '"');
  s += file.string();
  s += '"';
  return s;
}

std::string Records(std::size_t n) { return std::to_string(n) + (n == 1 ? " record was" : " records were"); }

// Closes a descriptor on every way out.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now, so that a failing close is seen.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::ptrdiff_t FdSource::Read(std::uint8_t* into, std::size_t max) {
  for (;;) {
    const ssize_t n = ::read(fd_, into, max);
    if (n < 0 && errno == EINTR) continue;
    return n;
  }
}

namespace {

// Opens `file` and decodes it with `decode` (given the source and the file's
// size), reporting as LoadBrain does; `taken` tells how many records were
// taken.
template <class Decode, class Count>
bool ReadMemoryFile(const std::filesystem::path& file, ErrorReport& report, Decode&& decode, Count&& taken) {
  Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return true;  // no memory yet, or none we may read: start afresh
  std::size_t size_hint = 0;
  struct stat st {};
  if (::fstat(fd.get(), &st) == 0) {
    // A folder of that name holds no memory; saving will say so.
    if (S_ISDIR(st.st_mode)) return true;
    if (S_ISREG(st.st_mode)) size_hint = static_cast<std::size_t>(st.st_size);
  }
  FdSource source(fd.get());
  const DecodeOutcome outcome = decode(source, size_hint);
  const int read_error = outcome.read_error;
  if (read_error != 0) {
    report.Report("The memory file " + Quoted(file) + " could not be read: " + std::strerror(read_error) + ". " +
                  Records(taken()) + " read from it.");
    return false;
  }
  if (outcome.damage) {
    report.Report("The memory file " + Quoted(file) + " is damaged: " + *outcome.damage + ". " +
                  Records(taken()) + " read from it.");
    return false;
  }
  return true;
}

}  // namespace

bool LoadBrain(PositionMemory& brain, const std::filesystem::path& file, ErrorReport& report) {
  brain.Clear();
  return ReadMemoryFile(
      file, report, [&](ByteSource& source, std::size_t size) { return DecodeBrain(source, brain, size); },
      [&] { return brain.size(); });
}

bool ReadRecordStrings(const std::filesystem::path& file, const RecordStringSink& sink, ErrorReport& report) {
  std::size_t taken = 0;
  return ReadMemoryFile(
      file, report,
      [&](ByteSource& source, std::size_t) {
        return DecodeRecordStrings(source, [&](std::string_view record) {
          ++taken;
          sink(record);
        });
      },
      [&] { return taken; });
}

bool SaveBrain(const PositionMemory& brain, const std::filesystem::path& file, ErrorReport& report,
               const SaveFault& fault) {
  return SavePackedFile(EncodeBrain(brain), file, report, fault);
}

bool SavePackedFile(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file, ErrorReport& report,
                    const SaveFault& fault) {
  using Step = SaveFault::Step;
  auto fail = [&](const std::string& what, int error) {
    report.Report("The computer's memory could not be saved to " + Quoted(file) + ": " + what + ": " +
                  std::strerror(error) + ". The previous file was left as it was.");
    return false;
  };

  // A rename would get past a read-only file, which is meant to stay.
  if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) {
    return fail("opening it for writing", errno);
  }

  // The new file goes beside the old one, so that the rename stays within
  // one file system and is atomic.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::filesystem::path temp;
  int fd_number = -1;
  for (int attempt = 0; fd_number < 0; ++attempt) {
    temp = folder / (file.filename().string() + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(attempt));
    if (fault.step == Step::kCreate) return fail("creating " + Quoted(temp), EACCES);
    fd_number = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_number < 0 && (errno != EEXIST || attempt >= 100)) return fail("creating " + Quoted(temp), errno);
  }
  Fd fd(fd_number);
  auto fail_and_remove = [&](const std::string& what, int error) {
    ::unlink(temp.c_str());
    return fail(what, error);
  };

  // The replacement keeps the old file's permissions.
  struct stat old {};
  if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd.get(), old.st_mode & 07777);

  if (fault.step == Step::kWrite) {
    const std::size_t part = std::min(fault.after_bytes, bytes.size());
    WriteAll(fd.get(), bytes.data(), part);
    return fail_and_remove("writing " + Quoted(temp), ENOSPC);
  }
  if (!WriteAll(fd.get(), bytes.data(), bytes.size())) return fail_and_remove("writing " + Quoted(temp), errno);
  if (fault.step == Step::kSync) return fail_and_remove("flushing " + Quoted(temp), EIO);
  if (::fsync(fd.get()) != 0) return fail_and_remove("flushing " + Quoted(temp), errno);
  if (!fd.Close()) return fail_and_remove("closing " + Quoted(temp), errno);
  if (fault.step == Step::kRename) return fail_and_remove("replacing it", EIO);
  if (::rename(temp.c_str(), file.c_str()) != 0) return fail_and_remove("replacing it", errno);

  // The rename itself reaches the disk only with the folder.
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0 || ::fsync(dir.get()) != 0) {
    report.Report("The computer's memory was saved to " + Quoted(file) +
                  ", but the folder could not be flushed to disk: " + std::strerror(errno) + ".");
    return false;
  }
  return true;
}

bool SaveBrainAtExit(const GameState& s, const std::filesystem::path& file, ErrorReport& report) {
  if (s.OwnNo != 1 || s.Brain.empty()) return true;
  return SaveBrain(s.Brain, file, report);
}

}  // namespace quorin

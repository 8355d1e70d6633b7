// The handful of system calls the move file makes, behind one seam. Tests
// override single calls to fail the way the system would; running as root,
// permissions alone can never make a file undeletable.
#pragma once

#include <chrono>
#include <cstddef>

namespace quorin {

class FileCalls {
 public:
  using Clock = std::chrono::steady_clock;

  virtual ~FileCalls() = default;

  // Each returns what the POSIX call does (-1 on failure) and leaves errno set.
  virtual int OpenRead(const char* path);
  // Creates a file that must not exist yet; never follows a symbolic link.
  virtual int CreateExclusive(const char* path);
  virtual long Read(int fd, char* buf, std::size_t n);
  virtual long Write(int fd, const char* buf, std::size_t n);
  virtual int Close(int fd);
  virtual int Rename(const char* from, const char* to);
  virtual int Unlink(const char* path);

  // Retries wait between tries; tests replace the clock so they need not.
  virtual Clock::time_point Now();
  virtual void Sleep(std::chrono::milliseconds pause);

  // The real calls.
  static FileCalls& System();
};

}  // namespace quorin

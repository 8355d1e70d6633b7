/*
 * Passes file operations, the clock and sleeping straight to the system: a failed file call
 * returns -1 with errno set, and open descriptors stay the caller's to close.
 */
#include "quorin/link/file_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

namespace quorin {

int FileCalls::OpenRead(const char* path) {
  // Non-blocking, so that a FIFO left under the file's name cannot hang the
  // window's thread.
  return ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

int FileCalls::CreateExclusive(const char* path) {
  // An existing name fails with EEXIST; the umask narrows 0666.
  return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

long FileCalls::Read(int fd, char* buf, std::size_t n) { return ::read(fd, buf, n); }
// May write fewer than n bytes, leaving the rest to the caller.
long FileCalls::Write(int fd, const char* buf, std::size_t n) { return ::write(fd, buf, n); }
int FileCalls::Close(int fd) { return ::close(fd); }
int FileCalls::Rename(const char* from, const char* to) { return std::rename(from, to); }
int FileCalls::Unlink(const char* path) { return ::unlink(path); }

FileCalls::Clock::time_point FileCalls::Now() { return Clock::now(); }
void FileCalls::Sleep(std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); }

FileCalls& FileCalls::System() {
  // Built on first use, then shared by every caller.
  static FileCalls calls;
  return calls;
}

}  // namespace quorin

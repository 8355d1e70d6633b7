// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which of the copies running in one folder this is: each holds the lowest
// free slot among them, a lock on one byte of a small file of their own,
// for as long as it runs. The system lets go of the lock when the copy
// ends, however it ends, so a slot never outlives its copy; the file itself
// stays, empty.
#pragma once

#include <filesystem>
#include <optional>

namespace quorin {

class FolderSlot {
 public:
  // How many slots there are; a copy beyond them shares the last one.
  static constexpr int kSlots = 8;

  // Takes the lowest free slot of `file`, creating the file if need be;
  // nullopt when it cannot be opened or locked (a folder that cannot be
  // written, a name that is not a plain file).
  static std::optional<FolderSlot> Take(const std::filesystem::path& file);

  FolderSlot(FolderSlot&& other) noexcept;
  FolderSlot& operator=(FolderSlot&& other) noexcept;
  FolderSlot(const FolderSlot&) = delete;
  FolderSlot& operator=(const FolderSlot&) = delete;
  ~FolderSlot();

  // 0 for the first copy, 1 for the second, ...
  int Number() const { return number_; }

 private:
  FolderSlot(int fd, int number) : fd_(fd), number_(number) {}

  int fd_ = -1;
  int number_ = 0;
};

}  // namespace quorin

// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Why a file of the game's could not be read or written, in the words the
// reports share: the memory's and the record of games'.
#pragma once

#include <sys/stat.h>

#include "quorin/engine/error_report.h"
#include "quorin/files/atomic_file.h"

namespace quorin::file_reasons {

inline Why Because(Cause cause, int error = 0) {
  Why why;
  why.cause = cause;
  why.error = error;
  return why;
}

// What a file that is not a regular one is instead.
inline Why KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return Because(Cause::kIsFolder);
  if (S_ISFIFO(mode)) return Because(Cause::kIsPipe);
  if (S_ISCHR(mode) || S_ISBLK(mode)) return Because(Cause::kIsDevice);
  if (S_ISSOCK(mode)) return Because(Cause::kIsSocket);
  return Because(Cause::kIsOther);
}

// The step of a whole write that failed.
inline Why StepFailed(AtomicWrite::Step step, int error) {
  switch (step) {
    case AtomicWrite::Step::kNone:
      return Because(Cause::kStepNothing, error);
    case AtomicWrite::Step::kCreate:
      return Because(Cause::kStepCreate, error);
    case AtomicWrite::Step::kWrite:
      return Because(Cause::kStepWrite, error);
    case AtomicWrite::Step::kSync:
      return Because(Cause::kStepSync, error);
    case AtomicWrite::Step::kPlace:
      return Because(Cause::kStepPlace, error);
    case AtomicWrite::Step::kSyncFolder:
      return Because(Cause::kStepSyncFolder, error);
  }
  return Because(Cause::kStepWrite, error);
}

}  // namespace quorin::file_reasons

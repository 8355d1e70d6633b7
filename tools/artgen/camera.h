// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The view of the board: a projective camera fitted to the region table, so
// that the pits drawn in the model land exactly around their screen regions.
#pragma once

#include "mathutil.h"

namespace artgen {

struct Camera {
  double P[3][4];     // world (u along the board, v towards the back, z up) -> screen
  double Hinv[3][3];  // screen -> top plane (z = 0)
  double Minv[3][3];
  V3 eye;

  static const Camera& get();

  void project(V3 w, double* x, double* y) const;
  // The point of the top plane seen at screen (x, y).
  void toPlane(double x, double y, double* u, double* v) const;
  V3 rayDir(double x, double y) const;
};

}  // namespace artgen

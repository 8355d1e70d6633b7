// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "camera.h"

#include "artgen.h"

#include <utility>

namespace artgen {
namespace {

// Solves a * x = b for n unknowns (Gauss with partial pivoting).
template <int N>
void solve(double (&a)[N][N], double (&b)[N], double (&x)[N]) {
  for (int c = 0; c < N; ++c) {
    int p = c;
    for (int r = c + 1; r < N; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
    for (int k = 0; k < N; ++k) std::swap(a[c][k], a[p][k]);
    std::swap(b[c], b[p]);
    for (int r = c + 1; r < N; ++r) {
      const double f = a[r][c] / a[c][c];
      for (int k = c; k < N; ++k) a[r][k] -= f * a[c][k];
      b[r] -= f * b[c];
    }
  }
  for (int c = N - 1; c >= 0; --c) {
    double s = b[c];
    for (int k = c + 1; k < N; ++k) s -= a[c][k] * x[k];
    x[c] = s / a[c][c];
  }
}

void invert3(const double (&m)[3][3], double (&o)[3][3]) {
  const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                     m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                     m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  const double id = 1.0 / det;
  o[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * id;
  o[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * id;
  o[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * id;
  o[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * id;
  o[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * id;
  o[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * id;
  o[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * id;
  o[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * id;
  o[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * id;
}

// Row spacing of the model's pits, in pit pitches (the unit along the board).
// A view of one plane cannot tell it; it sets how deep the pits look.
constexpr double kRowPitch = 1.45;
// How tall a unit of height shows against a unit along the board.
constexpr double kVertical = 31.2;

Camera build() {
  // Least squares over the twelve pit centres: screen = H * (u, v, 1).
  double a[8][8] = {}, b[8] = {}, h[8];
  for (int cell = 1; cell <= 13; ++cell) {
    if (cell == 7) continue;
    const bool front = cell < 7;
    const double u = (front ? cell : 14 - cell) - 3.5;
    const double v = front ? 0.0 : kRowPitch;
    double cx = 0, cy = 0;
    for (const Pt& p : kRegionQuads[cell]) {
      cx += p.x / 4.0;
      cy += p.y / 4.0;
    }
    const double rx[8] = {u, v, 1, 0, 0, 0, -u * cx, -v * cx};
    const double ry[8] = {0, 0, 0, u, v, 1, -u * cy, -v * cy};
    for (int i = 0; i < 8; ++i) {
      for (int j = 0; j < 8; ++j) a[i][j] += rx[i] * rx[j] + ry[i] * ry[j];
      b[i] += rx[i] * cx + ry[i] * cy;
    }
  }
  solve(a, b, h);
  const double H[3][3] = {{h[0], h[1], h[2]}, {h[3], h[4], h[5]}, {h[6], h[7], 1}};
  Camera c{};
  for (int r = 0; r < 3; ++r) {
    c.P[r][0] = H[r][0];
    c.P[r][1] = H[r][1];
    c.P[r][3] = H[r][2];
  }
  // Height moves a point straight up the screen, foreshortened like the plane
  // beneath it: verticals stay vertical, as the button faces are.
  c.P[0][2] = 0;
  c.P[1][2] = -kVertical;
  c.P[2][2] = 0;
  invert3(H, c.Hinv);
  const double M[3][3] = {
      {c.P[0][0], c.P[0][1], c.P[0][2]}, {c.P[1][0], c.P[1][1], c.P[1][2]}, {c.P[2][0], c.P[2][1], c.P[2][2]}};
  invert3(M, c.Minv);
  const double p4[3] = {c.P[0][3], c.P[1][3], c.P[2][3]};
  c.eye = {-(c.Minv[0][0] * p4[0] + c.Minv[0][1] * p4[1] + c.Minv[0][2] * p4[2]),
           -(c.Minv[1][0] * p4[0] + c.Minv[1][1] * p4[1] + c.Minv[1][2] * p4[2]),
           -(c.Minv[2][0] * p4[0] + c.Minv[2][1] * p4[1] + c.Minv[2][2] * p4[2])};
  return c;
}

}  // namespace

const Camera& Camera::get() {
  static const Camera c = build();
  return c;
}

void Camera::project(V3 w, double* x, double* y) const {
  const double X = P[0][0] * w.x + P[0][1] * w.y + P[0][2] * w.z + P[0][3];
  const double Y = P[1][0] * w.x + P[1][1] * w.y + P[1][2] * w.z + P[1][3];
  const double W = P[2][0] * w.x + P[2][1] * w.y + P[2][2] * w.z + P[2][3];
  *x = X / W;
  *y = Y / W;
}

void Camera::toPlane(double x, double y, double* u, double* v) const {
  const double U = Hinv[0][0] * x + Hinv[0][1] * y + Hinv[0][2];
  const double V = Hinv[1][0] * x + Hinv[1][1] * y + Hinv[1][2];
  const double W = Hinv[2][0] * x + Hinv[2][1] * y + Hinv[2][2];
  *u = U / W;
  *v = V / W;
}

V3 Camera::rayDir(double x, double y) const {
  V3 d{Minv[0][0] * x + Minv[0][1] * y + Minv[0][2], Minv[1][0] * x + Minv[1][1] * y + Minv[1][2],
       Minv[2][0] * x + Minv[2][1] * y + Minv[2][2]};
  if (d.z > 0) d = d * -1.0;
  return norm(d);
}

}  // namespace artgen

// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Small vector maths and the marble's noise. Only +, -, *, / and sqrt, all of
// them exact to the last bit by IEEE rules, so the pictures come out the same
// on every machine; the maths library's sin or pow may differ in the last bit.
#pragma once

#include <cmath>
#include <cstdint>

namespace artgen {

struct V3 {
  double x = 0, y = 0, z = 0;
};
inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator*(V3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline double len(V3 a) { return std::sqrt(dot(a, a)); }
inline V3 norm(V3 a) {
  const double l = len(a);
  return l > 0 ? a * (1.0 / l) : a;
}
inline V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

inline double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline double mix(double a, double b, double t) { return a + (b - a) * t; }
inline double smooth(double e0, double e1, double x) {
  const double t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}
inline double powi(double b, int e) {
  double r = 1;
  while (e > 0) {
    if (e & 1) r *= b;
    b *= b;
    e >>= 1;
  }
  return r;
}

inline std::uint32_t hash3(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9E3779B1u;
  h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
  h = (h << 11) | (h >> 21);
  h ^= static_cast<std::uint32_t>(z) * 0x27D4EB2Fu;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

// Value noise in [0, 1], smooth across lattice cells.
inline double valueNoise(V3 p, std::uint32_t seed) {
  const double fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
  const auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy), iz = static_cast<std::int32_t>(fz);
  const double tx = p.x - fx, ty = p.y - fy, tz = p.z - fz;
  const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty), sz = tz * tz * (3 - 2 * tz);
  auto at = [&](int dx, int dy, int dz) { return (hash3(ix + dx, iy + dy, iz + dz, seed) >> 8) * (1.0 / 16777216.0); };
  const double x00 = mix(at(0, 0, 0), at(1, 0, 0), sx), x10 = mix(at(0, 1, 0), at(1, 1, 0), sx);
  const double x01 = mix(at(0, 0, 1), at(1, 0, 1), sx), x11 = mix(at(0, 1, 1), at(1, 1, 1), sx);
  return mix(mix(x00, x10, sy), mix(x01, x11, sy), sz);
}

inline double fbm(V3 p, int octaves, std::uint32_t seed) {
  double sum = 0, amp = 0.5, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * valueNoise(p, seed + static_cast<std::uint32_t>(i) * 101u);
    total += amp;
    amp *= 0.5;
    p = {p.x * 2.03 + 1.7, p.y * 2.01 - 0.3, p.z * 1.97 + 0.9};
  }
  return sum / total;
}

// Small deterministic generator for anything that needs scattering.
struct Rng {
  std::uint32_t s;
  std::uint32_t next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  double uniform() { return (next() >> 8) * (1.0 / 16777216.0); }
};

}  // namespace artgen

// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board: a marble block modelled in its own coordinates (u along the
// board, v from front to back, z up; the top face is z = 0), carved with the
// twelve pits and two stores and ray-marched through the camera that maps the
// top face onto the region table.
#include "artgen.h"
#include "camera.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace artgen {
namespace {

// The block's top face, before rounding: a quadrilateral in the board's own
// coordinates (front-left, front-right, back-right, back-left). The back edge
// is not quite parallel to the front, matching the outline the window is cut
// to. The ends lean inwards towards the foot, which keeps the silhouette's
// extreme points near the top corners.
constexpr double kFrontV = -0.80;
constexpr double kLeftU = -4.425, kRightU = 4.44;
constexpr double kBackVLeft = 2.152, kBackVRight = 2.26;
constexpr double kHeight = 1.68;
constexpr double kPlanRadius = 0.16;
constexpr double kEdgeRadius = 0.08;
constexpr double kEndTaper = 0.45;   // inward per unit of depth at the top
constexpr double kTaperDepth = 0.5;  // below this the ends are vertical

constexpr double kPitDepth = 0.27, kStoreDepth = 0.30;
constexpr double kHollowMargin = 0.055;  // beyond the region and the beads
constexpr double kHollowCorner = 0.16;
constexpr double kRim = 0.05;
constexpr double kBeadClearance = 0.75;
// cos(k * 22.5 degrees): sixteen points round a bead's disc, without the maths library
constexpr double kCircle[16] = {1.0,  0.9238795325112867,  0.7071067811865476,  0.3826834323650898,
                                0.0,  -0.3826834323650898, -0.7071067811865476, -0.9238795325112867,
                                -1.0, -0.9238795325112867, -0.7071067811865476, -0.3826834323650898,
                                0.0,  0.3826834323650898,  0.7071067811865476,  0.9238795325112867};

struct Hollow {
  double cu, cv, hu, hv, depth, bowl;
};

double smax(double a, double b, double k) {
  const double h = std::max(k - std::fabs(a - b), 0.0) / k;
  return std::max(a, b) + h * h * k * 0.25;
}

double roundRect(double du, double dv, double hu, double hv, double r) {
  const double qx = std::fabs(du) - hu + r, qy = std::fabs(dv) - hv + r;
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}

// Distance of a 2-d "inside both" combination with a rounded join.
double roundJoin(double a, double b, double r) {
  const double qx = a + r, qy = b + r;
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}

void beadDisc(int cls, double* cx, double* cy, double* r) {
  *cx = 8.0 - cls / 2.0;
  *cy = 7.0 + cls / 2.0;
  *r = (15 - cls) / 2.0;
}

std::vector<Hollow> buildHollows() {
  const Camera& cam = Camera::get();
  std::vector<Hollow> hs;
  for (int cell = 0; cell < 14; ++cell) {
    const bool store = cell == 0 || cell == 7;
    double u0 = 1e9, u1 = -1e9, v0 = 1e9, v1 = -1e9;
    auto take = [&](double x, double y) {
      double u, v;
      cam.toPlane(x, y, &u, &v);
      u0 = std::min(u0, u);
      u1 = std::max(u1, u);
      v0 = std::min(v0, v);
      v1 = std::max(v1, v);
    };
    for (const Pt& p : kRegionQuads[static_cast<std::size_t>(cell)]) take(p.x, p.y);
    const int cls = sizeClass(cell);
    const Pt* slot = store ? (cell == 0 ? kStoreSeedPos0.data() : kStoreSeedPos7.data())
                           : kPitSeedPos[static_cast<std::size_t>(cell)].data();
    const int shown = store ? 27 : (cell == 1 ? 12 : 8);
    // The hollow's rim holds the beads' discs as they show on the screen,
    // all but a thin edge that may lie on the rounded rim.
    double bx, by, br;
    beadDisc(cls, &bx, &by, &br);
    const double depth = store ? kStoreDepth : kPitDepth;
    for (int s = 0; s < shown; ++s)
      for (int k = 0; k < 16; ++k) {
        const double c = kCircle[k], sn = kCircle[(k + 12) % 16];
        take(slot[s].x + bx + c * br * kBeadClearance, slot[s].y + by + sn * br * kBeadClearance);
      }
    const double m = kHollowMargin;
    Hollow h{(u0 + u1) / 2, (v0 + v1) / 2, (u1 - u0) / 2 + m, (v1 - v0) / 2 + m, depth, 0};
    h.bowl = std::min(h.depth * 0.9, std::min(h.hu, h.hv) * 0.8);
    hs.push_back(h);
  }
  return hs;
}

const std::vector<Hollow>& hollows() {
  static const std::vector<Hollow> hs = buildHollows();
  return hs;
}

struct P2 {
  double x, y;
};

// Meeting point of the lines a + s * da and b + t * db.
P2 meet(P2 a, P2 da, P2 b, P2 db) {
  const double den = da.x * db.y - da.y * db.x;
  const double s = ((b.x - a.x) * db.y - (b.y - a.y) * db.x) / den;
  return {a.x + da.x * s, a.y + da.y * s};
}

// Exact signed distance to a convex polygon given counter-clockwise.
double convexSdf(const P2* v, int n, P2 p) {
  double d = 1e30;
  double inside = -1e30;
  for (int i = 0; i < n; ++i) {
    const P2 a = v[i], b = v[(i + 1) % n];
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double wx = p.x - a.x, wy = p.y - a.y;
    const double t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0, 1.0);
    const double dx = wx - ex * t, dy = wy - ey * t;
    d = std::min(d, dx * dx + dy * dy);
    const double el = std::sqrt(ex * ex + ey * ey);
    inside = std::max(inside, (wx * ey - wy * ex) / el);  // > 0 outside this edge
  }
  return inside > 0 ? std::sqrt(d) : inside;
}

// The top face's plan: the block's four corners and, where a count's label
// would reach past the back edge or an end, the corners of its box grown by a
// margin, wrapped in their convex hull (counter-clockwise). The labels stand where the game
// writes them, so the outline is widened around them, never the reverse.
struct PlanVertex {
  P2 p;
  int end;  // -1 a corner of the left end, 1 of the right end, 0 neither
};

constexpr double kLabelMargin = 0.03;  // about a pixel and a half of marble beyond the digits
constexpr int kMaxPlan = 24;

std::vector<PlanVertex> buildPlan() {
  const Camera& cam = Camera::get();
  std::vector<PlanVertex> pts = {
      {{kLeftU, kFrontV}, -1}, {{kRightU, kFrontV}, 1}, {{kRightU, kBackVRight}, 1}, {{kLeftU, kBackVLeft}, -1}};
  const quorin::ui::LabelBox box = quorin::ui::kCountLabelBox;
  for (const Pt& at : quorin::ui::CountLabelPos)
    for (const int cx : {box.dx, box.dx + box.w})
      for (const int cy : {box.dy, box.dy + box.h}) {
        double u, v;
        cam.toPlane(at.x + cx, at.y + cy, &u, &v);
        // In front of the front edge a label is written on the front face.
        if (v < kFrontV) continue;
        for (const double du : {-kLabelMargin, kLabelMargin})
          for (const double dv : {-kLabelMargin, kLabelMargin}) pts.push_back({{u + du, v + dv}, 0});
      }
  // Andrew's monotone chain; collinear points are dropped.
  std::sort(pts.begin(), pts.end(), [](const PlanVertex& a, const PlanVertex& b) {
    return a.p.x < b.p.x || (a.p.x == b.p.x && a.p.y < b.p.y);
  });
  auto turn = [](P2 o, P2 a, P2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
  std::vector<PlanVertex> hull(2 * pts.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && turn(hull[k - 2].p, hull[k - 1].p, pts[i].p) <= 0) --k;
    hull[k++] = pts[i];
  }
  for (std::size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && turn(hull[k - 2].p, hull[k - 1].p, pts[i].p) <= 0) --k;
    hull[k++] = pts[i];
  }
  hull.resize(k - 1);
  if (hull.size() > kMaxPlan) std::abort();  // a label far off the board: fix the label, not the board
  return hull;
}

const std::vector<PlanVertex>& topPlan() {
  static const std::vector<PlanVertex> p = buildPlan();
  return p;
}

// The plan at a given depth below the top, its ends leaning in, inset by r
// for rounding. Returns the number of corners.
int planAt(double depth, double r, P2 (&q)[kMaxPlan]) {
  const double d = std::min(depth, kTaperDepth);
  const double in = kEndTaper * (d - d * d / (2 * kTaperDepth));
  const std::vector<PlanVertex>& c = topPlan();
  const int n = static_cast<int>(c.size());
  // Move each edge inwards by r and intersect neighbours.
  P2 pa[kMaxPlan], pd[kMaxPlan];
  for (int i = 0; i < n; ++i) {
    const PlanVertex& va = c[static_cast<std::size_t>(i)];
    const PlanVertex& vb = c[static_cast<std::size_t>((i + 1) % n)];
    const P2 a{va.p.x - va.end * in, va.p.y}, b{vb.p.x - vb.end * in, vb.p.y};
    const double ex = b.x - a.x, ey = b.y - a.y, el = std::sqrt(ex * ex + ey * ey);
    pd[i] = {ex, ey};
    pa[i] = {a.x - ey / el * r, a.y + ex / el * r};
  }
  for (int i = 0; i < n; ++i) q[i] = meet(pa[(i + n - 1) % n], pd[(i + n - 1) % n], pa[i], pd[i]);
  return n;
}

double blockSdf(V3 p) {
  P2 q[kMaxPlan];
  const int n = planAt(std::max(0.0, -p.z), kPlanRadius, q);
  const double plan = convexSdf(q, n, {p.x, p.y}) - kPlanRadius;
  const double vert = std::fabs(p.z + kHeight / 2) - kHeight / 2;
  return roundJoin(plan, vert, kEdgeRadius);
}

double hollowSdf(const Hollow& h, V3 p) {
  const double plan = roundRect(p.x - h.cu, p.y - h.cv, h.hu, h.hv, kHollowCorner);
  return roundJoin(plan, -h.depth - p.z, h.bowl);
}

double sceneSdf(V3 p) {
  double d = blockSdf(p);
  if (p.z > -0.45) {
    for (const Hollow& h : hollows()) {
      if (std::fabs(p.x - h.cu) > h.hu + 0.2 || std::fabs(p.y - h.cv) > h.hv + 0.2) continue;
      d = smax(d, -hollowSdf(h, p), kRim);
    }
  }
  return d;
}

V3 normalAt(V3 p) {
  const double e = 0.0008;
  const V3 a{1, -1, -1}, b{-1, -1, 1}, c{-1, 1, -1}, d{1, 1, 1};
  return norm(a * sceneSdf(p + a * e) + b * sceneSdf(p + b * e) + c * sceneSdf(p + c * e) + d * sceneSdf(p + d * e));
}

struct Hit {
  bool hit = false;
  V3 p;
};

Hit march(V3 o, V3 d) {
  // Start where the ray enters the block's bounding slab above the board.
  double t = 0;
  if (o.z > 0.05 && d.z < 0) t = (o.z - 0.05) / -d.z;
  for (int i = 0; i < 200; ++i) {
    const V3 p = o + d * t;
    const double s = sceneSdf(p);
    if (s < 0.0004) return {true, p};
    t += s * 0.9;
    if (p.z < -kHeight - 0.3) break;
  }
  return {};
}

double softShadow(V3 p, V3 l) {
  double res = 1.0, t = 0.01;
  for (int i = 0; i < 40 && t < 1.5; ++i) {
    const double h = sceneSdf(p + l * t);
    res = std::min(res, 10.0 * h / t);
    if (res < 0.001) return 0;
    t += std::clamp(h, 0.008, 0.1);
  }
  return clamp01(res);
}

// Polished grey-white marble: long flowing brown veins with a rosy halo,
// broad pink clouds drifting along them, a faint grey mottle.
V3 marble(V3 p) {
  auto tri = [](double t) {
    const double f = t - std::floor(t);
    return 1.0 - std::fabs(2.0 * f - 1.0);
  };
  const V3 q = p * 0.9;
  const double w1 = fbm(q * 0.55 + V3{2.3, 0.7, 5.1}, 3, 11u) - 0.5;
  const double w2 = fbm(q * 2.3 + V3{3.1, 7.7, 1.3}, 4, 23u) - 0.5;
  const double w3 = fbm(q * 6.0 + V3{1.9, 4.2, 8.8}, 3, 29u) - 0.5;

  // main veins: a warped stripe field, thin and sharp at the core
  const double t1 = (q.x * 0.62 + q.y * 0.95 + q.z * 0.55) * 0.95 + 1.5 * w1 + 0.22 * w2 + 0.05 * w3;
  const double g1 = tri(t1);
  const double fade1 = smooth(0.30, 0.58, fbm(q * 0.45 + V3{5, 1, 2}, 3, 37u));
  const double core1 = smooth(0.955, 0.992, g1) * fade1;
  const double halo1 = smooth(0.70, 0.99, g1) * (0.35 + 0.65 * fade1);
  // finer veins across them
  const double t2 = (q.x * 1.05 - q.y * 0.55 + q.z * 0.35) * 1.3 + 1.2 * w1 + 0.45 * w2 + 0.08 * w3;
  const double g2 = tri(t2);
  const double fade2 = smooth(0.40, 0.66, fbm(q * 0.8 + V3{9, 4, 6}, 3, 41u));
  const double core2 = smooth(0.975, 0.996, g2) * fade2 * 0.8;
  // pink clouds along the veins
  const double tp = (q.x * 0.62 + q.y * 0.95 + q.z * 0.55) * 0.22 + 0.9 * w1 + 0.3 * w2 + 0.35;
  const double pink = std::min(
      1.0, smooth(0.45, 1.0, tri(tp)) * (0.45 + 0.55 * smooth(0.3, 0.7, fbm(q * 1.4, 4, 47u))) * 0.7 + 0.4 * halo1);
  const double mottle = fbm(q * 3.2, 4, 53u);

  V3 c = V3{231, 229, 233} * (0.955 + 0.06 * mottle);
  const V3 pinkC{226, 178, 184}, brownC{138, 98, 86}, rustC{176, 128, 116};
  c = c * (1 - pink) + pinkC * pink;
  c = c * (1 - 0.6 * core2) + rustC * (0.6 * core2);
  c = c * (1 - core1) + brownC * core1;
  return c;
}

// One lamp, above the board to the front right, near enough for the polished
// top to show a broad sheen.
const V3 kLamp = V3{0.0, 0.7, 0.0} + norm({0.5, -0.85, 1.0}) * 16.0;

V3 shade(V3 p, V3 rd) {
  const V3 n = normalAt(p);
  const V3 light = norm(kLamp - p);
  const V3 albedo = marble(p) * (1.0 / 255.0);
  const double diff = std::max(0.0, dot(n, light));
  double shadow = 1.0;
  if (p.z < -0.005 || diff < 0.5) shadow = softShadow(p + n * 0.002, light);
  // hollows and the foot get less of the room's light
  double ao = 1.0;
  const double e = 0.06;
  ao -= 2.2 * std::max(0.0, e - sceneSdf(p + n * e));
  ao = std::clamp(ao, 0.55, 1.0);
  if (p.z < 0) ao *= 1.0 - 0.12 * smooth(0.0, 0.3, -p.z) * (n.z > 0.5 ? 1.0 : 0.6);
  // the lit walls of a hollow throw some light back into its shade
  const double bounce = 0.16 * smooth(0.0, 0.12, -p.z);
  const double ambient = (0.46 * (0.6 + 0.4 * n.z) + bounce) * ao;
  const double direct = 0.70 * diff * shadow;
  // light scattered in the stone warms what the lamp does not reach
  const double lit = clamp01(direct / 0.5);
  const V3 tint{1.0, 0.925 + 0.075 * lit, 0.915 + 0.085 * lit};
  V3 col = albedo * (ambient + direct);
  col = {col.x * tint.x, col.y * tint.y, col.z * tint.z};
  // polish: a sharp highlight, a broad sheen and a faint, cool reflection of the room
  const V3 h = norm(light - rd);
  const double nh = std::max(0.0, dot(n, h));
  const double gloss = (powi(nh, 64) + 0.25 * powi(nh, 12)) * shadow;
  const V3 refl = rd - n * (2.0 * dot(rd, n));
  const double env = 0.08 * smooth(-0.2, 0.9, refl.z) * ao;
  col = col + V3{1, 1, 1} * (0.42 * gloss) + V3{0.85, 0.9, 1.0} * env;
  return col;
}

}  // namespace

QImage renderBoard(int x0, int y0, int w, int h) {
  const Camera& cam = Camera::get();
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(0xff000000u);
  constexpr int kS = 3;
  for (int iy = 0; iy < h; ++iy) {
    const int y = y0 + iy;
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(iy));
    for (int ix = 0; ix < w; ++ix) {
      const int x = x0 + ix;
      V3 sum;
      int hits = 0;
      for (int sy = 0; sy < kS; ++sy)
        for (int sx = 0; sx < kS; ++sx) {
          const double px = x - 0.5 + (sx + 0.5) / kS, py = y - 0.5 + (sy + 0.5) / kS;
          const V3 rd = cam.rayDir(px, py);
          const Hit h = march(cam.eye, rd);
          if (!h.hit) continue;
          ++hits;
          sum = sum + shade(h.p, rd);
        }
      if (!hits) continue;
      auto chan = [](double v) {
        // a covered pixel is never pure black: that colour is the outside
        const int c = static_cast<int>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5);
        return std::max(c, 1);
      };
      const V3 c = sum * (1.0 / (kS * kS));
      line[ix] = qRgb(chan(c.x), chan(c.y), chan(c.z));
    }
  }
  return img;
}

QImage boardImage() {
  // Row 0 and column 0 stay black: the window's outline never includes them.
  QImage img(kBoardW, kBoardH, QImage::Format_RGB32);
  img.fill(0xff000000u);
  const QImage inner = renderBoard(1, 1, kBoardW - 1, kBoardH - 1);
  for (int y = 1; y < kBoardH; ++y)
    std::copy_n(reinterpret_cast<const QRgb*>(inner.constScanLine(y - 1)), kBoardW - 1,
                reinterpret_cast<QRgb*>(img.scanLine(y)) + 1);
  return img;
}

bool inHollow(int cell, double x, double y) {
  double u, v;
  Camera::get().toPlane(x, y, &u, &v);
  const Hollow& h = hollows()[static_cast<std::size_t>(cell)];
  return roundRect(u - h.cu, v - h.cv, h.hu, h.hv, kHollowCorner) < 0;
}

}  // namespace artgen

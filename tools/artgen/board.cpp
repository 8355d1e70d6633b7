// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board: a marble block modelled in its own coordinates (u along the
// board, v from front to back, z up; the top face is z = 0), carved with the
// twelve pits and two stores and ray-marched through the camera that maps the
// top face onto the region table.
#include "artgen.h"
#include "camera.h"

#include <algorithm>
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
constexpr double kEndTaper = 0.45;  // inward per unit of depth at the top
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

double smax(double a, double b, double k)
{
    const double h = std::max(k - std::fabs(a - b), 0.0) / k;
    return std::max(a, b) + h * h * k * 0.25;
}

double roundRect(double du, double dv, double hu, double hv, double r)
{
    const double qx = std::fabs(du) - hu + r, qy = std::fabs(dv) - hv + r;
    const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}

// Distance of a 2-d "inside both" combination with a rounded join.
double roundJoin(double a, double b, double r)
{
    const double qx = a + r, qy = b + r;
    const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}

void beadDisc(int cls, double* cx, double* cy, double* r)
{
    *cx = 8.0 - cls / 2.0;
    *cy = 7.0 + cls / 2.0;
    *r = (15 - cls) / 2.0;
}

std::vector<Hollow> buildHollows()
{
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

const std::vector<Hollow>& hollows()
{
    static const std::vector<Hollow> hs = buildHollows();
    return hs;
}

struct P2 {
    double x, y;
};

// Meeting point of the lines a + s * da and b + t * db.
P2 meet(P2 a, P2 da, P2 b, P2 db)
{
    const double den = da.x * db.y - da.y * db.x;
    const double s = ((b.x - a.x) * db.y - (b.y - a.y) * db.x) / den;
    return {a.x + da.x * s, a.y + da.y * s};
}

// Exact signed distance to a convex polygon given counter-clockwise.
double convexSdf(const P2* v, int n, P2 p)
{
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

// The plan at a given depth below the top, inset by r for rounding.
void planAt(double depth, double r, P2 (&q)[4])
{
    const double d = std::min(depth, kTaperDepth);
    const double in = kEndTaper * (d - d * d / (2 * kTaperDepth));
    const P2 fl{kLeftU + in, kFrontV}, fr{kRightU - in, kFrontV};
    const P2 br{kRightU - in, kBackVRight}, bl{kLeftU + in, kBackVLeft};
    const P2 c[4] = {fl, fr, br, bl};
    // Move each edge inwards by r and intersect neighbours.
    P2 pa[4], pd[4];
    for (int i = 0; i < 4; ++i) {
        const P2 a = c[i], b = c[(i + 1) % 4];
        const double ex = b.x - a.x, ey = b.y - a.y, el = std::sqrt(ex * ex + ey * ey);
        pd[i] = {ex, ey};
        pa[i] = {a.x - ey / el * r, a.y + ex / el * r};
    }
    for (int i = 0; i < 4; ++i) q[i] = meet(pa[(i + 3) % 4], pd[(i + 3) % 4], pa[i], pd[i]);
}

double blockSdf(V3 p)
{
    P2 q[4];
    planAt(std::max(0.0, -p.z), kPlanRadius, q);
    const double plan = convexSdf(q, 4, {p.x, p.y}) - kPlanRadius;
    const double vert = std::fabs(p.z + kHeight / 2) - kHeight / 2;
    return roundJoin(plan, vert, kEdgeRadius);
}

double hollowSdf(const Hollow& h, V3 p)
{
    const double plan = roundRect(p.x - h.cu, p.y - h.cv, h.hu, h.hv, kHollowCorner);
    return roundJoin(plan, -h.depth - p.z, h.bowl);
}

double sceneSdf(V3 p)
{
    double d = blockSdf(p);
    if (p.z > -0.45) {
        for (const Hollow& h : hollows()) {
            if (std::fabs(p.x - h.cu) > h.hu + 0.2 || std::fabs(p.y - h.cv) > h.hv + 0.2) continue;
            d = smax(d, -hollowSdf(h, p), kRim);
        }
    }
    return d;
}

V3 normalAt(V3 p)
{
    const double e = 0.0008;
    const V3 a{1, -1, -1}, b{-1, -1, 1}, c{-1, 1, -1}, d{1, 1, 1};
    return norm(a * sceneSdf(p + a * e) + b * sceneSdf(p + b * e) + c * sceneSdf(p + c * e) +
                d * sceneSdf(p + d * e));
}

struct Hit {
    bool hit = false;
    V3 p;
};

Hit march(V3 o, V3 d)
{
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

double softShadow(V3 p, V3 l)
{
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
V3 marble(V3 p)
{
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
    const double pink = std::min(1.0, smooth(0.45, 1.0, tri(tp)) * (0.45 + 0.55 * smooth(0.3, 0.7, fbm(q * 1.4, 4, 47u))) * 0.7 + 0.4 * halo1);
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

V3 shade(V3 p, V3 rd)
{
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

QImage renderBoard(int x0, int y0, int w, int h)
{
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

QImage boardImage()
{
    // Row 0 and column 0 stay black: the window's outline never includes them.
    QImage img(kBoardW, kBoardH, QImage::Format_RGB32);
    img.fill(0xff000000u);
    const QImage inner = renderBoard(1, 1, kBoardW - 1, kBoardH - 1);
    for (int y = 1; y < kBoardH; ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(inner.constScanLine(y - 1)), kBoardW - 1,
                    reinterpret_cast<QRgb*>(img.scanLine(y)) + 1);
    return img;
}

bool inHollow(int cell, double x, double y)
{
    double u, v;
    Camera::get().toPlane(x, y, &u, &v);
    const Hollow& h = hollows()[static_cast<std::size_t>(cell)];
    return roundRect(u - h.cu, v - h.cv, h.hu, h.hv, kHollowCorner) < 0;
}

}  // namespace artgen

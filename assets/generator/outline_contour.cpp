/*
 * Turns a set of limbs into smooth closed outlines. BodyField samples each limb's Gaussian tube on
 * a grid padded by pad cells and merges overlaps with a power-4 soft maximum; value and gradient
 * read that grid bilinearly in picture coordinates. levelForReach converts a reach in half-widths
 * into a level, and levelLoops traces that level with marching squares. smoothLoop then resamples
 * each loop into an evenly spaced Catmull-Rom stroke, using the same field to orient its normals
 * and flag holes.
 */
#include "assets/generator/outline_contour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <unordered_map>

namespace picgen::outline {

namespace {

// With power 4, two equal overlapping values v join at 2^(1/4) v, about 1.19 v, so joints swell a
// little instead of creasing. A lone limb's value is unchanged.
constexpr double kPower = 4.0;  // of the soft maximum that joins the limbs

double dot(const QPointF& a, const QPointF& b)
{
    return a.x() * b.x() + a.y() * b.y();
}

double norm(const QPointF& a)
{
    return std::sqrt(dot(a, a));
}

// The limb's contribution at `p`: a Gaussian of the distance from its bowed
// axis, in units of its local half-width.
double limbValue(const Limb& limb, const QPointF& p)
{
    const QPointF v = limb.b - limb.a;
    const double len2 = dot(v, v);
    const QPointF w = p - limb.a;
    // A limb whose ends coincide becomes a round blob of radius radiusA.
    if (len2 < 1e-9) {
        const double d2 = dot(w, w);
        return std::exp(-d2 / (2 * limb.radiusA * limb.radiusA));
    }
    const double len = std::sqrt(len2);
    // raw is the position along the axis. Clamping gives t in [0, 1], and beyond becomes the
    // distance past the nearer end, which rounds off both ends.
    const double raw = dot(w, v) / len2;
    const double t = std::clamp(raw, 0.0, 1.0);
    const double beyond = (raw - t) * len;
    const double side = (v.x() * w.y() - v.y() * w.x()) / len;  // signed distance from the axis
    // The axis bows sideways by bow * sin(pi t): the bend is largest at the middle and zero at
    // both ends.
    const double across = side - limb.bow * std::sin(t * std::numbers::pi);
    // The exponent log 0.5 / log peak makes t to that power equal 0.5 at t = peak, so the radius
    // reaches midRadius there. Example: peak 0.5 gives exponent 1 and a symmetric bulge.
    const double shape = std::sin(std::numbers::pi * std::pow(t, std::log(0.5) / std::log(limb.peak)));
    const double base = limb.radiusA + (limb.radiusB - limb.radiusA) * t;
    // ripple scales the radius by up to that fraction in rippleCount waves along the axis, fading
    // to nothing at both ends.
    const double wave = limb.ripple * std::sin(std::numbers::pi * t) *
                        std::sin(2 * std::numbers::pi * limb.rippleCount * t + limb.ripplePhase);
    const double r = (base + (limb.midRadius - base) * shape) * (1 + wave);
    // The result is 1 on the axis and exp(-0.5), about 0.61, one local radius away from it.
    return std::exp(-(beyond * beyond + across * across) / (2 * r * r));
}

} // namespace

BodyField::BodyField(int width, int height, int pad, const std::vector<Limb>& limbs)
    : width_(width + 2 * pad), height_(height + 2 * pad), pad_(pad)
{
    value_.assign(static_cast<std::size_t>(width_) * height_, 0.0f);
    for (const Limb& limb : limbs) {
        // Beyond 3.6 radii the Gaussian is below exp(-6.48), about 0.0015. Only the limb's
        // bounding box widened by that reach (plus the bow) is sampled, clipped to the padded
        // grid.
        const double reach = std::max({limb.radiusA, limb.radiusB, limb.midRadius}) * 3.6 + std::abs(limb.bow);
        const int x0 = std::max(0, int(std::floor(std::min(limb.a.x(), limb.b.x()) - reach)) + pad);
        const int x1 = std::min(width_ - 1, int(std::ceil(std::max(limb.a.x(), limb.b.x()) + reach)) + pad);
        const int y0 = std::max(0, int(std::floor(std::min(limb.a.y(), limb.b.y()) - reach)) + pad);
        const int y1 = std::min(height_ - 1, int(std::ceil(std::max(limb.a.y(), limb.b.y()) + reach)) + pad);
        for (int j = y0; j <= y1; ++j) {
            for (int i = x0; i <= x1; ++i) {
                // Grid cell (i, j) samples the picture point at pixel centre (i - pad + 0.5, j -
                // pad + 0.5).
                const double v = limbValue(limb, QPointF(i - pad + 0.5, j - pad + 0.5));
                value_[static_cast<std::size_t>(j) * width_ + i] += float(std::pow(v, kPower));
            }
        }
    }
    // Taking the fourth root after every limb has been summed completes the soft maximum. Cells
    // that no limb reached stay 0.
    for (float& v : value_)
        v = float(std::pow(double(v), 1.0 / kPower));
}

// This inverts the Gaussian: the contour at this level lies reach local radii from an isolated
// limb's axis. Example: reach 1 gives 0.607 and reach 2 gives 0.135.
double BodyField::levelForReach(double reach)
{
    return std::exp(-reach * reach / 2);
}

float BodyField::grid(int i, int j) const
{
    // Clamping makes reads past the grid repeat its border values.
    i = std::clamp(i, 0, width_ - 1);
    j = std::clamp(j, 0, height_ - 1);
    return value_[static_cast<std::size_t>(j) * width_ + i];
}

double BodyField::value(const QPointF& p) const
{
    // Undoes the constructor's pixel-centre offset, so a point at a pixel centre lands exactly on
    // one grid sample.
    const double gx = p.x() + pad_ - 0.5, gy = p.y() + pad_ - 0.5;
    const int i = int(std::floor(gx)), j = int(std::floor(gy));
    const double fx = gx - i, fy = gy - j;
    return (grid(i, j) * (1 - fx) + grid(i + 1, j) * fx) * (1 - fy) +
           (grid(i, j + 1) * (1 - fx) + grid(i + 1, j + 1) * fx) * fy;
}

QPointF BodyField::gradient(const QPointF& p) const
{
    // Central differences one pixel apart. The vector points toward higher values, that is, toward
    // the body's inside.
    const double h = 1.0;
    return {(value(p + QPointF(h, 0)) - value(p - QPointF(h, 0))) / (2 * h),
            (value(p + QPointF(0, h)) - value(p - QPointF(0, h))) / (2 * h)};
}

// Marching squares. A crossing sits on a grid edge; edge ids are
// 2 * (j * width + i) for the edge from (i, j) to the right and that plus one
// for the edge from (i, j) downward. Each crossing joins exactly two cell
// segments, because the padded border lies outside the body.
std::vector<std::vector<QPointF>> BodyField::levelLoops(double level) const
{
    // Only a sample strictly above the level counts as inside; one equal to the level is outside.
    auto inside = [&](int i, int j) { return grid(i, j) > level; };
    auto crossing = [&](std::int64_t id) {
        const int cell = int(id / 2);
        const int i = cell % width_, j = cell / width_;
        const int i2 = (id % 2 == 0) ? i + 1 : i;
        const int j2 = (id % 2 == 0) ? j : j + 1;
        const double a = grid(i, j) - level, b = grid(i2, j2) - level;
        // Crossings are made only on edges whose corners lie on opposite sides of the level, so a
        // - b is nonzero there.
        const double t = a / (a - b);
        return QPointF(i + (i2 - i) * t - pad_ + 0.5, j + (j2 - j) * t - pad_ + 0.5);
    };
    // links holds each crossing's two neighbours. order keeps ids in the order they were first
    // seen, so the tracing order, and with it the loops, does not depend on the hash map's
    // iteration order.
    std::unordered_map<std::int64_t, std::array<std::int64_t, 2>> links;
    std::vector<std::int64_t> order;
    auto join = [&](std::int64_t a, std::int64_t b) {
        for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
            auto [it, fresh] = links.try_emplace(from, std::array<std::int64_t, 2>{-1, -1});
            if (fresh)
                order.push_back(from);
            (it->second[0] < 0 ? it->second[0] : it->second[1]) = to;
        }
    };
    for (int j = 0; j + 1 < height_; ++j) {
        for (int i = 0; i + 1 < width_; ++i) {
            // Corner bits: 1 is top-left, 2 top-right, 4 bottom-right and 8 bottom-left.
            const int c = (inside(i, j) ? 1 : 0) | (inside(i + 1, j) ? 2 : 0) | (inside(i + 1, j + 1) ? 4 : 0) |
                          (inside(i, j + 1) ? 8 : 0);
            if (c == 0 || c == 15)
                continue;
            // Example with width_ 100: cell (3, 2) has top edge id 406 and left edge id 407. Its
            // right edge is the downward edge of (4, 2), id 409, and its bottom edge is 606.
            const std::int64_t top = 2 * (std::int64_t(j) * width_ + i);
            const std::int64_t bottom = 2 * (std::int64_t(j + 1) * width_ + i);
            const std::int64_t left = 2 * (std::int64_t(j) * width_ + i) + 1;
            const std::int64_t right = 2 * (std::int64_t(j) * width_ + i + 1) + 1;
            if (c == 5 || c == 10) {
                const double centre =
                    (grid(i, j) + grid(i + 1, j) + grid(i + 1, j + 1) + grid(i, j + 1)) / 4 - level;
                // A saddle cell is split by the mean of its four corners, so the cell centre
                // decides whether the two inside corners connect through it.
                const bool cutCorners02 = (c == 5) == (centre <= 0);
                if (cutCorners02) {  // segments around corners 0 and 2
                    join(top, left);
                    join(right, bottom);
                } else {             // around corners 1 and 3
                    join(top, right);
                    join(bottom, left);
                }
                continue;
            }
            std::array<std::int64_t, 2> ends{};
            int n = 0;
            // An edge has a crossing when its two corner bits differ; a mixed cell that is not a
            // saddle always has exactly two such edges.
            if (((c >> 0) ^ (c >> 1)) & 1)
                ends[n++] = top;
            if (((c >> 1) ^ (c >> 2)) & 1)
                ends[n++] = right;
            if (((c >> 2) ^ (c >> 3)) & 1)
                ends[n++] = bottom;
            if (((c >> 3) ^ (c >> 0)) & 1)
                ends[n++] = left;
            if (n == 2)
                join(ends[0], ends[1]);
        }
    }

    std::vector<std::vector<QPointF>> loops;
    std::unordered_map<std::int64_t, bool> used;
    // Each loop starts at the first unused crossing in order. The walk steps to whichever link it
    // did not come from, and ends on reaching a used crossing or a missing link (-1).
    for (std::int64_t start : order) {
        if (used[start])
            continue;
        std::vector<QPointF> loop;
        std::int64_t previous = -1, at = start;
        while (!used[at]) {
            used[at] = true;
            loop.push_back(crossing(at));
            const auto& next = links[at];
            const std::int64_t step = next[0] != previous ? next[0] : next[1];
            previous = at;
            at = step;
            if (at < 0)
                break;
        }
        // Loops of fewer than 8 crossings are dropped.
        if (loop.size() >= 8)
            loops.push_back(std::move(loop));
    }
    return loops;
}

Stroke smoothLoop(const std::vector<QPointF>& loop, const BodyField& field, double spacing)
{
    Stroke stroke;
    // Even control points along the raw loop.
    double total = 0;
    for (std::size_t i = 0; i < loop.size(); ++i)
        total += norm(loop[(i + 1) % loop.size()] - loop[i]);
    // There are at least six control points. Example: a perimeter of 100 with spacing 8 gives
    // round(12.5) = 13 points and a step of about 7.69.
    const int count = std::max(6, int(std::round(total / spacing)));
    const double step = total / count;
    std::vector<QPointF> control;
    double walked = 0, next = 0;
    for (std::size_t i = 0; i < loop.size() && int(control.size()) < count; ++i) {
        const QPointF a = loop[i], b = loop[(i + 1) % loop.size()];
        const double len = norm(b - a);
        // Control points fall at multiples of step along the closed loop, including its closing
        // edge from the last point back to the first.
        while (next <= walked + len && int(control.size()) < count) {
            const double t = len > 0 ? (next - walked) / len : 0;
            control.push_back(a + (b - a) * t);
            next += step;
        }
        walked += len;
    }
    const int n = int(control.size());
    // A closed uniform Catmull-Rom spline through them.
    const int sub = std::max(2, int(std::ceil(step)));
    for (int k = 0; k < n; ++k) {
        const QPointF p0 = control[(k + n - 1) % n], p1 = control[k], p2 = control[(k + 1) % n],
                      p3 = control[(k + 2) % n];
        for (int s = 0; s < sub; ++s) {
            const double t = double(s) / sub, t2 = t * t, t3 = t2 * t;
            // At t = 0 the formula yields p1, so the stroke passes through every control point.
            stroke.point.push_back(0.5 * (2 * p1 + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 +
                                          (-p0 + 3 * p1 - 3 * p2 + p3) * t3));
        }
    }
    const std::size_t m = stroke.point.size();
    stroke.arc.resize(m);
    stroke.normal.resize(m);
    double area2 = 0, agree = 0;
    for (std::size_t i = 0; i < m; ++i) {
        const QPointF& p = stroke.point[i];
        const QPointF& q = stroke.point[(i + 1) % m];
        // The tangent spans both neighbours. arc[i] is the length before point i, length ends as
        // the full closed perimeter, and area2 accumulates twice the signed area by the shoelace
        // sum.
        const QPointF tangent = stroke.point[(i + 1) % m] - stroke.point[(i + m - 1) % m];
        const double tl = std::max(1e-9, norm(tangent));
        stroke.normal[i] = QPointF(tangent.y() / tl, -tangent.x() / tl);  // outward when area2 > 0
        stroke.arc[i] = stroke.length;
        stroke.length += norm(q - p);
        area2 += p.x() * q.y() - q.x() * p.y();
        // agree sums how far each normal points down the field; a positive total means the normals
        // already face the body's outside.
        agree += -dot(stroke.normal[i], field.gradient(p));
    }
    // (ty, -tx) points away from the enclosed region of a loop of positive
    // area; the body's outside is where the field falls.
    stroke.area = std::abs(area2) / 2;
    const bool flip = agree < 0;
    // Example: area2 > 0 with normals that needed a flip means the field falls toward the enclosed
    // region, so the loop bounds a gap in the body and hole is true. area2 > 0 with no flip is an
    // outer edge.
    stroke.hole = flip == (area2 > 0);
    if (flip) {
        for (QPointF& normal : stroke.normal)
            normal = -normal;
    }
    return stroke;
}

} // namespace picgen::outline

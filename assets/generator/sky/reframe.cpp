// Keeping a figure whole in its picture: how much of it lies inside and
// how far the edges cut it, and the scaling and moving that makes a cut or
// lost figure whole and readable.

#include "assets/generator/sky/placing.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>

namespace picgen::sky::placing {

// The smallest box that holds every point: its top-left and bottom-right.
std::pair<Point, Point> boundsOf(const std::vector<Point>& points)
{
    Point low(1e18, 1e18), high(-1e18, -1e18);
    for (const Point& p : points) {
        low = {std::min(low.real(), p.real()), std::min(low.imag(), p.imag())};
        high = {std::max(high.real(), p.real()), std::max(high.imag(), p.imag())};
    }
    return {low, high};
}

InsideCounter::InsideCounter(const std::vector<Point>& ink, int width, int height, double margin)
    : total_(double(ink.size())), width_(width), height_(height), margin_(margin)
{
    const auto [low, high] = boundsOf(ink);
    origin_ = {std::floor(low.real()), std::floor(low.imag())};
    columns_ = ink.empty() ? 1 : int((high.real() - origin_.real()) / kCell) + 1;
    rows_ = ink.empty() ? 1 : int((high.imag() - origin_.imag()) / kCell) + 1;
    sums_ = cv::Mat::zeros(rows_ + 1, columns_ + 1, CV_64F);
    for (const Point& p : ink) {
        const int cx = int((p.real() - origin_.real()) / kCell), cy = int((p.imag() - origin_.imag()) / kCell);
        sums_.at<double>(cy + 1, cx + 1) += 1.0;
    }
    // Coarser cells, each marked where it holds ink, and along each row
    // and each column of them how many so far hold ink.
    coarseColumns_ = columns_ / kCoarse + 1;
    coarseRows_ = rows_ / kCoarse + 1;
    cv::Mat inked = cv::Mat::zeros(coarseRows_, coarseColumns_, CV_8U);
    for (int y = 0; y < rows_; ++y) {
        for (int x = 0; x < columns_; ++x) {
            if (sums_.at<double>(y + 1, x + 1) > 0)
                inked.at<unsigned char>(y / kCoarse, x / kCoarse) = 1;
        }
    }
    alongRows_ = cv::Mat::zeros(coarseRows_, coarseColumns_ + 1, CV_32S);
    alongColumns_ = cv::Mat::zeros(coarseColumns_, coarseRows_ + 1, CV_32S);
    for (int y = 0; y < coarseRows_; ++y) {
        for (int x = 0; x < coarseColumns_; ++x) {
            const int holds = inked.at<unsigned char>(y, x);
            alongRows_.at<int>(y, x + 1) = alongRows_.at<int>(y, x) + holds;
            alongColumns_.at<int>(x, y + 1) = alongColumns_.at<int>(x, y) + holds;
        }
    }
    for (int y = 1; y <= rows_; ++y) {
        for (int x = 1; x <= columns_; ++x)
            sums_.at<double>(y, x) += sums_.at<double>(y - 1, x) + sums_.at<double>(y, x - 1) - sums_.at<double>(y - 1, x - 1);
    }
}

double InsideCounter::inside(Point shift) const
{
    if (total_ == 0)
        return 1.0;
    const int cx0 = cell(margin_ - shift.real() - origin_.real()), cx1 = cell(width_ - margin_ - shift.real() - origin_.real());
    const int cy0 = cell(margin_ - shift.imag() - origin_.imag()), cy1 = cell(height_ - margin_ - shift.imag() - origin_.imag());
    const int x0 = std::clamp(cx0, 0, columns_), x1 = std::clamp(cx1, 0, columns_);
    const int y0 = std::clamp(cy0, 0, rows_), y1 = std::clamp(cy1, 0, rows_);
    const double count =
        sums_.at<double>(y1, x1) - sums_.at<double>(y0, x1) - sums_.at<double>(y1, x0) + sums_.at<double>(y0, x0);
    return count / total_;
}

double InsideCounter::wholeness(Point shift) const
{
    const double shorter = std::min(width_, height_);
    return std::min(kWhole, inside(shift)) - std::max(0.0, cut(shift) / shorter - kShortCut);
}

double InsideCounter::cut(Point shift) const
{
    const double size = kCell * kCoarse;
    auto coarse = [&](double at) { return int(std::floor(at / size)); };
    const int x0 = coarse(margin_ - shift.real() - origin_.real()), x1 = coarse(width_ - margin_ - shift.real() - origin_.real());
    const int y0 = coarse(margin_ - shift.imag() - origin_.imag()), y1 = coarse(height_ - margin_ - shift.imag() - origin_.imag());
    const int cx0 = std::clamp(x0, 0, coarseColumns_), cx1 = std::clamp(x1 + 1, 0, coarseColumns_);
    const int cy0 = std::clamp(y0, 0, coarseRows_), cy1 = std::clamp(y1 + 1, 0, coarseRows_);
    int cells = 0;
    for (int y : {y0, y1}) {
        if (y >= 0 && y < coarseRows_)
            cells += alongRows_.at<int>(y, cx1) - alongRows_.at<int>(y, cx0);
    }
    for (int x : {x0, x1}) {
        if (x >= 0 && x < coarseColumns_)
            cells += alongColumns_.at<int>(x, cy1) - alongColumns_.at<int>(x, cy0);
    }
    return cells * size;
}

Frame reframe(const std::vector<Point>& ink, const std::vector<Anchor>& anchors, Point centre, int width,
              int height, double wholeRoom)
{
    const bool strict = wholeRoom > 0.0;
    constexpr double kStep = 4.0;    // pixels between the shifts tried
    Frame best;
    if (ink.empty())
        return best;
    const InsideCounter now(ink, width, height, kMargin);
    best.inside = now.inside({});
    const double cutNow = now.cut({});

    const auto [low, high] = boundsOf(ink);
    const double shorter = std::min(width, height);
    const bool overflows = best.inside < (strict ? 1.0 : kCut) || cutNow > kLongCut * shorter;
    // A figure made whole keeps a little room from the edges, so that it
    // does not run into them.
    const double room = strict ? wholeRoom : ordinaryRoom(width, height);
    const double extent = std::max(high.real() - low.real(), high.imag() - low.imag());
    const bool small = extent < 0.5 * shorter;
    if (!overflows && !small)
        return best;

    // The best shift at one scale: the figure whole (or as whole as it can
    // be), then the stars closest to their markers.
    struct Trial {
        bool found = false;
        double score = -1e9;  // the part inside, less what the edges cut beyond a short cut
        double inside = 0.0;
        double cost = 1e18;
        Point shift;
    };
    auto tryScale = [&](double k) {
        // A shrink may leave unnamed stars further off; a figure held by
        // one or two stars may grow as far as the bend reaches.
        const double quietReach = k > 1.0 && anchors.size() <= 2 ? kNamedReach
                                                                  : kMaxQuietNudge + 200.0 * std::max(0.0, 1.0 - k);
        std::vector<Point> scaled;
        scaled.reserve(ink.size());
        for (const Point& p : ink)
            scaled.push_back(centre + k * (p - centre));
        const InsideCounter counter(scaled, width, height, room);
        Trial trial;
        const int reachX = int(0.5 * width / kStep), reachY = int(0.5 * height / kStep);
        for (int iy = -reachY; iy <= reachY; ++iy) {
            for (int ix = -reachX; ix <= reachX; ++ix) {
                const Point shift(ix * kStep, iy * kStep);
                double cost = 0.0;
                bool held = true;
                for (const Anchor& a : anchors) {
                    const double off = std::abs(a.marker - (centre + k * (a.star - centre) + shift));
                    // A star already further off than the bend reaches
                    // keeps about its distance: the figure does not wander
                    // away from its markers.
                    const double reach = a.captioned ? kNamedReach : std::max(quietReach, std::abs(a.marker - a.star) + 20.0);
                    held = held && off <= reach;
                    cost += (a.captioned ? 4.0 : 1.0) * off * off;
                }
                if (!held)
                    continue;
                // Whole and uncut counts first, then the stars' fit.
                const double score = strict ? counter.inside(shift) : counter.wholeness(shift);
                if (score > trial.score + 1e-9 || (score > trial.score - 1e-9 && cost < trial.cost))
                    trial = {true, score, 0.0, cost, shift};
            }
        }
        trial.inside = counter.inside(trial.shift);
        return trial;
    };

    // The largest scale at which the figure lies whole, from the scale
    // that lets a small figure fill most of its picture down (a figure that
    // does not overflow is never shrunk); failing that, the shrink that
    // shows the most of it.
    const double largest = small ? std::min(3.0, 0.85 * shorter / extent) : 1.0;
    const double least = overflows ? 0.3 : 1.0;
    Frame most = best;
    double mostScore = -1e9;
    for (double k = largest; k > least - 1e-9; k -= 0.02) {
        const Trial trial = tryScale(k);
        if (!trial.found)
            continue;
        if (trial.score >= (strict ? 1.0 : kWhole) - 1e-9)
            return {k, trial.shift, trial.inside};
        if (overflows && k <= 1.0 && trial.score > mostScore + 0.005) {
            mostScore = trial.score;
            most = {k, trial.shift, trial.inside};
        }
    }
    return most;
}

} // namespace picgen::sky::placing

#pragma once

// The stages that lay a constellation's painting into its outline picture,
// as placeFigure() runs them: the laying of the paintings into a picture
// (laying.cpp), the scaling and moving that keeps a figure whole in its
// picture (reframe.cpp), the gentle bend toward the markers (bend.cpp) and
// the laying again along the markers (relay.cpp). Shared by those files
// only.

#include "assets/generator/sky/figure.h"

namespace player {
struct ConstellationRecord;
}

#include <QString>

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace picgen::sky::placing {

using Point = std::complex<double>;

constexpr int kInk = 40;               // painting pixels brighter than this belong to the figure
// Pixels: how far a star may be off its marker and still be pulled under it.
// The painting bends so far only for a star whose name the story page shows
// beside the marker; other stars pull it a little, so that it keeps its shape.
constexpr double kMaxNudge = 100.0;
constexpr double kMaxQuietNudge = 40.0;
constexpr double kIdentityStiffness = 0.01;
constexpr double kMatchStiffness = 0.4;

// An affine map of the plane: p -> m p + t.
struct Affine {
    double m[2][2] = {{1, 0}, {0, 1}};
    double t[2] = {0, 0};
    Point operator()(Point p) const
    {
        return {m[0][0] * p.real() + m[0][1] * p.imag() + t[0], m[1][0] * p.real() + m[1][1] * p.imag() + t[1]};
    }
    double scale() const { return std::sqrt(std::abs(m[0][0] * m[1][1] - m[0][1] * m[1][0])); }
};

inline Affine then(const Similarity& s, const Affine& f)
{
    const double ar = s.a.real(), ai = s.a.imag();
    Affine r;
    for (int c = 0; c < 2; ++c) {
        r.m[0][c] = ar * f.m[0][c] - ai * f.m[1][c];
        r.m[1][c] = ai * f.m[0][c] + ar * f.m[1][c];
    }
    r.t[0] = ar * f.t[0] - ai * f.t[1] + s.b.real();
    r.t[1] = ai * f.t[0] + ar * f.t[1] + s.b.imag();
    return r;
}

// The smallest box that holds every point: its top-left and bottom-right.
std::pair<Point, Point> boundsOf(const std::vector<Point>& points);

// ---------------------------------------------------------------------------
// Laying (laying.cpp)

// A painting to be laid into the picture: its grey pixels, where they lie
// on the tangent plane, and the stars it draws away from their places
// there (Hipparcos numbers, the painting's pixels).
struct Layer {
    cv::Mat source;
    Affine toSky;
    std::vector<std::pair<int, Point>> drawn;
};

// The painting of a constellation (`abbreviation`) read and tied to the
// tangent plane by its anchors, with the stars it draws away from their
// places; nullopt with a message when it cannot be.
std::optional<Layer> layerOf(std::string_view abbreviation, const Painting& painting, const Catalogue& sky,
                             const Tangent& tangent, QString* error);

// The matches with each star where the paintings draw it: where the sky
// puts it, but for a star a painting draws elsewhere, there.
std::vector<Match> asPainted(const std::vector<Match>& matches, const std::vector<Layer>& layers);

// A map of a layer into the picture, and the undoing of a bend (a picture
// pixel to where it comes from before the bend).
using LayerToPicture = std::function<Affine(const Layer&)>;
using Unbend = std::function<Point(Point)>;

// Every painting laid into one picture, each by its own map into the
// picture (`toPicture` of its layer) and one bend; where two overlap, the
// brighter shows.
cv::Mat layAll(const std::vector<Layer>& layers, const LayerToPicture& toPicture, const Unbend& unbend, int width,
               int height);

// ---------------------------------------------------------------------------
// The bend (bend.cpp)

// The gentle bend that carries each star toward its marker: a smooth field
// of offsets, Gaussian around each star, stiffer where the star is only
// matched than where it is known by name.
class Bend {
public:
    Bend(const std::vector<Point>& at, const std::vector<Point>& offset, const std::vector<double>& stiffness,
         double reach);

    Point operator()(Point p) const;

private:
    double kernel(Point a, Point b) const { return std::exp(-std::norm(a - b) / (2 * reach_ * reach_)); }

    std::vector<Point> at_;
    std::vector<Point> weights_;
    double reach_;
};

// The points a bend carries and how far: the figure's stars toward their
// markers, and where a figure is laid again, its drawing out to markers.
struct Pulls {
    std::vector<Point> at;
    std::vector<Point> offset;
    std::vector<double> stiffness;
    std::vector<int> markers;  // of the stars, which come first

    Bend bend(int width, int height) const;
};

// The figure's stars (`matches`, where the paintings draw them) where
// `place` lays them, each pulled toward its marker: a star a caption names
// (and, in a figure grown to fill its picture, every star our tables know)
// however far off the bend reaches, any other only when it is a little off.
Pulls starPulls(const FitProblem& problem, const std::vector<Match>& matches, const std::function<Point(Point)>& place,
                bool grown);

// ---------------------------------------------------------------------------
// Whole in the picture (reframe.cpp)

// How a figure sits in its picture.
constexpr double kMargin = 3.0;      // pixels from the edges that count as inside
constexpr double kWholeMargin = 5.0; // pixels from the edges that the ink of a strictly whole figure keeps
constexpr double kCut = 0.93;        // a figure with less of its ink inside is cut
constexpr double kWhole = 0.99;      // part of the ink that makes a figure whole
constexpr double kLongCut = 0.3;     // of the shorter side: an edge cutting this far through a figure spoils it
constexpr double kShortCut = 0.1;    // of the shorter side: a cut this short falls on a rim or a tail
constexpr double kNamedReach = kMaxNudge - 10.0;  // a named star kept this near its marker is still bent under it
constexpr double kNamedNear = 3.0;  // pixels: a named star this near its marker lies under it

// A star of the figure and the marker it should lie under.
struct Anchor {
    Point star;
    Point marker;
    bool captioned;         // the story page names it beside its marker
    bool identity = false;  // named by a caption or our atlas
    bool drawnAway = false;  // its painting draws it away from its place in the sky
};

// Scaling about `centre` by `scale`, then moving by `shift`.
struct Frame {
    double scale = 1.0;
    Point shift;
    double inside = 1.0;
};

// How much of a figure whose ink (picture pixels) would lie inside the
// picture for every shift of a grid, at one scale: a table of counts over
// cells, summed so that any window's count is four look-ups.
class InsideCounter {
public:
    InsideCounter(const std::vector<Point>& ink, int width, int height, double margin);

    // The part of the ink inside the picture once moved by `shift`.
    double inside(Point shift) const;

    // How whole the figure lies once moved by `shift`: the part inside,
    // less what the edges cut beyond a short cut; kWhole when whole.
    double wholeness(Point shift) const;

    // How long, in pixels, the picture's edges cut through the figure once
    // it is moved by `shift`.
    double cut(Point shift) const;

private:
    static constexpr double kCell = 2.0;
    static constexpr int kCoarse = 4;  // cells to a side of a coarse cell
    int cell(double at) const { return int(std::lround(at / kCell)); }

    double total_;
    int width_, height_;
    double margin_;
    Point origin_;
    int columns_ = 1, rows_ = 1;
    cv::Mat sums_;
    int coarseColumns_ = 1, coarseRows_ = 1;
    cv::Mat alongRows_, alongColumns_;
};

// Where a figure cut by its picture's edges, or lost in it, is made whole
// and readable: the figure is scaled about its stars and moved as little as
// its markers allow. A figure that overflows is shrunk only as far as it
// must be to lie (almost) whole inside the picture; one that fills less
// than half the picture grows while it stays whole. Every star keeps within
// the reach of the bend that carries it under its marker; a shrink may
// leave stars that no caption names further off. Where `wholeRoom` is set,
// a figure counts whole only when all of it lies that far inside, and one
// that only touches an edge is made whole too.
Frame reframe(const std::vector<Point>& ink, const std::vector<Anchor>& anchors, Point centre, int width,
              int height, double wholeRoom);

// Pixels from the edges that a figure made whole keeps, so that it does not
// run into them: a little of the picture's shorter side.
inline double ordinaryRoom(int width, int height)
{
    return std::max(kMargin, 0.03 * std::min(width, height));
}

// ---------------------------------------------------------------------------
// Laid again along the markers (relay.cpp)

// The figure laid again along its markers where they stand off it in
// numbers, where it runs along an edge of its picture, or where a star its
// painting draws away from its place (`painted` holds the matches as the
// paintings draw them) stands further from its marker than a gentle bend
// carries it. It is kept only when that brings markers onto it (or takes
// it off the edges, or brings that star near its marker, losing none)
// while it stays whole and its named stars stay under their markers (all
// of it inside the picture where the figure was placed `strict`).
void layAlongMarkers(const player::ConstellationRecord& record, PlacedFigure& placed, const std::vector<Layer>& layers,
                     const std::vector<Match>& painted, const std::vector<Point>& inkOnSky, Point centre, int width,
                     int height, bool shaded, bool strict);

// The markers the show shows of a record that stand off the line drawing of
// a placed painting.
int markersOff(const player::ConstellationRecord& record, const FitProblem& problem, const cv::Mat& painting);

} // namespace picgen::sky::placing

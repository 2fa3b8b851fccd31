#include "assets/generator/sky/figure.h"

#include "assets/generator/sky/drawing.h"
#include "assets/generator/sky/fade.h"
#include "assets/generator/sky/identities.h"
#include "assets/generator/sky/placing.h"
#include "player/record.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <string>

namespace picgen::sky {

using namespace placing;

namespace {

// Every other pixel of the painting that belongs to the figure.
std::vector<Point> inkOf(const cv::Mat& painting)
{
    std::vector<Point> ink;
    for (int y = 0; y < painting.rows; y += 2) {
        const auto* row = painting.ptr<unsigned char>(y);
        for (int x = 0; x < painting.cols; x += 2) {
            if (row[x] > kInk)
                ink.emplace_back(x, y);
        }
    }
    return ink;
}

// What the picture of a placed painting shows: its line drawing, and in a
// shaded picture its shading too.
cv::Mat shown(const cv::Mat& painting, bool shaded)
{
    const cv::Mat lines = lineDrawing(painting, {});
    return shaded ? lines | (painting > kShadeFloor) : lines;
}

// Whether every star a caption names lies under its marker.
bool namedUnderMarkers(const PlacedFigure& placed)
{
    return std::all_of(placed.fit.matches.begin(), placed.fit.matches.end(), [&](const Match& m) {
        if (!m.captioned || !m.hip)
            return true;
        const auto star = std::find_if(placed.starsInPicture.begin(), placed.starsInPicture.end(),
                                       [&](const auto& s) { return s.first == m.marker; });
        return star != placed.starsInPicture.end() &&
               std::abs(star->second - placed.problem.targets[std::size_t(m.marker)]) <= kNamedNear;
    });
}

// The painting placed, bent and, where its markers call for it (and
// `mayLayAgain`), laid again. Where `wholeRoom` is set, a figure counts
// whole only when all of it lies inside its picture (made whole, that far
// from the edges), and one that only touches an edge is made whole too.
std::optional<PlacedFigure> place(const player::ConstellationRecord& record, int width, int height, bool shaded,
                                  const Catalogue& sky, double wholeRoom, bool mayLayAgain, QString* error)
{
    const bool strict = wholeRoom > 0.0;
    const Painting* painting = sky.painting(figureSky(record.Number).painting);
    if (!painting) {
        *error = QStringLiteral("no painting of %1").arg(QString::fromUtf8(figureSky(record.Number).painting));
        return std::nullopt;
    }

    PlacedFigure placed;
    placed.number = record.Number;
    placed.problem = fitProblem(record, width, height, sky);
    auto own = layerOf(figureSky(record.Number).painting, *painting, sky, placed.problem.tangent, error);
    if (!own)
        return std::nullopt;
    const Affine& toSky = own->toSky;

    // The scale at which the painting's figure would fill the picture.
    const std::vector<Point> ink = inkOf(own->source);
    std::vector<Point> inkOnSky;
    for (const Point& p : ink)
        inkOnSky.push_back(toSky(p));
    const auto [low, high] = boundsOf(inkOnSky);
    const Point size = high - low;
    placed.fillScale =
        ink.empty() ? 20.0 : std::sqrt(double(width) * height / std::max(1e-6, size.real() * size.imag()));
    placed.fit = fitSky(placed.problem, placed.fillScale);
    placed.toPicture = placed.fit.toPicture;

    std::vector<Layer> layers;
    layers.push_back(std::move(*own));
    for (const char* neighbour : neighboursDrawn(record.Number)) {
        const Painting* art = sky.painting(neighbour);
        if (!art) {
            *error = QStringLiteral("no painting of %1").arg(QString::fromUtf8(neighbour));
            return std::nullopt;
        }
        auto layer = layerOf(neighbour, *art, sky, placed.problem.tangent, error);
        if (!layer)
            return std::nullopt;
        layers.push_back(std::move(*layer));
        placed.neighbours.emplace_back(neighbour);
    }
    // The fit holds the sky's stars under the markers; the figure is laid
    // so that the paintings' stars come under them.
    const std::vector<Match> painted = asPainted(placed.fit.matches, layers);
    // A figure held by fewer than three stars is scaled about them so that
    // it stays inside the picture (or, held by one, grows to fill it).
    std::vector<Point> held;
    for (const Match& m : placed.fit.matches)
        held.push_back(placed.problem.targets[std::size_t(m.marker)]);
    if (held.size() < 3 && !ink.empty()) {
        Point fixed(width / 2.0, height / 2.0);
        if (!held.empty()) {
            fixed = {};
            for (const Point& p : held)
                fixed += p;
            fixed /= double(held.size());
        }
        // The largest scale that keeps the figure whole (held by one star it
        // may grow to fill the picture), or else the one that keeps the most
        // of it inside.
        const bool oneStar = held.size() <= 1;
        const double most = oneStar ? 1.6 : 1.0;
        const double least = oneStar ? 0.35 : 0.6;
        const double margin = 3.0;
        std::vector<Point> fromFixed;
        for (const Point& p : ink)
            fromFixed.push_back(placed.toPicture(toSky(p)) - fixed);
        double bestK = most, bestInside = -1.0;
        for (double trial = most; trial > least - 1e-9; trial -= 0.01) {
            std::size_t inside = 0;
            for (const Point& d : fromFixed) {
                const Point q = fixed + trial * d;
                if (q.real() >= margin && q.imag() >= margin && q.real() <= width - margin && q.imag() <= height - margin)
                    ++inside;
            }
            const double fraction = double(inside) / double(ink.size());
            if (fraction >= 0.99) {
                bestK = trial;
                break;
            }
            if (fraction > bestInside + 1e-9) {
                bestInside = fraction;
                bestK = trial;
            }
        }
        placed.shrink = bestK;
        placed.toPicture = {bestK * placed.toPicture.a, fixed + bestK * (placed.toPicture.b - fixed)};
    }

    // Every painting's ink where the placement lays it (the neighbours'
    // after the record's own), and the stars that hold the figure; a figure
    // cut by the picture's edges, or lost in it, is scaled and moved so
    // that it reads.
    for (std::size_t i = 1; i < layers.size(); ++i) {
        for (const Point& p : inkOf(layers[i].source))
            inkOnSky.push_back(layers[i].toSky(p));
    }
    Point centre;
    bool reframed = false;
    bool grown = false;  // a figure held by few stars grown to fill its picture: they are bent as far as named ones
    {
        std::vector<Point> allInk;
        for (const Point& p : inkOnSky)
            allInk.push_back(placed.toPicture(p));
        std::vector<Anchor> anchors;
        double weight = 0.0;
        for (const Match& m : painted) {
            if (!m.hip)
                continue;
            const Point star = placed.toPicture(m.sky);
            const Point marker = placed.problem.targets[std::size_t(m.marker)];
            const double limit = m.captioned ? kMaxNudge - 10.0 : kMaxQuietNudge;
            anchors.push_back({star, marker, m.captioned});
            // The figure is scaled about the stars that are bent under
            // their markers, the named ones most.
            if (m.captioned || std::abs(marker - star) <= limit) {
                const double w = m.captioned ? 4.0 : 1.0;
                centre += w * star;
                weight += w;
            }
        }
        centre = weight > 0 ? centre / weight : Point(width / 2.0, height / 2.0);
        const Frame frame = reframe(allInk, anchors, centre, width, height, wholeRoom);
        placed.inside = frame.inside;
        reframed = frame.scale != 1.0 || frame.shift != Point();
        grown = frame.scale > 1.0;
        if (reframed) {
            placed.shrink *= frame.scale;
            placed.shift = frame.shift;
            placed.toPicture = {frame.scale * placed.toPicture.a,
                                centre + frame.scale * (placed.toPicture.b - centre) + frame.shift};
        }
    }

    // The bend toward the markers.
    Pulls stars;
    auto bendFor = [&](const Similarity& placement) {
        stars = starPulls(placed.problem, painted, placement, grown);
        return stars.bend(width, height);
    };
    Bend bend = bendFor(placed.toPicture);
    // The bend pulls a shrunk figure's stars back out toward their markers,
    // and the figure with them: a figure made whole that the bend carries
    // over the edges again is shrunk a little more, while its named stars
    // stay within the bend's reach.
    for (int round = 0; reframed && round < 12; ++round) {
        std::vector<Point> bent;
        bent.reserve(inkOnSky.size());
        for (const Point& p : inkOnSky) {
            const Point q = placed.toPicture(p);
            bent.push_back(q + bend(q));
        }
        const InsideCounter counter(bent, width, height, strict ? kWholeMargin : kMargin);
        if (strict ? counter.inside({}) >= 1.0 : counter.wholeness({}) >= kWhole - 0.01)
            break;
        constexpr double kLittle = 0.96;
        const Similarity smaller{kLittle * placed.toPicture.a, centre + kLittle * (placed.toPicture.b - centre)};
        const bool named = std::all_of(painted.begin(), painted.end(), [&](const Match& m) {
            return !m.captioned || !m.hip ||
                   std::abs(placed.problem.targets[std::size_t(m.marker)] - smaller(m.sky)) <= kNamedReach;
        });
        if (!named)
            break;
        placed.toPicture = smaller;
        placed.shrink *= kLittle;
        bend = bendFor(placed.toPicture);
    }
    for (std::size_t i = 0; i < stars.at.size(); ++i)
        placed.starsInPicture.emplace_back(stars.markers[i], stars.at[i] + bend(stars.at[i]));

    // Each painting laid with the same placement and bend (smooth and
    // gentle: undoing it is taking it away).
    placed.painting = layAll(
        layers, [&](const Layer& layer) { return then(placed.toPicture, layer.toSky); },
        [&](Point q) { return q - bend(q); }, width, height);
    if (mayLayAgain)
        layAlongMarkers(record, placed, layers, painted, inkOnSky, centre, width, height, shaded, strict);
    return placed;
}

} // namespace

std::optional<PlacedFigure> placeFigure(const player::ConstellationRecord& record, int width, int height,
                                        bool shaded, const Catalogue& sky, QString* error)
{
    auto placed = place(record, width, height, shaded, sky, 0.0, true, error);
    if (!placed || endsInside(shown(placed->painting, shaded)))
        return placed;
    // A figure that runs into an edge of its picture lies whole where it
    // can without leaving more of its markers than it did as first placed
    // (a figure laid again may give back those its laying brought onto it),
    // made whole with the room a figure is given from the edges or nearer
    // them, and laid again only where it was; elsewhere it fades out before
    // the edge as it is drawn.
    const int off = markersOff(record, placed->problem, placed->painting);
    int most = placed->relaid ? std::max(off, placed->relaid->offBefore) : off;
    bool whole = false;
    const bool laidAgain = placed->relaid.has_value();
    for (const double room : {ordinaryRoom(width, height), kWholeMargin}) {
        auto again = place(record, width, height, shaded, sky, room, laidAgain, error);
        if (!again)
            return again;
        const int againOff = markersOff(record, again->problem, again->painting);
        if (endsInside(shown(again->painting, shaded)) && namedUnderMarkers(*again) && againOff <= most &&
            !(whole && againOff == most)) {
            placed = std::move(again);
            most = againOff;
            whole = true;
        }
    }
    return placed;
}

} // namespace picgen::sky

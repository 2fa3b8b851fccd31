// Laying a figure again along its markers: turned, stretched and moved so
// that the most markers stand on it, then bent onto them and drawn out to
// those still off.

#include "assets/generator/sky/placing.h"

#include "assets/generator/sky/drawing.h"
#include "player/record.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace picgen::sky::placing {

namespace {

// A figure whose markers stand off it in numbers, or whose drawing runs
// along an edge of its picture, is laid again: turned, stretched along the
// picture's axes and moved about its stars so that the most markers stand
// on it (and in it) while it stays whole; then its stars are bent toward
// their markers as before, and the drawing nearest each marker of a star
// still off is drawn out to it, by no more than the bend carries a star
// that no caption names, so that the figure keeps its shape.
constexpr double kEdgeRunMost = 0.08;  // of an edge: the most of it a drawing may run along
constexpr double kPullTo = 20.0;       // pixels from the marker that it is drawn out to
constexpr double kPullReach = kMaxQuietNudge + kPullTo;  // pixels: the furthest marker it is drawn out to
// Pixels: how near its marker a relay brings a star that its painting draws
// away from its place. The bend then barely moves the drawing there (a
// head, say), and the figure's other stars take up what it must bend.
constexpr double kDrawnReach = 20.0;

// Three or more markers off a figure, and a third of its markers or five.
bool offInNumbers(int off, int markers)
{
    return off >= 3 && (3 * off >= markers || off >= 5);
}

// Turning by `turn` (radians) and stretching by (`stretchX`, `stretchY`)
// along the picture's axes about `centre`, then moving by `shift`.
struct Relay {
    Point centre;
    double turn = 0.0;
    double stretchX = 1.0;
    double stretchY = 1.0;
    Point shift;

    Point operator()(Point p) const
    {
        const Point d = p - centre;
        return centre + std::polar(1.0, turn) * Point(stretchX * d.real(), stretchY * d.imag()) + shift;
    }
    Point back(Point q) const
    {
        const Point d = (q - shift - centre) * std::polar(1.0, -turn);
        return centre + Point(d.real() / stretchX, d.imag() / stretchY);
    }
    // The relay after `f`, as one map.
    Affine after(const Affine& f) const
    {
        const double c = std::cos(turn), s = std::sin(turn);
        const double m[2][2] = {{c * stretchX, -s * stretchY}, {s * stretchX, c * stretchY}};
        const Point t = (*this)(Point(0, 0));
        Affine r;
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 2; ++j)
                r.m[i][j] = m[i][0] * f.m[0][j] + m[i][1] * f.m[1][j];
            r.t[i] = m[i][0] * f.t[0] + m[i][1] * f.t[1] + (i == 0 ? t.real() : t.imag());
        }
        return r;
    }
};

// The part of a figure's pixels (every other one, picture pixels) that a
// relay leaves inside the picture, and the most of an edge they run along
// as edgeRun() measures it, each pixel standing for the 3 x 3 about it.
std::pair<double, double> fitInPicture(const std::vector<Point>& pixels, const Relay& relay, int width, int height)
{
    constexpr int kNear = 3;  // rows or columns from an edge that run along it
    std::vector<unsigned char> top(static_cast<std::size_t>(width)), bottom(top.size());
    std::vector<unsigned char> left(static_cast<std::size_t>(height)), right(left.size());
    auto mark = [](std::vector<unsigned char>& edge, int at) {
        for (int i = std::max(0, at - 1); i <= std::min(int(edge.size()) - 1, at + 1); ++i)
            edge[std::size_t(i)] = 1;
    };
    std::size_t inside = 0;
    for (const Point& p : pixels) {
        const Point q = relay(p);
        if (q.real() >= kMargin && q.imag() >= kMargin && q.real() <= width - kMargin && q.imag() <= height - kMargin)
            ++inside;
        const int x = int(std::floor(q.real())), y = int(std::floor(q.imag()));
        const bool across = x + 1 >= 0 && x - 1 < width, along = y + 1 >= 0 && y - 1 < height;
        if (across && y + 1 >= 0 && y - 1 < kNear)
            mark(top, x);
        if (across && y - 1 < height && y + 1 >= height - kNear)
            mark(bottom, x);
        if (along && x + 1 >= 0 && x - 1 < kNear)
            mark(left, y);
        if (along && x - 1 < width && x + 1 >= width - kNear)
            mark(right, y);
    }
    auto part = [](const std::vector<unsigned char>& edge) {
        return double(std::count(edge.begin(), edge.end(), 1)) / double(std::max<std::size_t>(1, edge.size()));
    };
    return {pixels.empty() ? 1.0 : double(inside) / double(pixels.size()),
            std::max({part(top), part(bottom), part(left), part(right)})};
}

// The relay worth the most: each marker it brings onto the figure counts
// one, and a little more inside it, less what its turn, stretch and shift
// cost and how far it takes the stars from their markers. The figure stays
// whole and off the edges, its named stars within the bend's reach, and
// the stars its paintings draw away from their places near their markers.
// nullopt when no relay brings more markers onto the figure than it holds
// now (or, for a figure that runs along an edge, none takes it off them).
// A figure laid again for a star drawn away (`drawnAway`) may keep the
// markers it holds, but must lie as whole and as far off the edges as now.
std::optional<Relay> searchRelay(const std::vector<Point>& pixels, const DrawingCover& cover,
                                 const std::vector<Point>& markers, const std::vector<Anchor>& anchors, Point centre,
                                 int width, int height, bool offEdges, bool drawnAway, bool strict)
{
    constexpr double kTurn = 20.0, kTurnStep = 2.5;    // degrees
    constexpr double kLeast = 0.75, kMost = 1.45, kStretchStep = 0.05;
    constexpr double kUneven = 1.1;                     // the most one axis may be stretched beyond the other
    constexpr double kShift = 120.0, kShiftStep = 6.0;  // pixels
    constexpr double kInto = 0.25;   // what a marker inside the figure counts beyond one beside it
    constexpr double kPrice = 0.5;   // in markers, of a unit of turn, stretch, shift and stars off

    const Relay unmoved{centre, 0.0, 1.0, 1.0, {}};
    const auto [insideNow, runNow] = fitInPicture(pixels, unmoved, width, height);
    const double wholeEnough = strict ? insideNow : insideNow - 0.0005;
    const double runMost = offEdges ? kEdgeRunMost : drawnAway ? runNow : std::max(kEdgeRunMost, runNow);
    const int onNow = int(std::count_if(markers.begin(), markers.end(), [&](Point m) { return cover.reaches(m); }));
    double weights = 0.0;
    for (const Anchor& a : anchors)
        weights += a.captioned ? 4.0 : a.identity ? 1.0 : 0.0;

    std::optional<Relay> best;
    double bestValue = -1e18;
    const int n = int(markers.size());
    std::vector<Point> starAt(anchors.size());
    for (double degrees = -kTurn; degrees <= kTurn + 1e-9; degrees += kTurnStep) {
        for (double sx = kLeast; sx <= kMost + 1e-9; sx += kStretchStep) {
            for (double sy = kLeast; sy <= kMost + 1e-9; sy += kStretchStep) {
                if (std::max(sx, sy) > kUneven * std::min(sx, sy))
                    continue;
                Relay relay{centre, degrees * std::numbers::pi / 180.0, sx, sy, {}};
                const double shape = std::pow(std::log(sx), 2) + std::pow(std::log(sy), 2) + std::pow(relay.turn, 2);
                for (std::size_t i = 0; i < anchors.size(); ++i)
                    starAt[i] = relay(anchors[i].star);
                for (double ty = -kShift; ty <= kShift + 1e-9; ty += kShiftStep) {
                    for (double tx = -kShift; tx <= kShift + 1e-9; tx += kShiftStep) {
                        relay.shift = Point(tx, ty);
                        // Named stars stay within the bend's reach.
                        bool held = true;
                        double stars = 0.0;
                        for (std::size_t i = 0; i < anchors.size() && held; ++i) {
                            const Anchor& a = anchors[i];
                            const double off = std::abs(a.marker - (starAt[i] + relay.shift));
                            held = (!a.captioned || off <= kNamedReach) && (!a.drawnAway || off <= kDrawnReach);
                            stars += (a.captioned ? 4.0 : a.identity ? 1.0 : 0.0) * off * off;
                        }
                        if (!held)
                            continue;
                        const double cost = shape + std::norm(relay.shift) / (200.0 * 200.0) +
                                            (weights > 0 ? stars / weights / (60.0 * 60.0) : 0.0);
                        double value = -kPrice * cost;
                        int on = 0;
                        for (int i = 0; i < n && value + (1.0 + kInto) * (n - i) > bestValue; ++i) {
                            const Point from = relay.back(markers[std::size_t(i)]);
                            if (cover.reaches(from, std::max(sx, sy))) {
                                ++on;
                                value += 1.0 + (cover.encloses(from) ? kInto : 0.0);
                            }
                        }
                        if (value <= bestValue || on < onNow + (offEdges || drawnAway ? 0 : 1))
                            continue;
                        const auto [inside, run] = fitInPicture(pixels, relay, width, height);
                        if (inside < wholeEnough || run > runMost)
                            continue;
                        best = relay;
                        bestValue = value;
                    }
                }
            }
        }
    }
    return best;
}

// Whether marker `marker` of a record stands for something that is not a
// star of the figure: a cluster, a nebula or a galaxy, as its caption's
// sign or the object it names tells.
bool standsForNoStar(const player::ConstellationRecord& record, const FitProblem& problem, int marker)
{
    for (const player::MarkerCaption& caption : record.MarkerCaptions) {
        const std::string_view text = caption.text;
        if (caption.marker == marker && (text.starts_with("○") || text.starts_with("◎")))
            return true;
    }
    return std::any_of(problem.identities.begin(), problem.identities.end(),
                       [&](const Identity& id) { return id.marker == marker && !id.hip; });
}

// The markers the show shows (one that flies in blank shows nothing).
std::vector<Point> shownMarkers(const player::ConstellationRecord& record, const FitProblem& problem)
{
    std::vector<Point> markers;
    for (std::size_t i = 0; i < record.Targets.size() && i < problem.targets.size(); ++i) {
        if (!record.Targets[i].ShowBlank)
            markers.push_back(problem.targets[i]);
    }
    return markers;
}

int offDrawing(const std::vector<Point>& markers, const cv::Mat& lines)
{
    const DrawingCover cover(lines);
    return int(std::count_if(markers.begin(), markers.end(), [&](Point m) { return !cover.reaches(m); }));
}

} // namespace

int markersOff(const player::ConstellationRecord& record, const FitProblem& problem, const cv::Mat& painting)
{
    return offDrawing(shownMarkers(record, problem), lineDrawing(painting, {}));
}

void layAlongMarkers(const player::ConstellationRecord& record, PlacedFigure& placed, const std::vector<Layer>& layers,
                     const std::vector<Match>& painted, const std::vector<Point>& inkOnSky, Point centre, int width,
                     int height, bool shaded, bool strict)
{
    const std::vector<Point> markers = shownMarkers(record, placed.problem);
    std::vector<Point> starMarkers;  // of them, those of stars, which the drawing may be drawn out to
    for (std::size_t i = 0; i < record.Targets.size() && i < placed.problem.targets.size(); ++i) {
        if (!record.Targets[i].ShowBlank && !standsForNoStar(record, placed.problem, int(i)))
            starMarkers.push_back(placed.problem.targets[i]);
    }
    // The markers off the line drawing of a painting, and the most of an
    // edge the drawing (with its shading, in a shaded picture) runs along.
    auto judge = [&](const cv::Mat& painting) {
        const cv::Mat lines = lineDrawing(painting, {});
        return std::pair{offDrawing(markers, lines), edgeRun(shaded ? lines | (painting > kShadeFloor) : lines)};
    };
    const auto [offNow, runNow] = judge(placed.painting);
    const bool offEdges = runNow > kEdgeRunMost;
    // The figure's stars as the sky places it, unbent; a star its painting
    // draws away from its place may stand further from its marker than a
    // gentle bend carries it.
    const Similarity& sky = placed.toPicture;
    std::vector<Anchor> anchors;
    bool drawnAway = false;
    for (std::size_t i = 0; i < painted.size(); ++i) {
        const Match& m = painted[i];
        if (!m.hip)
            continue;
        const Anchor a{sky(m.sky), placed.problem.targets[std::size_t(m.marker)], m.captioned, m.identity,
                       m.sky != placed.fit.matches[i].sky};
        drawnAway = drawnAway || (a.drawnAway && std::abs(a.marker - a.star) > kMaxQuietNudge);
        anchors.push_back(a);
    }
    if (!offInNumbers(offNow, int(markers.size())) && !offEdges && !drawnAway)
        return;

    // The figure as the sky places it in a frame wide enough to hold it
    // wherever a relay may carry it.
    constexpr int kFrame = 250;
    const Similarity framed{sky.a, sky.b + Point(kFrame, kFrame)};
    const cv::Mat wide = layAll(
        layers, [&](const Layer& layer) { return then(framed, layer.toSky); }, [](Point q) { return q; },
        width + 2 * kFrame, height + 2 * kFrame);
    std::vector<Point> pixels;  // every other pixel the picture would show
    const int shows = shaded ? kShadeFloor : kInk;
    for (int y = 0; y < wide.rows; y += 2) {
        const auto* row = wide.ptr<unsigned char>(y);
        for (int x = 0; x < wide.cols; x += 2) {
            if (row[x] > shows)
                pixels.emplace_back(x - kFrame, y - kFrame);
        }
    }
    const auto found = searchRelay(pixels, DrawingCover(wide > kInk, kFrame), markers, anchors, centre, width, height,
                                   offEdges, drawnAway, strict);
    if (!found)
        return;
    const Relay relay = *found;

    // The stars bent toward their markers, then, a few times over, the
    // drawing nearest each marker still off drawn out to it.
    Pulls pulls = starPulls(placed.problem, painted, [&](Point p) { return relay(sky(p)); }, false);
    const std::size_t stars = pulls.at.size();
    std::vector<Point> ink;
    ink.reserve(inkOnSky.size());
    for (const Point& p : inkOnSky)
        ink.push_back(relay(sky(p)));
    Bend bend = pulls.bend(width, height);
    const Bend starBend = bend;
    for (int round = 0; round < 4; ++round) {
        cv::Mat drawn = cv::Mat::zeros(height, width, CV_8U);
        std::vector<Point> bent;
        bent.reserve(ink.size());
        for (const Point& q : ink) {
            bent.push_back(q + bend(q));
            const int x = int(std::floor(bent.back().real())), y = int(std::floor(bent.back().imag()));
            if (x >= 0 && y >= 0 && x < width && y < height)
                drawn.at<unsigned char>(y, x) = 255;
        }
        const DrawingCover cover(drawn);
        bool drawnOut = false;
        for (const Point& m : starMarkers) {
            if (bent.empty() || cover.reaches(m))
                continue;
            const auto nearest = std::min_element(bent.begin(), bent.end(), [&](Point a, Point b) {
                return std::norm(a - m) < std::norm(b - m);
            });
            // Measured from where the stars' bend alone lays the drawing, so
            // that drawing out to one marker after another does not add up.
            const Point from = ink[std::size_t(nearest - bent.begin())];
            const Point d = m - (from + starBend(from));
            if (std::abs(d) > kPullReach || std::abs(d) <= kPullTo)
                continue;
            pulls.at.push_back(from);
            pulls.offset.push_back(starBend(from) + d * (1.0 - kPullTo / std::abs(d)));
            pulls.stiffness.push_back(kIdentityStiffness);
            drawnOut = true;
        }
        if (!drawnOut)
            break;
        bend = pulls.bend(width, height);
    }

    // Drawn out, the bend may be steep: it is undone by a few steps rather
    // than by taking it away once.
    const auto unbend = [&](Point q) {
        Point p = q - bend(q);
        for (int i = 0; i < 4; ++i)
            p = q - bend(p);
        return p;
    };
    const cv::Mat painting = layAll(
        layers, [&](const Layer& layer) { return relay.after(then(sky, layer.toSky)); }, unbend, width, height);
    std::vector<Point> bent;
    bent.reserve(ink.size());
    for (const Point& q : ink)
        bent.push_back(q + bend(q));
    const double inside = InsideCounter(bent, width, height, kMargin).inside({});
    const auto [offAfter, runAfter] = judge(painting);
    std::vector<std::pair<int, Point>> starsInPicture;
    bool named = true;
    for (std::size_t i = 0; i < stars; ++i) {
        const int marker = pulls.markers[i];
        const Point star = pulls.at[i] + bend(pulls.at[i]);
        starsInPicture.emplace_back(marker, star);
        const bool captioned = std::any_of(placed.fit.matches.begin(), placed.fit.matches.end(),
                                           [&](const Match& m) { return m.marker == marker && m.captioned; });
        named = named && (!captioned || std::abs(star - placed.problem.targets[std::size_t(marker)]) <= kNamedNear);
    }
    const bool better = offAfter < offNow ||
                        ((drawnAway || (offEdges && runAfter <= kEdgeRunMost)) && offAfter <= offNow);
    if (!better || !named || runAfter > std::max(kEdgeRunMost, runNow) ||
        inside < (strict ? std::min(1.0, placed.inside) : std::min(kWhole, placed.inside) - 0.003))
        return;
    placed.painting = painting;
    placed.starsInPicture = starsInPicture;
    placed.inside = inside;
    placed.relaid = Relaid{relay.turn * 180.0 / std::numbers::pi, relay.stretchX, relay.stretchY, relay.shift,
                           offNow, offAfter};
}

} // namespace picgen::sky::placing

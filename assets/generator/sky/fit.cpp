/*
 * Fits the projected sky onto a record's marker centres. fitProblem gathers the targets, the named
 * places from captions and then the atlas, and a field of nearby catalogue stars on a tangent
 * plane. fitSky builds starting similarities: a least-squares fit of the named stars when there
 * are two or more, and a brute-force search over target pairs and bright-star pairs that scores
 * each hypothesis through StarGrid. Each start is refined by refine's repeated one-to-one matching
 * and weighted least squares, and scoreOf picks the better result. The search and every refine
 * step stay inside a scale range set relative to fillScale.
 */
#include "assets/generator/sky/fit.h"

#include "assets/generator/sky/identities.h"
#include "player/record.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <unordered_set>

namespace picgen::sky {

namespace {

using Point = std::complex<double>;

constexpr double kSigma = 12.0;          // pixels: how loosely a target may stand on its star
// Multiples of fillScale: search hypotheses outside this range are skipped, and a refine round
// that would leave it stops refining.
constexpr double kMinScale = 0.45;       // of the fill scale
constexpr double kMaxScale = 1.6;
// Field stars fainter than kFaintest are left out of the problem; only stars of the shown
// constellations at kCandidateFaintest or brighter (or figure stars of any magnitude) may anchor
// the search.
constexpr double kFaintest = 6.0;        // magnitude of the faintest field star
constexpr double kCandidateFaintest = 5.6;
constexpr std::size_t kCandidates = 45;  // brightest stars that anchor hypotheses
constexpr std::size_t kMaxPairs = 150;   // target pairs tried

// Field stars in a grid over the tangent plane, for nearest-star lookups.
class StarGrid {
public:
    // Bounds first, then the grid: each star goes into the cell that covers its place. An empty
    // field leaves zero rows and columns and no cells.
    StarGrid(const std::vector<FieldStar>& field, double cell) : field_(field), cell_(cell)
    {
        for (const FieldStar& star : field) {
            x0_ = std::min(x0_, star.sky.real());
            y0_ = std::min(y0_, star.sky.imag());
            x1_ = std::max(x1_, star.sky.real());
            y1_ = std::max(y1_, star.sky.imag());
        }
        // Example: stars spanning x 0 to 10 degrees with 4-degree cells give floor(2.5)+1 = 3
        // columns, covering 0 to 12.
        columns_ = field.empty() ? 0 : long(std::floor((x1_ - x0_) / cell_)) + 1;
        rows_ = field.empty() ? 0 : long(std::floor((y1_ - y0_) / cell_)) + 1;
        cells_.resize(std::size_t(columns_ * rows_));
        for (std::size_t i = 0; i < field.size(); ++i)
            cells_[std::size_t(row(field[i].sky.imag()) * columns_ + column(field[i].sky.real()))].push_back(i);
    }

    // The best kernel value max_k exp(-d^2 / 2 sigma^2) * weight_k for a
    // point, where d is measured in pixels at `scale` pixels per degree.
    double best(Point at, double scale) const
    {
        // Three sigma in degrees at this scale; past it the kernel is below exp(-4.5), about 0.011
        // of the weight, and is ignored. The early return also covers an empty grid, whose
        // inverted bounds fail every test, so no cell is ever indexed.
        const double reach = 3.0 * kSigma / scale;
        if (at.real() + reach < x0_ || at.real() - reach > x1_ || at.imag() + reach < y0_ || at.imag() - reach > y1_)
            return 0.0;
        // column and row clamp, so a box hanging past the bounds reads only the edge cells.
        const long cx0 = column(at.real() - reach), cx1 = column(at.real() + reach);
        const long cy0 = row(at.imag() - reach), cy1 = row(at.imag() + reach);
        double best = 0.0;
        for (long cy = cy0; cy <= cy1; ++cy) {
            for (long cx = cx0; cx <= cx1; ++cx) {
                for (std::size_t i : cells_[std::size_t(cy * columns_ + cx)]) {
                    // Degrees times pixels per degree gives pixels, divided by sigma to get sigma
                    // units.
                    const double d = std::abs(field_[i].sky - at) * scale / kSigma;
                    best = std::max(best, std::exp(-0.5 * d * d) * field_[i].weight);
                }
            }
        }
        return best;
    }

private:
    // Clamping keeps query points outside the bounds on the grid's edge cells.
    long column(double x) const { return std::clamp(long(std::floor((x - x0_) / cell_)), 0L, columns_ - 1); }
    long row(double y) const { return std::clamp(long(std::floor((y - y0_) / cell_)), 0L, rows_ - 1); }

    const std::vector<FieldStar>& field_;
    double cell_;
    double x0_ = 1e18, y0_ = 1e18, x1_ = -1e18, y1_ = -1e18;
    long columns_ = 0, rows_ = 0;
    std::vector<std::vector<std::size_t>> cells_;
};

// How far a hypothesis may leave a named star from its marker: the
// drawings are loose, the more so the larger the picture.
double identityReach(const FitProblem& problem)
{
    // Example: an 800 x 600 picture has a diagonal of 1000, so the reach is 60 pixels; small
    // pictures keep at least 35.
    return std::max(35.0, 0.06 * std::hypot(problem.pictureWidth, problem.pictureHeight));
}

double penaltyOfScale(double scale, double fillScale, std::size_t targets)
{
    // Quadratic in the log of the scale's ratio to 0.85 of the fill scale, with 0.35 as the unit.
    // Example: at 0.85 x e^0.35, about 1.2 times fillScale, l = 1 and ten targets pay 0.5; at
    // exactly 0.85 times the penalty is zero. Records with fewer than three targets are charged as
    // if they had three.
    const double l = std::log(scale / (0.85 * fillScale)) / 0.35;
    return 0.05 * double(std::max<std::size_t>(targets, 3)) * l * l;
}

// Nearest field star to a picture point under `fit`, and its distance.
std::pair<std::size_t, double> nearestStar(const FitProblem& problem, const Similarity& fit, Point at)
{
    // Linear scan; on an empty field the answer is index 0 at distance 1e18.
    std::size_t best = 0;
    double distance = 1e18;
    for (std::size_t k = 0; k < problem.field.size(); ++k) {
        const double d = std::abs(fit(problem.field[k].sky) - at);
        if (d < distance) {
            distance = d;
            best = k;
        }
    }
    return {best, distance};
}

// The best hypothesis of the search, or nullopt.
std::optional<Similarity> search(const FitProblem& problem, double fillScale)
{
    const auto& T = problem.targets;
    const std::size_t n = T.size();
    std::vector<std::size_t> candidates;
    for (std::size_t k = 0; k < problem.field.size(); ++k) {
        if (problem.field[k].candidate)
            candidates.push_back(k);
    }
    // Brightest first; the stable sort keeps field order among equal magnitudes, so the cut to
    // kCandidates is repeatable.
    std::stable_sort(candidates.begin(), candidates.end(), [&](std::size_t a, std::size_t b) {
        return problem.field[a].star->mag < problem.field[b].star->mag;
    });
    if (candidates.size() > kCandidates)
        candidates.resize(kCandidates);

    // Extent is the widest x or y spread of the targets, at least half the picture's longer side.
    // Pairs closer than 12% of it are dropped because the markers' looseness would swamp the turn
    // and scale they give.
    double extent = 0.0;
    for (const Point& p : T) {
        for (const Point& q : T)
            extent = std::max({extent, std::abs(p.real() - q.real()), std::abs(p.imag() - q.imag())});
    }
    extent = std::max(extent, 0.5 * std::max(problem.pictureWidth, problem.pictureHeight));
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (std::abs(T[i] - T[j]) > 0.12 * extent)
                pairs.emplace_back(i, j);
        }
    }
    // When no pair is that far apart, every pair is tried. With fewer than two targets there are
    // none and the search returns nullopt.
    if (pairs.empty()) {
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = i + 1; j < n; ++j)
                pairs.emplace_back(i, j);
        }
    }
    // Thinning takes evenly spaced entries, k x size / 150, so the kept pairs still reach across
    // the whole list.
    if (pairs.size() > kMaxPairs) {
        std::vector<std::pair<std::size_t, std::size_t>> spread;
        for (std::size_t k = 0; k < kMaxPairs; ++k)
            spread.push_back(pairs[k * pairs.size() / kMaxPairs]);
        pairs.swap(spread);
    }

    // The cell size equals the kernel reach at the smallest allowed scale, so at every scale the
    // search accepts a lookup spans at most three cells each way.
    const StarGrid grid(problem.field, 3.0 * kSigma / (kMinScale * fillScale));
    const double reach = identityReach(problem);
    double bestScore = -1e18;
    std::optional<Similarity> best;
    for (const auto& [i, j] : pairs) {
        for (std::size_t ka : candidates) {
            for (std::size_t kb : candidates) {
                // Candidates run as ordered pairs, so both ways of matching the two targets to the
                // two stars are tried.
                if (ka == kb)
                    continue;
                const Point wa = problem.field[ka].sky, wb = problem.field[kb].sky;
                if (std::abs(wa - wb) < 1e-9)
                    continue;
                // The unique similarity sending wa to T[i] and wb to T[j]: a = (T[i] - T[j]) / (wa
                // - wb), b = T[i] - a x wa.
                const Similarity h{(T[i] - T[j]) / (wa - wb), T[i] - (T[i] - T[j]) / (wa - wb) * wa};
                const double s = h.scale();
                if (s < kMinScale * fillScale || s > kMaxScale * fillScale)
                    continue;
                const bool keepsIdentities = std::all_of(
                    problem.identities.begin(), problem.identities.end(), [&](const Identity& id) {
                        // A cluster, nebula or galaxy (hip 0) gets half as much room again: with a
                        // reach of 60 pixels, 90.
                        return std::abs(h(id.sky) - T[std::size_t(id.marker)]) < reach * (id.hip ? 1.0 : 1.5);
                    });
                if (!keepsIdentities)
                    continue;
                // Targets count at most 1.5 each: stop as soon as the rest
                // cannot lift this hypothesis above the best.
                double score = -penaltyOfScale(s, fillScale, n);
                for (std::size_t t = 0; t < n && score + 1.5 * double(n - t) > bestScore; ++t)
                    score += grid.best((T[t] - h.b) / h.a, s);
                // A new best must win by more than 1e-9, so ties keep the earliest hypothesis.
                if (score > bestScore + 1e-9) {
                    bestScore = score;
                    best = h;
                }
            }
        }
    }
    return best;
}

// Least squares over the identities and the targets that stand near a
// star, re-matched a few times; identities count four times.
Similarity refine(const FitProblem& problem, Similarity fit, double tolerance, double fillScale,
                  std::vector<Match>* matches)
{
    const auto& T = problem.targets;
    // Named markers and stars are left out of the free matching below, because they are added once
    // each as identities.
    std::set<int> identityMarkers;
    std::set<int> identityStars;
    for (const Identity& id : problem.identities) {
        identityMarkers.insert(id.marker);
        if (id.hip)
            identityStars.insert(id.hip);
    }
    std::vector<Match> found;
    // At most eight rounds; each round re-matches under the fit of the round before.
    for (int round = 0; round < 8; ++round) {
        // Pairs of a target and a star, best first: near, and bright.
        struct Pair {
            double cost;
            std::size_t target;
            std::size_t star;
            double distance;
        };
        std::vector<Pair> pairs;
        for (std::size_t t = 0; t < T.size(); ++t) {
            if (identityMarkers.contains(int(t)))
                continue;
            for (std::size_t k = 0; k < problem.field.size(); ++k) {
                if (identityStars.contains(problem.field[k].star->hip))
                    continue;
                const double d = std::abs(fit(problem.field[k].sky) - T[t]);
                if (d <= tolerance)
                    pairs.push_back({d / kSigma - 0.8 * problem.field[k].weight, t, k, d});
            }
        }
        std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.cost < b.cost; });
        std::set<std::size_t> usedTargets, usedStars;
        found.clear();
        std::vector<Point> to, from;
        std::vector<double> weights;
        // Greedy over the sorted pairs: each target and each star is used at most once.
        for (const Pair& p : pairs) {
            if (usedTargets.contains(p.target) || usedStars.contains(p.star))
                continue;
            usedTargets.insert(p.target);
            usedStars.insert(p.star);
            const FieldStar& star = problem.field[p.star];
            found.push_back({int(p.target), star.star->hip, star.sky, false, false, p.distance});
            to.push_back(T[p.target]);
            from.push_back(star.sky);
            // Past one sigma the weight falls with the square of the distance: a star 24 pixels
            // off counts a quarter.
            weights.push_back(star.weight / std::pow(std::max(1.0, p.distance / kSigma), 2));
        }
        for (const Identity& id : problem.identities) {
            const double d = std::abs(fit(id.sky) - T[std::size_t(id.marker)]);
            found.push_back({id.marker, id.hip, id.sky, true, id.captioned, d});
            to.push_back(T[std::size_t(id.marker)]);
            from.push_back(id.sky);
            // Named stars count four times a free match of full weight; named objects without a
            // star count once.
            weights.push_back(id.hip ? 4.0 : 1.0);
        }
        // Fewer than two correspondences cannot fix a similarity, so the current fit stands with
        // this round's matches.
        if (to.size() < 2)
            break;
        const Similarity next = leastSquares(to, from, weights);
        // A step leaving the scale range is discarded, leaving the previous fit.
        if (next.scale() < kMinScale * fillScale || next.scale() > kMaxScale * fillScale)
            break;
        fit = next;
    }
    // Distances are measured again under the fit that was kept, since the matching used the fit
    // before the last step.
    for (Match& m : found)
        m.distance = std::abs(fit(m.sky) - T[std::size_t(m.marker)]);
    std::sort(found.begin(), found.end(), [](const Match& a, const Match& b) { return a.marker < b.marker; });
    *matches = found;
    return fit;
}

// How well a fit lays the sky on the targets: each target counts by how
// near and how bright its nearest star is, each named star by how near its
// marker it lies.
double scoreOf(const FitProblem& problem, const Similarity& fit, double fillScale)
{
    // Unlike the search this scans the whole field. Named places score with a 2-sigma width and a
    // weight of 2, so a fit that strays from them loses even when it lays many targets on stars.
    double score = -penaltyOfScale(fit.scale(), fillScale, problem.targets.size());
    for (const Point& t : problem.targets) {
        double best = 0.0;
        for (const FieldStar& star : problem.field) {
            const double d = std::abs(fit(star.sky) - t) / kSigma;
            best = std::max(best, std::exp(-0.5 * d * d) * star.weight);
        }
        score += best;
    }
    for (const Identity& id : problem.identities) {
        const double d = std::abs(fit(id.sky) - problem.targets[std::size_t(id.marker)]) / (2 * kSigma);
        score += 2.0 * std::exp(-0.5 * d * d);
    }
    return score;
}

} // namespace

std::complex<double> markerCentre(const player::StarTarget& target)
{
    // Twips over 15 give pixels at 96 dpi, plus half a marker to reach its centre.
    return {target.Dx / 15.0 + kMarkerPixels / 2, target.Dy / 15.0 + kMarkerPixels / 2};
}

double Similarity::rotation() const
{
    // The angle of the complex factor a, turned into degrees.
    return std::arg(a) * 180.0 / std::numbers::pi;
}

const char* placementName(Placement placement)
{
    switch (placement) {
    case Placement::Search: return "search";
    case Placement::CaptionStars: return "named stars";
    case Placement::Atlas: return "atlas table";
    case Placement::OneStar: return "one star, north up";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

// Closed-form weighted similarity in complex numbers: a = sum of w x dt x conj(df) over the sum of
// w x |df|^2, both about the weighted means. Example: from 0 and 1 onto 0 and 2i gives a = 2i and
// b = 0.
Similarity leastSquares(const std::vector<Point>& to, const std::vector<Point>& from, const std::vector<double>& weights)
{
    double total = 0.0;
    Point meanTo, meanFrom;
    for (std::size_t i = 0; i < to.size(); ++i) {
        total += weights[i];
        meanTo += weights[i] * to[i];
        meanFrom += weights[i] * from[i];
    }
    // No weight gives the default similarity.
    if (total <= 0.0)
        return {};
    meanTo /= total;
    meanFrom /= total;
    Point cross;
    double norm = 0.0;
    for (std::size_t i = 0; i < to.size(); ++i) {
        const Point dt = to[i] - meanTo, df = from[i] - meanFrom;
        cross += weights[i] * dt * std::conj(df);
        norm += weights[i] * std::norm(df);
    }
    // When every source point lies at the mean, only a translation can be found.
    if (norm <= 0.0)
        return {{1.0, 0.0}, meanTo - meanFrom};
    const Point a = cross / norm;
    return {a, meanTo - a * meanFrom};
}

FitProblem fitProblem(const player::ConstellationRecord& record, int pictureWidth, int pictureHeight,
                      const Catalogue& sky)
{
    FitProblem problem;
    problem.number = record.Number;
    problem.pictureWidth = pictureWidth;
    problem.pictureHeight = pictureHeight;
    for (const player::StarTarget& target : record.Targets)
        problem.targets.push_back(markerCentre(target));
    // Caption and atlas entries outside 0 to markers - 1 are skipped.
    const int markers = int(problem.targets.size());

    // The constellations the record shows, and the stars of their figures.
    const FigureSky& figure = figureSky(record.Number);
    // The painting's own constellation and its neighbours; their figure stars are the ends of
    // their figure lines.
    std::vector<std::string_view> constellations{figure.painting};
    for (const char* neighbour : figure.neighbours)
        constellations.emplace_back(neighbour);
    std::unordered_set<int> figureStars;
    for (std::string_view c : constellations) {
        for (const auto& [a, b] : sky.figureLines(c)) {
            figureStars.insert(a);
            figureStars.insert(b);
        }
    }

    // Identities: the captions in order (a later caption of the same marker
    // wins), then our atlas, which also takes a star away from a caption
    // that named it for another marker.
    struct Named {
        double ra, dec;
        int hip;
        bool atlas;
    };
    std::map<int, Named> named;
    std::set<int> captionedStars;
    // Later captions overwrite earlier ones for the same marker through the map. A star caption
    // whose designation the catalogue lacks still marks the marker as captioned.
    for (const player::MarkerCaption& caption : record.MarkerCaptions) {
        if (caption.marker < 0 || caption.marker >= markers)
            continue;
        const auto object = captionObject(record.Number, caption.text);
        if (!object)
            continue;
        if (object->star) {
            captionedStars.insert(caption.marker);
            if (const Star* star = sky.byDesignation(object->star))
                named[caption.marker] = {star->ra, star->dec, star->hip, false};
        } else {
            named[caption.marker] = {object->ra, object->dec, 0, false};
        }
    }
    for (const AtlasStar& entry : atlasStars(record.Number)) {
        if (entry.marker < 0 || entry.marker >= markers)
            continue;
        const Star* star = sky.byName(entry.star);
        if (!star)
            continue;
        // Drops caption entries, for any marker, that name this same star, then sets or overrides
        // this marker with the atlas entry.
        std::erase_if(named, [&](const auto& n) { return n.second.hip == star->hip && !n.second.atlas; });
        named[entry.marker] = {star->ra, star->dec, star->hip, true};
    }

    // The tangent point is centred on the figure stars and named places. Example: if the farthest
    // lies 20 degrees out, the field reaches 20 x 1.5 + 8 = 38 degrees; it is at least 4 x 1.5 + 8
    // and never over 75.
    std::vector<std::pair<double, double>> directions;
    for (int hip : figureStars) {
        if (const Star* s = sky.byHip(hip))
            directions.emplace_back(s->ra, s->dec);
    }
    for (const auto& [marker, n] : named)
        directions.emplace_back(n.ra, n.dec);
    problem.tangent = tangentAt(directions);
    double radius = 4.0;
    for (const auto& [ra, dec] : directions)
        radius = std::max(radius, problem.tangent.distance(ra, dec));
    radius = std::min(radius * 1.5 + 8.0, 75.0);

    // Identities come out in marker order, because the map is ordered.
    for (const auto& [marker, n] : named) {
        problem.identities.push_back(
            {marker, problem.tangent.project(n.ra, n.dec), n.hip, n.atlas, captionedStars.contains(marker)});
    }

    for (const Star& star : sky.stars()) {
        if (star.mag > kFaintest || problem.tangent.distance(star.ra, star.dec) > radius)
            continue;
        const bool inFigure = figureStars.contains(star.hip);
        const bool own = std::any_of(constellations.begin(), constellations.end(),
                                     [&](std::string_view c) { return sky.designatedIn(star.hip, c); });
        FieldStar f;
        f.star = &star;
        f.sky = problem.tangent.project(star);
        // Example: magnitude 3.3 or brighter gives 1.0 and 5.7 or fainter gives 0.2; figure stars
        // count 1.5 times as much, and stars of neither the figure nor these constellations count
        // 0.6 times.
        f.weight = std::clamp((6.3 - star.mag) / 3.0, 0.2, 1.0) * (inFigure ? 1.5 : 1.0) * (own || inFigure ? 1.0 : 0.6);
        f.candidate = inFigure || (own && star.mag <= kCandidateFaintest);
        problem.field.push_back(f);
    }
    return problem;
}

SkyFit fitSky(const FitProblem& problem, double fillScale)
{
    SkyFit fit;
    const auto& T = problem.targets;
    std::vector<Point> to, from;
    std::set<int> starMarkers;
    bool atlas = false;
    // Only named stars feed the direct fit; named objects without a star do not.
    for (const Identity& id : problem.identities) {
        if (!id.hip)
            continue;
        to.push_back(T[std::size_t(id.marker)]);
        from.push_back(id.sky);
        starMarkers.insert(id.marker);
        atlas = atlas || id.fromAtlas;
    }

    // Starting points: the named stars' own fit, and the search (which
    // keeps every named star near its marker). Each is refined; the better
    // result stands.
    std::vector<Similarity> starts;
    // The placement is set here from the named stars and is not changed when the search's start
    // wins below.
    if (starMarkers.size() >= 2) {
        starts.push_back(leastSquares(to, from, std::vector<double>(to.size(), 1.0)));
        fit.placement = atlas ? Placement::Atlas : Placement::CaptionStars;
    } else {
        fit.placement = Placement::Search;
    }
    if (T.size() >= 2) {
        if (const auto found = search(problem, fillScale))
            starts.push_back(*found);
    }
    if (starts.empty()) {
        // One known star (or none): north up at the fill scale, the star
        // under its marker, or else the figure's centre in the picture's.
        const Point centre(problem.pictureWidth / 2, problem.pictureHeight / 2);
        // North up (a real) at 0.85 of the fill scale; with one named star the shift puts that
        // star under its marker.
        Similarity s{{0.85 * fillScale, 0.0}, centre};
        if (!to.empty())
            s.b = to.front() - s.a * from.front();
        fit.toPicture = s;
        fit.placement = Placement::OneStar;
        for (const Identity& id : problem.identities)
            fit.matches.push_back(
                {id.marker, id.hip, id.sky, true, id.captioned, std::abs(s(id.sky) - T[std::size_t(id.marker)])});
    } else {
        double best = -1e18;
        for (const Similarity& start : starts) {
            std::vector<Match> matches;
            // Named stars leave a tighter matching tolerance, 20 pixels instead of 30.
            const Similarity refined = refine(problem, start, starMarkers.size() >= 2 ? 20.0 : 30.0, fillScale, &matches);
            const double score = scoreOf(problem, refined, fillScale);
            // Ties keep the earlier start, the named stars' fit when it exists.
            if (score > best + 1e-9) {
                best = score;
                fit.toPicture = refined;
                fit.matches = std::move(matches);
            }
        }
    }

    std::vector<double> nearest;
    for (const Point& t : T)
        nearest.push_back(problem.field.empty() ? 1e9 : nearestStar(problem, fit.toPicture, t).second);
    fit.nearTargets = int(std::count_if(nearest.begin(), nearest.end(), [](double d) { return d <= 10.0; }));
    if (!nearest.empty()) {
        std::sort(nearest.begin(), nearest.end());
        const std::size_t m = nearest.size() / 2;
        // Example: distances 2, 5, 9 and 30 give a median of (5 + 9) / 2 = 7.
        fit.medianDistance = nearest.size() % 2 ? nearest[m] : (nearest[m - 1] + nearest[m]) / 2;
    }
    return fit;
}

} // namespace picgen::sky

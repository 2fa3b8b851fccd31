#include "assets/generator/sky/figure.h"

#include "assets/generator/sky/drawing.h"
#include "assets/generator/sky/identities.h"
#include "player/record.h"

#include <QImage>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

namespace picgen::sky {

namespace {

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

Affine then(const Similarity& s, const Affine& f)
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

std::optional<cv::Mat> readPainting(const QString& file, QString* error)
{
    const QImage image = QImage(file).convertToFormat(QImage::Format_Grayscale8);
    if (image.isNull()) {
        *error = QStringLiteral("cannot read the painting %1").arg(file);
        return std::nullopt;
    }
    cv::Mat grey(image.height(), image.width(), CV_8UC1);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(grey.ptr(y), image.constScanLine(y), std::size_t(image.width()));
    return grey;
}

// The painting's pixels on the tangent plane, from its anchors: an affine
// map through three anchor stars, or a similarity through two where the
// third is too faint for the catalogue.
std::optional<Affine> paintingToSky(const Painting& painting, const Catalogue& sky, const Tangent& tangent)
{
    std::vector<cv::Point2f> from, to;
    for (const ArtAnchor& anchor : painting.anchors) {
        if (const Star* star = sky.byHip(anchor.hip)) {
            const Point p = tangent.project(*star);
            from.emplace_back(float(anchor.x), float(anchor.y));
            to.emplace_back(float(p.real()), float(p.imag()));
        }
    }
    Affine f;
    if (from.size() == 3) {
        const cv::Mat m = cv::getAffineTransform(from.data(), to.data());
        for (int r = 0; r < 2; ++r) {
            f.m[r][0] = m.at<double>(r, 0);
            f.m[r][1] = m.at<double>(r, 1);
            f.t[r] = m.at<double>(r, 2);
        }
        return f;
    }
    if (from.size() == 2) {
        const Point p0(from[0].x, from[0].y), p1(from[1].x, from[1].y);
        const Point q0(to[0].x, to[0].y), q1(to[1].x, to[1].y);
        const Point a = (q1 - q0) / (p1 - p0), b = q0 - a * p0;
        f = {{{a.real(), -a.imag()}, {a.imag(), a.real()}}, {b.real(), b.imag()}};
        return f;
    }
    return std::nullopt;
}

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

// The gentle bend that carries each star toward its marker: a smooth field
// of offsets, Gaussian around each star, stiffer where the star is only
// matched than where it is known by name.
class Bend {
public:
    Bend(const std::vector<Point>& at, const std::vector<Point>& offset, const std::vector<double>& stiffness,
         double reach)
        : at_(at), reach_(reach)
    {
        const int n = int(at.size());
        if (n == 0)
            return;
        cv::Mat k(n, n, CV_64F), r(n, 2, CV_64F);
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j)
                k.at<double>(i, j) = kernel(at[std::size_t(i)], at[std::size_t(j)]);
            k.at<double>(i, i) += stiffness[std::size_t(i)];
            r.at<double>(i, 0) = offset[std::size_t(i)].real();
            r.at<double>(i, 1) = offset[std::size_t(i)].imag();
        }
        cv::Mat c;
        cv::solve(k, r, c, cv::DECOMP_SVD);
        for (int i = 0; i < n; ++i)
            weights_.emplace_back(c.at<double>(i, 0), c.at<double>(i, 1));
    }

    Point operator()(Point p) const
    {
        Point d;
        for (std::size_t i = 0; i < weights_.size(); ++i)
            d += weights_[i] * kernel(p, at_[i]);
        const double length = std::abs(d);
        return length > kMaxNudge ? d * (kMaxNudge / length) : d;
    }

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

    Bend bend(int width, int height) const
    {
        return Bend(at, offset, stiffness, 0.12 * std::sqrt(double(width) * height));
    }
};

// The figure's stars (`matches`, where the paintings draw them) where
// `place` lays them, each pulled toward its marker: a star a caption names
// (and, in a figure grown to fill its picture, every star our tables know)
// however far off the bend reaches, any other only when it is a little off.
template <typename Place>
Pulls starPulls(const FitProblem& problem, const std::vector<Match>& matches, const Place& place, bool grown)
{
    Pulls pulls;
    for (const Match& m : matches) {
        if (!m.hip)
            continue;
        const Point star = place(m.sky);
        const Point off = problem.targets[std::size_t(m.marker)] - star;
        if (std::abs(off) > (m.captioned || (grown && m.identity) ? kMaxNudge : kMaxQuietNudge))
            continue;
        pulls.at.push_back(star);
        pulls.offset.push_back(off);
        pulls.stiffness.push_back(m.identity ? kIdentityStiffness : kMatchStiffness);
        pulls.markers.push_back(m.marker);
    }
    return pulls;
}

// A painting to be laid into the picture: its grey pixels, where they lie
// on the tangent plane, and the stars it draws away from their places
// there (Hipparcos numbers, the painting's pixels).
struct Layer {
    cv::Mat source;
    Affine toSky;
    std::vector<std::pair<int, Point>> drawn;
};

std::optional<Layer> layerOf(std::string_view abbreviation, const Painting& painting, const Catalogue& sky,
                             const Tangent& tangent, QString* error)
{
    auto source = readPainting(painting.file, error);
    if (!source)
        return std::nullopt;
    const auto toSky = paintingToSky(painting, sky, tangent);
    if (!toSky) {
        *error = QStringLiteral("the anchors of %1 are not in the catalogue").arg(painting.file);
        return std::nullopt;
    }
    Layer layer{std::move(*source), *toSky, {}};
    for (const DrawnStar& d : drawnStars()) {
        if (abbreviation != d.painting)
            continue;
        const Star* star = sky.byDesignation(d.star);
        if (!star) {
            *error = QStringLiteral("%1, drawn in %2, is not in the catalogue")
                         .arg(QString::fromUtf8(d.star), painting.file);
            return std::nullopt;
        }
        layer.drawn.emplace_back(star->hip, Point(d.x, d.y));
    }
    return layer;
}

// The matches with each star where the paintings draw it: where the sky
// puts it, but for a star a painting draws elsewhere, there.
std::vector<Match> asPainted(const std::vector<Match>& matches, const std::vector<Layer>& layers)
{
    std::vector<Match> painted = matches;
    for (Match& m : painted) {
        for (const Layer& layer : layers) {
            for (const auto& [hip, at] : layer.drawn) {
                if (m.hip && hip == m.hip)
                    m.sky = layer.toSky(at);
            }
        }
    }
    return painted;
}

// How a figure sits in its picture.
constexpr double kMargin = 3.0;      // pixels from the edges that count as inside
constexpr double kCut = 0.93;        // a figure with less of its ink inside is cut
constexpr double kWhole = 0.99;      // part of the ink that makes a figure whole
constexpr double kLongCut = 0.3;     // of the shorter side: an edge cutting this far through a figure spoils it
constexpr double kShortCut = 0.1;    // of the shorter side: a cut this short falls on a rim or a tail
constexpr double kNamedReach = kMaxNudge - 10.0;  // a named star kept this near its marker is still bent under it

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
    InsideCounter(const std::vector<Point>& ink, int width, int height, double margin)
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

    // The part of the ink inside the picture once moved by `shift`.
    double inside(Point shift) const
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

    // How whole the figure lies once moved by `shift`: the part inside,
    // less what the edges cut beyond a short cut; kWhole when whole.
    double wholeness(Point shift) const
    {
        const double shorter = std::min(width_, height_);
        return std::min(kWhole, inside(shift)) - std::max(0.0, cut(shift) / shorter - kShortCut);
    }

    // How long, in pixels, the picture's edges cut through the figure once
    // it is moved by `shift`.
    double cut(Point shift) const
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
// leave stars that no caption names further off.
Frame reframe(const std::vector<Point>& ink, const std::vector<Anchor>& anchors, Point centre, int width,
              int height)
{
    constexpr double kStep = 4.0;    // pixels between the shifts tried
    Frame best;
    if (ink.empty())
        return best;
    const InsideCounter now(ink, width, height, kMargin);
    best.inside = now.inside({});
    const double cutNow = now.cut({});

    const auto [low, high] = boundsOf(ink);
    const double shorter = std::min(width, height);
    const bool overflows = best.inside < kCut || cutNow > kLongCut * shorter;
    // A figure made whole keeps a little room from the edges, so that it
    // does not run into them.
    const double room = std::max(kMargin, 0.03 * std::min(width, height));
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
                const double score = counter.wholeness(shift);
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
        if (trial.score >= kWhole - 1e-9)
            return {k, trial.shift, trial.inside};
        if (overflows && k <= 1.0 && trial.score > mostScore + 0.005) {
            mostScore = trial.score;
            most = {k, trial.shift, trial.inside};
        }
    }
    return most;
}

// Where each picture pixel takes its grey from in a painting: undo the
// bend, then the map of the painting into the picture. The map is worked
// out on a coarse grid of block centres and spread to every pixel by
// linear interpolation.
template <typename Unbend>
cv::Mat layInto(const Layer& layer, const Affine& toPicture, const Unbend& unbend, int width, int height)
{
    const double det = toPicture.m[0][0] * toPicture.m[1][1] - toPicture.m[0][1] * toPicture.m[1][0];
    const int step = 4;
    const int columns = (width + step - 1) / step, rows = (height + step - 1) / step;
    cv::Mat coarseX(rows, columns, CV_32F), coarseY(rows, columns, CV_32F);
    for (int gy = 0; gy < rows; ++gy) {
        for (int gx = 0; gx < columns; ++gx) {
            const Point q((gx + 0.5) * step - 0.5, (gy + 0.5) * step - 0.5);
            const Point p = unbend(q) - Point(toPicture.t[0], toPicture.t[1]);
            coarseX.at<float>(gy, gx) = float((toPicture.m[1][1] * p.real() - toPicture.m[0][1] * p.imag()) / det);
            coarseY.at<float>(gy, gx) = float((-toPicture.m[1][0] * p.real() + toPicture.m[0][0] * p.imag()) / det);
        }
    }
    cv::Mat mapX, mapY;
    cv::resize(coarseX, mapX, cv::Size(columns * step, rows * step), 0, 0, cv::INTER_LINEAR);
    cv::resize(coarseY, mapY, cv::Size(columns * step, rows * step), 0, 0, cv::INTER_LINEAR);
    mapX = mapX(cv::Rect(0, 0, width, height));
    mapY = mapY(cv::Rect(0, 0, width, height));
    // A painting shown smaller than drawn is softened first, so that its
    // fine lines do not break into dots.
    cv::Mat source = layer.source;
    const double scale = toPicture.scale();
    if (scale < 0.9) {
        source = cv::Mat();
        cv::GaussianBlur(layer.source, source, cv::Size(), 0.45 / scale);
    }
    cv::Mat laid;
    cv::remap(source, laid, mapX, mapY, cv::INTER_CUBIC, cv::BORDER_CONSTANT, cv::Scalar(0));
    return laid;
}

// Every painting laid into one picture, each by its own map into the
// picture (`toPicture` of its layer) and one bend; where two overlap, the
// brighter shows.
template <typename ToPicture, typename Unbend>
cv::Mat layAll(const std::vector<Layer>& layers, const ToPicture& toPicture, const Unbend& unbend, int width,
               int height)
{
    cv::Mat all;
    for (const Layer& layer : layers) {
        cv::Mat laid = layInto(layer, toPicture(layer), unbend, width, height);
        if (all.empty())
            all = laid;
        else
            cv::max(all, laid, all);
    }
    return all;
}

// A figure whose markers stand off it in numbers, or whose drawing runs
// along an edge of its picture, is laid again: turned, stretched along the
// picture's axes and moved about its stars so that the most markers stand
// on it (and in it) while it stays whole; then its stars are bent toward
// their markers as before, and the drawing nearest each marker still off
// is drawn out to it.
constexpr double kEdgeRunMost = 0.08;  // of an edge: the most of it a drawing may run along
constexpr double kPullReach = 110.0;   // pixels: how far the drawing is drawn out to a marker
constexpr double kPullTo = 20.0;       // pixels from the marker that it is drawn out to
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
                                 int width, int height, bool offEdges, bool drawnAway)
{
    constexpr double kTurn = 20.0, kTurnStep = 2.5;    // degrees
    constexpr double kLeast = 0.75, kMost = 1.45, kStretchStep = 0.05;
    constexpr double kUneven = 1.4;                     // the most one axis may be stretched beyond the other
    constexpr double kShift = 120.0, kShiftStep = 6.0;  // pixels
    constexpr double kInto = 0.25;   // what a marker inside the figure counts beyond one beside it
    constexpr double kPrice = 0.5;   // in markers, of a unit of turn, stretch, shift and stars off

    const Relay unmoved{centre, 0.0, 1.0, 1.0, {}};
    const auto [insideNow, runNow] = fitInPicture(pixels, unmoved, width, height);
    const double wholeEnough = drawnAway ? insideNow - 0.0005 : std::min(kWhole, insideNow) - 0.002;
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

// The figure laid again along its markers where they stand off it in
// numbers, where it runs along an edge of its picture, or where a star its
// painting draws away from its place (`painted` holds the matches as the
// paintings draw them) stands further from its marker than a gentle bend
// carries it. It is kept only when that brings markers onto it (or takes
// it off the edges, or brings that star near its marker, losing none)
// while it stays whole and its named stars stay under their markers.
void layAlongMarkers(const player::ConstellationRecord& record, PlacedFigure& placed, const std::vector<Layer>& layers,
                     const std::vector<Match>& painted, const std::vector<Point>& inkOnSky, Point centre, int width,
                     int height, bool shaded)
{
    std::vector<Point> markers;  // those the show shows
    for (std::size_t i = 0; i < record.Targets.size() && i < placed.problem.targets.size(); ++i) {
        if (!record.Targets[i].ShowBlank)
            markers.push_back(placed.problem.targets[i]);
    }
    // The markers off the line drawing of a painting, and the most of an
    // edge the drawing (with its shading, in a shaded picture) runs along.
    auto judge = [&](const cv::Mat& painting) {
        const cv::Mat lines = lineDrawing(painting, {});
        const DrawingCover cover(lines);
        const int off = int(std::count_if(markers.begin(), markers.end(), [&](Point m) { return !cover.reaches(m); }));
        return std::pair{off, edgeRun(shaded ? lines | (painting > kShadeFloor) : lines)};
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
                                   offEdges, drawnAway);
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
        for (const Point& m : markers) {
            if (bent.empty() || cover.reaches(m))
                continue;
            const auto nearest = std::min_element(bent.begin(), bent.end(), [&](Point a, Point b) {
                return std::norm(a - m) < std::norm(b - m);
            });
            const Point d = m - *nearest;
            if (std::abs(d) > kPullReach)
                continue;
            const Point from = ink[std::size_t(nearest - bent.begin())];
            pulls.at.push_back(from);
            pulls.offset.push_back(bend(from) + d * (1.0 - kPullTo / std::abs(d)));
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
        named = named && (!captioned || std::abs(star - placed.problem.targets[std::size_t(marker)]) <= 3.0);
    }
    const bool better = offAfter < offNow ||
                        ((drawnAway || (offEdges && runAfter <= kEdgeRunMost)) && offAfter <= offNow);
    if (!better || !named || runAfter > std::max(kEdgeRunMost, runNow) ||
        inside < std::min(kWhole, placed.inside) - 0.003)
        return;
    placed.painting = painting;
    placed.starsInPicture = starsInPicture;
    placed.inside = inside;
    placed.relaid = Relaid{relay.turn * 180.0 / std::numbers::pi, relay.stretchX, relay.stretchY, relay.shift,
                           offNow, offAfter};
}

} // namespace

std::optional<PlacedFigure> placeFigure(const player::ConstellationRecord& record, int width, int height,
                                        bool shaded, const Catalogue& sky, QString* error)
{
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
        const Frame frame = reframe(allInk, anchors, centre, width, height);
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
        if (InsideCounter(bent, width, height, kMargin).wholeness({}) >= kWhole - 0.01)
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
    layAlongMarkers(record, placed, layers, painted, inkOnSky, centre, width, height, shaded);
    return placed;
}

} // namespace picgen::sky

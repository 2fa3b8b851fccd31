#include "assets/generator/sky/figure.h"

#include "assets/generator/sky/identities.h"
#include "player/record.h"

#include <QImage>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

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

} // namespace

std::optional<PlacedFigure> placeFigure(const player::ConstellationRecord& record, int width, int height,
                                        const Catalogue& sky, QString* error)
{
    const Painting* painting = sky.painting(figureSky(record.Number).painting);
    if (!painting) {
        *error = QStringLiteral("no painting of %1").arg(QString::fromUtf8(figureSky(record.Number).painting));
        return std::nullopt;
    }
    auto source = readPainting(painting->file, error);
    if (!source)
        return std::nullopt;

    PlacedFigure placed;
    placed.number = record.Number;
    placed.problem = fitProblem(record, width, height, sky);
    const auto toSky = paintingToSky(*painting, sky, placed.problem.tangent);
    if (!toSky) {
        *error = QStringLiteral("the anchors of %1 are not in the catalogue").arg(painting->file);
        return std::nullopt;
    }

    // The scale at which the painting's figure would fill the picture.
    const std::vector<Point> ink = inkOf(*source);
    double x0 = 1e18, x1 = -1e18, y0 = 1e18, y1 = -1e18;
    for (const Point& p : ink) {
        const Point q = (*toSky)(p);
        x0 = std::min(x0, q.real());
        x1 = std::max(x1, q.real());
        y0 = std::min(y0, q.imag());
        y1 = std::max(y1, q.imag());
    }
    placed.fillScale = ink.empty() ? 20.0 : std::sqrt(double(width) * height / std::max(1e-6, (x1 - x0) * (y1 - y0)));
    placed.fit = fitSky(placed.problem, placed.fillScale);
    placed.toPicture = placed.fit.toPicture;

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
            fromFixed.push_back(placed.toPicture((*toSky)(p)) - fixed);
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

    // The bend toward the markers.
    std::vector<Point> at, offset;
    std::vector<double> stiffness;
    std::vector<int> markers;
    for (const Match& m : placed.fit.matches) {
        if (!m.hip)
            continue;
        const Point star = placed.toPicture(m.sky);
        const Point off = placed.problem.targets[std::size_t(m.marker)] - star;
        if (std::abs(off) > (m.captioned ? kMaxNudge : kMaxQuietNudge))
            continue;
        at.push_back(star);
        offset.push_back(off);
        stiffness.push_back(m.identity ? kIdentityStiffness : kMatchStiffness);
        markers.push_back(m.marker);
    }
    const Bend bend(at, offset, stiffness, 0.12 * std::sqrt(double(width) * height));
    for (std::size_t i = 0; i < at.size(); ++i)
        placed.starsInPicture.emplace_back(markers[i], at[i] + bend(at[i]));

    // Where each picture pixel takes its grey from in the painting: undo
    // the bend (close enough for a smooth one), then the placement.
    const Affine toPicture = then(placed.toPicture, *toSky);
    const double det = toPicture.m[0][0] * toPicture.m[1][1] - toPicture.m[0][1] * toPicture.m[1][0];
    // The map is worked out on a coarse grid of block centres and spread
    // to every pixel by linear interpolation.
    const int step = 4;
    const int columns = (width + step - 1) / step, rows = (height + step - 1) / step;
    cv::Mat coarseX(rows, columns, CV_32F), coarseY(rows, columns, CV_32F);
    for (int gy = 0; gy < rows; ++gy) {
        for (int gx = 0; gx < columns; ++gx) {
            const Point q((gx + 0.5) * step - 0.5, (gy + 0.5) * step - 0.5);
            const Point p = q - bend(q) - Point(toPicture.t[0], toPicture.t[1]);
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
    const double scale = toPicture.scale();
    if (scale < 0.9)
        cv::GaussianBlur(*source, *source, cv::Size(), 0.45 / scale);
    cv::remap(*source, placed.painting, mapX, mapY, cv::INTER_CUBIC, cv::BORDER_CONSTANT, cv::Scalar(0));
    return placed;
}

} // namespace picgen::sky

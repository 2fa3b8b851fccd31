// Laying the paintings into a picture: each read and tied to the sky by its
// anchors, then mapped into the picture through the placement and the bend.

#include "assets/generator/sky/placing.h"

#include "assets/generator/sky/identities.h"

#include <QImage>

#include <opencv2/imgproc.hpp>

#include <cstring>

namespace picgen::sky::placing {

namespace {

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

// Where each picture pixel takes its grey from in a painting: undo the
// bend, then the map of the painting into the picture. The map is worked
// out on a coarse grid of block centres and spread to every pixel by
// linear interpolation.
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

} // namespace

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

cv::Mat layAll(const std::vector<Layer>& layers, const LayerToPicture& toPicture, const Unbend& unbend, int width,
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

} // namespace picgen::sky::placing

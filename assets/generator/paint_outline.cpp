// The outline pictures: a white line drawing of the constellation's figure,
// traced from its painting laid where the markers land. The painting's
// edges are found after a light blur, which keeps the contour and the
// inner strokes (folds, feathers, faces) and drops the painting's grain;
// specks too small to be a stroke are dropped too. The five pictures of
// 256 colours keep the painting's shading, dimmed and screened, under the
// lines.

#include "assets/generator/paint_util.h"
#include "assets/generator/painters.h"
#include "assets/generator/sky/figure.h"

#include "player/record.h"

#include <QFontMetricsF>
#include <QRect>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace picgen {

namespace {

constexpr double kBlur = 1.0;        // pixels
constexpr double kEdgeLow = 35.0;    // hysteresis thresholds of the edge finder
constexpr double kEdgeHigh = 90.0;
constexpr int kSmallestStroke = 12;  // pixels of a connected stroke worth keeping
constexpr int kShadeFloor = 24;      // painting grey below which the sky shows through

constexpr double kClearMargin = 2.0;

// An area to keep clear, with its margin, in whole pixels of a picture.
cv::Rect clearRect(const QRectF& area, cv::Size picture)
{
    const QRect r = area.adjusted(-kClearMargin, -kClearMargin, kClearMargin, kClearMargin).toAlignedRect();
    return cv::Rect(r.x(), r.y(), r.width(), r.height()) & cv::Rect(0, 0, picture.width, picture.height);
}

} // namespace

std::vector<QRectF> captionAreas(const player::ConstellationRecord& record)
{
    const QFontMetricsF metrics(gothic(sky::kMarkerPixels));
    std::vector<QRectF> areas;
    for (const player::MarkerCaption& caption : record.MarkerCaptions) {
        if (caption.marker < 0 || std::size_t(caption.marker) >= record.Targets.size())
            continue;
        const player::StarTarget& target = record.Targets[std::size_t(caption.marker)];
        const QString text = QString::fromUtf8(caption.text);
        if (text == QStringLiteral("★") || text.isEmpty())
            continue;
        // The label grows to the right from the marker's corner; the star
        // sign itself stays over its star and keeps the drawing around it.
        const double sign = metrics.horizontalAdvance(QStringLiteral("★"));
        const double width = metrics.horizontalAdvance(text);
        areas.emplace_back(target.Dx / 15.0 + sign, target.Dy / 15.0, width - sign, sky::kMarkerPixels);
    }
    return areas;
}

cv::Mat lineDrawing(const cv::Mat& painting, const std::vector<QRectF>& keepClear)
{
    cv::Mat soft, edges;
    cv::GaussianBlur(painting, soft, cv::Size(), kBlur);
    cv::Canny(soft, edges, kEdgeLow, kEdgeHigh, 3, true);
    for (const QRectF& area : keepClear)
        edges(clearRect(area, edges.size())).setTo(0);
    cv::Mat labels, stats, centres;
    const int count = cv::connectedComponentsWithStats(edges, labels, stats, centres, 8, CV_32S);
    std::vector<unsigned char> keep(std::size_t(count), 0);
    for (int i = 1; i < count; ++i)
        keep[std::size_t(i)] = stats.at<int>(i, cv::CC_STAT_AREA) >= kSmallestStroke ? 255 : 0;
    cv::Mat lines(edges.size(), CV_8UC1);
    for (int y = 0; y < lines.rows; ++y) {
        const int* label = labels.ptr<int>(y);
        unsigned char* out = lines.ptr<unsigned char>(y);
        for (int x = 0; x < lines.cols; ++x)
            out[x] = keep[std::size_t(label[x])];
    }
    return lines;
}

QImage paintOutline(const assets::PictureInfo& info, const sky::PlacedFigure& figure)
{
    QImage image = newCanvas(info.width, info.height);
    const cv::Mat lines = lineDrawing(figure.painting, figure.keepClear);
    const bool shaded = !info.twoColour;
    for (int y = 0; y < info.height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        const unsigned char* line = lines.ptr<unsigned char>(y);
        const unsigned char* grey = figure.painting.ptr<unsigned char>(y);
        for (int x = 0; x < info.width; ++x) {
            if (line[x]) {
                out[x] = qRgba(255, 255, 255, 255);
            } else if (shaded && grey[x] > kShadeFloor) {
                // A cool, dim grey, laid as a fine screen (its alpha sets how
                // many of its pixels the picture keeps), so that the lines
                // lead and the figure lines drawn beneath show through.
                const int g = grey[x];
                out[x] = qRgba(g * 30 / 100, g * 31 / 100, g * 38 / 100, std::min(255, 60 + g / 2));
            }
        }
    }
    return image;
}

} // namespace picgen

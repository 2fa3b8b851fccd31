// The outline pictures: a white line drawing of the constellation's figure,
// traced from its painting laid where the markers land. The five pictures
// of 256 colours keep the painting's shading, dimmed and screened, under
// the lines. Whatever runs into an edge fades out before it.

#include "assets/generator/paint_util.h"
#include "assets/generator/painters.h"
#include "assets/generator/sky/drawing.h"
#include "assets/generator/sky/fade.h"
#include "assets/generator/sky/figure.h"

#include "player/record.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace picgen {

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

QImage paintOutline(const assets::PictureInfo& info, const sky::PlacedFigure& figure)
{
    QImage image = newCanvas(info.width, info.height);
    const cv::Mat lines = sky::lineDrawing(figure.painting, figure.keepClear);
    const bool shaded = !info.twoColour;
    // What runs into an edge fades out before it: a two-colour drawing in
    // ever sparser dashes, a shaded one into ever darker greys.
    const cv::Mat shows = shaded ? lines | (figure.painting > sky::kShadeFloor) : lines;
    const cv::Mat level = sky::edgeFade(shows);
    cv::Mat lit = cv::Mat::zeros(lines.size(), CV_8U);
    for (int y = 0; y < info.height; ++y) {
        for (int x = 0; x < info.width; ++x) {
            if (lines.at<unsigned char>(y, x))
                lit.at<unsigned char>(y, x) = shaded || sky::ditheredOn(level.at<float>(y, x), x, y) ? 255 : 0;
        }
    }
    // A dash broken down to a single pixel, or a pixel the dither left
    // alone beside it, would be a speck: it goes too (the line drawing
    // itself has none).
    const cv::Mat dithered = lit.clone();
    for (int y = 0; y < info.height; ++y) {
        for (int x = 0; x < info.width; ++x) {
            if (!dithered.at<unsigned char>(y, x))
                continue;
            bool alone = true;
            for (int dy = -1; dy <= 1 && alone; ++dy) {
                for (int dx = -1; dx <= 1 && alone; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    alone = (!dx && !dy) || nx < 0 || ny < 0 || nx >= info.width || ny >= info.height ||
                            !dithered.at<unsigned char>(ny, nx);
                }
            }
            if (alone)
                lit.at<unsigned char>(y, x) = 0;
        }
    }
    for (int y = 0; y < info.height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        const unsigned char* line = lit.ptr<unsigned char>(y);
        const unsigned char* grey = figure.painting.ptr<unsigned char>(y);
        const float* shown = level.ptr<float>(y);
        for (int x = 0; x < info.width; ++x) {
            if (line[x]) {
                const int v = shaded ? int(std::lround(255.0 * shown[x])) : 255;
                if (v > 0)
                    out[x] = qRgba(v, v, v, 255);
            } else if (shaded && !lines.at<unsigned char>(y, x) && int(grey[x] * shown[x]) > sky::kShadeFloor) {
                // A cool, dim grey, laid as a fine screen (its alpha sets how
                // many of its pixels the picture keeps), so that the lines
                // lead and the figure lines drawn beneath show through.
                const int g = int(grey[x] * shown[x]);
                out[x] = qRgba(g * 30 / 100, g * 31 / 100, g * 38 / 100, std::min(255, 60 + g / 2));
            }
        }
    }
    return image;
}

} // namespace picgen

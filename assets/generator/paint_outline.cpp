// The outline pictures: a white line drawing of the constellation's figure,
// traced from its painting laid where the markers land. The five pictures
// of 256 colours keep the painting's shading, dimmed and screened, under
// the lines.

#include "assets/generator/paint_util.h"
#include "assets/generator/painters.h"
#include "assets/generator/sky/drawing.h"
#include "assets/generator/sky/figure.h"

#include "player/record.h"

#include <QFontMetricsF>

#include <algorithm>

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
    for (int y = 0; y < info.height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        const unsigned char* line = lines.ptr<unsigned char>(y);
        const unsigned char* grey = figure.painting.ptr<unsigned char>(y);
        for (int x = 0; x < info.width; ++x) {
            if (line[x]) {
                out[x] = qRgba(255, 255, 255, 255);
            } else if (shaded && grey[x] > sky::kShadeFloor) {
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

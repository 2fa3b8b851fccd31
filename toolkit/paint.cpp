#include "toolkit/form.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace tk {

namespace {

// The whole pixels a control covers on screen: its corner rounded to the
// nearest pixel (halves go right and down), its size rounded up.
QRect controlPixels(const Control& control)
{
    const QSize size = controlPixelSize(control.Width(), control.Height());
    const double x = std::floor(static_cast<double>(control.Left()) / TwipsPerPixel + 0.5);
    const double y = std::floor(static_cast<double>(control.Top()) / TwipsPerPixel + 0.5);
    constexpr double limit = 1 << 24;
    if (size.isEmpty() || !(std::abs(x) < limit && std::abs(y) < limit))
        return QRect();
    return QRect(QPoint(static_cast<int>(x), static_cast<int>(y)), size);
}

struct Visible {
    const Control* control;
    QRect area;
};

// Whether two non-empty rectangles share a pixel; inline, as it runs for
// every control and every rectangle of a repaint.
inline bool overlaps(const QRect& a, const QRect& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Whether a non-empty rectangle shares a pixel with any of the sorted,
// disjoint rectangles (ordered by top).
bool overlapsAny(const QRect& area, const std::vector<QRect>& rects)
{
    for (const QRect& r : rects) {
        if (r.top() > area.bottom())
            break;
        if (overlaps(area, r))
            return true;
    }
    return false;
}

// The labels and pictures that show over any of `rects`, bottom first, with
// their pixel areas (a label's is its painted caption, which may reach below
// its bounds).
std::vector<Visible> visibleControls(const Form& form, const std::vector<QRect>& rects, qreal dpr)
{
    std::vector<Visible> out;
    for (const auto& owned : form.controls()) {
        const Control& control = *owned;
        if (!control.Visible())
            continue;
        const ControlKind kind = control.kind();
        if (kind != ControlKind::Label && kind != ControlKind::Image)
            continue;  // text boxes and buttons are never painted
        QRect area = controlPixels(control);
        if (area.isEmpty())
            continue;
        if (kind == ControlKind::Label) {
            // The caption's painted area in device pixels, as its kept image
            // (if any) measures it.
            const QSize logical = static_cast<const Label&>(control).paintPixelSize();
            const QSize device(static_cast<int>(std::ceil(logical.width() * dpr)),
                               static_cast<int>(std::ceil(logical.height() * dpr)));
            area.setSize((QSizeF(device) / dpr).toSize());
            if (area.isEmpty())
                continue;
        }
        if (overlapsAny(area, rects))
            out.push_back({&control, area});
    }
    return out;
}

// The rectangles of a region with the pieces that one rectangle of the same
// width was cut into rejoined. A region keeps its rectangles in horizontal
// bands, so a small area is cut wherever the band of any other area starts
// or ends; many small areas spread over the screen (markers on a ring) make
// several times more pieces than areas. The result covers exactly the same
// pixels, without overlaps, sorted by top.
std::vector<QRect> rejoinBands(const QRegion& region)
{
    std::vector<QRect> out;
    out.reserve(static_cast<std::size_t>(region.rectCount()));
    // Indices into `out` of the rectangles that end at the previous band's
    // bottom, in x order, and of those ending at the current band's.
    std::vector<std::size_t> previous, current;
    int bandTop = 0;
    int previousBottom = 0;
    std::size_t scan = 0;  // position in `previous` for the current band
    bool first = true;
    for (const QRect& r : region) {
        if (first || r.top() != bandTop) {
            if (!first) {
                previousBottom = out[current.front()].bottom();
                previous.swap(current);
            }
            current.clear();
            scan = 0;
            bandTop = r.top();
            first = false;
            if (!previous.empty() && previousBottom != bandTop - 1)
                previous.clear();  // a gap: nothing continues
        }
        // Both lists run left to right: a two-pointer walk finds a piece of
        // the band above with the same left and right edges.
        while (scan < previous.size() && out[previous[scan]].left() < r.left())
            ++scan;
        if (scan < previous.size() && out[previous[scan]].left() == r.left()
            && out[previous[scan]].right() == r.right()) {
            out[previous[scan]].setBottom(r.bottom());
            current.push_back(previous[scan]);
            ++scan;
        } else {
            current.push_back(out.size());
            out.push_back(r);
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    return out;
}

void paintRect(QPainter& painter, const Form& form, const QRect& target, const std::vector<Visible>& controls)
{
    painter.setClipRect(target);
    painter.fillRect(target, toQColor(form.BackColor()));
    if (!form.picture().isNull())
        painter.drawImage(QPoint(0, 0), form.picture());  // unscaled; the clip crops it
    const QImage& drawing = form.drawing();
    if (!drawing.isNull()) {
        // Only the part under the clip; at an equal pixel ratio this is a
        // straight copy of device pixels, with no rescaling.
        const qreal dpr = drawing.devicePixelRatio();
        const QRectF source(target.x() * dpr, target.y() * dpr, target.width() * dpr, target.height() * dpr);
        painter.drawImage(QRectF(target), drawing, source);
    }
    for (const Visible& v : controls) {
        if (!overlaps(v.area, target))
            continue;
        if (v.control->kind() == ControlKind::Label) {
            static_cast<const Label*>(v.control)->paintCaption(painter, v.area.topLeft());
        } else {
            const QImage& picture = static_cast<const Image*>(v.control)->picture();
            if (picture.isNull())
                continue;
            // Unscaled at the corner; a control smaller than its picture crops it.
            const QRect source(0, 0, std::min(v.area.width(), picture.width()),
                               std::min(v.area.height(), picture.height()));
            painter.drawImage(v.area.topLeft(), picture, source);
        }
    }
}

} // namespace

void paintForm(QPainter& painter, const Form& form, const QRect& clip)
{
    paintForm(painter, form, QRegion(clip));
}

void paintForm(QPainter& painter, const Form& form, const QRegion& region)
{
    const QRegion target = region & QRect(QPoint(0, 0), form.pixelSize());
    if (target.isEmpty())
        return;
    const std::vector<QRect> rects = rejoinBands(target);
    const qreal dpr = painter.device()->devicePixelRatioF();
    const std::vector<Visible> controls = visibleControls(form, rects, dpr);
    painter.save();
    for (const QRect& rect : rects)
        paintRect(painter, form, rect, controls);
    painter.restore();
}

QImage renderForm(const Form& form)
{
    const QSize logical = form.pixelSize();
    const qreal dpr = form.devicePixelRatio();
    QImage image(QSize(static_cast<int>(std::ceil(logical.width() * dpr)),
                       static_cast<int>(std::ceil(logical.height() * dpr))),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintForm(painter, form, QRect(QPoint(0, 0), logical));
    return image;
}

} // namespace tk

#include "toolkit/form.h"

#include <QPainter>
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

// The labels and pictures that show, bottom first, with their pixel areas
// (a label's is its painted caption, which may reach below its bounds).
std::vector<Visible> visibleControls(const Form& form, const QRect& within, qreal dpr)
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
        if (kind == ControlKind::Label && !area.isEmpty()) {
            const QImage& caption = static_cast<const Label&>(control).captionImage(dpr);
            area.setSize((QSizeF(caption.size()) / dpr).toSize());
        }
        if (area.intersects(within))
            out.push_back({&control, area});
    }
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
    const qreal dpr = painter.device()->devicePixelRatioF();
    for (const Visible& v : controls) {
        if (!v.area.intersects(target))
            continue;
        if (v.control->kind() == ControlKind::Label) {
            const QImage& caption = static_cast<const Label*>(v.control)->captionImage(dpr);
            if (!caption.isNull())
                painter.drawImage(v.area.topLeft(), caption);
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
    const std::vector<Visible> controls =
        visibleControls(form, target.boundingRect(), painter.device()->devicePixelRatioF());
    painter.save();
    for (const QRect& rect : target)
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

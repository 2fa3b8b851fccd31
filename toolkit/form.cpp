#include "toolkit/form.h"

#include "toolkit/fonts.h"

#include <QGuiApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace tk {

namespace {

// Rounds a logical pixel coordinate to a whole pixel (halves go up).
int roundPixel(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// The pixel area that a rectangle of twips may touch when painted, with a
// margin for rounding and anti-aliased edges.
QRect pixelsTouched(const QRectF& twips)
{
    if (!(twips.width() > 0) || !(twips.height() > 0))
        return QRect();
    const double left = std::floor(twips.left() / TwipsPerPixel) - 2;
    const double top = std::floor(twips.top() / TwipsPerPixel) - 2;
    const double right = std::ceil(twips.right() / TwipsPerPixel) + 2;
    const double bottom = std::ceil(twips.bottom() / TwipsPerPixel) + 2;
    static constexpr double limit = 1 << 24;  // far beyond any screen, safe for int
    if (!(left < limit && top < limit && right > -limit && bottom > -limit))
        return QRect();
    auto clampPx = [](double v) { return static_cast<int>(std::clamp(v, -limit, limit)); };
    return QRect(QPoint(clampPx(left), clampPx(top)), QPoint(clampPx(right) - 1, clampPx(bottom) - 1));
}

std::optional<float> gScreenWidth;
std::optional<float> gScreenHeight;

} // namespace

QSize controlPixelSize(float widthTwips, float heightTwips)
{
    // A size rounds up to whole pixels; the tiny tolerance keeps an exact
    // multiple of 15 twips from gaining a pixel through float noise.
    const double w = std::ceil(static_cast<double>(widthTwips) / TwipsPerPixel - 1e-6);
    const double h = std::ceil(static_cast<double>(heightTwips) / TwipsPerPixel - 1e-6);
    constexpr double limit = 1 << 24;
    if (!(w > 0 && h > 0 && w < limit && h < limit))
        return QSize();
    return QSize(static_cast<int>(w), static_cast<int>(h));
}

// ---------------------------------------------------------------- Control

Control::Control(Form& form, QString name, int index)
    : form_(form), name_(std::move(name)), index_(index)
{
}

Control::~Control() = default;

bool Control::painted() const
{
    const ControlKind k = kind();
    return k == ControlKind::Label || k == ControlKind::Image;  // text boxes and buttons never show
}

void Control::invalidate()
{
    if (visible_ && painted())
        form_.invalidateTwips(paintArea());
}

void Control::beginChange()
{
    if (changePending_ || !visible_ || !painted())
        return;
    form_.invalidateTwips(paintArea());  // where it shows now
    changePending_ = true;
    form_.controlChanging(*this);
}

void Control::setLeft(float twips)
{
    if (twips == left_)
        return;
    change([&] { left_ = twips; });
}

void Control::setTop(float twips)
{
    if (twips == top_)
        return;
    change([&] { top_ = twips; });
}

void Control::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = true;
    beginChange();
    visible_ = visible;
}

// ---------------------------------------------------------------- Label

Label::Label(Form& form, QString name, int index)
    : Control(form, std::move(name), index), fontName_(FacePGothic), font_(makeFont(FacePGothic, 9))
{
}

void Label::remeasure()
{
    captionImageValid_ = false;
    if (autoSize_) {
        measured_ = measureCaption(font_, caption_);
        inkHeight_ = static_cast<float>(std::ceil(QFontMetricsF(font_, &logicalPaintDevice()).height() - 1e-6))
            * TwipsPerPixel;
    }
}

QRectF Label::paintArea() const
{
    const QRectF b = bounds();
    if (!autoSize_ || inkHeight_ <= b.height())
        return b;
    return QRectF(b.left(), b.top(), b.width(), inkHeight_);
}

void Label::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    change([&] {
        caption_ = caption;
        remeasure();
    });
}

void Label::setForeColor(OleColor color)
{
    if (color == foreColor_)
        return;
    beginChange();
    foreColor_ = color;
    captionImageValid_ = false;
}

void Label::setFont(const QString& face, double points)
{
    if (face == fontName_ && points == fontSize_)
        return;
    change([&] {
        fontName_ = face;
        fontSize_ = points;
        font_ = makeFont(face, points);
        remeasure();
    });
}

void Label::setFontSize(double points) { setFont(fontName_, points); }

void Label::setAutoSize(bool autoSize)
{
    if (autoSize == autoSize_)
        return;
    change([&] {
        autoSize_ = autoSize;
        remeasure();
    });
}

void Label::setAlignment(Alignment alignment)
{
    if (alignment == alignment_)
        return;
    beginChange();
    alignment_ = alignment;
    captionImageValid_ = false;
}

float Label::Width() const
{
    return autoSize_ ? static_cast<float>(measured_.width()) : width_;
}

float Label::Height() const
{
    return autoSize_ ? static_cast<float>(measured_.height()) : height_;
}

void Label::setWidth(float twips)
{
    if (twips == width_)
        return;
    change([&] {
        width_ = twips;
        captionImageValid_ = false;
    });
}

void Label::setHeight(float twips)
{
    if (twips == height_)
        return;
    change([&] {
        height_ = twips;
        captionImageValid_ = false;
    });
}

QSize Label::paintPixelSize() const
{
    if (caption_.isEmpty())
        return QSize();
    const QRectF area = paintArea();
    return controlPixelSize(static_cast<float>(area.width()), static_cast<float>(area.height()));
}

void Label::drawCaptionText(QPainter& painter, double width) const
{
    const QPaintDevice* device = painter.device();
    const QFont font = device ? fontForDevice(font_, device->logicalDpiY()) : font_;
    painter.setFont(font);
    painter.setPen(toQColor(foreColor_));
    const QFontMetricsF metrics = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    double x = 0;
    if (alignment_ != Alignment::LeftJustify) {
        const double room = width - metrics.horizontalAdvance(caption_);
        x = alignment_ == Alignment::Center ? room / 2 : room;
    }
    painter.drawText(QPointF(x, metrics.ascent()), caption_);
}

const QImage& Label::captionImage(qreal devicePixelRatio) const
{
    if (captionImageValid_ && captionImageRatio_ == devicePixelRatio)
        return captionImage_;
    captionImageValid_ = true;
    captionImageRatio_ = devicePixelRatio;
    captionImage_ = QImage();
    const QSize size = paintPixelSize();
    if (size.isEmpty())
        return captionImage_;
    const QSize device(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                       static_cast<int>(std::ceil(size.height() * devicePixelRatio)));
    if (static_cast<qint64>(device.width()) * device.height() > CaptionBitmapMaxPixels)
        return captionImage_;  // painted straight into the painter instead
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return captionImage_;
    image.setDotsPerMeterX(3780);  // 96 dpi: the size the caption was measured at
    image.setDotsPerMeterY(3780);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        drawCaptionText(painter, size.width());
    }
    captionImage_ = std::move(image);
    return captionImage_;
}

void Label::paintCaption(QPainter& painter, QPoint topLeft) const
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QImage& image = captionImage(ratio);
    if (!image.isNull()) {
        painter.drawImage(topLeft, image);
        return;
    }
    const QSize size = paintPixelSize();
    if (size.isEmpty())
        return;
    // Only the part under the painter's clip is rasterised: glyphs this
    // large are filled as outlines, span by span.
    painter.save();
    painter.translate(topLeft);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    drawCaptionText(painter, size.width());
    painter.restore();
}

// ---------------------------------------------------------------- Image

Image::Image(Form& form, QString name, int index) : Control(form, std::move(name), index) {}

namespace {
// The picture in the format painting blends fastest. A picture handed over
// as a temporary is converted in place where Qt can (a decoded GIF is ARGB32),
// so that decoding a large picture never holds two copies of it.
QImage forPainting(QImage&& picture)
{
    if (picture.isNull() || picture.format() == QImage::Format_ARGB32_Premultiplied)
        return std::move(picture);
    return std::move(picture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
QImage forPainting(const QImage& picture)
{
    if (picture.isNull() || picture.format() == QImage::Format_ARGB32_Premultiplied)
        return picture;
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

void Image::setPicture(const QImage& picture)
{
    change([&] {
        picture_ = forPainting(picture);
        loader_ = nullptr;
        decoded_ = true;
        pictureSize_ = picture_.size();
        if (!picture_.isNull()) {
            width_ = static_cast<float>(pictureSize_.width()) * TwipsPerPixel;
            height_ = static_cast<float>(pictureSize_.height()) * TwipsPerPixel;
        }
    });
}

void Image::setPictureLoader(QSize pixelSize, std::function<QImage()> loader)
{
    change([&] {
        picture_ = QImage();
        loader_ = std::move(loader);
        decoded_ = !loader_;
        pictureSize_ = pixelSize;
        if (pixelSize.isValid()) {
            width_ = static_cast<float>(pixelSize.width()) * TwipsPerPixel;
            height_ = static_cast<float>(pixelSize.height()) * TwipsPerPixel;
        }
    });
}

const QImage& Image::picture() const
{
    if (!decoded_) {
        decoded_ = true;  // set first: a loader that fails is not retried at once
        picture_ = forPainting(loader_());
    }
    return picture_;
}

void Image::releaseWhileHidden()
{
    if (loader_ && decoded_) {
        picture_ = QImage();
        decoded_ = false;
    }
}

void Image::setWidth(float twips)
{
    if (twips == width_)
        return;
    change([&] { width_ = twips; });
}

void Image::setHeight(float twips)
{
    if (twips == height_)
        return;
    change([&] { height_ = twips; });
}

TextBox::TextBox(Form& form, QString name, int index) : Control(form, std::move(name), index) {}

CommandButton::CommandButton(Form& form, QString name, int index)
    : Control(form, std::move(name), index)
{
}

// ---------------------------------------------------------------- Screen

float Screen::Width()
{
    if (gScreenWidth)
        return *gScreenWidth;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            return static_cast<float>(screen->size().width()) * TwipsPerPixel;
    return 0;
}

float Screen::Height()
{
    if (gScreenHeight)
        return *gScreenHeight;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            return static_cast<float>(screen->size().height()) * TwipsPerPixel;
    return 0;
}

void Screen::setSize(float widthTwips, float heightTwips)
{
    gScreenWidth = widthTwips;
    gScreenHeight = heightTwips;
}

// ---------------------------------------------------------------- Form

Form::Form(QString name, Scheduler& scheduler)
    : name_(std::move(name)), scheduler_(scheduler), fontName_(FacePGothic), font_(makeFont(FacePGothic, 9))
{
}

Form::~Form() = default;

template <typename T> T& Form::add(const QString& name, int index)
{
    const auto key = qMakePair(name, index);
    if (byName_.contains(key))
        throw std::logic_error("duplicate control " + name.toStdString() + "(" + std::to_string(index) + ")");
    auto control = std::make_unique<T>(*this, name, index);
    T& ref = *control;
    controls_.push_back(std::move(control));
    byName_.insert(key, &ref);
    return ref;
}

Label& Form::addLabel(const QString& name, int index) { return add<Label>(name, index); }
Image& Form::addImage(const QString& name, int index) { return add<Image>(name, index); }
TextBox& Form::addTextBox(const QString& name, int index) { return add<TextBox>(name, index); }
CommandButton& Form::addCommandButton(const QString& name, int index)
{
    return add<CommandButton>(name, index);
}

Timer& Form::addTimer(const QString& name)
{
    timers_.push_back(std::make_unique<Timer>(scheduler_, name));
    return *timers_.back();
}

Control* Form::find(const QString& name, int index) const
{
    return byName_.value(qMakePair(name, index), nullptr);
}

template <typename T> T& Form::get(const QString& name, int index) const
{
    if (auto* control = dynamic_cast<T*>(find(name, index)))
        return *control;
    throw std::out_of_range("no such control: " + name.toStdString()
                            + (index >= 0 ? "(" + std::to_string(index) + ")" : std::string()));
}

Label& Form::label(const QString& name, int index) const { return get<Label>(name, index); }
Image& Form::image(const QString& name, int index) const { return get<Image>(name, index); }
TextBox& Form::textBox(const QString& name, int index) const { return get<TextBox>(name, index); }
CommandButton& Form::commandButton(const QString& name, int index) const
{
    return get<CommandButton>(name, index);
}

Timer& Form::timer(const QString& name) const
{
    for (const auto& t : timers_)
        if (t->Name() == name)
            return *t;
    throw std::out_of_range("no such timer: " + name.toStdString());
}

QSize Form::pixelSize() const
{
    auto px = [](float twips) { return twips > 0 ? roundPixel(twips / TwipsPerPixel) : 0; };
    return QSize(px(width_), px(height_));
}

void Form::setSize(float widthTwips, float heightTwips)
{
    if (widthTwips == width_ && heightTwips == height_)
        return;
    width_ = widthTwips;
    height_ = heightTwips;
    resizeDrawing();
    invalidateAll();
    if (onResize)
        onResize();
}

void Form::resizeDrawing()
{
    const QSize logical = pixelSize();
    const QSize device(static_cast<int>(std::ceil(logical.width() * dpr_)),
                       static_cast<int>(std::ceil(logical.height() * dpr_)));
    if (!drawing_.isNull() && drawing_.size() == device && drawing_.devicePixelRatio() == dpr_)
        return;
    QImage next(device, QImage::Format_ARGB32_Premultiplied);
    next.fill(Qt::transparent);
    next.setDotsPerMeterX(3780);  // 96 dpi: text prints at its logical size
    next.setDotsPerMeterY(3780);
    if (!drawing_.isNull() && !drawingBlank_ && !next.isNull()) {
        // Keep what was drawn, at the same logical place. A change of pixel
        // ratio rescales it without smoothing, so single pixels stay crisp.
        QPainter p(&next);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        const QSizeF logicalOld = QSizeF(drawing_.size()) / drawing_.devicePixelRatio();
        p.drawImage(QRectF(QPointF(0, 0), logicalOld * dpr_), drawing_);
    }
    next.setDevicePixelRatio(dpr_);
    drawing_ = std::move(next);
}

void Form::setDevicePixelRatio(qreal ratio)
{
    if (!(ratio > 0) || ratio == dpr_)
        return;
    dpr_ = ratio;
    resizeDrawing();
    invalidateAll();
}

void Form::setWindowState(WindowState state)
{
    if (state == windowState_)
        return;
    windowState_ = state;
    if (onWindowStateChanged)
        onWindowStateChanged(state);
}

void Form::setBackColor(OleColor color)
{
    if (color == backColor_)
        return;
    backColor_ = color;
    invalidateAll();
}

void Form::setFont(const QString& face, double points)
{
    fontName_ = face;
    fontSize_ = points;
    font_ = makeFont(face, points);
}

QPointF Form::toPixels(float x, float y) const
{
    if (scaleMode_ == ScaleMode::Pixels)
        return QPointF(x, y);
    return QPointF(x / TwipsPerPixel, y / TwipsPerPixel);
}

void Form::Cls()
{
    if (!drawingBlank_) {
        drawing_.fill(Qt::transparent);
        drawingBlank_ = true;
        invalidateAll();
    }
    currentX_ = 0;
    currentY_ = 0;
}

void Form::plotPixel(int x, int y, QRgb color)
{
    // One logical pixel covers a block of device pixels at the pixel ratio.
    const int x0 = static_cast<int>(std::floor(x * dpr_));
    const int y0 = static_cast<int>(std::floor(y * dpr_));
    const int x1 = std::min(static_cast<int>(std::floor((x + 1) * dpr_)), drawing_.width());
    const int y1 = std::min(static_cast<int>(std::floor((y + 1) * dpr_)), drawing_.height());
    for (int row = std::max(y0, 0); row < y1; ++row) {
        auto* line = reinterpret_cast<QRgb*>(drawing_.scanLine(row));
        for (int col = std::max(x0, 0); col < x1; ++col)
            line[col] = color;
    }
}

void Form::Line(float x1, float y1, float x2, float y2) { Line(x1, y1, x2, y2, foreColor_); }

void Form::Line(float x1, float y1, float x2, float y2, OleColor color)
{
    currentX_ = x2;
    currentY_ = y2;
    if (drawing_.isNull())
        return;
    const QPointF p1 = toPixels(x1, y1);
    const QPointF p2 = toPixels(x2, y2);
    if (!std::isfinite(p1.x()) || !std::isfinite(p1.y()) || !std::isfinite(p2.x()) || !std::isfinite(p2.y()))
        return;
    // Far-off points are pulled in so that the pixel arithmetic stays in range;
    // the part of the line inside the image keeps its direction closely enough.
    static constexpr double limit = 1 << 20;
    auto clampPx = [](double v) { return static_cast<int>(std::floor(std::clamp(v, -limit, limit) + 0.5)); };
    int ax = clampPx(p1.x());
    int ay = clampPx(p1.y());
    const int bx = clampPx(p2.x());
    const int by = clampPx(p2.y());

    if (drawWidth_ <= 1) {
        // Bresenham: the first pixel is painted, the last one is not.
        const QRgb rgb = 0xFF000000u | static_cast<QRgb>(toQColor(color).rgb());
        const QRect image(QPoint(0, 0), pixelSize());
        const int dx = std::abs(bx - ax);
        const int dy = -std::abs(by - ay);
        const int sx = ax < bx ? 1 : -1;
        const int sy = ay < by ? 1 : -1;
        int err = dx + dy;
        QRect touched;
        while (ax != bx || ay != by) {
            if (image.contains(ax, ay)) {
                plotPixel(ax, ay, rgb);
                touched |= QRect(ax, ay, 1, 1);
            }
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                ax += sx;
            }
            if (e2 <= dx) {
                err += dx;
                ay += sy;
            }
        }
        if (!touched.isEmpty()) {
            drawingBlank_ = false;
            invalidatePixels(touched);
        }
        return;
    }

    // A wide pen: anti-aliased, round ends, centred on the pixel centres.
    const QPointF a(ax + 0.5, ay + 0.5);
    const QPointF b(bx + 0.5, by + 0.5);
    {
        QPainter painter(&drawing_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(toQColor(color), drawWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(a, b);
    }
    drawingBlank_ = false;
    const int reach = drawWidth_ / 2 + 2;
    invalidatePixels(QRect(QPoint(std::min(ax, bx), std::min(ay, by)), QPoint(std::max(ax, bx), std::max(ay, by)))
                         .adjusted(-reach, -reach, reach, reach));
}

void Form::Print(const QString& text)
{
    if (!text.isEmpty() && !drawing_.isNull()) {
        const QPointF at = toPixels(currentX_, currentY_);
        if (std::isfinite(at.x()) && std::isfinite(at.y()) && std::abs(at.x()) < (1 << 20)
            && std::abs(at.y()) < (1 << 20)) {
            QPainter painter(&drawing_);
            painter.setFont(fontForDevice(font_, drawing_.logicalDpiY()));
            painter.setPen(toQColor(foreColor_));
            const QFontMetricsF metrics(painter.font(), &drawing_);
            painter.drawText(QPointF(at.x(), at.y() + metrics.ascent()), text);
            const QRectF area(at, QSizeF(metrics.horizontalAdvance(text), metrics.height()));
            drawingBlank_ = false;
            invalidatePixels(area.toAlignedRect().adjusted(-2, -2, 2, 2));
        }
    }
    const float step = lineHeightTwips(font_);
    currentX_ = 0;
    currentY_ += scaleMode_ == ScaleMode::Pixels ? step / TwipsPerPixel : step;
}

void Form::setPicture(const QImage& picture)
{
    const QRect old(QPoint(0, 0), picture_.size());
    picture_ = picture.isNull() || picture.format() == QImage::Format_ARGB32_Premultiplied
        ? picture
        : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(1.0);
    invalidatePixels(old | QRect(QPoint(0, 0), picture_.size()));
}

void Form::clearPicture()
{
    if (picture_.isNull())
        return;
    invalidatePixels(QRect(QPoint(0, 0), picture_.size()));
    picture_ = QImage();
}

// ---------------------------------------------------------------- Events

bool Form::raiseKeyPress(int keyAscii)
{
    if (!onKeyPress)
        return false;
    onKeyPress(keyAscii);
    return true;
}

bool Form::raiseMouseDown(int button, int shift, float xTwips, float yTwips)
{
    if (controlAt(xTwips, yTwips) || !onMouseDown)
        return false;
    onMouseDown(button, shift, xTwips, yTwips);
    return true;
}

bool Form::raiseMouseMove(int button, int shift, float xTwips, float yTwips)
{
    if (controlAt(xTwips, yTwips) || !onMouseMove)
        return false;
    onMouseMove(button, shift, xTwips, yTwips);
    return true;
}

Control* Form::controlAt(float xTwips, float yTwips) const
{
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        Control& c = **it;
        if (!c.Visible() || (c.kind() != ControlKind::Label && c.kind() != ControlKind::Image))
            continue;
        const float left = c.Left();
        const float top = c.Top();
        if (xTwips >= left && xTwips < left + c.Width() && yTwips >= top && yTwips < top + c.Height())
            return &c;
    }
    return nullptr;
}

// ---------------------------------------------------------------- Change tracking

void Form::invalidatePixels(const QRect& pixels)
{
    const QRect visible = pixels & QRect(QPoint(0, 0), pixelSize());
    if (visible.isEmpty())
        return;
    const bool first = !hasDirtyRegion();
    // Moving many controls in one tick reports hundreds of small areas; they
    // are merged once, when the view takes them, not one by one.
    if (!pendingDirty_.empty() && pendingDirty_.back().contains(visible))
        return;
    if (pendingDirty_.size() >= 1024) {
        // Thousands of areas (a field of single-pixel stars): one rectangle
        // around them all repaints faster than their exact region.
        QRect all = visible;
        for (const QRect& r : pendingDirty_)
            all |= r;
        pendingDirty_.assign(1, all);
    } else {
        pendingDirty_.push_back(visible);
    }
    if (first && onChanged)
        onChanged();
}

namespace {
// Unites rectangles pairwise, so that n areas cost about n log n.
QRegion unite(const QRect* rects, std::size_t count)
{
    if (count == 1)
        return QRegion(rects[0]);
    const std::size_t half = count / 2;
    return unite(rects, half).united(unite(rects + half, count - half));
}
} // namespace

void Form::invalidateTwips(const QRectF& twips) { invalidatePixels(pixelsTouched(twips)); }

void Form::controlChanging(Control& control)
{
    const bool first = !hasDirtyRegion();
    changingControls_.push_back(&control);
    if (first && onChanged)
        onChanged();
}

void Form::invalidateAll() { invalidatePixels(QRect(QPoint(0, 0), pixelSize())); }

QRegion Form::takeDirtyRegion()
{
    QRegion taken;
    taken.swap(dirty_);
    // Where the changed controls show now; a hidden one may drop what it
    // keeps for painting.
    const QRect formArea(QPoint(0, 0), pixelSize());
    for (Control* control : changingControls_) {
        control->changePending_ = false;
        if (control->Visible()) {
            const QRect area = pixelsTouched(control->paintArea()) & formArea;
            if (!area.isEmpty())
                pendingDirty_.push_back(area);
        } else {
            control->releaseWhileHidden();
        }
    }
    changingControls_.clear();
    if (!pendingDirty_.empty()) {
        taken = taken.united(unite(pendingDirty_.data(), pendingDirty_.size()));
        pendingDirty_.clear();
    }
    return taken;
}

} // namespace tk

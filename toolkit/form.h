#pragma once

#include "toolkit/color.h"
#include "toolkit/scheduler.h"
#include "toolkit/units.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace tk {

class Form;

enum class ControlKind { Label, Image, TextBox, CommandButton };

// A control of a form: a retained model whose Left, Top, Width and Height are
// single-precision twips, kept exactly as assigned. Every change that can alter
// what the form shows tells the form which area to repaint.
class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    virtual ControlKind kind() const = 0;
    const QString& Name() const { return name_; }
    int Index() const { return index_; }  // member of a control array, or -1
    Form& form() const { return form_; }

    float Left() const { return left_; }
    float Top() const { return top_; }
    virtual float Width() const { return width_; }
    virtual float Height() const { return height_; }
    void setLeft(float twips);
    void setTop(float twips);
    bool Visible() const { return visible_; }
    void setVisible(bool visible);

    QRectF bounds() const { return QRectF(left_, top_, Width(), Height()); }

protected:
    Control(Form& form, QString name, int index);
    // Marks the control's current area for repaint when it is visible.
    void invalidate();
    // Call before any change that can alter what the control shows. The area
    // it shows now is reported once; the area it shows after the changes is
    // reported when the form's dirty region is taken, so a control moved by
    // several assignments in one go repaints only where it was and where it
    // ends up, never the places in between.
    void beginChange();
    // Called when the form's dirty region is taken and the control, changed
    // since the last take, is hidden: it may drop what it keeps only for
    // painting.
    virtual void releaseWhileHidden() {}
    // The area that painting the control may touch, in twips.
    virtual QRectF paintArea() const { return bounds(); }
    // Wraps a change of size or look: repaints the old and the new area.
    template <typename F> void change(F&& apply)
    {
        beginChange();
        apply();
    }

    float width_ = 0;
    float height_ = 0;

private:
    friend class Form;
    bool painted() const;  // a label or a picture: the kinds that show
    Form& form_;
    QString name_;
    int index_;
    float left_ = 0;
    float top_ = 0;
    bool visible_ = true;
    bool changePending_ = false;  // its new area is reported on the next take
};

// A text label with a transparent background. An auto-sizing label measures
// its caption (tk::measureCaption); a fixed one keeps its Width and Height.
class Label final : public Control {
public:
    enum class Alignment { LeftJustify = 0, RightJustify = 1, Center = 2 };

    Label(Form& form, QString name, int index);
    ControlKind kind() const override { return ControlKind::Label; }

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);
    OleColor ForeColor() const { return foreColor_; }
    void setForeColor(OleColor color);
    const QString& FontName() const { return fontName_; }
    double FontSize() const { return fontSize_; }
    void setFont(const QString& face, double points);
    void setFontSize(double points);
    const QFont& font() const { return font_; }
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);

    float Width() const override;
    float Height() const override;
    void setWidth(float twips);   // for a label that does not size itself
    void setHeight(float twips);

    // The whole logical pixels the label's caption may paint: its painted
    // area (tk::controlPixelSize), empty when there is nothing to paint.
    QSize paintPixelSize() const;

    // The label as painted: its caption drawn transparent into an image of the
    // label's painted area in whole pixels, at the given pixel ratio. Kept until
    // the caption, font, colour, alignment or size changes, so moving a label
    // costs no text layout. Only a caption of at most CaptionBitmapMaxPixels
    // device pixels is kept so; a larger one (a marker of a huge font size
    // from the settings file) gives a null image and is painted straight
    // into the painter, limited by its clip, so it never needs a bitmap of
    // its own size.
    const QImage& captionImage(qreal devicePixelRatio) const;
    static constexpr qint64 CaptionBitmapMaxPixels = 256 * 256;

    // Paints the caption with its top-left corner at `topLeft` (logical
    // pixels): from the kept image when there is one, else straight into the
    // painter.
    void paintCaption(QPainter& painter, QPoint topLeft) const;

protected:
    // An auto-sizing label's text may reach below its em-high bounds (the
    // font's descent); that strip is painted and repainted with it.
    QRectF paintArea() const override;

private:
    void remeasure();
    // Draws the caption with the painter's origin at its top-left corner,
    // `width` logical pixels wide, in a font sized for the painter's device.
    void drawCaptionText(QPainter& painter, double width) const;
    float inkHeight_ = 0;  // twips: the font's full height, whole pixels
    mutable QImage captionImage_;
    mutable bool captionImageValid_ = false;
    mutable qreal captionImageRatio_ = 1.0;
    QString caption_;
    OleColor foreColor_ = 0;
    QString fontName_;
    double fontSize_ = 9;
    QFont font_;
    bool autoSize_ = false;
    Alignment alignment_ = Alignment::LeftJustify;
    QSizeF measured_;
};

// A picture control. It takes its picture's size (pixels x 15 twips) unless
// resized, and shows the picture unscaled at its top-left corner with the
// picture's transparency honoured. A picture can be given lazily with its
// pixel size, so that a form with hundreds of pictures loads at once and
// decodes each one the first time it is painted. A lazy picture is decoded
// only while it is needed: once its control has been hidden (and the view
// has taken the area to repaint), the decoded pixels are dropped and the
// picture is decoded again the next time it is painted.
class Image final : public Control {
public:
    Image(Form& form, QString name, int index);
    ControlKind kind() const override { return ControlKind::Image; }

    void setPicture(const QImage& picture);
    void setPictureLoader(QSize pixelSize, std::function<QImage()> loader);
    QSize pictureSize() const { return pictureSize_; }
    const QImage& picture() const;  // decodes a lazy picture on first use

    void setWidth(float twips);
    void setHeight(float twips);

    // Whether the picture's pixels are held decoded now.
    bool pictureDecoded() const { return decoded_; }

protected:
    void releaseWhileHidden() override;

private:
    QSize pictureSize_;
    mutable QImage picture_;
    mutable bool decoded_ = false;
    std::function<QImage()> loader_;
};

// A text box: only its text matters to the show.
class TextBox final : public Control {
public:
    TextBox(Form& form, QString name, int index);
    ControlKind kind() const override { return ControlKind::TextBox; }
    const QString& Text() const { return text_; }
    void setText(const QString& text) { text_ = text; }

private:
    QString text_;
};

// A command button: its click handler is all the show uses.
class CommandButton final : public Control {
public:
    CommandButton(Form& form, QString name, int index);
    ControlKind kind() const override { return ControlKind::CommandButton; }
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption) { caption_ = caption; }
    std::function<void()> onClick;
    void Click() { if (onClick) onClick(); }

private:
    QString caption_;
};

// The screen the forms are shown on, in twips. The platform layer fills it in
// from the primary screen; tests set it.
struct Screen {
    static float Width();
    static float Height();
    static void setSize(float widthTwips, float heightTwips);
};

// A window of the retained model: its controls in z-order (later ones above),
// its properties, and its drawing surface. The drawing surface is a persistent
// image that lies above the back colour and the window's Picture and below the
// controls; Cls clears it and keeps the Picture.
class Form {
public:
    Form(QString name, Scheduler& scheduler);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& Name() const { return name_; }
    Scheduler& scheduler() const { return scheduler_; }

    // --- The window's description: controls are created once, bottom first.
    Label& addLabel(const QString& name, int index = -1);
    Image& addImage(const QString& name, int index = -1);
    TextBox& addTextBox(const QString& name, int index = -1);
    CommandButton& addCommandButton(const QString& name, int index = -1);
    Timer& addTimer(const QString& name);

    // Lookup by name and array index; a missing control is a programming error
    // (std::out_of_range).
    Control* find(const QString& name, int index = -1) const;
    Label& label(const QString& name, int index = -1) const;
    Image& image(const QString& name, int index = -1) const;
    TextBox& textBox(const QString& name, int index = -1) const;
    CommandButton& commandButton(const QString& name, int index = -1) const;
    Timer& timer(const QString& name) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

    // --- Window properties.
    QString Caption;
    float Width() const { return width_; }
    float Height() const { return height_; }
    // Sets the outer size in twips; raises onResize when it changed. The
    // persistent image grows or shrinks with it, keeping what it can.
    void setSize(float widthTwips, float heightTwips);
    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState state);

    OleColor BackColor() const { return backColor_; }
    void setBackColor(OleColor color);
    OleColor ForeColor() const { return foreColor_; }
    void setForeColor(OleColor color) { foreColor_ = color; }
    const QString& FontName() const { return fontName_; }
    double FontSize() const { return fontSize_; }
    void setFont(const QString& face, double points);
    const QFont& font() const { return font_; }

    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    bool AutoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on) { autoRedraw_ = on; }
    float CurrentX() const { return currentX_; }
    float CurrentY() const { return currentY_; }
    void setCurrentX(float x) { currentX_ = x; }
    void setCurrentY(float y) { currentY_ = y; }

    // --- Drawing surface. Coordinates are in the current scale mode.
    // Clears the persistent image (the Picture stays); the print position
    // goes back to (0, 0).
    void Cls();
    // A straight line in ForeColor, or in the given colour, DrawWidth pixels
    // wide and centred on the line. The first point is painted, the last one
    // is not; afterwards the print position is the last point.
    void Line(float x1, float y1, float x2, float y2);
    void Line(float x1, float y1, float x2, float y2, OleColor color);
    // Draws one line of text with its top-left corner at the print position,
    // in the form's font and ForeColor, transparent; then the print position
    // moves to x = 0 and one text line lower.
    void Print(const QString& text);
    // The window's Picture, shown unscaled at the top-left corner.
    void setPicture(const QImage& picture);
    void clearPicture();
    const QImage& picture() const { return picture_; }
    // The persistent image: premultiplied ARGB, transparent where nothing was
    // drawn, the form's size in logical pixels times the device pixel ratio.
    const QImage& drawing() const { return drawing_; }
    void setDevicePixelRatio(qreal ratio);
    qreal devicePixelRatio() const { return dpr_; }
    // The form's size in whole logical pixels (twips / 15, rounded).
    QSize pixelSize() const;

    // --- Events. The view calls raise*; tests may too. A mouse event over a
    // visible control goes to that control, which has no handler, so the
    // form's own handler does not run; raise* returns whether it ran.
    std::function<void()> onResize;
    std::function<void(int keyAscii)> onKeyPress;
    std::function<void(int button, int shift, float x, float y)> onMouseDown;
    std::function<void(int button, int shift, float x, float y)> onMouseMove;
    bool raiseKeyPress(int keyAscii);
    bool raiseMouseDown(int button, int shift, float xTwips, float yTwips);
    bool raiseMouseMove(int button, int shift, float xTwips, float yTwips);
    // The topmost visible label or picture under a point, or nullptr.
    Control* controlAt(float xTwips, float yTwips) const;

    // --- Change tracking for the view: what must be repainted, in logical
    // pixels. onChanged is called when the first change after a take arrives.
    // A changed control's new area is worked out at the take, so the region
    // taken may be empty (a control changed wholly off the form).
    void invalidateTwips(const QRectF& twips);
    void invalidateAll();
    QRegion takeDirtyRegion();
    bool hasDirtyRegion() const
    {
        return !dirty_.isEmpty() || !pendingDirty_.empty() || !changingControls_.empty();
    }
    std::function<void()> onChanged;
    std::function<void(WindowState)> onWindowStateChanged;

private:
    friend class Control;
    void controlChanging(Control& control);
    template <typename T> T& add(const QString& name, int index);
    template <typename T> T& get(const QString& name, int index) const;
    QPointF toPixels(float x, float y) const;
    void resizeDrawing();
    void invalidatePixels(const QRect& pixels);
    void plotPixel(int x, int y, QRgb color);

    QString name_;
    Scheduler& scheduler_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::unique_ptr<Timer>> timers_;
    float width_ = 0;
    float height_ = 0;
    WindowState windowState_ = WindowState::Normal;
    OleColor backColor_ = 0;
    OleColor foreColor_ = 0;
    QString fontName_;
    double fontSize_ = 9;
    QFont font_;
    int drawWidth_ = 1;
    ScaleMode scaleMode_ = ScaleMode::Twips;
    bool autoRedraw_ = false;
    float currentX_ = 0;
    float currentY_ = 0;
    QImage picture_;
    QImage drawing_;
    qreal dpr_ = 1.0;
    QRegion dirty_;
    std::vector<QRect> pendingDirty_;  // gathered cheaply, merged into dirty_ on take
    std::vector<Control*> changingControls_;  // their current areas join the next take
    bool drawingBlank_ = true;
    QHash<QPair<QString, int>, Control*> byName_;
};

// The whole logical pixels that a control of this size covers when painted:
// the size in pixels rounded up (empty for a zero or negative size).
QSize controlPixelSize(float widthTwips, float heightTwips);

// Paints the form as the screen shows it (back colour, Picture, persistent
// image, visible labels and pictures in z-order) into `painter`, limited to
// `clip` in logical pixels. The view uses it; tests and benchmarks render
// with it too.
void paintForm(QPainter& painter, const Form& form, const QRect& clip);

// The same for every rectangle of a region, as a view repaints it.
void paintForm(QPainter& painter, const Form& form, const QRegion& region);

// Renders the whole form into a new image of its pixel size.
QImage renderForm(const Form& form);

} // namespace tk

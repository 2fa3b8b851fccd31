#include "player/phases.h"

#include "toolkit/color.h"
#include "toolkit/form.h"

namespace player {
namespace {

const QString kMarkers = QStringLiteral("Label1");

tk::Label& marker(tk::Form& frmStar, int index)
{
    return frmStar.label(kMarkers, index);
}

tk::Image& picture(tk::Form& frmStar, const PictureRef& ref)
{
    return frmStar.image(QString::fromUtf8(ref.name), ref.index);
}

// One coordinate of a flying marker. The target T is the centred picture's
// edge plus the offset; the marker stands (180 - step) / 180 of the way back
// from T toward its start S. The sizes are read afresh for each term, and the
// position is computed from the start every time, so no error builds up and
// step 180 lands exactly on T.
template <typename WindowSize, typename PictureSize>
float flightCoordinate(WindowSize windowSize, PictureSize pictureSize, std::int16_t offset,
                       double start, const std::int16_t& step)
{
    const float target =
        static_cast<float>((static_cast<double>(windowSize()) - pictureSize()) / 2.0 + offset);
    const double perStep =
        ((static_cast<double>(windowSize()) - pictureSize()) / 2.0 + offset - start) / 180.0;
    const auto remaining = static_cast<std::int16_t>(180 - step);
    return static_cast<float>(target - perStep * remaining);
}

// One stroke of a figure line between the two markers' centres, each end
// moved by its own offset. The markers are read on every stroke.
void drawStroke(tk::Form& frmStar, const FigureSegment& segment, const RgbComponents& color)
{
    const tk::Label& a = marker(frmStar, segment.MarkerA);
    const tk::Label& b = marker(frmStar, segment.MarkerB);
    const double leftA = a.Left(), widthA = a.Width(), topA = a.Top(), heightA = a.Height();
    const double leftB = b.Left(), widthB = b.Width(), topB = b.Top(), heightB = b.Height();
    const auto x1 = static_cast<float>(widthA / 2 + leftA + segment.Dx1);
    const auto y1 = static_cast<float>(heightA / 2 + topA + segment.Dy1);
    const auto x2 = static_cast<float>(widthB / 2 + leftB + segment.Dx2);
    const auto y2 = static_cast<float>(heightB / 2 + topB + segment.Dy2);
    frmStar.Line(x1, y1, x2, y2, tk::RGB(color.red, color.green, color.blue));
}

struct TitlePlace {
    double top;
    double left;
};

// The title formulas work on the single-precision properties in double
// precision; the caller rounds each result once to single precision.
TitlePlace titlePlace(tk::Form& frmStar, TitleAnchor anchor, const tk::Image& title)
{
    const double W = frmStar.Width();
    const double H = frmStar.Height();
    const double tw = title.Width();
    const double th = title.Height();
    auto ornament = [&](const char* name) -> const tk::Image& {
        return frmStar.image(QString::fromLatin1(name));
    };
    switch (anchor) {
    case Title_TopRightHalf: {
        const tk::Image& topRight = ornament("Image14");
        return {topRight.Height() / 2.0, topRight.Left() - tw};
    }
    case Title_TopRightQuarter: {
        const tk::Image& topRight = ornament("Image14");
        return {topRight.Height() / 4.0, topRight.Left() - tw};
    }
    case Title_TopRightInset: {
        const tk::Image& topRight = ornament("Image14");
        return {topRight.Height() / 4.0, (topRight.Left() - tw) + topRight.Width() / 3.0};
    }
    case Title_TopRightFixed: {
        const tk::Image& topRight = ornament("Image14");
        return {200.0, ((W - tw) - topRight.Width()) - 100.0};
    }
    case Title_BottomLeft: {
        const tk::Image& bottomLeft = ornament("Image15");
        return {(H - bottomLeft.Height()) - bottomLeft.Height() / 2.0, bottomLeft.Width() / 2.0};
    }
    case Title_BottomLeftRaised: {
        const tk::Image& topRight = ornament("Image14");
        return {((H - topRight.Height()) - th) - 100.0, topRight.Width() / 4.0};
    }
    case Title_BottomLeftFlush: {
        const tk::Image& bottomLeft = ornament("Image15");
        return {(H - bottomLeft.Height()) - th, bottomLeft.Width() / 4.0};
    }
    case Title_BottomRight: {
        const tk::Image& bottomLeft = ornament("Image15");
        const tk::Image& bottomRight = ornament("Image16");
        return {(H - bottomLeft.Height()) - bottomLeft.Height() / 2.0, bottomRight.Left() - tw};
    }
    case Title_BottomRightRaised: {
        const tk::Image& topRight = ornament("Image14");
        return {(H - topRight.Height()) - th * 1.5, topRight.Left() - (tw * 3.0) / 4.0};
    }
    }
    return {title.Top(), title.Left()};  // not reached: every anchor is handled
}

float textX(tk::Form& frmStar, const TextPosition& at)
{
    switch (at.XAnchor) {
    case X_FromLeft:
        return static_cast<float>(at.XOffset);
    case X_FromRight:
        return static_cast<float>(static_cast<double>(frmStar.Width()) - at.XOffset);
    case X_RightOfBottomLeft: {
        const tk::Image& bottomLeft = frmStar.image(QStringLiteral("Image15"));
        return static_cast<float>(static_cast<double>(bottomLeft.Width()) + bottomLeft.Left() +
                                  at.XOffset);
    }
    }
    return static_cast<float>(at.XOffset);
}

float textY(tk::Form& frmStar, const TextPosition& at)
{
    switch (at.YAnchor) {
    case Y_FromTop:
        return static_cast<float>(at.YOffset);
    case Y_FromBottom:
        return static_cast<float>(static_cast<double>(frmStar.Height()) - at.YOffset);
    case Y_BelowTopRight:
        return static_cast<float>(
            static_cast<double>(frmStar.image(QStringLiteral("Image14")).Height()) + at.YOffset);
    case Y_AboveBottom:
        return static_cast<float>(
            (static_cast<double>(frmStar.Height()) - at.YOffset) -
            frmStar.image(QStringLiteral("Image14")).Height());
    }
    return static_cast<float>(at.YOffset);
}

} // namespace

void Move_Proc(tk::Form& frmStar, const ConstellationRecord& record, const std::int16_t& step,
               const StarPosArray& starPos)
{
    const tk::Image& figure = picture(frmStar, record.FigurePicture);
    auto windowWidth = [&] { return frmStar.Width(); };
    auto windowHeight = [&] { return frmStar.Height(); };
    auto figureWidth = [&] { return figure.Width(); };
    auto figureHeight = [&] { return figure.Height(); };

    for (std::size_t i = 0; i < record.Targets.size(); ++i) {
        const StarTarget& target = record.Targets[i];
        tk::Label& star = marker(frmStar, static_cast<int>(i));
        if (target.ShowBlank) {
            star.setVisible(true);
            star.setCaption(QString());
        }
        const std::size_t start =
            target.StartMarker == StarTarget::SameMarker ? i
                                                         : static_cast<std::size_t>(target.StartMarker);
        star.setLeft(flightCoordinate(windowWidth, figureWidth, target.Dx, starPos[start][1], step));
        star.setTop(flightCoordinate(windowHeight, figureHeight, target.Dy, starPos[start][2], step));
    }
}

void Line_Proc(tk::Form& frmStar, const ConstellationRecord& record, std::int16_t& step)
{
    static_cast<void>(step);  // handed on by the sequencer; the figure does not depend on it
    if (record.LinesPhase == Lines_Nothing)
        return;
    for (const FigureSegment& segment : record.Segments) {
        frmStar.setDrawWidth(5);
        drawStroke(frmStar, segment, segment.RimColor);
        frmStar.setDrawWidth(3);
        drawStroke(frmStar, segment, segment.CoreColor);
    }
    frmStar.setDrawWidth(1);
}

void Set_Proc(tk::Form& frmStar, const ConstellationRecord& record, const StoryFlags& flags)
{
    if (flags.TitleOn) {
        tk::Image& title = picture(frmStar, record.TitleImage);
        const TitlePlace place = titlePlace(frmStar, record.TitlePlacement, title);
        title.setTop(static_cast<float>(place.top));
        title.setLeft(static_cast<float>(place.left));
        title.setVisible(true);
    }

    // The captions are set whatever the flags, at the page's own step.
    auto setCaptions = [&] {
        for (const MarkerCaption& caption : record.MarkerCaptions)
            marker(frmStar, caption.marker).setCaption(QString::fromUtf8(caption.text));
    };

    if (record.CaptionsAt == Captions_AfterTitle)
        setCaptions();

    if (flags.SketchOn)
        picture(frmStar, record.FigurePicture).setVisible(true);

    if (record.CaptionsAt == Captions_AfterOutline)
        setCaptions();

    if (flags.ReducedOn) {
        tk::Image& reduced = picture(frmStar, record.ReducedPicture);
        if (record.ReducedPlacement == Reduced_TopRight) {
            reduced.setTop(static_cast<float>(
                static_cast<double>(frmStar.image(QStringLiteral("Image14")).Height()) + 10.0));
            reduced.setLeft(
                static_cast<float>(static_cast<double>(frmStar.Width()) - reduced.Width()));
        }
        reduced.setVisible(true);
    }

    if (!flags.GuidanceOn)
        return;

    for (const TextRun& run : record.StoryText) {
        const float x = textX(frmStar, run.At);
        const float y = textY(frmStar, run.At);
        // A line of no length in the fore colour: it moves the print position.
        frmStar.Line(x, y, x, y);
        for (const char* line : run.Lines)
            frmStar.Print(QString::fromUtf8(line));
    }
}

} // namespace player

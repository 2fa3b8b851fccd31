// Title lettering: the Japanese name in a metallic gradient with a soft glow,
// a thin flourish and the Latin name underneath where it fits. Constellation
// titles are gold, group titles pale blue.

#include "assets/generator/names.h"
#include "assets/generator/paint_util.h"
#include "assets/generator/painters.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace picgen {

namespace {

struct Scheme {
    QColor top, upper, lower, bottom;  // gradient stops of the letters
    QColor edge;                       // thin edge of the letters
    QColor glow;
    QColor latin;
    QColor flourish;
};

const Scheme kGold{QColor(255, 252, 228), QColor(255, 224, 130), QColor(205, 140, 36), QColor(255, 214, 120),
                   QColor(255, 236, 170), QColor(255, 170, 50), QColor(222, 214, 255), QColor(240, 200, 110)};
const Scheme kIce{QColor(255, 255, 255), QColor(205, 228, 255), QColor(105, 155, 235), QColor(190, 220, 255),
                  QColor(225, 240, 255), QColor(70, 130, 255), QColor(210, 226, 255), QColor(150, 190, 255)};

QImage letter(int width, int height, const QString& japanese, const QString& latin, const Scheme& scheme,
              bool latinCaps)
{
    QImage image = newCanvas(width, height);
    const double margin = std::max(4.0, height * 0.06);

    // The Latin line, when it fits the width.
    QString latinText = latinCaps ? latin.toUpper() : latin;
    double latinSize = std::clamp(height * 0.15, 10.0, 15.0);
    QFont latinFont = latinSerif(latinSize, !latinCaps);
    latinFont.setLetterSpacing(QFont::AbsoluteSpacing, latinCaps ? latinSize * 0.18 : latinSize * 0.06);
    QPainterPath latinPath = textPath(latinFont, latinText);
    while (latinPath.boundingRect().width() > width - 2 * margin && latinSize > 9.0) {
        latinSize -= 0.5;
        latinFont.setPixelSize(int(std::lround(latinSize)));
        latinFont.setLetterSpacing(QFont::AbsoluteSpacing, latinCaps ? latinSize * 0.18 : latinSize * 0.06);
        latinPath = textPath(latinFont, latinText);
    }
    const bool withLatin = !latinText.isEmpty() && latinPath.boundingRect().width() <= width - 2 * margin;
    const double latinBand = withLatin ? latinSize + 6.0 : 0.0;

    // The Japanese name fills the rest; short names in wide boxes are spread
    // a little so that they do not look lost.
    const double sparkleRoom = std::clamp((height - 2 * margin - latinBand) * 0.1, 3.0, 7.0);
    const QRectF nameBox(margin + sparkleRoom, margin, width - 2 * margin - 2 * sparkleRoom,
                         height - 2 * margin - latinBand);
    const double nameSize = nameBox.height() * 0.95;
    QFont nameFont = mincho(nameSize);
    QPainterPath name = textPath(nameFont, japanese);
    const double naturalWidth = name.boundingRect().width();
    const int chars = std::max<qsizetype>(1, japanese.size());
    if (naturalWidth < nameBox.width() * 0.6 && chars > 1) {
        const double extra = std::min(nameSize * 0.2, (nameBox.width() * 0.7 - naturalWidth) / (chars - 1));
        nameFont.setLetterSpacing(QFont::AbsoluteSpacing, extra);
        name = textPath(nameFont, japanese);
    }
    name = fitPath(name, nameBox);
    // A name narrower than its box leaves height over: centre the whole
    // block of name and Latin line vertically.
    const double latinHeight = withLatin ? latinPath.boundingRect().height() : 0.0;
    const double block = name.boundingRect().height() + (withLatin ? 7.0 + latinHeight : 0.0);
    name.translate(0, (height - block) / 2.0 - name.boundingRect().top());
    const QRectF nameRect = name.boundingRect();

    QImage letters = newCanvas(width, height);
    {
        QPainter painter(&letters);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fill(0, nameRect.top(), 0, nameRect.bottom());
        fill.setColorAt(0.0, scheme.top);
        fill.setColorAt(0.42, scheme.upper);
        fill.setColorAt(0.78, scheme.lower);
        fill.setColorAt(1.0, scheme.bottom);
        // A slightly heavier stroke in the same gradient gives the thin
        // Mincho strokes more body at this size.
        painter.setPen(QPen(QBrush(fill), std::max(0.8, nameRect.height() / 60.0), Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.setBrush(fill);
        painter.drawPath(name);
        // Hairline edge of light on the upper outline.
        painter.setPen(QPen(scheme.edge, 0.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(name.translated(-0.4, -0.4));

        if (withLatin) {
            // Flourish: a fine line fading to both ends with a small diamond.
            const double y = nameRect.bottom() + 3.0;
            const double half = std::min(width / 2.0 - margin, nameRect.width() / 2.0 + 12.0);
            const double cx = width / 2.0;
            QLinearGradient line(cx - half, 0, cx + half, 0);
            QColor clear = scheme.flourish;
            clear.setAlpha(0);
            line.setColorAt(0.0, clear);
            line.setColorAt(0.5, scheme.flourish);
            line.setColorAt(1.0, clear);
            painter.setPen(QPen(QBrush(line), 1.0));
            painter.drawLine(QPointF(cx - half, y), QPointF(cx + half, y));
            QPainterPath diamond;
            diamond.moveTo(cx, y - 2.5);
            diamond.lineTo(cx + 3.5, y);
            diamond.lineTo(cx, y + 2.5);
            diamond.lineTo(cx - 3.5, y);
            diamond.closeSubpath();
            painter.setPen(Qt::NoPen);
            painter.setBrush(scheme.flourish);
            painter.drawPath(diamond);

            const QRectF lb = latinPath.boundingRect();
            const QPainterPath placed = latinPath.translated(width / 2.0 - lb.center().x(), y + 4.0 - lb.top());
            painter.setBrush(scheme.latin);
            painter.drawPath(placed);
        }

        // Two small sparkles at the ends of the name.
        painter.setPen(Qt::NoPen);
        painter.setBrush(scheme.top);
        const double s = std::clamp(nameRect.height() * 0.12, 3.0, 7.0);
        const QPointF left(std::max(s + 1, nameRect.left() - s * 1.3), nameRect.top() + s * 0.8);
        const QPointF right(std::min(width - s - 1, nameRect.right() + s * 1.3), nameRect.bottom() - s * 1.6);
        painter.drawPath(starPath(left, s, s * 0.22, 4));
        painter.drawPath(starPath(right, s * 0.75, s * 0.2, 4));
    }

    QPainter painter(&image);
    painter.drawImage(0, 0, glowOf(letters, std::max(3, height / 16), scheme.glow, 1.6));
    painter.drawImage(0, 0, letters);
    return image;
}

} // namespace

QImage paintTitle(const assets::PictureInfo& info)
{
    const ConstellationName& name = constellationName(info.number);
    return letter(info.width, info.height, QString::fromUtf8(name.japanese), QString::fromUtf8(name.latin), kGold,
                  false);
}

QImage paintGroupTitle(const assets::PictureInfo& info)
{
    const GroupInfo* group = groupInfo(info.number);
    if (!group)
        return newCanvas(info.width, info.height);
    return letter(info.width, info.height, QString::fromUtf8(group->japanese), QString::fromUtf8(group->latin),
                  kIce, true);
}

} // namespace picgen

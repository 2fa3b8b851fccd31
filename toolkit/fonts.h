#pragma once

#include <QFont>
#include <QImage>
#include <QSizeF>
#include <QString>

namespace tk {

// The four Japanese faces the show and the dialog are designed with.
inline const QString FacePGothic = QStringLiteral("ＭＳ Ｐゴシック");  // proportional Gothic
inline const QString FaceGothic = QStringLiteral("ＭＳ ゴシック");     // fixed-pitch Gothic
inline const QString FacePMincho = QStringLiteral("ＭＳ Ｐ明朝");      // proportional Mincho
inline const QString FaceMincho = QStringLiteral("ＭＳ 明朝");         // fixed-pitch Mincho

// A 1 x 1 image of exactly 96 dpi, to measure text against (QFontMetricsF).
const QImage& logicalPaintDevice();

// Maps the four face names onto the installed IPA fonts (QFont substitutions).
// Safe to call more than once; every QFont made afterwards resolves through it.
void installFontSubstitutions();

// A font of the given face and size in points, ready to be measured or drawn
// at tk::LogicalDpi (96 dpi), independent of the paint device's own resolution.
QFont makeFont(const QString& face, double points, bool bold = false);

// Size in twips of one line of text as an auto-sizing label measures it:
// width = the text's advance, height = the font's em (points x 20 twips).
QSizeF measureCaption(const QFont& font, const QString& text);

// Height in twips of one printed text line of the font (the print position
// moves down by this much after each Print).
float lineHeightTwips(const QFont& font);

// Converts a font made by makeFont for drawing on a device whose logical
// resolution is `deviceDpi`, so that it draws at the 96 dpi size.
QFont fontForDevice(const QFont& font, double deviceDpi);

} // namespace tk

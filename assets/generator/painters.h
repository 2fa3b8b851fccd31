#pragma once

// The painters of the built-in pictures. Each returns a premultiplied ARGB
// image of exactly the control's pixel size, transparent where the show's
// background is to show through.

#include "assets/pictures.h"

#include <QImage>
#include <QRectF>

#include <span>
#include <vector>

namespace player {
struct ConstellationRecord;
}

namespace picgen {

namespace sky {
struct PlacedFigure;
}

// The figure pictures of a constellation, from its painting as placed in
// the outline picture's frame.
QImage paintOutline(const assets::PictureInfo& info, const sky::PlacedFigure& figure);
QImage paintReduced(const assets::PictureInfo& info, const sky::PlacedFigure& figure);
QImage paintTitle(const assets::PictureInfo& info);
QImage paintGroupTitle(const assets::PictureInfo& info);
QImage paintGroupPicture(const assets::PictureInfo& info);
QImage paintOrnament(const assets::PictureInfo& info);

QImage paintIcon();            // 32 x 32
QImage paintVersionPicture();  // 100 x 100, opaque

// The areas of an outline picture that the captions of its markers cover
// on the story page (marker font at its default size). Uses fonts: call it
// on the main thread.
std::vector<QRectF> captionAreas(const player::ConstellationRecord& record);

// The picture of any control, by its kind; `figures` holds the placed
// paintings of constellations 1 to 80 in number order.
QImage paintPicture(const assets::PictureInfo& info, std::span<const sky::PlacedFigure> figures);

} // namespace picgen

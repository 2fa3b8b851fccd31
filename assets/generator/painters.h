#pragma once

// The painters of the built-in pictures. Each returns a premultiplied ARGB
// image of exactly the control's pixel size, transparent where the show's
// background is to show through.

#include "assets/pictures.h"

#include <QImage>

namespace picgen {

QImage paintOutline(const assets::PictureInfo& info);
QImage paintReduced(const assets::PictureInfo& info);
QImage paintTitle(const assets::PictureInfo& info);
QImage paintGroupTitle(const assets::PictureInfo& info);
QImage paintGroupPicture(const assets::PictureInfo& info);
QImage paintOrnament(const assets::PictureInfo& info);

QImage paintIcon();            // 32 x 32
QImage paintVersionPicture();  // 100 x 100, opaque

// The picture of any control, by its kind.
QImage paintPicture(const assets::PictureInfo& info);

} // namespace picgen

// Access to the built-in pictures, which the build draws and compiles into
// the program as the Qt resource "velmora_pictures".

#include "assets/pictures.h"

#include <QImageReader>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerBuiltInPictures()
{
    Q_INIT_RESOURCE(velmora_pictures);
}

namespace assets {

namespace {

void ensureResource()
{
    static const bool registered = (registerBuiltInPictures(), true);
    (void)registered;
}

QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QString pictureResourcePath(const PictureInfo& info)
{
    ensureResource();
    return QStringLiteral(":/velmora/pictures/") + pictureFileName(info);
}

QString programIconResourcePath()
{
    ensureResource();
    return QStringLiteral(":/velmora/icon.png");
}

QString versionPictureResourcePath()
{
    ensureResource();
    return QStringLiteral(":/velmora/version.bmp");
}

QImage loadPicture(const PictureInfo& info)
{
    QImageReader reader(pictureResourcePath(info));
    QImage image = reader.read();
    // A picture that cannot be decoded leaves its control empty, but the
    // control keeps its size: the show's layout is computed from it.
    if (image.isNull() || image.size() != QSize(info.width, info.height))
        return blank(info.width, info.height);
    return image;
}

QImage programIconImage()
{
    QImage image(programIconResourcePath());
    return image.isNull() ? blank(32, 32) : image;
}

QIcon programIcon()
{
    return QIcon(programIconResourcePath());
}

QImage versionPicture()
{
    QImage image(versionPictureResourcePath());
    if (image.isNull()) {
        image = QImage(100, 100, QImage::Format_RGB888);
        image.fill(Qt::black);
    }
    return image;
}

} // namespace assets

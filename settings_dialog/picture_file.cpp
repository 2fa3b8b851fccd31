#include "settings_dialog/picture_file.h"

#include <QFileInfo>
#include <QImageReader>

namespace settings_dialog {

PictureLoadResult loadPictureFile(const QString& path, QSize scaledTo)
{
    PictureLoadResult result;
    if (path.isEmpty()) {
        result.status = PictureLoadStatus::Empty;
        return result;
    }
    // A folder or a device is no picture; QImageReader would report it late.
    const QFileInfo info(path);
    if (!info.isFile()) {
        result.status = PictureLoadStatus::Failed;
        return result;
    }

    QImageReader reader(path);
    if (!reader.canRead()) {
        result.status = PictureLoadStatus::Failed;
        return result;
    }
    const QSize size = reader.size();
    result.originalSize = size;
    if (size.isValid()
        && (size.width() > MaxPictureSide || size.height() > MaxPictureSide
            || static_cast<long long>(size.width()) * size.height() > MaxPicturePixels)) {
        result.status = PictureLoadStatus::TooLarge;
        return result;
    }
    // The limits above keep a decoded picture within 256 MiB of 32-bit
    // pixels; let the reader allocate that much (its own default is lower).
    reader.setAllocationLimit(static_cast<int>(MaxPicturePixels * 4 / (1024 * 1024)) + 1);
    if (scaledTo.isValid() && !scaledTo.isEmpty())
        reader.setScaledSize(scaledTo);

    QImage image = reader.read();
    if (image.isNull()) {
        result.status = PictureLoadStatus::Failed;
        return result;
    }
    result.status = PictureLoadStatus::Loaded;
    result.image = std::move(image);
    return result;
}

} // namespace settings_dialog

#include "toolkit/picture_file.h"

#include "toolkit/file_names.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <climits>
#include <cstdlib>

namespace tk {
namespace {

bool beyondLimits(QSize size)
{
    return size.width() > MaxPictureSide || size.height() > MaxPictureSide
        || static_cast<qint64>(size.width()) * size.height() > MaxPicturePixels;
}

// The size a BMP header gives, read straight from the file's first bytes:
// Qt's reader refuses the header of a very large BMP outright, without
// telling its size.
QSize bmpHeaderSize(const QByteArray& head)
{
    if (head.size() < 26 || !head.startsWith("BM"))
        return QSize();
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    const quint32 infoSize = qFromLittleEndian<quint32>(bytes + 14);
    qint64 width = 0;
    qint64 height = 0;
    if (infoSize == 12) {  // the old OS/2 header: 16-bit sizes
        width = qFromLittleEndian<quint16>(bytes + 18);
        height = qFromLittleEndian<quint16>(bytes + 20);
    } else if (infoSize >= 40) {
        width = qFromLittleEndian<qint32>(bytes + 18);
        height = std::abs(static_cast<qint64>(qFromLittleEndian<qint32>(bytes + 22)));  // negative: top-down
    }
    if (width <= 0 || height <= 0 || width > INT_MAX || height > INT_MAX)
        return QSize();
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

// A file whose reads fail once `stop` is set, so that a decode in progress
// ends at its next read.
class StoppableFile final : public QFile {
public:
    explicit StoppableFile(const std::atomic<bool>* stop) : stop_(stop) {}

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (stop_ && stop_->load())
            return -1;
        return QFile::readData(data, maxSize);
    }

private:
    const std::atomic<bool>* stop_;
};

} // namespace

PictureResult loadPicture(const QString& path, const PictureRequest& request)
{
    PictureResult result;
    if (path.isEmpty()) {
        result.status = PictureStatus::Empty;
        return result;
    }
    // A folder or a device is no picture; the reader would report it late,
    // and opening some devices does something.
    if (!isPlainFile(path))
        return result;
    StoppableFile file(request.stop);
    if (!openPlainFile(file, path))
        return result;

    const QByteArray head = file.peek(26);
    QImageReader reader(&file);
    const bool known = reader.canRead();
    QSize size = known ? reader.size() : QSize();
    if (!size.isValid())
        size = bmpHeaderSize(head);
    result.originalSize = size;
    if (size.isValid() && beyondLimits(size)) {
        result.status = PictureStatus::TooLarge;
        return result;
    }
    if (!known)
        return result;  // no picture the readers understand
    if (request.decodeAtMost > 0 && size.isValid()
        && static_cast<qint64>(size.width()) * size.height() > request.decodeAtMost) {
        result.status = PictureStatus::Deferred;
        return result;
    }
    // Within the limits a decoded picture takes at most 256 MiB of 32-bit
    // pixels; let the reader allocate that much (its default is lower).
    reader.setAllocationLimit(static_cast<int>(MaxPicturePixels * 4 / (1024 * 1024)) + 1);
    if (request.scaledTo.isValid() && !request.scaledTo.isEmpty()) {
        reader.setScaledSize(request.scaledTo);
    } else if (request.clipTo.isValid() && size.isValid()) {
        const QRect part = request.clipTo & QRect(QPoint(0, 0), size);
        if (part.isEmpty()) {
            result.status = PictureStatus::Loaded;  // none of it lies in the window: nothing to show
            return result;
        }
        if (part.size() != size)
            reader.setClipRect(part);
    }

    QImage image = reader.read();
    if (image.isNull()) {
        result.status = PictureStatus::CannotDecode;
        return result;
    }
    result.status = PictureStatus::Loaded;
    result.image = std::move(image);
    return result;
}

} // namespace tk

#pragma once

// Qt writes no GIF: a one-frame GIF written with giflib, for tests and
// benchmarks of the user's large pictures.

#include <QFile>
#include <QRgb>
#include <QString>

#include <gif_lib.h>

#include <functional>
#include <vector>

namespace testsupport {

// Writes a GIF of `width` x `height` pixels whose pixel (x, y) takes the
// colour `palette[indexAt(x, y)]` (at most 256 colours). Returns whether the
// whole file was written.
inline bool writeGif(const QString& path, int width, int height, const std::vector<QRgb>& palette,
                     const std::function<int(int x, int y)>& indexAt)
{
    int error = 0;
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif)
        return false;
    int mapSize = 2;  // giflib takes colour tables of a power of two
    while (mapSize < static_cast<int>(palette.size()))
        mapSize *= 2;
    std::vector<GifColorType> colours(static_cast<std::size_t>(mapSize));
    for (std::size_t i = 0; i < palette.size(); ++i)
        colours[i] = {static_cast<GifByteType>(qRed(palette[i])), static_cast<GifByteType>(qGreen(palette[i])),
                      static_cast<GifByteType>(qBlue(palette[i]))};
    ColorMapObject* map = GifMakeMapObject(mapSize, colours.data());
    bool ok = map && EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK
        && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(static_cast<std::size_t>(width));
    for (int y = 0; ok && y < height; ++y) {
        for (int x = 0; x < width; ++x)
            row[static_cast<std::size_t>(x)] = static_cast<GifPixelType>(indexAt(x, y));
        ok = EGifPutLine(gif, row.data(), width) == GIF_OK;
    }
    GifFreeMapObject(map);
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

} // namespace testsupport

#pragma once

// Qt writes no GIF: a one-frame GIF written with giflib, for tests and
// benchmarks of the user's large pictures.

#include <QFile>
#include <QRgb>
#include <QString>

#include <gif_lib.h>

#include <algorithm>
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

// The head of a GIF that writeGif wrote, up to its first image's pixels: its
// size is told, its pixels are missing. Readers know it as a picture of its
// size and fail to decode it.
inline QByteArray gifWithoutPixels(const QByteArray& gif)
{
    if (gif.size() < 13)
        return {};
    const int flags = static_cast<unsigned char>(gif.at(10));
    const int colours = (flags & 0x80) ? 3 << ((flags & 7) + 1) : 0;
    // The screen, its colours, then the image's descriptor and code size.
    return gif.left(13 + colours + 10 + 1);
}

// A night sky: a gradient of 256 blues from top to bottom with a little
// noise, as a scan or a rendered panorama gives it. The largest picture the
// program takes is 16384 x 4096 of it.
inline bool writeNightSkyGif(const QString& path, int width, int height)
{
    std::vector<QRgb> palette;
    for (int i = 0; i < 256; ++i)
        palette.push_back(qRgb(i / 8, i / 4, 64 + i * 3 / 4));
    return writeGif(path, width, height, palette, [height](int x, int y) {
        const unsigned noise = (static_cast<unsigned>(x) * 2654435761u) ^ (static_cast<unsigned>(y) * 40503u);
        return std::min(255, y * 256 / height + static_cast<int>((noise >> 13) & 3));
    });
}

} // namespace testsupport

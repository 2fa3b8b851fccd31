// Writes the night sky of the tests as a GIF for the end-to-end test, which
// has no other way to make a picture this large:
//   velmora_sky_gif PATH WIDTH HEIGHT
#include "support/gif_file.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PATH WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    if (width <= 0 || height <= 0)
        return 2;
    return testsupport::writeNightSkyGif(QString::fromLocal8Bit(argv[1]), width, height) ? 0 : 1;
}

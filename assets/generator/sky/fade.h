#pragma once

// Where a figure cannot lie whole in its picture, the parts that run into an
// edge end before it: each fades out along its own course over the last
// stretch before the edge, so that the figure fades into the sky instead
// of ending in a straight cut.

#include <opencv2/core.hpp>

namespace picgen::sky {

// Pixels along every edge that a drawing leaves empty.
constexpr int kEdgeClear = 3;
// Pixels, along a stroke, over which a part that runs into an edge fades.
constexpr double kFadeLength = 20.0;

// How much of a drawing (non-zero where it shows) shows at each of its
// pixels, from 0 to 1 (32-bit float, the drawing's size): 1 where it shows
// whole and everywhere off it; along each part that runs into the edges,
// the distance along the drawing from the band of kEdgeClear pixels by the
// edges over kFadeLength, and 0 in that band.
cv::Mat edgeFade(const cv::Mat& drawing);

// Whether a drawing (non-zero where it shows) keeps out of the band of
// kEdgeClear pixels along its picture's edges, so that it needs no fading.
bool endsInside(const cv::Mat& drawing);

// Whether a pixel of a two-colour drawing stays lit where the drawing shows
// `level` of itself: an ordered dither over blocks of two by two pixels, so
// that a thin stroke breaks into ever shorter and sparser dashes rather
// than single dots.
bool ditheredOn(double level, int x, int y);

} // namespace picgen::sky

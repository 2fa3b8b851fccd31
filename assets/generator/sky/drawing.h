#pragma once

// The line drawing that an outline picture shows of its placed painting,
// and how it lies in its picture: whether the markers stand on it, and how
// far it runs along the picture's edges.

#include <QRectF>

#include <opencv2/core.hpp>

#include <complex>
#include <vector>

namespace picgen::sky {

// Painting grey below which the sky shows through a shaded picture.
constexpr int kShadeFloor = 24;

// The line drawing of a placed painting (8-bit grey): 255 on its lines, 0
// elsewhere, and nothing in the areas to keep clear.
cv::Mat lineDrawing(const cv::Mat& painting, const std::vector<QRectF>& keepClear);

// Pixels: a marker further than this from every stroke of its drawing, and
// outside every area the strokes close, stands off the drawing.
constexpr double kOffDrawing = 30.0;

// Where markers stand on a drawing (non-zero on its strokes): within reach
// of its strokes, or inside an area they close (the strokes widened by 3
// pixels, so that a small gap in an outline does not open it). A drawing
// that reaches `beyond` pixels past its picture on every side is judged
// there too.
class DrawingCover {
public:
    explicit DrawingCover(const cv::Mat& drawing, int beyond = 0);

    // Whether a marker centred at `at` (picture pixels) stands on the
    // drawing once the drawing is scaled by up to `scale`.
    bool reaches(std::complex<double> at, double scale = 1.0) const;
    // Whether it stands inside an area the strokes close.
    bool encloses(std::complex<double> at) const;

private:
    int origin_;
    cv::Mat closed_;
    cv::Mat distance_;
};

// For each marker centre (picture pixels), whether it stands off a drawing.
std::vector<bool> markersOffDrawing(const cv::Mat& drawing, const std::vector<std::complex<double>>& centres);

// The most of one of a picture's edges that its drawing (non-zero) runs
// along, within 3 pixels of the edge, as a fraction of that edge.
double edgeRun(const cv::Mat& drawing);

} // namespace picgen::sky

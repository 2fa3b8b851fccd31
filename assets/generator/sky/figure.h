#pragma once

// A constellation's painting laid into the frame of its outline picture, so
// that the markers that fly onto the picture stand on the painted figure's
// stars.
//
// The painting is tied to the sky by its three anchor stars; the sky is
// tied to the picture by the fit. Where the fit leaves a marker a little
// off its star, the painting is bent gently toward the marker, so that
// the star the figure carries lies under it. A figure held by one or two
// stars only is kept inside the picture by scaling it about those stars.
// A figure whose markers stand off it in numbers, or that runs along an
// edge of its picture, is laid again along the markers: turned, stretched
// and moved so that the most of them stand on it while it stays whole, and
// drawn out to those still off. Where a painting draws a star away from
// where its anchors put it (the hero's head away from Ras Algethi), the
// place it is drawn is the star's place in the figure, and a figure whose
// star so drawn stands far from its marker is laid again to bring it near.
// A figure that runs into an edge of its picture is placed again to lie
// whole where that leaves no more of its markers off it; one its markers
// hold there fades out before the edge as its picture is drawn.

#include "assets/generator/sky/fit.h"

#include <QRectF>
#include <QString>

#include <opencv2/core.hpp>

#include <complex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace picgen::sky {

// How a figure whose markers stood off it in numbers, or that ran along an
// edge of its picture, was laid again: turned, stretched along the
// picture's axes about its stars and moved, then bent onto its markers.
struct Relaid {
    double turn = 0.0;  // degrees
    double stretchX = 1.0;
    double stretchY = 1.0;
    std::complex<double> shift;
    int offBefore = 0;  // markers off its line drawing as first placed
    int offAfter = 0;   // and once laid again
};

struct PlacedFigure {
    int number = 0;
    FitProblem problem;
    SkyFit fit;
    double fillScale = 0.0;  // pixels per degree at which the painting fills the picture
    double shrink = 1.0;     // factor the figure was scaled by to keep it whole or let it fill the picture
    std::complex<double> shift;  // pixels the figure was moved by for the same
    Similarity toPicture;    // the fit after that scaling and shift
    // Constellations without a record of their own whose stars the record
    // holds: their paintings are drawn beside the record's own.
    std::vector<std::string> neighbours;
    double inside = 1.0;     // the part of the figure's ink that lies inside the picture
    cv::Mat painting;        // 8-bit grey, the picture's size: the paintings where they lie (0 is empty sky)
    // For each marker standing on a known star: where that star lies in the
    // picture once the painting is bent onto the markers (where the painting
    // draws it).
    std::vector<std::pair<int, std::complex<double>>> starsInPicture;
    std::optional<Relaid> relaid;  // set where the figure was laid again
    // Where the story page writes star names over the picture: the drawing
    // leaves these empty so that the names stay legible.
    std::vector<QRectF> keepClear;
};

// Places the painting of a record's constellation into a picture of
// `width` x `height` pixels, `shaded` where the picture keeps the
// painting's shading under its lines; nullopt with a message when the
// painting cannot be read.
std::optional<PlacedFigure> placeFigure(const player::ConstellationRecord& record, int width, int height,
                                        bool shaded, const Catalogue& sky, QString* error);

} // namespace picgen::sky

#pragma once

// Fitting the real sky onto a record's flight targets.
//
// The targets were drawn by hand from a star map: the stars of the figure,
// turned and scaled, a little loose. The fit finds the similarity (turn,
// scale and shift, never a mirror) that carries the gnomonic projection of
// the sky (east to the left, north up) onto the picture so that the most
// targets stand on catalogue stars: from the stars the captions or our star
// atlas name where there are two or more, otherwise by a search over pairs
// of targets and pairs of bright stars, then refined by least squares.

#include "assets/generator/sky/catalogue.h"

#include <complex>
#include <vector>

namespace player {
struct ConstellationRecord;
struct StarTarget;
}

namespace picgen::sky {

// A star marker of the default size is 16 pixels square (its 12 pt "★").
constexpr double kMarkerPixels = 16.0;

// The centre, in picture pixels, of the marker that lands on `target`:
// targets are the marker's top-left corner in twips from the picture's.
std::complex<double> markerCentre(const player::StarTarget& target);

// Carries projected sky coordinates (degrees) to picture pixels.
struct Similarity {
    std::complex<double> a{1.0, 0.0};
    std::complex<double> b{0.0, 0.0};
    std::complex<double> operator()(std::complex<double> sky) const { return a * sky + b; }
    double scale() const { return std::abs(a); }  // pixels per degree
    double rotation() const;                       // degrees; positive turns the sky clockwise on screen
};

// A marker whose star or object is known by name.
struct Identity {
    int marker = 0;
    std::complex<double> sky;  // projected place
    int hip = 0;               // 0 for a cluster, nebula or galaxy
    bool fromAtlas = false;    // from our star atlas rather than a caption
    bool captioned = false;    // the story page names a star beside this marker
};

// A catalogue star around the figure.
struct FieldStar {
    const Star* star = nullptr;
    std::complex<double> sky;  // projected place
    double weight = 0.0;       // how much a target standing on it counts (bright, figure stars more)
    bool candidate = false;    // may anchor a search hypothesis
};

struct FitProblem {
    int number = 0;
    Tangent tangent;
    std::vector<std::complex<double>> targets;  // marker centres, picture pixels
    std::vector<Identity> identities;
    std::vector<FieldStar> field;
    double pictureWidth = 0.0;
    double pictureHeight = 0.0;
};

// How a record's sky was placed.
enum class Placement {
    Search,        // the search over star pairs
    CaptionStars,  // the stars the captions name
    Atlas,         // stars from our star atlas (with the captions' own)
    OneStar,       // one known star under its marker, north up, scaled to fill the picture
};
const char* placementName(Placement placement);

// A target standing on a star under the fit.
struct Match {
    int marker = 0;
    int hip = 0;  // 0 for a cluster or galaxy
    std::complex<double> sky;
    bool identity = false;   // named by a caption or our atlas
    bool captioned = false;  // named by the caption the story page shows beside it
    double distance = 0.0;   // pixels between the marker's centre and the star under the fit
};

struct SkyFit {
    Similarity toPicture;
    Placement placement = Placement::Search;
    std::vector<Match> matches;
    int nearTargets = 0;        // targets within 10 pixels of a catalogue star
    double medianDistance = 0;  // median distance of a target to its nearest catalogue star, pixels
};

// The problem of one record: its targets, the sky around its figure and the
// identities its captions and our atlas give. `figureStars` lists the
// stars of the painted figure and of its neighbours.
FitProblem fitProblem(const player::ConstellationRecord& record, int pictureWidth, int pictureHeight,
                      const Catalogue& sky);

// The fit. `fillScale` is the scale (pixels per degree) at which the
// constellation's painting would fill the picture; the search keeps within
// 0.45 to 1.6 times it.
SkyFit fitSky(const FitProblem& problem, double fillScale);

// The least-squares similarity taking `from` onto `to` with weights.
Similarity leastSquares(const std::vector<std::complex<double>>& to, const std::vector<std::complex<double>>& from,
                        const std::vector<double>& weights);

} // namespace picgen::sky

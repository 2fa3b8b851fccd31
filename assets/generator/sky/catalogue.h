#pragma once

// The real sky the figure sketches are drawn from, read at build time: the
// bright stars with their positions, magnitudes and designations, and the
// western sky culture's figure lines and paintings.

#include <QString>

#include <array>
#include <complex>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace picgen::sky {

struct Star {
    int hip = 0;       // Hipparcos number
    double ra = 0.0;   // degrees, J2000
    double dec = 0.0;  // degrees, J2000
    double mag = 0.0;  // visual magnitude
};

// One point that ties a painting to the sky: pixel (x, y) of the painting
// shows star `hip`.
struct ArtAnchor {
    double x = 0.0;
    double y = 0.0;
    int hip = 0;
};

struct Painting {
    QString file;  // the painting's PNG
    std::array<ArtAnchor, 3> anchors;
};

// Where the data is installed.
struct SkyFiles {
    QString stellarium;   // stellarium-data's folder, holding skycultures/ and stars/
    QString brightStars;  // the Yale Bright Star Catalogue in xplanet's text form
};

class Catalogue {
public:
    // Reads every file; nullopt with a message in `error` when one is missing
    // or holds no usable data.
    static std::optional<Catalogue> load(const SkyFiles& files, QString* error);

    // The catalogue's stars that have a Hipparcos number.
    const std::vector<Star>& stars() const { return stars_; }
    const Star* byHip(int hip) const;
    // A designation as the sky culture writes it: "α_Ari", "γ2_Nor", "41_Ari".
    const Star* byDesignation(std::string_view designation) const;
    // A designation, or a Hipparcos number written "HIP 12345".
    const Star* byName(std::string_view name) const;
    // Whether the star carries a designation of the constellation with this
    // IAU abbreviation ("Ari").
    bool designatedIn(int hip, std::string_view abbreviation) const;
    // The figure lines of a constellation as pairs of Hipparcos numbers.
    const std::vector<std::pair<int, int>>& figureLines(std::string_view abbreviation) const;
    // The painting of a constellation, or nullptr.
    const Painting* painting(std::string_view abbreviation) const;

private:
    std::vector<Star> stars_;
    std::unordered_map<int, std::size_t> indexOfHip_;
    std::unordered_map<std::string, int> hipOfDesignation_;
    std::unordered_multimap<int, std::string> constellationsOfHip_;
    std::map<std::string, std::vector<std::pair<int, int>>, std::less<>> lines_;
    std::map<std::string, Painting, std::less<>> paintings_;
};

// The gnomonic projection about a centre, in degrees on the tangent plane,
// laid out as the sky is seen from below: x grows westward (east is to the
// left) and y grows southward (north is up), like picture pixels.
class Tangent {
public:
    Tangent() = default;
    Tangent(double ra0, double dec0);
    // The projection of a direction; directions 80 degrees or more from the
    // centre project to a far point instead of through infinity.
    std::complex<double> project(double ra, double dec) const;
    std::complex<double> project(const Star& star) const { return project(star.ra, star.dec); }
    // Angular distance from the centre, degrees.
    double distance(double ra, double dec) const;
    double ra0() const { return ra0_; }
    double dec0() const { return dec0_; }

private:
    double ra0_ = 0.0;
    double dec0_ = 0.0;
};

// The tangent plane centred on the mean direction of (ra, dec) pairs.
Tangent tangentAt(const std::vector<std::pair<double, double>>& directions);

} // namespace picgen::sky

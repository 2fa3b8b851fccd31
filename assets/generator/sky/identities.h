#pragma once

// What ties a constellation record to the real sky: the constellation whose
// painting it shows, the constellations whose stars its markers stand on,
// and the stars and objects that its captions or our star atlas name.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace picgen::sky {

struct FigureSky {
    const char* painting;                    // IAU abbreviation of the painted figure
    std::span<const char* const> neighbours;  // further constellations the record marks
};

// The sky of constellation `number` (1 to 80).
const FigureSky& figureSky(int number);

// The constellations without a record of their own whose stars record
// `number` holds, and whose paintings are drawn in its pictures beside its
// own: the wolf on the centaur's spear, the herdsman's hunting dogs.
std::span<const char* const> neighboursDrawn(int number);

// A star or deep-sky object a caption names.
struct NamedObject {
    const char* star = nullptr;  // a designation ("α_Ari"); nullptr for a cluster or galaxy
    double ra = 0.0;             // degrees, J2000, for a cluster or galaxy
    double dec = 0.0;
};

// What the caption of a marker of record `number` names, if we know it:
// "★ﾊﾙﾏ" is Hamal, "○M13" the Hercules cluster.
std::optional<NamedObject> captionObject(int number, std::string_view caption);

// A marker whose star is known from a star atlas, for records whose figure
// is too small or too loosely drawn for the search to find it by itself.
struct AtlasStar {
    int number;        // the record
    int marker;        // the marker's index
    const char* star;  // designation ("γ2_Nor") or "HIP 12345"
};

std::vector<AtlasStar> atlasStars(int number);

// A star that a painting draws away from where its three anchors put it:
// the figure is laid so that the place its artist drew the star, not the
// anchors' place, comes under the star's marker.
struct DrawnStar {
    const char* painting;  // IAU abbreviation of the painted figure
    const char* star;      // designation ("α1_Her")
    double x;              // the painting's pixel where the star is drawn
    double y;
};

// The stars drawn away from their anchors' places.
std::span<const DrawnStar> drawnStars();

// Every name the tables use, for checking them against the catalogue.
std::span<const AtlasStar> allAtlasStars();
std::span<const char* const> allCaptionStars();

} // namespace picgen::sky

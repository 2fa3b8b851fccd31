/*
 * Holds the fixed tables that tie each of the 80 constellation records to the real sky, and the
 * lookups over them. These tables cover the painted constellation and its neighbours, the
 * neighbour paintings drawn beside it, star and deep-sky names from captions, atlas stars under
 * markers, and stars a painting draws away from its anchors. Every table is a compile-time
 * constant except the per-record neighbour index, which `neighboursDrawn` builds once on its first
 * call. Record-specific entries take precedence over general ones, and captions are matched only
 * after their leading sign is stripped. The `all…` accessors expose the raw designations so they
 * can be checked against the catalogue.
 */
#include "assets/generator/sky/identities.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

namespace picgen::sky {

namespace {

// Only the address of this array is used, as the data pointer of the zero-length span `none`; its
// single element is never reached through that span.
constexpr const char* kNoNeighbours[] = {""};
constexpr const char* kArgo[] = {"Pup", "Vel", "Pyx"};
constexpr const char* kOphiuchus[] = {"Ser"};
constexpr const char* kBootes[] = {"CVn", "Com"};
constexpr const char* kCentaurus[] = {"Lup", "Cru"};
constexpr const char* kAquarius[] = {"PsA"};
constexpr const char* kPegasus[] = {"And"};
constexpr const char* kAuriga[] = {"Tau"};
constexpr const char* kCrux[] = {"Cen"};

// A zero-length span, so a record with no neighbours iterates over nothing instead of needing a
// null check.
constexpr std::span<const char* const> none(kNoNeighbours, 0);

// By record number: the painting's constellation and the neighbours the
// record's markers reach into.
const std::array<FigureSky, 80> kFigureSkies{{
    {"Ari", none}, {"Tau", none}, {"Gem", none}, {"Cnc", none}, {"Leo", none},            // 1-5
    {"Vir", none}, {"Lib", none}, {"Sco", none}, {"Sgr", none}, {"Cap", none},            // 6-10
    {"Aqr", kAquarius}, {"Psc", none}, {"Her", none}, {"Mon", none}, {"Dra", none},       // 11-15
    {"Cet", none}, {"Phe", none}, {"Peg", kPegasus}, {"Cen", kCentaurus}, {"Hya", none},  // 16-20
    {"Hyi", none}, {"Per", none}, {"UMa", none}, {"CMa", none}, {"Lep", none},            // 21-25
    {"Cam", none}, {"Lyn", none}, {"UMi", none}, {"CMi", none}, {"LMi", none},            // 26-30
    {"Vul", none}, {"Cha", none}, {"Lac", none}, {"Ori", none}, {"And", none},            // 31-35
    {"Cas", none}, {"Cep", none}, {"Aur", kAuriga}, {"Boo", kBootes}, {"Ind", none},      // 36-40
    {"Oph", kOphiuchus}, {"Aps", none}, {"Pav", none}, {"Tuc", none}, {"Col", none},      // 41-45
    {"Gru", none}, {"Aql", none}, {"Crv", none}, {"Cyg", none}, {"Del", none},            // 46-50
    {"Vol", none}, {"Dor", none}, {"Oct", none}, {"Tel", none}, {"Nor", none},            // 51-55
    {"Mic", none}, {"Sge", none}, {"Sct", none}, {"Ant", none}, {"Crt", none},            // 56-60
    {"Lyr", none}, {"Sex", none}, {"Hor", none}, {"Cir", none}, {"Car", kArgo},           // 61-65
    {"CrB", none}, {"CrA", none}, {"Tri", none}, {"Pic", none}, {"Cae", none},            // 66-70
    {"Scl", none}, {"For", none}, {"Eri", none}, {"Cru", kCrux}, {"TrA", none},           // 71-75
    {"Ara", none}, {"Men", none}, {"Ret", none}, {"Mus", none}, {"Com", none},            // 76-80
}};

// Each record's markers on the stars of these constellations stand in
// empty sky unless their figures are drawn too. Argo's painting holds the
// keel, the poop and the sails; the compass is a figure of its own.
struct Drawn {
    // The record number, 1 to 80, that the entry belongs to; it becomes a direct index into the
    // 81-slot table built in `neighboursDrawn`.
    int number;
    // IAU abbreviation of the neighbour painting drawn beside the record's own painting.
    const char* constellation;
};
// This list is kept apart from the neighbours in `kFigureSkies`, and the two need not agree:
// record 19 lists Lup and Cru as neighbours, but only Lup is drawn here. Record 18 draws Equ,
// which its neighbours do not list.
constexpr Drawn kDrawn[] = {
    {11, "PsA"},  // the southern fish, drinking the water-bearer's stream
    {18, "Equ"},  // the foal before the winged horse
    {19, "Lup"},  // the wolf on the centaur's spear
    {39, "CVn"},  // the herdsman's hunting dogs
    {65, "Pyx"},  // the ship's compass
};

// One proper name from a caption, paired with the catalogue designation it resolves to.
struct CaptionStar {
    const char* name;  // the caption without its sign
    // Designation in the catalogue's form, Greek letter or number, then an underscore, then the
    // IAU abbreviation, e.g. "α_Ari".
    const char* star;
};

// The proper names the captions give, in half-width katakana, and the stars
// they name.
constexpr CaptionStar kCaptionStars[] = {
    {"ﾊﾙﾏ", "α_Ari"}, {"ｼｪﾗﾀﾝ", "β_Ari"}, {"ｴﾙﾅﾄ", "β_Tau"}, {"ｱﾙﾃﾞﾊﾞﾗﾝ", "α_Tau"},
    {"ｶｽﾄﾙ", "α_Gem"}, {"ﾎﾟﾙｯｸｽ", "β_Gem"}, {"ｱﾙﾍﾅ", "γ_Gem"}, {"ｱｸﾍﾞﾝｽ", "α_Cnc"},
    {"ｱﾙﾀﾙﾌ", "β_Cnc"}, {"ﾚｸﾞﾙｽ", "α_Leo"}, {"ﾃﾞﾈﾎﾞﾗ", "β_Leo"}, {"ｱﾙｷﾞｴﾊﾞ", "γ1_Leo"},
    {"ｽﾋﾟｶ", "α_Vir"}, {"ﾎﾟﾘﾏ", "γ_Vir"}, {"ｽﾞﾍﾞﾝ･ｴｽ･ｶﾏﾘ", "β_Lib"}, {"ｽﾞﾍﾞﾝ･ｴﾙ･ｹﾞﾇﾋﾞ", "α2_Lib"},
    {"ｸﾞﾗﾌｨｱｽ", "β1_Sco"}, {"ｱﾝﾀﾚｽ", "α_Sco"}, {"ｼｬｳﾗ", "λ_Sco"}, {"ｶｳｽ･ｱｳｽﾄﾗﾘｽ", "ε_Sgr"},
    {"ﾇﾝｷ", "σ_Sgr"}, {"ｱﾙｹﾞﾃﾞｨ", "α2_Cap"}, {"ﾀﾞﾋﾞｰ", "β1_Cap"}, {"ﾅﾗｼ", "γ_Cap"},
    {"ﾃﾞﾈﾌﾞ･ｱﾙｹﾞﾃﾞｨ", "δ_Cap"}, {"ｻﾀﾞﾙﾒﾘｸ", "α_Aqr"}, {"ｻﾀﾞﾙｽｳﾄﾞ", "β_Aqr"}, {"ﾌｫｰﾏﾙﾊﾙﾄ", "α_PsA"},
    {"ｱﾙ･ﾚｼｬ", "α_Psc"}, {"ﾌﾙ･ｱﾙ･ｻﾏｶｰ", "β_Psc"}, {"ﾗｽ･ｱﾙｹﾞﾃｨ", "α1_Her"}, {"ｺﾙﾈﾌｫﾛｽ", "β_Her"},
    {"ﾗｽﾀﾊﾞﾝ", "β_Dra"}, {"ｴﾙﾀﾆﾝ", "γ_Dra"}, {"ﾄｩﾊﾞﾝ", "α_Dra"}, {"ﾒﾝｶﾙ", "α_Cet"},
    {"ﾐﾗ", "ο_Cet"}, {"ﾃﾞﾈﾌﾞ･ｶｲﾄｽ", "β_Cet"}, {"ﾏﾙｶﾌﾞ", "α_Peg"}, {"ｼｪｱﾄ", "β_Peg"},
    {"ｱﾝﾄﾞﾛﾒﾀﾞ座(ｱﾙﾌｪﾗｯﾂ)", "α_And"}, {"ﾘｷﾞﾙ･ｹﾝﾀｳﾙｽ", "α1_Cen"}, {"ﾊﾀﾞﾙ", "β_Cen"},
    {"ｱﾙﾌｧﾙﾄﾞ", "α_Hya"}, {"ｱﾙｺﾞﾙ", "β_Per"}, {"ﾄﾞｩﾍﾞ", "α_UMa"}, {"ﾒﾗｸ", "β_UMa"},
    {"ﾌｪｸﾀﾞ", "γ_UMa"}, {"ﾐｻﾞｰﾙ", "ζ_UMa"}, {"ｱﾙﾗ･ﾎﾞﾚｱﾘｽ", "ν_UMa"}, {"ｱﾙﾗ･ｱｳｽﾄﾗﾘｽ", "ξ_UMa"},
    {"ｼﾘｳｽ", "α_CMa"}, {"ﾐﾙｻﾞﾑ", "β_CMa"}, {"ｳｪｽﾞﾝ", "δ_CMa"}, {"ｱﾙﾈﾌﾞ", "α_Lep"},
    {"ﾆﾊﾙ", "β_Lep"}, {"ﾎﾟﾗﾘｽ(北極星)", "α_UMi"}, {"ﾌｪﾙｶﾄﾞ", "γ_UMi"}, {"ｺｶﾌﾞ", "β_UMi"},
    {"ﾌﾟﾛｷｵﾝ", "α_CMi"}, {"ｺﾞﾒｲｻ", "β_CMi"}, {"ﾍﾞﾃﾙｷﾞｳｽ", "α_Ori"}, {"ｱﾙﾆﾀｸ", "ζ_Ori"},
    {"ﾐﾝﾀｶ", "δ_Ori"}, {"ｱﾙﾆﾗﾑ", "ε_Ori"}, {"ﾘｹﾞﾙ", "β_Ori"}, {"ﾍﾞﾗﾄﾘｸｽ", "γ_Ori"},
    {"ｱﾙﾌｪﾗｯﾂ", "α_And"}, {"ﾐﾗｸ", "β_And"}, {"ｱﾙﾏｸ", "γ1_And"}, {"ｼｪﾀﾞﾙ", "α_Cas"},
    {"ｶﾌ", "β_Cas"}, {"ｱﾙﾃﾞﾐﾗﾝ", "α_Cep"}, {"ｱﾙﾌｨﾙｸ", "β_Cep"}, {"ｴﾗｲ", "γ_Cep"},
    {"ｾﾌｧｲﾄﾞ(ｹﾌｪｳｽ型変光星)", "δ_Cep"}, {"ｶﾍﾟﾗ", "α_Aur"}, {"ﾒﾝｶﾘﾅﾝ", "β_Aur"}, {"ｴﾙﾄﾅ", "β_Tau"},
    {"ﾌﾟﾙｹﾘﾏ", "ε_Boo"}, {"ｱﾙｸﾄｩﾙｽ", "α_Boo"}, {"ｾｷﾞﾇｽ", "γ_Boo"}, {"ﾈﾙｶ", "β_Boo"},
    {"ｺﾙ･ｶﾛﾘ", "α2_CVn"}, {"ｳﾇｸ･ｱﾙ･ﾊｲ", "α_Ser"}, {"ﾗｽ･ｱﾙﾊｹﾞ", "α_Oph"}, {"ｹﾊﾞﾙﾗｲ", "β_Oph"},
    {"ﾋﾟｰｺｯｸ", "α_Pav"}, {"ﾌｧｸﾄ", "α_Col"}, {"ﾜｽﾞﾝ", "β_Col"}, {"ｱﾙﾅｲﾙ", "α_Gru"},
    {"ｱﾙﾀﾞﾅﾌﾞ", "γ_Gru"}, {"ｱﾙﾀｲﾙ", "α_Aql"}, {"ｱﾙｼｬｲﾝ", "β_Aql"}, {"ﾀﾗｾﾞﾄﾞ", "γ_Aql"},
    {"ｱﾙｷﾊﾞ", "α_Crv"}, {"ｸﾗｽﾞ", "β_Crv"}, {"ｷﾞｴﾅ", "γ_Crv"}, {"ｱﾙﾋﾞｵﾚ", "β1_Cyg"},
    {"ｻﾄﾞﾙ", "γ_Cyg"}, {"ﾃﾞﾈﾌﾞ", "α_Cyg"}, {"ﾛﾀﾈﾌﾞ", "β_Del"}, {"ｽｱﾛｷﾝ", "α_Del"},
    {"ｼｬﾑ", "α_Sge"}, {"ｱﾙｹｽ", "α_Crt"}, {"ﾍﾞｶﾞ", "α_Lyr"}, {"ｶﾉｰﾌﾟｽ", "α_Car"},
    {"ｱﾙﾌｪｯｶ", "α_CrB"}, {"ﾇｻﾝｶ", "β_CrB"}, {"ｶﾌﾟﾄ･ﾄﾘｱﾝｸﾞﾘ", "α_Tri"}, {"ｸﾙｻ", "β_Eri"},
    {"ｱｶﾏﾙ", "θ1_Eri"}, {"ｱｹﾙﾅﾙ", "α_Eri"}, {"ｱｸﾙｯｸｽ", "α1_Cru"}, {"ﾍﾞｸﾙｯｸｽ", "β_Cru"},
    {"ｶﾞｸﾙｯｸｽ", "γ_Cru"}, {"ｱﾄﾘｱ", "α_TrA"},
};

// Names two records give to different stars.
struct CaptionStarOf {
    // The only record for which this entry applies, and `captionObject` compares it before any
    // name comparison.
    int number;
    // Searched before `kCaptionStars`, so for record 18 or 22 the same name resolves to γ_Peg or
    // α_Per respectively. For other records that name finds no star.
    CaptionStar caption;
};
constexpr CaptionStarOf kCaptionStarsOf[] = {
    {18, {"ｱﾙｹﾞﾆﾌﾞ", "γ_Peg"}},  // Algenib of Pegasus
    {22, {"ｱﾙｹﾞﾆﾌﾞ", "α_Per"}},  // Mirfak, also called Algenib
    {73, {"ｻﾞｳﾗｸ", "γ_Eri"}},
};

// One deep-sky object named by a caption, with its place split into sexagesimal parts that
// `captionObject` combines into degrees.
struct CaptionPlace {
    const char* name;
    double raHours;
    double raMinutes;
    double dec;  // degrees
    // Arcminutes, always written positive; the sign of `dec` is applied to them when the place is
    // converted, so M42's -5° 23′ becomes -5.3833°.
    double decMinutes;
};

// Clusters, nebulae and galaxies the captions name, with their J2000 places
// (right ascension h m, declination ° ′; the sign of the degrees applies to
// the minutes).
constexpr CaptionPlace kCaptionPlaces[] = {
    {"M13", 16, 41.7, 36, 28}, {"M92", 17, 17.1, 43, 8}, {"M42(ｵﾘｵﾝ大星雲)", 5, 35.3, -5, 23},
    {"馬頭星雲", 5, 40.9, -2, 28}, {"ｱﾝﾄﾞﾛﾒﾀﾞ銀河", 0, 42.7, 41, 16}, {"ω星団", 13, 26.8, -47, 29},
    {"NGC7078", 21, 30.0, 12, 10}, {"NGC6543", 17, 58.6, 66, 38}, {"NGC1535", 4, 14.2, -12, 44},
    {"NGC4755", 12, 53.6, -60, 20}, {"NGC7000", 20, 59.3, 44, 31}, {"M27", 19, 59.6, 22, 43},
    {"M11", 18, 51.1, -6, 16}, {"M26", 18, 45.2, -9, 24}, {"NGC2403", 7, 36.9, 65, 36},
    {"NGC1502", 4, 7.7, 62, 20}, {"M64", 12, 56.7, 21, 41}, {"NGC4565", 12, 36.3, 25, 59},
    {"M71", 19, 53.8, 18, 47}, {"M57", 18, 53.6, 33, 2}, {"NGC884", 2, 22.4, 57, 7},
    {"NGC869", 2, 19.0, 57, 9}, {"M51", 13, 29.9, 47, 12}, {"M106", 12, 19.0, 47, 18},
    {"M63", 13, 15.8, 42, 2}, {"M3", 13, 42.2, 28, 23}, {"M16", 18, 18.8, -13, 47},
    {"M9", 17, 19.2, -18, 31}, {"M107", 16, 32.5, -13, 3}, {"M10", 16, 57.1, -4, 6},
    {"M12", 16, 47.2, -1, 57}, {"NGC2627", 8, 37.3, -29, 57}, {"IC2602", 10, 43.2, -64, 24},
    {"NGC2516", 7, 58.3, -60, 52}, {"NGC581", 1, 33.2, 60, 42}, {"M37", 5, 52.4, 32, 33},
    {"M36", 5, 36.1, 34, 8}, {"M38", 5, 28.7, 35, 50}, {"ﾌﾟﾚｱﾃﾞｽ星団", 3, 47.0, 24, 7},
    {"ﾋｱﾃﾞｽ星団", 4, 27.0, 15, 52}, {"ﾌﾟﾚｾﾍﾞ星団", 8, 40.1, 19, 59}, {"NGC2287", 6, 46.0, -20, 44},
    {"NGC2264", 6, 41.0, 9, 53}, {"NGC2244", 6, 32.4, 4, 52},
};

// Stars under the markers, read from a star atlas beside each record's
// figure.
constexpr AtlasStar kAtlasStars[] = {
    // 7 Libra
    {7, 0, "σ_Lib"}, {7, 1, "α2_Lib"}, {7, 2, "β_Lib"}, {7, 3, "γ_Lib"}, {7, 4, "θ_Lib"},
    // 12 Pisces
    {12, 0, "χ_Psc"}, {12, 1, "ο_Psc"}, {12, 2, "α_Psc"}, {12, 5, "ι_Psc"}, {12, 6, "θ_Psc"}, {12, 7, "γ_Psc"},
    // 13 Hercules
    {13, 0, "χ_Her"}, {13, 1, "φ_Her"}, {13, 2, "σ_Her"}, {13, 4, "ι_Her"}, {13, 5, "η_Her"}, {13, 6, "π_Her"},
    {13, 7, "θ_Her"}, {13, 9, "ζ_Her"}, {13, 10, "β_Her"}, {13, 11, "γ_Her"}, {13, 12, "ε_Her"},
    {13, 13, "δ_Her"}, {13, 14, "α1_Her"}, {13, 15, "λ_Her"}, {13, 16, "μ_Her"}, {13, 17, "ξ_Her"},
    {13, 18, "ο_Her"}, {13, 19, "102_Her"}, {13, 20, "109_Her"}, {13, 21, "110_Her"}, {13, 22, "111_Her"},
    // 14 Monoceros
    {14, 1, "13_Mon"}, {14, 3, "ε_Mon_A"}, {14, 4, "β_Mon"}, {14, 5, "γ_Mon"}, {14, 6, "δ_Mon"},
    {14, 7, "α_Mon"}, {14, 8, "ζ_Mon"},
    // 15 Draco
    {15, 0, "ν2_Dra"}, {15, 3, "ξ_Dra"}, {15, 8, "θ_Dra"}, {15, 9, "ι_Dra"},
    // 17 Phoenix
    {17, 0, "ψ_Phe"}, {17, 1, "δ_Phe"}, {17, 2, "β_Phe"}, {17, 5, "κ_Phe"}, {17, 6, "α_Phe"},
    // 18 Pegasus
    {18, 0, "π2_Peg"}, {18, 1, "η_Peg"}, {18, 6, "ξ_Peg"}, {18, 7, "ζ_Peg"}, {18, 8, "θ_Peg"},
    {18, 9, "ε_Peg"}, {18, 10, "μ_Peg"}, {18, 12, "ι_Peg"}, {18, 13, "κ_Peg"}, {18, 15, "β_Equ"},
    {18, 18, "α_Equ"},
    // 19 Centaurus
    {19, 4, "δ_Cen"}, {19, 5, "σ_Cen"}, {19, 6, "γ_Cen"}, {19, 10, "ε_Cen"}, {19, 11, "β_Cen"},
    {19, 12, "α1_Cen"}, {19, 13, "ζ_Cen"}, {19, 14, "υ2_Cen"}, {19, 15, "υ1_Cen"}, {19, 16, "μ_Cen"},
    {19, 17, "ν_Cen"}, {19, 18, "d_Cen"}, {19, 19, "ι_Cen"}, {19, 21, "η_Cen"}, {19, 22, "κ_Cen"},
    {19, 23, "ψ_Cen"}, {19, 26, "θ_Cen"}, {19, 27, "τ2_Lup"}, {19, 29, "ρ_Lup"}, {19, 30, "α_Lup"},
    {19, 32, "λ_Lup"}, {19, 34, "μ_Lup"}, {19, 36, "γ_Lup"}, {19, 39, "ζ_Lup"}, {19, 46, "η_Lup"},
    {19, 47, "ρ_Cen"}, {19, 49, "φ_Cen"},
    // 20 Hydra
    {20, 0, "π_Hya"}, {20, 1, "γ_Hya"}, {20, 2, "ψ_Hya"}, {20, 3, "β_Hya"}, {20, 4, "ξ_Hya"}, {20, 5, "ν_Hya"},
    {20, 6, "μ_Hya"}, {20, 7, "λ_Hya"}, {20, 8, "υ1_Hya"}, {20, 9, "α_Hya"}, {20, 10, "ι_Hya"},
    {20, 11, "θ_Hya"}, {20, 12, "ζ_Hya"}, {20, 13, "ε_Hya"}, {20, 14, "δ_Hya"}, {20, 15, "η_Hya"},
    // 21 Hydrus
    {21, 0, "α_Hyi"}, {21, 4, "β_Hyi"},
    // 22 Perseus
    {22, 0, "φ_Per"}, {22, 1, "η_Per"}, {22, 2, "γ_Per"}, {22, 3, "τ_Per"}, {22, 5, "β_Per"}, {22, 8, "κ_Per"},
    {22, 9, "ν_Per"}, {22, 10, "ε_Per"}, {22, 11, "ξ_Per"}, {22, 12, "ζ_Per"}, {22, 13, "ο_Per"},
    {22, 14, "α_Per"}, {22, 15, "σ_Per"}, {22, 16, "δ_Per"}, {22, 19, "μ_Per"},
    // 23 Ursa Major
    {23, 0, "ο_UMa"}, {23, 1, "h_UMa"}, {23, 2, "υ_UMa"}, {23, 3, "θ_UMa"}, {23, 4, "ι_UMa"}, {23, 5, "κ_UMa"},
    {23, 6, "χ_UMa"}, {23, 7, "ψ_UMa"}, {23, 8, "μ_UMa"}, {23, 9, "λ_UMa"}, {23, 10, "ν_UMa"},
    {23, 11, "ξ_UMa"}, {23, 12, "α_UMa"}, {23, 13, "β_UMa"}, {23, 14, "γ_UMa"}, {23, 15, "δ_UMa"},
    {23, 16, "ε_UMa"}, {23, 17, "ζ_UMa"}, {23, 18, "η_UMa"},
    // 26 Camelopardalis
    {26, 0, "β_Cam"}, {26, 1, "α_Cam"}, {26, 2, "γ_Cam"}, {26, 3, "HIP 17884"}, {26, 4, "HIP 16228"},
    // 27 Lynx
    {27, 0, "2_Lyn"}, {27, 1, "21_Lyn"}, {27, 2, "31_Lyn"}, {27, 3, "10_UMa"}, {27, 4, "38_Lyn"},
    {27, 5, "α_Lyn"},
    // 30 Leo Minor
    {30, 0, "o_LMi"}, {30, 1, "β_LMi"}, {30, 2, "21_LMi"},
    // 31 Vulpecula
    {31, 1, "13_Vul"},
    // 32 Chamaeleon
    {32, 0, "β_Cha"}, {32, 1, "γ_Cha"}, {32, 2, "α_Cha"},
    // 33 Lacerta
    {33, 0, "11_Lac"}, {33, 1, "β_Lac"}, {33, 3, "5_Lac"}, {33, 4, "α_Lac"},
    // 35 Andromeda
    {35, 0, "λ_And"}, {35, 1, "κ_And"}, {35, 2, "ι_And"}, {35, 3, "θ_And"}, {35, 4, "π_And"}, {35, 5, "δ_And"},
    {35, 11, "μ_And"}, {35, 14, "51_And"},
    // 36 Cassiopeia
    {36, 0, "ε_Cas"}, {36, 1, "δ_Cas"}, {36, 2, "γ_Cas"}, {36, 3, "α_Cas"}, {36, 4, "β_Cas"}, {36, 5, "ζ_Cas"},
    {36, 6, "η_Cas"}, {36, 7, "κ_Cas"},
    // 37 Cepheus
    {37, 5, "ι_Cep"}, {37, 7, "μ_Cep"},
    // 39 Bootes
    {39, 0, "μ1_Boo"}, {39, 1, "δ_Boo"}, {39, 2, "ε_Boo"}, {39, 3, "α_Boo"}, {39, 5, "ζ_Boo"},
    {39, 6, "η_Boo"}, {39, 7, "υ_Boo"}, {39, 8, "ρ_Boo"}, {39, 9, "γ_Boo"}, {39, 10, "β_Boo"},
    {39, 11, "λ_Boo"}, {39, 12, "θ_Boo"},
    // 40 Indus
    {40, 0, "α_Ind"}, {40, 1, "β_Ind"},
    // 41 Ophiuchus
    {41, 0, "ι_Ser"}, {41, 1, "γ_Ser"}, {41, 2, "β_Ser"}, {41, 3, "δ_Ser"}, {41, 5, "α_Ser"}, {41, 6, "ε_Ser"},
    {41, 7, "μ_Ser"}, {41, 8, "δ_Oph"}, {41, 9, "ε_Oph"}, {41, 10, "λ_Oph"}, {41, 11, "κ_Oph"},
    {41, 12, "α_Oph"}, {41, 13, "72_Oph"}, {41, 15, "68_Oph"}, {41, 16, "ν_Oph"}, {41, 18, "ο_Ser"},
    {41, 19, "ξ_Ser"}, {41, 20, "ν_Ser"}, {41, 21, "β_Oph"}, {41, 22, "η_Oph"}, {41, 23, "ξ_Oph"},
    {41, 24, "45_Oph"}, {41, 26, "ζ_Oph"}, {41, 27, "σ_Sco"},
    // 42 Apus
    {42, 0, "γ_Aps"}, {42, 1, "β_Aps"}, {42, 2, "α_Aps"},
    // 43 Pavo
    {43, 0, "α_Pav"}, {43, 1, "δ_Pav"}, {43, 2, "β_Pav"}, {43, 3, "γ_Pav"}, {43, 4, "ε_Pav"},
    // 44 Tucana
    {44, 0, "α_Tuc"}, {44, 1, "γ_Tuc"}, {44, 2, "ζ_Tuc"}, {44, 3, "β1_Tuc"},
    // 45 Columba
    {45, 0, "κ_Col"}, {45, 1, "γ_Col"}, {45, 2, "β_Col"}, {45, 3, "α_Col"}, {45, 4, "ε_Col"},
    // 46 Grus
    {46, 0, "γ_Gru"}, {46, 1, "δ1_Gru"}, {46, 2, "β_Gru"}, {46, 3, "ε_Gru"}, {46, 4, "α_Gru"},
    {46, 5, "ι_Gru"}, {46, 6, "θ_Gru"},
    // 48 Corvus
    {48, 0, "α_Crv"}, {48, 1, "ε_Crv"}, {48, 2, "β_Crv"}, {48, 3, "δ_Crv"}, {48, 5, "γ_Crv"},
    // 51 Volans
    {51, 0, "α_Vol"}, {51, 1, "β_Vol"}, {51, 3, "ε_Vol"}, {51, 4, "γ2_Vol"},
    // 52 Dorado
    {52, 0, "β_Dor"}, {52, 1, "α_Dor"}, {52, 2, "γ_Dor"},
    // 53 Octans
    {53, 0, "δ_Oct"}, {53, 1, "ν_Oct"}, {53, 2, "β_Oct"},
    // 54 Telescopium
    {54, 0, "ζ_Tel"}, {54, 1, "α_Tel"},
    // 55 Norma
    {55, 0, "γ2_Nor"},
    // 56 Microscopium
    {56, 0, "α_Mic"}, {56, 1, "γ_Mic"}, {56, 2, "ε_Mic"}, {56, 3, "θ1_Mic"},
    // 57 Sagitta
    {57, 0, "γ_Sge"}, {57, 1, "δ_Sge"}, {57, 2, "α_Sge"}, {57, 3, "β_Sge"},
    // 58 Scutum
    {58, 0, "β_Sct"}, {58, 1, "HIP 92202"}, {58, 2, "α_Sct"},
    // 59 Antlia
    {59, 0, "α_Ant"},
    // 60 Crater
    {60, 0, "ε_Crt"}, {60, 1, "δ_Crt"}, {60, 2, "α_Crt"}, {60, 3, "β_Crt"}, {60, 4, "γ_Crt"}, {60, 5, "ζ_Crt"},
    // 61 Lyra
    {61, 0, "ε1_Lyr"}, {61, 1, "α_Lyr"}, {61, 2, "ζ1_Lyr"}, {61, 3, "δ2_Lyr"}, {61, 4, "γ_Lyr"},
    {61, 5, "β_Lyr"},
    // 62 Sextans
    {62, 0, "α_Sex"}, {62, 1, "β_Sex"},
    // 63 Horologium
    {63, 0, "α_Hor"}, {63, 2, "ζ_Hor"}, {63, 3, "φ_Eri"},
    // 64 Circinus
    {64, 0, "α_Cir"}, {64, 1, "β_Cir"},
    // 65 Argo
    {65, 1, "μ_Vel"}, {65, 10, "φ_Vel"}, {65, 13, "ρ_Pup"}, {65, 23, "σ_Pup"}, {65, 26, "π_Pup"},
    {65, 29, "l_Pup"}, {65, 31, "α_Car"}, {65, 35, "κ_Vel"}, {65, 38, "q_Car"}, {65, 39, "s_Car"},
    {65, 40, "u_Car"}, {65, 42, "ω_Car"}, {65, 44, "β_Pyx"}, {65, 45, "α_Pyx"}, {65, 46, "γ_Pyx"},
    {65, 47, "ζ_Pyx"}, {65, 49, "c_Pup"}, {65, 54, "λ_Vel"}, {65, 58, "x_Vel"}, {65, 61, "θ_Car"},
    {65, 63, "β_Car"}, {65, 66, "N_Vel"}, {65, 67, "δ_Vel"}, {65, 68, "A_Car"},
    // 66 Corona Borealis
    {66, 0, "δ_CrB"}, {66, 1, "γ_CrB"}, {66, 2, "α_CrB"}, {66, 3, "β_CrB"}, {66, 4, "θ_CrB"},
    // 67 Corona Australis
    {67, 0, "α_CrA"}, {67, 1, "β_CrA"}, {67, 2, "δ_CrA"},
    // 68 Triangulum
    {68, 0, "γ_Tri"}, {68, 1, "β_Tri"}, {68, 2, "α_Tri"},
    // 69 Pictor
    {69, 0, "α_Pic"}, {69, 1, "γ_Pic"}, {69, 2, "α_Car"},
    // 70 Caelum
    {70, 0, "γ1_Cae"}, {70, 1, "β_Cae"}, {70, 2, "δ_Cae"},
    // 71 Sculptor
    {71, 0, "α_Scl"}, {71, 1, "β_Scl"}, {71, 2, "γ_Scl"},
    // 72 Fornax
    {72, 0, "α_For"}, {72, 1, "β_For"},
    // 75 Triangulum Australe
    {75, 0, "β_TrA"}, {75, 1, "ε_TrA"}, {75, 2, "γ_TrA"}, {75, 3, "α_TrA"}, {75, 4, "δ_TrA"},
    // 76 Ara
    {76, 0, "θ_Ara"}, {76, 1, "α_Ara"}, {76, 2, "ε1_Ara"}, {76, 3, "ζ_Ara"}, {76, 4, "η_Ara"},
    {76, 5, "δ_Ara"}, {76, 6, "γ_Ara"}, {76, 7, "β_Ara"},
    // 77 Mensa
    {77, 0, "β_Men"}, {77, 1, "η_Men"}, {77, 2, "γ_Men"}, {77, 3, "α_Men"}, {77, 4, "HIP 26169"},
    // 78 Reticulum
    {78, 0, "ε_Ret"}, {78, 1, "δ_Ret"}, {78, 2, "β_Ret"}, {78, 3, "α_Ret"}, {78, 4, "γ_Ret"},
    // 79 Musca
    {79, 0, "β_Mus"}, {79, 1, "α_Mus"}, {79, 2, "ε_Mus"}, {79, 3, "λ_Mus"}, {79, 5, "γ_Mus"},
    // 80 Coma Berenices
    {80, 0, "β_Com"}, {80, 1, "α_Com"}, {80, 2, "31_Com"}, {80, 4, "35_Com"},
};

// Stars the artist drew elsewhere than the painting's anchors put them.
// Ras Algethi, the kneeler's head, lies by its anchors some 100 pixels
// above the crown of the hero's head in the painting of Hercules; the
// crown is its place. (His face, 70 pixels further in, could be brought
// under the star only by stretching his head out of shape.)
constexpr DrawnStar kDrawnStars[] = {
    {"Her", "α1_Her", 190, 62},
};

// The caption without its leading sign (★, ○ or ◎), if any.
std::string_view withoutSign(std::string_view caption)
{
    // Each of the three signs is a multi-byte UTF-8 sequence, so the prefix test and the cut both
    // use the sign's byte length rather than one character.
    for (std::string_view sign : {std::string_view("★"), std::string_view("○"), std::string_view("◎")}) {
        // Only the first matching sign is removed, and at most one; "★ﾊﾙﾏ" becomes "ﾊﾙﾏ".
        if (caption.starts_with(sign))
            return caption.substr(sign.size());
    }
    // A caption with no recognised sign is returned whole, so it can still match a place name
    // exactly.
    return caption;
}

// Built at compile time into a fixed array sized to hold both tables. The general names come
// first, followed by the per-record ones, and the same designation may appear more than once.
constexpr auto kAllCaptionStars = [] {
    // The size is the sum of the two table lengths, so every slot is filled by the two loops below
    // and none stays null.
    std::array<const char*, std::size(kCaptionStars) + std::size(kCaptionStarsOf)> stars{};
    std::size_t i = 0;
    for (const CaptionStar& c : kCaptionStars)
        stars[i++] = c.star;
    for (const CaptionStarOf& c : kCaptionStarsOf)
        stars[i++] = c.caption.star;
    return stars;
}();

} // namespace

// Returns a reference into a static table, so the result stays valid for the life of the program.
const FigureSky& figureSky(int number)
{
    // Out-of-range numbers are clamped rather than rejected: 0 or any negative number gives record
    // 1 (Ari), and 99 gives record 80 (Com). Index = number − 1, so record 19 reads slot 18,
    // Centaurus.
    return kFigureSkies.at(static_cast<std::size_t>(std::clamp(number, 1, 80) - 1));
}

// Returns a span over a vector owned by a function-local static, so it stays valid after the call
// returns.
std::span<const char* const> neighboursDrawn(int number)
{
    // Built on the first call only; C++ guarantees that this one-time initialisation runs once
    // even if several threads call at the same time.
    static const auto table = [] {
        // 81 slots so that record numbers index directly. Slot 0 is never filled, and a record
        // absent from `kDrawn` keeps an empty vector.
        std::array<std::vector<const char*>, 81> byNumber;
        for (const Drawn& d : kDrawn)
            byNumber[std::size_t(d.number)].push_back(d.constellation);
        return byNumber;
    }();
    // Rejects numbers outside 1 to 80 with an empty span before indexing, so the table is never
    // read out of bounds; unlike `figureSky`, this does not clamp.
    if (number < 1 || number > 80)
        return {};
    // For example, 39 gives {"CVn"}, and 20 gives an empty span because Hydra has no entry in
    // `kDrawn`.
    return table[std::size_t(number)];
}

// Returns the first match, searching in this order: the per-record star names, then the general
// star names, then deep-sky places. Star searches run only for a caption beginning with ★, so ○
// and ◎ captions are looked up only among places.
std::optional<NamedObject> captionObject(int number, std::string_view caption)
{
    // The sign is tested on the raw caption before it is stripped, because the stripped name no
    // longer shows which sign it had.
    const bool star = caption.starts_with("★");
    const std::string_view name = withoutSign(caption);
    if (star) {
        // The per-record table comes first so that a name shared by two records resolves to that
        // record's star.
        for (const CaptionStarOf& c : kCaptionStarsOf) {
            if (c.number == number && name == c.caption.name)
                return NamedObject{c.caption.star};
        }
        for (const CaptionStar& c : kCaptionStars) {
            // The first entry with an equal name wins, so a name listed twice in `kCaptionStars`
            // always yields its earlier star.
            if (name == c.name)
                return NamedObject{c.star};
        }
    }
    // This search also runs for a ★ caption whose name matched no star, and for a caption with no
    // sign at all.
    for (const CaptionPlace& p : kCaptionPlaces) {
        if (name == p.name) {
            // The sign comes from the degrees alone, so negative-degree minutes are subtracted:
            // -47° 29′ becomes -47 − 29/60 = -47.4833.
            const double sign = p.dec < 0 ? -1.0 : 1.0;
            // Right ascension in hours is converted at 15° per hour. For M13, (16 + 41.7/60) × 15
            // = 16.695 × 15 = 250.425°, and its declination is 36 + 28/60 = 36.4667°. `star` is
            // nullptr to mark a non-stellar object.
            return NamedObject{nullptr, (p.raHours + p.raMinutes / 60.0) * 15.0, p.dec + sign * p.decMinutes / 60.0};
        }
    }
    // An unknown name, or a caption that is only a sign, gives nullopt rather than an error.
    return std::nullopt;
}

// Scans the whole atlas table linearly on every call and returns a fresh copy.
std::vector<AtlasStar> atlasStars(int number)
{
    std::vector<AtlasStar> stars;
    // `copy_if` keeps the table's order, which is ascending marker index within a record. Marker
    // indices can skip numbers, as for record 12 (0, 1, 2, 5, 6, 7), because only markers whose
    // star is known are listed.
    std::copy_if(std::begin(kAtlasStars), std::end(kAtlasStars), std::back_inserter(stars),
                 [&](const AtlasStar& s) { return s.number == number; });
    // A record with no atlas entries, such as 1, gives an empty vector.
    return stars;
}

std::span<const DrawnStar> drawnStars()
{
    // The span points at the static table itself, so it needs no copy and never dangles; `layerOf`
    // filters it by painting abbreviation.
    return kDrawnStars;
}

std::span<const AtlasStar> allAtlasStars()
{
    // Covers every record's entries in table order, unlike `atlasStars`, which selects a single
    // record.
    return kAtlasStars;
}

std::span<const char* const> allCaptionStars()
{
    // Exposes the compile-time array built above, with the general caption stars first and then
    // the per-record ones.
    return kAllCaptionStars;
}

} // namespace picgen::sky

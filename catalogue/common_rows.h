#pragma once

// Rows that recur, word for word, in the notes and story pages of many
// constellations. Records use these instead of writing the rows again.

namespace catalogue::rows {

// A constellation without a myth: made in modern times (three or four
// ideographic spaces of indent), or old but without a story.
inline constexpr const char* NoMythModern =
    "　　　近年になって作成された星座ですので、残念ながら神話はありません。";
inline constexpr const char* NoMythModernIndented =
    "　　　　近年になって作成された星座ですので、残念ながら神話はありません。";
inline constexpr const char* NoMythOld =
    "　　　　古くからある星座ですが、残念ながら神話はありません。";

// The heading of the notable stars, clusters and nebulae, and its form with a
// trailing blank.
inline constexpr const char* StarsHeader = "　　代表的な星、星団、星雲";
inline constexpr const char* StarsHeaderBlank = "　　代表的な星、星団、星雲 ";

// In place of the notable stars of a faint constellation.
inline constexpr const char* NoNotableStars = "　　　代表的な星はありません。";

// An empty line between paragraphs.
inline constexpr const char* Spacer = "　　　";

// A constellation of the southern sky that never rises over Japan.
inline constexpr const char* SouthernSkyNotFromJapan =
    "　　　この星座は南天にある星座ですので、日本からは見ることができません。";

// Small figures of fourth-magnitude stars drawn as a bent line.
inline constexpr const char* StarsInBentLine = "　　　４等星の星々が、「へ」の字に並んでいます。";

} // namespace catalogue::rows

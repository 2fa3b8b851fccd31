#pragma once

// The tables the show keeps by constellation number and by group code: the
// pictures of each number, its name line, its ring count and single marker
// colours, the group pictures and titles, and the first number of a show.

#include "player/record.h"
#include "toolkit/color.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>

namespace shell {

// The three pictures and the name line of one constellation.
struct ConstellationPictures {
    std::int16_t number;
    player::PictureRef outline;   // figure sketch, centred on the window
    player::PictureRef reduced;   // small illustration
    player::PictureRef title;     // title lettering
    const char* caption;          // the name line under the title (UTF-8)
};

// Numbers 1 to 80 in order.
std::span<const ConstellationPictures> constellationPictures();

// The entry of a number, or nullptr outside 1 to 80.
const ConstellationPictures* picturesOf(int number);

// Markers the ring puts on the ring for a number (1 to 71); 0 outside 1 to 80.
std::int16_t RingCount(int number);

// One marker that keeps a colour of its own instead of the star colour.
struct MarkerHighlight {
    std::int8_t marker;
    tk::OleColor color;
};

// The single-marker colours of a number; empty for most numbers.
std::span<const MarkerHighlight> HighlightColors(int number);

// The text of the name line of a number; empty outside 1 to 80.
QString TitleCaption(int number);

// The group a number belongs to in the ring and the group titles: the
// heroes 13, 22, 34, 41 and 65 form Group_Hero; -1 outside 1 to 80.
int groupOfNumber(int number);

// The nine group pictures and group titles, by group code (1-8, 10).
// nullptr for any other code.
const player::PictureRef* groupPictureOf(int groupCode);
const player::PictureRef* groupTitleOf(int groupCode);

// The nine group pictures and titles in the order the show hides them.
std::span<const player::PictureRef> groupPicturesInHideOrder();
std::span<const player::PictureRef> groupTitlesInHideOrder();

// The group title shown when a constellation starts: by the number's group
// for Group_All and Group_Random, else by the chosen group; nullptr when
// there is none.
const player::PictureRef* startGroupTitle(int groupCode, int number);

// How a reduced picture is placed before every constellation.
enum class ReducedRule {
    RightEdge,   // flush right, above the bottom ornaments
    LeftEdge,    // flush left, above the bottom ornaments
    OwnPlace,    // a place of its own (number-specific formula)
};
ReducedRule reducedRuleOf(int number);

// The text of Text1 for the first constellation of a show, by group code;
// for the zodiac it is the sun sign of `today`. nullopt: Text1 keeps its text.
std::optional<QString> firstNumberText(int groupCode, const QDate& today);

// The sun sign of a date as the number's text ("1" to "12"); nullopt for a
// date that matches no row (an invalid date).
std::optional<QString> sunSignText(const QDate& date);

} // namespace shell

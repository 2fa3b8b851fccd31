#include "settings_dialog/constellation_notes.h"
#include "settings_dialog/notes_test_support.h"
#include "toolkit/fonts.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QSet>
#include <QString>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using settings_dialog::ConstellationNote;
using notes_test::expectCatalogueRowsThenSpacer;
using notes_test::isSpacer;
using notes_test::kIdeographicSpace;
using notes_test::row;
using notes_test::spacerCount;

const QString kNoMythModern = QString::fromUtf8(
    "　　　近年になって作成された星座ですので、残念ながら神話はありません。");
const QString kNoMythModernDeep = QString::fromUtf8(
    "　　　　近年になって作成された星座ですので、残念ながら神話はありません。");
const QString kNoMythOld =
    QString::fromUtf8("　　　　古くからある星座ですが、残念ながら神話はありません。");

enum Form : unsigned {
    None = 0,
    M3 = 1,  // first myth row: the no-myth row with three ideographic spaces
    M4 = 2,  // ... with four
    M0 = 4,  // first myth row: the old-constellation no-myth row
    S0 = 8,  // the only catalogue row says there is no notable star
};

struct Expected {
    int number;
    int mythRows;
    int astronomyRows;
    unsigned forms;
};

// Row counts and recurring rows of entries 41 to 80.
constexpr std::array<Expected, 40> kExpected = {{
    {41, 14, 11, None},    {42, 3, 6, M3 | S0},  {43, 10, 7, M3},        {44, 1, 7, M3},
    {45, 28, 7, None},     {46, 3, 7, M3},       {47, 7, 10, None},      {48, 19, 10, None},
    {49, 33, 11, None},    {50, 14, 10, None},   {51, 1, 7, M3 | S0},    {52, 1, 7, M3},
    {53, 1, 8, M3 | S0},   {54, 1, 11, M3 | S0}, {55, 1, 6, M3 | S0},    {56, 1, 6, M3 | S0},
    {57, 33, 9, None},     {58, 4, 8, None},     {59, 1, 6, M3 | S0},    {60, 16, 5, None},
    {61, 19, 10, None},    {62, 1, 8, M3 | S0},  {63, 1, 8, M3 | S0},    {64, 1, 4, M3 | S0},
    {65, 29, 12, None},    {66, 14, 7, None},    {67, 1, 7, M4 | S0},    {68, 1, 8, M0},
    {69, 1, 7, M4 | S0},   {70, 1, 7, M4 | S0},  {71, 1, 6, M4 | S0},    {72, 1, 6, M4},
    {73, 31, 10, None},    {74, 1, 8, M4},       {75, 1, 6, M4},         {76, 3, 5, S0},
    {77, 1, 6, M4 | S0},   {78, 1, 6, M4 | S0},  {79, 1, 7, M4 | S0},    {80, 7, 5, None},
}};

QString headerOf(int number)
{
    if (number == 47)
        return row("　　　代表的な星、星団、星雲");
    if (number == 73)
        return row("代表的な星、星団、星雲");
    return row("　　代表的な星、星団、星雲");
}

TEST(Notes41To80, EntriesHaveTheirRowCountsAndRecurringRows)
{
    const auto notes = settings_dialog::ConstellationNotes().last(40);
    ASSERT_EQ(notes.size(), kExpected.size());

    for (std::size_t i = 0; i < kExpected.size(); ++i) {
        const Expected& want = kExpected[i];
        const ConstellationNote& note = notes[i];
        SCOPED_TRACE("entry " + std::to_string(want.number));

        ASSERT_EQ(note.number, want.number);
        ASSERT_EQ(static_cast<int>(note.MythLines.size()), want.mythRows);
        ASSERT_EQ(static_cast<int>(note.AstronomyLines.size()), want.astronomyRows);

        const QString firstMyth = row(note.MythLines[0]);
        EXPECT_EQ(firstMyth == kNoMythModern, (want.forms & M3) != 0);
        EXPECT_EQ(firstMyth == kNoMythModernDeep, (want.forms & M4) != 0);
        EXPECT_EQ(firstMyth == kNoMythOld, (want.forms & M0) != 0);
        // A no-myth row never appears below the first row.
        for (std::size_t r = 1; r < note.MythLines.size(); ++r) {
            const QString text = row(note.MythLines[r]);
            EXPECT_NE(text, kNoMythModern);
            EXPECT_NE(text, kNoMythModernDeep);
            EXPECT_NE(text, kNoMythOld);
        }

        // Header, one to five catalogue rows (or the single no-star row),
        // a spacer, then at least one row of remarks.
        EXPECT_EQ(row(note.AstronomyLines[0]), headerOf(want.number));
        expectCatalogueRowsThenSpacer(note.AstronomyLines, (want.forms & S0) != 0);
    }
}

TEST(Notes41To80, SpacerRowsStandWhereTheyBelong)
{
    for (const ConstellationNote& note : settings_dialog::ConstellationNotes().last(40)) {
        SCOPED_TRACE("entry " + std::to_string(note.number));
        const int mythSpacers = spacerCount(note.MythLines);
        // Only Ophiuchus and Cygnus split their myth into two paragraphs.
        EXPECT_EQ(mythSpacers, (note.number == 41 || note.number == 49) ? 1 : 0);

        const int astronomySpacers = spacerCount(note.AstronomyLines);
        // Ophiuchus ends with a remark on its neighbour after a second spacer.
        EXPECT_EQ(astronomySpacers, note.number == 41 ? 2 : 1);
        EXPECT_FALSE(isSpacer(row(note.AstronomyLines.back())));
        EXPECT_FALSE(isSpacer(row(note.MythLines.back())));
    }
}

TEST(Notes41To80, RowsAreIndentedAndFitTheList)
{
    for (const ConstellationNote& note : settings_dialog::ConstellationNotes().last(40)) {
        SCOPED_TRACE("entry " + std::to_string(note.number));
        for (const auto& lines : {note.MythLines, note.AstronomyLines}) {
            for (const char* text : lines) {
                const QString line = row(text);
                SCOPED_TRACE(line.toStdString());
                EXPECT_LE(line.size(), 55);
                EXPECT_FALSE(line.contains(QChar(0xFFFD))) << "not valid UTF-8";
                EXPECT_FALSE(line.endsWith(QLatin1Char(' ')));
                const bool exception = note.number == 73 && text == note.AstronomyLines[0];
                if (!exception) {
                    EXPECT_TRUE(line.startsWith(kIdeographicSpace));
                }
            }
        }
    }
}

// Cygnus lists the three goddesses' offers one a row; in the list's font
// their colons stand within half an ideographic space of each other, as
// near as a run of ideographic spaces can bring them.
TEST(Notes41To80, CygnusOffersLineUpTheirColonsInTheListsFont)
{
    const ConstellationNote& cygnus = settings_dialog::ConstellationNotes()[48];
    ASSERT_EQ(cygnus.number, 49);
    const QFontMetricsF metrics(tk::makeFont(tk::FacePGothic, 9), &tk::logicalPaintDevice());
    std::vector<double> colonX;
    for (const char* text : cygnus.MythLines) {
        const QString line = row(text);
        const qsizetype colon = line.indexOf(QStringLiteral("："));
        if (colon < 0)
            continue;
        SCOPED_TRACE(line.toStdString());
        EXPECT_EQ(line.at(line.indexOf(QStringLiteral("」")) + 1), kIdeographicSpace);
        EXPECT_EQ(line.at(colon + 1), kIdeographicSpace);
        colonX.push_back(metrics.horizontalAdvance(line.left(colon)));
    }
    ASSERT_EQ(colonX.size(), 3u);
    const auto [low, high] = std::minmax_element(colonX.begin(), colonX.end());
    EXPECT_LT(*high - *low, metrics.horizontalAdvance(kIdeographicSpace) / 2);
}

TEST(Notes41To80, EveryEntryIsFoundByItsOwnKey)
{
    QSet<QString> keys;
    for (const ConstellationNote& note : settings_dialog::ConstellationNotes().last(40)) {
        const QString key = settings_dialog::ListItem(note.number);
        ASSERT_FALSE(key.isEmpty()) << note.number;
        keys.insert(key);
        const ConstellationNote* found = settings_dialog::findNote(key);
        ASSERT_NE(found, nullptr) << note.number;
        EXPECT_EQ(found->number, note.number);
        EXPECT_EQ(found->MythLines.data(), note.MythLines.data());
    }
    EXPECT_EQ(keys.size(), 40);
}

} // namespace

#include "settings_dialog/constellation_notes.h"
#include "settings_dialog/notes_test_support.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QString>

#include <array>
#include <string>

namespace {

using settings_dialog::ConstellationNote;
using notes_test::expectCatalogueRowsThenSpacer;
using notes_test::isSpacer;
using notes_test::kIdeographicSpace;
using notes_test::row;
using notes_test::spacerCount;


struct Expected {
    int number;
    int mythRows;
    int astronomyRows;
    bool trailingBlankHeader;  // header row ends with one ASCII blank
    bool noStar;               // the only catalogue row says there is no notable star
    int mythSpacers;           // spacer rows between paragraphs of the myth
    int extraSpacers;          // spacers before a neighbour remark or the sign row
    const char* signRow;       // last row of a zodiac entry, or nullptr
};

// Row counts and recurring rows of entries 1 to 40.
constexpr std::array<Expected, 40> kExpected = {{
    {1, 16, 6, true, false, 0, 1, "　　　白羊宮（３月２１日～４月１９日生）"},
    {2, 7, 10, true, false, 0, 1, "　　　金牛宮（４月２０日～５月２０日生）"},
    {3, 9, 10, true, false, 0, 2, "　　　双子宮（５月２１日～６月２１日生）"},
    {4, 11, 10, true, false, 0, 1, "　　　巨蟹宮（６月２２日～７月２２日生）"},
    {5, 7, 10, true, false, 0, 2, "　　　獅子宮（７月２３日～８月２２日生）"},
    {6, 17, 10, true, false, 1, 1, "　　　処女宮（８月２３日～９月２２日生）"},
    {7, 10, 7, true, false, 0, 1, "　　　天秤宮（９月２３日～１０月２３日生）"},
    {8, 5, 8, true, false, 0, 1, "　　　天蠍宮（１０月２４日～１１月２２日生）"},
    {9, 6, 12, false, false, 0, 1, "　　　人馬宮（１１月２３日～１２月２１日生） "},
    {10, 7, 9, true, false, 0, 1, "　　　磨羯宮（１２月２１日～１月１９日生）"},
    {11, 9, 10, true, false, 0, 1, "　　　宝瓶宮（１月２０日～２月１８日生）"},
    {12, 6, 9, true, false, 0, 1, "　　　双魚宮（２月１９日～３月２０日）"},
    {13, 19, 9, false, false, 0, 0, nullptr},
    {14, 5, 9, false, false, 0, 0, nullptr},
    {15, 7, 9, false, false, 0, 0, nullptr},
    {16, 12, 11, false, false, 0, 0, nullptr},
    {17, 7, 5, false, false, 0, 0, nullptr},
    {18, 18, 12, false, false, 1, 1, nullptr},
    {19, 13, 10, false, false, 0, 1, nullptr},
    {20, 10, 8, true, false, 0, 0, nullptr},
    {21, 5, 4, true, true, 0, 0, nullptr},
    {22, 27, 8, true, false, 0, 0, nullptr},
    {23, 10, 12, false, false, 0, 0, nullptr},
    {24, 10, 8, false, false, 1, 0, nullptr},
    {25, 2, 7, false, false, 0, 0, nullptr},
    {26, 8, 8, false, false, 0, 0, nullptr},
    {27, 4, 7, true, true, 0, 0, nullptr},
    {28, 10, 12, false, false, 0, 0, nullptr},
    {29, 5, 9, true, false, 0, 0, nullptr},
    {30, 5, 5, true, true, 0, 0, nullptr},
    {31, 6, 5, true, false, 0, 0, nullptr},
    {32, 2, 5, true, true, 0, 0, nullptr},
    {33, 2, 5, true, true, 0, 0, nullptr},
    {34, 19, 12, false, false, 0, 0, nullptr},
    {35, 18, 12, false, false, 0, 0, nullptr},
    {36, 20, 9, false, false, 0, 0, nullptr},
    {37, 18, 12, false, false, 0, 0, nullptr},
    {38, 9, 8, true, false, 0, 0, nullptr},
    {39, 9, 14, false, false, 0, 1, nullptr},
    {40, 3, 7, true, true, 0, 0, nullptr},
}};

TEST(Notes1To40, EntriesHaveTheirRowCountsAndRecurringRows)
{
    const auto notes = settings_dialog::ConstellationNotes().first(40);
    ASSERT_EQ(notes.size(), kExpected.size());

    for (std::size_t i = 0; i < kExpected.size(); ++i) {
        const Expected& want = kExpected[i];
        const ConstellationNote& note = notes[i];
        SCOPED_TRACE("entry " + std::to_string(want.number));

        ASSERT_EQ(note.number, want.number);
        ASSERT_EQ(static_cast<int>(note.MythLines.size()), want.mythRows);
        ASSERT_EQ(static_cast<int>(note.AstronomyLines.size()), want.astronomyRows);

        const QString header = QString::fromUtf8("　　代表的な星、星団、星雲")
                               + (want.trailingBlankHeader ? QStringLiteral(" ") : QString());
        EXPECT_EQ(row(note.AstronomyLines[0]), header);

        // One to five catalogue rows (or the single no-star row), then a spacer.
        expectCatalogueRowsThenSpacer(note.AstronomyLines, want.noStar);

        const int astronomySpacers = spacerCount(note.AstronomyLines);
        EXPECT_EQ(astronomySpacers, 1 + want.extraSpacers);

        if (want.signRow != nullptr) {
            // The sign and its birth dates close a zodiac entry, after its spacers.
            const auto& lines = note.AstronomyLines;
            EXPECT_EQ(row(lines.back()), row(want.signRow));
            for (int k = 1; k <= want.extraSpacers; ++k)
                EXPECT_TRUE(isSpacer(row(lines[lines.size() - 1 - k])));
            EXPECT_FALSE(isSpacer(row(lines[lines.size() - 2 - want.extraSpacers])));
        } else {
            EXPECT_FALSE(isSpacer(row(note.AstronomyLines.back())));
        }

        const int mythSpacers = spacerCount(note.MythLines);
        EXPECT_EQ(mythSpacers, want.mythSpacers);
        EXPECT_FALSE(isSpacer(row(note.MythLines.front())));
        EXPECT_FALSE(isSpacer(row(note.MythLines.back())));
    }
}

TEST(Notes1To40, RowsAreIndentedAndFitTheList)
{
    for (const ConstellationNote& note : settings_dialog::ConstellationNotes().first(40)) {
        SCOPED_TRACE("entry " + std::to_string(note.number));
        for (const auto& lines : {note.MythLines, note.AstronomyLines}) {
            for (const char* text : lines) {
                const QString line = row(text);
                SCOPED_TRACE(line.toStdString());
                EXPECT_LE(line.toUcs4().size(), 55);
                EXPECT_FALSE(line.contains(QChar(0xFFFD))) << "not valid UTF-8";
                EXPECT_TRUE(line.startsWith(kIdeographicSpace));
            }
        }
    }
}

TEST(Notes1To40, AriesIsListedAsShown)
{
    const ConstellationNote& aries = settings_dialog::ConstellationNotes().first(40)[0];
    EXPECT_EQ(row(aries.MythLines[0]),
              row("　　　黄金の羊の毛皮（天空に舞う黄金の毛皮）が、この牡羊座です｡"));
    const std::array<const char*, 6> astronomy = {
        "　　代表的な星、星団、星雲 ",
        "　　　２等星：ハルマ、３等星：シェラタン",
        "　　　",
        "　　　およそ２０００年前、春分点は牡羊座にありましたが、現在は、魚座にあります。",
        "　　　",
        "　　　白羊宮（３月２１日～４月１９日生）",
    };
    ASSERT_EQ(aries.AstronomyLines.size(), astronomy.size());
    for (std::size_t i = 0; i < astronomy.size(); ++i)
        EXPECT_EQ(row(aries.AstronomyLines[i]), row(astronomy[i])) << "row " << i;
}

TEST(ConstellationNotes, ListItemsAreTheStoredDisplayStrings)
{
    struct Case {
        int number;
        const char* text;
    };
    const Case cases[] = {
        {0, ""},
        {81, ""},
        {-1, ""},
        {1, "Ⅰ 白羊宮(牡羊座) (Aries)"},
        {10, "Ⅹ 磨褐宮(山羊座) (Capricornus)"},
        {11, "ⅩⅠ 宝瓶宮(水瓶座) (Aquarius)"},
        {13, "英雄星座　ヘラクレス座 (Hercules)"},
        {14, "幻獣星座 一角獣座 (Monoceros)"},
        {41, "英雄星座　蛇遣座 (Ophiuchius)"},
        {52, "海生星座 カジキ座 (Drado)"},
        {59, "道具星座 ポンプ座 (Antila)"},
        {80, "その他星座 髪座 (Coma Berenices)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(settings_dialog::ListItem(c.number), row(c.text)) << c.number;

    QSet<QString> items;
    for (int n = 1; n <= 80; ++n) {
        const QString item = settings_dialog::ListItem(n);
        ASSERT_FALSE(item.isEmpty()) << n;
        items.insert(item);
        EXPECT_EQ(settings_dialog::numberOfListItem(item), n);
    }
    EXPECT_EQ(items.size(), 80);
}

TEST(ConstellationNotes, KeysAreComparedExactly)
{
    const auto all = settings_dialog::ConstellationNotes();
    ASSERT_EQ(all.size(), 80u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        ASSERT_EQ(all[i].number, static_cast<int>(i) + 1);
        const ConstellationNote* found = settings_dialog::findNote(settings_dialog::ListItem(all[i].number));
        ASSERT_EQ(found, &all[i]) << all[i].number;
    }

    // Near misses of real keys find nothing: the other kind of space, a
    // trailing blank, a half-width parenthesis swapped for a full-width one.
    const char* misses[] = {
        "",
        "英雄星座 ヘラクレス座 (Hercules)",
        "幻獣星座　一角獣座 (Monoceros)",
        "Ⅰ 白羊宮(牡羊座) (Aries) ",
        "Ⅰ 白羊宮(牡羊座) （Aries)",
        "Ⅹ 磨羯宮(山羊座) (Capricornus)",
        "英雄星座　蛇遣座 (Ophiuchus)",
    };
    for (const char* miss : misses) {
        EXPECT_EQ(settings_dialog::findNote(row(miss)), nullptr) << miss;
        EXPECT_EQ(settings_dialog::numberOfListItem(row(miss)), 0) << miss;
    }
}

} // namespace

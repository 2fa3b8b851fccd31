#include "assets/pictures.h"
#include "shell/show_tables.h"

#include <gtest/gtest.h>

#include <set>

using namespace shell;

namespace {

void expectPicture(const player::PictureRef& ref, assets::PictureKind kind, int number)
{
    const assets::PictureInfo* info = assets::findPicture(QString::fromLatin1(ref.name), ref.index);
    ASSERT_NE(info, nullptr) << ref.name << "(" << ref.index << ")";
    EXPECT_EQ(info->kind, kind) << ref.name;
    EXPECT_EQ(info->number, number) << ref.name;
}

} // namespace

// Every name the sequencer uses is a picture control of the window, of the
// right family and constellation.
TEST(ShowTables, PicturesOfEveryNumberExistWithTheirRole)
{
    ASSERT_EQ(constellationPictures().size(), 80u);
    for (int n = 1; n <= 80; ++n) {
        const ConstellationPictures* entry = picturesOf(n);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->number, n);
        expectPicture(entry->outline, assets::PictureKind::Outline, n);
        expectPicture(entry->reduced, assets::PictureKind::Reduced, n);
        expectPicture(entry->title, assets::PictureKind::Title, n);
    }
    EXPECT_EQ(picturesOf(0), nullptr);
    EXPECT_EQ(picturesOf(81), nullptr);

    for (int code : {1, 2, 3, 4, 5, 6, 7, 8, 10}) {
        ASSERT_NE(groupPictureOf(code), nullptr);
        expectPicture(*groupPictureOf(code), assets::PictureKind::GroupPicture, code);
        expectPicture(*groupTitleOf(code), assets::PictureKind::GroupTitle, code);
    }
    for (int code : {0, 9, 11, -1})
        EXPECT_EQ(groupTitleOf(code), nullptr);
}

TEST(ShowTables, CaptionsAndGroupsByNumber)
{
    EXPECT_EQ(TitleCaption(1), QStringLiteral("牡羊座『白羊宮』(Aries)"));
    EXPECT_EQ(TitleCaption(30), QStringLiteral("小獅子座(Leo Minor)"));
    EXPECT_EQ(TitleCaption(52), QStringLiteral("カジキ座(Drado)"));
    EXPECT_EQ(TitleCaption(80), QStringLiteral("髪座(Coma Berenices)"));
    EXPECT_TRUE(TitleCaption(0).isEmpty());
    EXPECT_STREQ(picturesOf(30)->title.name, "T_Leo_Minor");
    EXPECT_STREQ(picturesOf(66)->title.name, "T_et_cetera");
    EXPECT_EQ(picturesOf(66)->title.index, 1);

    struct Case { int number; int group; };
    const Case cases[] = {
        {1, 1}, {12, 1}, {13, 10}, {14, 2}, {21, 2}, {22, 10}, {23, 3}, {33, 3}, {34, 10},
        {35, 4}, {40, 4}, {41, 10}, {42, 5}, {49, 5}, {50, 6}, {52, 6}, {53, 7}, {64, 7},
        {65, 10}, {66, 8}, {80, 8}, {0, -1}, {81, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(groupOfNumber(c.number), c.group) << c.number;

    // Heroes show their own title in the groups that play by number, and the
    // chosen group's title otherwise.
    EXPECT_STREQ(startGroupTitle(player::Group_Zodiac, 13)->name, "T_Zodiac");
    EXPECT_STREQ(startGroupTitle(player::Group_All, 13)->name, "T_Hero");
    EXPECT_STREQ(startGroupTitle(player::Group_Random, 65)->name, "T_Hero");
    EXPECT_STREQ(startGroupTitle(player::Group_All, 70)->name, "T_et_cetera");
    EXPECT_EQ(startGroupTitle(player::Group_All, 0), nullptr);
    EXPECT_EQ(startGroupTitle(9, 5), nullptr);
}

TEST(ShowTables, RingCountsAndHighlightsStayWithinTheMarkers)
{
    EXPECT_EQ(RingCount(4), 8);
    EXPECT_EQ(RingCount(19), 50);
    EXPECT_EQ(RingCount(55), 1);
    EXPECT_EQ(RingCount(65), 71);
    EXPECT_EQ(RingCount(80), 7);
    EXPECT_EQ(RingCount(0), 0);
    for (int n = 1; n <= 80; ++n) {
        EXPECT_GE(RingCount(n), 1) << n;
        EXPECT_LE(RingCount(n), 71) << n;
        std::set<int> markers;
        for (const MarkerHighlight& h : HighlightColors(n)) {
            EXPECT_LT(h.marker, RingCount(n)) << n;
            EXPECT_TRUE(markers.insert(h.marker).second) << "marker twice in " << n;
        }
    }
    EXPECT_TRUE(HighlightColors(1).empty());
    EXPECT_TRUE(HighlightColors(0).empty());
}

TEST(ShowTables, SunSignOnTheEdgeDates)
{
    struct Case { int month; int day; const char* number; };
    const Case cases[] = {
        {1, 1, "10"},  {1, 19, "10"}, {1, 20, "11"}, {2, 18, "11"}, {2, 19, "12"},
        {2, 29, "12"}, {3, 20, "12"}, {3, 21, "1"},  {4, 19, "1"},  {4, 20, "2"},
        {6, 21, "3"},  {6, 22, "4"},  {8, 22, "5"},  {8, 23, "6"},  {10, 23, "7"},
        {10, 24, "8"}, {11, 22, "8"}, {11, 23, "9"}, {12, 21, "9"}, {12, 22, "10"},
        {12, 31, "10"},
    };
    for (const Case& c : cases) {
        const QDate date(2024, c.month, c.day);
        EXPECT_EQ(sunSignText(date), QString::fromLatin1(c.number)) << c.month << "/" << c.day;
        EXPECT_EQ(firstNumberText(player::Group_Zodiac, date), QString::fromLatin1(c.number));
    }
    EXPECT_EQ(sunSignText(QDate()), std::nullopt);
}

TEST(ShowTables, FirstNumberByGroup)
{
    struct Case { int group; std::optional<QString> text; };
    const Case cases[] = {
        {0, QStringLiteral("1")},  {2, QStringLiteral("14")}, {3, QStringLiteral("23")},
        {4, QStringLiteral("35")}, {5, QStringLiteral("42")}, {6, QStringLiteral("50")},
        {7, QStringLiteral("53")}, {8, QStringLiteral("66")}, {10, QStringLiteral("13")},
        {11, std::nullopt},        {9, std::nullopt},         {-3, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(firstNumberText(c.group, QDate(2024, 7, 1)), c.text) << c.group;
}

// The text layouts that every story page is built from.

#include "player/record.h"

#include <QString>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace player;

std::vector<std::string> linesOf(const TextRun& run)
{
    std::vector<std::string> out;
    for (const char* line : run.Lines)
        out.emplace_back(line);
    return out;
}

std::vector<int> yOffsets(std::span<const TextRun> runs)
{
    std::vector<int> out;
    for (const TextRun& run : runs)
        out.push_back(run.At.YOffset);
    return out;
}

constexpr const char* kMyth[] = {"　　　　一行目", "　　　　二行目"};
constexpr const char* kRows[] = {"", "　　《　天文　》", NoLine, "　　　"};

TEST(TextLayouts, MythHeaderIsNineIdeographicSpacesAndTheHeading)
{
    const QChar ideographicSpace(0x3000);
    EXPECT_EQ(QString::fromUtf8(MythHeader), QString(9, ideographicSpace) + QStringLiteral("《") +
                                                 ideographicSpace + QStringLiteral("神話") +
                                                 ideographicSpace + QStringLiteral("》"));
}

TEST(TextLayouts, FlowsStartWithTheirBlankLines)
{
    constexpr auto myth = MythFlow<kMyth>();
    EXPECT_EQ(myth[0].At.XAnchor, X_FromLeft);
    EXPECT_EQ(myth[0].At.XOffset, 1);
    EXPECT_EQ(myth[0].At.YAnchor, Y_FromTop);
    EXPECT_EQ(myth[0].At.YOffset, 1);
    EXPECT_EQ(linesOf(myth[0]),
              (std::vector<std::string>{"", "", "", "", MythHeader, kMyth[0], kMyth[1]}));

    constexpr auto astro = AstroFlow<kRows>();
    EXPECT_EQ(astro[0].At.XOffset, 20);
    EXPECT_EQ(astro[0].At.YOffset, 1);
    ASSERT_EQ(astro[0].Lines.size(), 10u);
    for (int i = 0; i < 6; ++i)
        EXPECT_STREQ(astro[0].Lines[i], "");
    EXPECT_EQ(astro[0].Lines[7], kRows[1]);
}

TEST(TextLayouts, RowsStand180TwipsApartTopRowFirst)
{
    constexpr auto bottom = AstroRows(X_FromRight, 5500, Y_FromBottom, 720, kRows);
    EXPECT_EQ(yOffsets(bottom), (std::vector<int>{720, 540, 360, 180}));
    EXPECT_EQ(bottom[3].At.XAnchor, X_FromRight);
    EXPECT_EQ(bottom[3].At.XOffset, 5500);

    constexpr auto top = AstroRows(X_FromLeft, 1, Y_FromTop, 180, kRows);
    EXPECT_EQ(yOffsets(top), (std::vector<int>{180, 360, 540, 720}));
    constexpr auto belowOrnament = AstroRows(X_FromRight, 6500, Y_BelowTopRight, 180, kRows);
    EXPECT_EQ(yOffsets(belowOrnament), (std::vector<int>{180, 360, 540, 720}));

    // One line per row; an empty line is a line, NoLine is none.
    EXPECT_EQ(linesOf(bottom[0]), std::vector<std::string>{""});
    EXPECT_EQ(linesOf(bottom[1]), std::vector<std::string>{kRows[1]});
    EXPECT_TRUE(bottom[2].Lines.empty());
}

TEST(TextLayouts, MythRowsPutTheHeaderInTheTopRow)
{
    constexpr auto rows = MythRows(X_FromLeft, 1, Y_AboveBottom, 540, kMyth);
    EXPECT_EQ(yOffsets(rows), (std::vector<int>{540, 360, 180}));
    EXPECT_EQ(linesOf(rows[0]), std::vector<std::string>{MythHeader});
    EXPECT_EQ(linesOf(rows[2]), std::vector<std::string>{kMyth[1]});

    constexpr auto fromOrnament = MythRows(X_FromRight, 5000, Y_BelowTopRight, 360, kMyth);
    EXPECT_EQ(yOffsets(fromOrnament), (std::vector<int>{360, 540, 720}));
}

TEST(TextLayouts, JoinedRunsKeepTheirOrder)
{
    static constexpr const char* lone = "　　《　天文　》";
    constexpr auto page = JoinRuns(MythFlow<kMyth>(), Row(At(X_FromRight, 7000, Y_FromBottom, 2160), lone),
                                   Row(At(X_FromLeft, 0, Y_FromTop, 0)),
                                   AstroRows(X_FromRight, 6500, Y_FromBottom, 1980, kRows));
    ASSERT_EQ(page.size(), 7u);
    EXPECT_EQ(page[0].Lines.size(), 7u);
    EXPECT_EQ(page[1].At.XOffset, 7000);
    EXPECT_EQ(linesOf(page[1]), std::vector<std::string>{lone});
    EXPECT_TRUE(page[2].Lines.empty());
    EXPECT_EQ(yOffsets(std::span(page).subspan(3)), (std::vector<int>{1980, 1800, 1620, 1440}));
}

} // namespace

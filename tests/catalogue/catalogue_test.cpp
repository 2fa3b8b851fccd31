// The built-in records: lookup by number and the rules every record keeps.

#include "catalogue/catalogue.h"
#include "catalogue/record_support.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

using player::ConstellationRecord;

TEST(Catalogue, LookupByNumber)
{
    for (int number : {0, -1, 81, 1000})
        EXPECT_EQ(catalogue::findRecord(number), nullptr) << number;
    for (int number = 1; number <= 80; ++number) {
        const ConstellationRecord* record = catalogue::findRecord(number);
        if (record != nullptr) {
            EXPECT_EQ(record->Number, number);
        }
    }
    for (int number = 1; number <= 6; ++number)
        EXPECT_NE(catalogue::findRecord(number), nullptr) << number;
}

TEST(Catalogue, AllRecordsOncePerNumberInOrder)
{
    int previous = 0;
    for (const ConstellationRecord* record : catalogue::allRecords()) {
        EXPECT_GT(record->Number, previous) << "numbers rise and none repeats";
        EXPECT_LE(record->Number, 80);
        EXPECT_EQ(catalogue::findRecord(record->Number), record);
        previous = record->Number;
    }
    EXPECT_GE(catalogue::allRecords().size(), 6u);
}

bool nonEmpty(const char* text)
{
    return text != nullptr && *text != '\0';
}

// The rules of the record type, for every record built in.
TEST(Catalogue, EveryRecordKeepsTheRules)
{
    const std::set<int> heroes{13, 22, 34, 41, 65};
    int showBlank = 0;
    for (const ConstellationRecord* record : catalogue::allRecords()) {
        SCOPED_TRACE(record->Number);
        EXPECT_TRUE(nonEmpty(record->Name));
        EXPECT_GE(record->Group, player::Group_Zodiac);
        EXPECT_LE(record->Group, player::Group_EtCetera);
        EXPECT_EQ(record->IsHero, heroes.count(record->Number) == 1);
        EXPECT_TRUE(nonEmpty(record->FigurePicture.name));
        EXPECT_TRUE(nonEmpty(record->TitleImage.name));
        EXPECT_TRUE(nonEmpty(record->ReducedPicture.name));

        const std::size_t n = record->Targets.size();
        EXPECT_GE(n, 1u);
        EXPECT_LE(n, 72u);
        for (const player::StarTarget& target : record->Targets) {
            EXPECT_GE(target.Dx, -850);
            EXPECT_LE(target.Dx, 12540);
            EXPECT_GE(target.Dy, 60);
            EXPECT_LE(target.Dy, 9705);
            if (target.StartMarker != player::StarTarget::SameMarker) {
                EXPECT_GE(target.StartMarker, 0);
                EXPECT_LT(std::size_t(target.StartMarker), n);
            }
            showBlank += target.ShowBlank ? 1 : 0;
        }

        EXPECT_LE(record->Segments.size(), 48u);
        for (const player::FigureSegment& segment : record->Segments) {
            EXPECT_LT(std::size_t(segment.MarkerA), n);
            EXPECT_LT(std::size_t(segment.MarkerB), n);
            EXPECT_GE(segment.MarkerA, 0);
            EXPECT_GE(segment.MarkerB, 0);
            EXPECT_NE(segment.MarkerA, segment.MarkerB);
            for (int offset : {segment.Dx1, segment.Dy1, segment.Dx2, segment.Dy2}) {
                EXPECT_GE(offset, -250);
                EXPECT_LE(offset, 250);
            }
        }

        for (const player::MarkerCaption& caption : record->MarkerCaptions) {
            EXPECT_GE(caption.marker, 0);
            EXPECT_LT(std::size_t(caption.marker), n);
            EXPECT_TRUE(nonEmpty(caption.text));
        }

        EXPECT_FALSE(record->StoryText.empty());
        for (const player::TextRun& run : record->StoryText) {
            EXPECT_GE(run.At.XOffset, 0);
            EXPECT_GE(run.At.YOffset, 0);
            for (const char* line : run.Lines)
                EXPECT_NE(line, nullptr);
        }
    }
    // Only Cancer's ninth marker is shown blank in the whole catalogue.
    EXPECT_EQ(showBlank, 1);
}

// Rows that stay under the bottom-right ornament although they reach it: rows
// written word for word as they are, and rows whose length is set (a length
// given to the character, or a widest row that no place on the page leaves
// room for). They are named by their distance from the bottom edge.
const std::map<int, std::set<int>> kRowsLeftUnderTheOrnament = {
    {2, {1440, 1260}},        {3, {1620, 1440}},  {5, {1620, 1440}},
    {7, {1260, 900, 720}},    {8, {1440, 1260, 900, 720}},
    {10, {1440, 720, 540, 180}},                  {11, {1620}},
    {18, {900, 720, 180}},    {19, {1260, 900, 360}},
    {21, {180}},              {22, {540, 360, 180}},
    {23, {1440}},             {24, {360}},        {28, {360}},
    {31, {360}},              {32, {360}},        {39, {1440, 1080, 540}},
    {40, {900, 540}},         {41, {1620}},       {42, {720}},
    {47, {1620}},             {58, {720}},        {60, {360}},
    {66, {720}},              {67, {720}},        {68, {720}},
    {69, {720}},              {70, {720}},        {71, {540}},
    {72, {540}},              {74, {720, 360, 180}},
    {80, {360}},
};

// At 1920 x 1080 no row of any page runs under the bottom-right corner
// ornament, except the rows listed above: a row that lies in the ornament's
// band at the bottom ends left of it. A row starts where its run sets the
// print position, a flowing line at the left edge, and runs on for the width
// of its text in the window's font; rows anchored at the bottom and right
// keep the same place against the ornament on every window.
TEST(Catalogue, NoRowRunsUnderTheBottomRightOrnament)
{
    using namespace catalogue_test;
    player_test::ShowForm show(28800, 16200);
    const tk::Image& ornament = show.image("Image16");
    const float lineHeight = show.lineHeight();
    std::set<std::pair<int, int>> underTheOrnament;
    for (const ConstellationRecord* rec : catalogue::allRecords()) {
        SCOPED_TRACE(rec->Number);
        for (const player::TextRun& run : rec->StoryText) {
            const QPointF at = printPoint(show.form, run.At);
            float x = static_cast<float>(at.x());
            float y = static_cast<float>(at.y());
            for (const char* line : run.Lines) {
                const float end = x + tk::measureCaption(show.form.font(), text(line)).width();
                if (y + lineHeight > ornament.Top() && end >= ornament.Left()) {
                    const auto listed = kRowsLeftUnderTheOrnament.find(rec->Number);
                    const bool left = run.At.YAnchor == player::Y_FromBottom &&
                                      listed != kRowsLeftUnderTheOrnament.end() &&
                                      listed->second.count(run.At.YOffset) == 1;
                    EXPECT_TRUE(left) << "ends " << show.form.Width() - end << " twips from the right edge, "
                                      << show.form.Height() - y << " from the bottom: " << line;
                    if (left)
                        underTheOrnament.insert({rec->Number, run.At.YOffset});
                }
                x = 0;
                y += lineHeight;
            }
        }
    }
    // Every row the list names is still one that reaches under the ornament.
    for (const auto& [number, offsets] : kRowsLeftUnderTheOrnament)
        for (int offset : offsets)
            EXPECT_EQ(underTheOrnament.count({number, offset}), 1u) << number << " at H - " << offset;
}

} // namespace

// The built-in records: lookup by number and the rules every record keeps.

#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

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

} // namespace

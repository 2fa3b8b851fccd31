// The texts of Aries to Virgo as the dialog's notes and the show's story
// pages tell them: the lines both quote alike, and one spelling per name.
#include "catalogue/catalogue.h"
#include "settings_dialog/constellation_notes.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Every line of the story page of constellation `number`.
QStringList storyLines(int number)
{
    QStringList lines;
    const player::ConstellationRecord* record = catalogue::findRecord(number);
    EXPECT_NE(record, nullptr) << number;
    if (record)
        for (const player::TextRun& run : record->StoryText)
            for (const char* line : run.Lines)
                lines << QString::fromUtf8(line);
    return lines;
}

QStringList noteRows(int number)
{
    QStringList rows;
    const settings_dialog::ConstellationNote& note = settings_dialog::ConstellationNotes()[number - 1];
    for (const char* row : note.MythLines)
        rows << QString::fromUtf8(row);
    for (const char* row : note.AstronomyLines)
        rows << QString::fromUtf8(row);
    return rows;
}

TEST(ZodiacTexts, AriesOpensItsPageWithTheLinesItsNoteJoins)
{
    // The story page prints the first sentence on two lines; the notes join
    // them into one row, indented by one ideographic space less.
    const QStringList page = storyLines(1);
    const QString header = QString::fromUtf8(player::MythHeader);
    const qsizetype first = page.indexOf(header) + 1;
    ASSERT_GT(first, 0);
    EXPECT_EQ(page[first], QStringLiteral("　　　　黄金の羊の毛皮（天空に舞う黄金の毛皮）が、"));
    EXPECT_EQ(page[first + 1], QStringLiteral("　　　　この牡羊座です｡"));
    EXPECT_EQ(noteRows(1).first(), page[first].mid(1) + page[first + 1].mid(4));
}

TEST(ZodiacTexts, EachNameHasOneSpellingAndNoLineOpensWithAParticle)
{
    // Spellings that the quoted lines do not use, and a crab that bites.
    const QStringList others{
        "ヒドラ", "難業", "伝達神", "アルゴ号", "ケンタウロス", "アフロディテ", "兎座", "南魚座",
        "ヘファイストス", "クロノス", "巨大な大蛇", "積尸気（せきしき）", "鋏", "かみつ", "噛",
    };
    const QStringList particles{"を", "、", "。", "にも", "には", "では", "へと", "が、", "は、", "も、", "に、"};
    for (int number = 1; number <= 6; ++number) {
        for (const QStringList& lines : {storyLines(number), noteRows(number)}) {
            for (const QString& line : lines) {
                for (const QString& other : others)
                    EXPECT_FALSE(line.contains(other)) << number << ": " << line.toStdString();
                const QString text = line.trimmed();
                for (const QString& particle : particles)
                    EXPECT_FALSE(text.startsWith(particle)) << number << ": " << line.toStdString();
            }
        }
    }
}

} // namespace

// Reading the settings file into the dialog.
#include "dialog_fixture.h"

#include "settings_dialog/constellation_notes.h"
#include "support/gif_file.h"
#include "support/large_files.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace dialogtest;
using settings_dialog::ListItem;

namespace {

const QString kZodiac = QStringLiteral("黄道十二星座");
const QString kHeroes = QStringLiteral("英雄星座");

QStringList zodiacItems()
{
    QStringList items;
    for (int n = 1; n <= 12; ++n)
        items << ListItem(n);
    return items;
}

} // namespace

using LoadTest = DialogTest;

TEST_F(LoadTest, WithoutAFileTheDialogShowsItsInitialChoices)
{
    auto& d = open();
    EXPECT_EQ(linesOf(d), initialLines());
    EXPECT_EQ(comboItems(d.Combo3), (QStringList{"全て", kZodiac, "幻獣星座", "動物星座", "人物星座", "鳥星座",
                                                 "海生星座", "道具星座", "その他星座", "ランダム"}));
    EXPECT_EQ(d.Combo3->currentText(), kZodiac);
    EXPECT_EQ(comboItems(d.Combo4),
              (QStringList{"3", "5", "7", "15", "30", "45", "60", "75", "90", "105", "120"}));
    EXPECT_EQ(comboItems(d.Combo2), (QStringList{"6", "8", "10", "12", "14", "16", "18", "20", "22", "24"}));
    EXPECT_EQ(comboItems(d.Combo1), zodiacItems());
    EXPECT_EQ(d.Combo1->currentText(), ListItem(1));
    EXPECT_FALSE(d.HeroFixed);
    EXPECT_TRUE(d.Command8->isHidden());
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(d.SavedFile[i].isEmpty());
        EXPECT_TRUE(d.WorkFile[i].isEmpty());
        EXPECT_FALSE(d.Image2[i]->hasPicture());
    }
}

// Each case changes one line of an otherwise initial file and names what OK
// would then write on that line.
struct LineCase {
    int line;
    const char* text;
    const char* written;
};

class LineRuleTest : public DialogTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineRuleTest, OneLineIsReadAsItsRuleSays)
{
    const LineCase c = GetParam();
    QStringList file = initialLines();
    file[c.line - 1] = QString::fromUtf8(c.text);
    writeSettings(file);
    QStringList expected = initialLines();
    expected[c.line - 1] = QString::fromUtf8(c.written);
    EXPECT_EQ(linesOf(open()), expected) << "line " << c.line << " \"" << c.text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineRuleTest,
    ::testing::Values(
        // star speed: exactly "1", "2" or "3"
        LineCase{1, "1", "1"}, LineCase{1, "3", "3"}, LineCase{1, "3 ", "2"}, LineCase{1, "4", "2"},
        // "True"/"False" lines compare exactly
        LineCase{2, "False", "False"}, LineCase{2, "false", "True"}, LineCase{2, "False ", "True"},
        LineCase{5, "True", "True"}, LineCase{8, "False", "False"}, LineCase{9, "True", "True"},
        LineCase{10, "False", "False"}, LineCase{12, "False", "False"}, LineCase{12, "", "True"},
        // hold time: a listed or usable number is kept, anything else is 15
        LineCase{3, "30", "30"}, LineCase{3, "20", "20"}, LineCase{3, "7.5", "7.5"}, LineCase{3, "abc", "15"},
        LineCase{3, "", "15"}, LineCase{3, "-5", "15"}, LineCase{3, "1e9", "15"},
        // star colour: the button of that colour; no match or no number keeps the first
        LineCase{4, " 8421631 ", " 8421631 "}, LineCase{4, "16777215", " 16777215 "},
        LineCase{4, "8454016.4", " 8454016 "}, LineCase{4, "12345", " 49344 "}, LineCase{4, "abc", " 49344 "},
        LineCase{4, "", " 49344 "}, LineCase{4, "99999999999", " 49344 "},
        // star size: a listed or usable number is kept, anything else is 12
        LineCase{6, "8", "8"}, LineCase{6, "13", "13"}, LineCase{6, "abc", "12"}, LineCase{6, "0", "12"},
        LineCase{6, "-3", "12"}, LineCase{6, "99999", "12"},
        // heroes: only the exact "True"
        LineCase{7, "True", "True"}, LineCase{7, "true", "False"},
        // group code, trimmed; "10" needs the heroes
        LineCase{11, " 2 ", "2"}, LineCase{11, "0", "0"}, LineCase{11, "11", "11"}, LineCase{11, "8", "8"},
        LineCase{11, "9", "1"}, LineCase{11, "01", "1"}, LineCase{11, "10", "1"}, LineCase{11, "all", "1"},
        // background: "StarDust" or six fields, repeated from the first
        LineCase{13, "StarDust", "StarDust"}, LineCase{13, "", "\t\t\t\t\t"},
        LineCase{13, "/p/a.jpg\t/p/b.jpg", "/p/a.jpg\t/p/b.jpg\t/p/a.jpg\t/p/b.jpg\t/p/a.jpg\t/p/b.jpg"},
        LineCase{13, "StarDust ", "StarDust \tStarDust \tStarDust \tStarDust \tStarDust \tStarDust "},
        LineCase{13, "1\t2\t3\t4\t5\t6\t7", "1\t2\t3\t4\t5\t6"}, LineCase{13, "a\t", "a\t\ta\t\ta\t"}));

TEST_F(LoadTest, ValuesMissingFromTheListsAreAppendedAndSelected)
{
    QStringList file = initialLines();
    file[2] = "20";
    file[5] = "13";
    writeSettings(file);
    auto& d = open();
    EXPECT_EQ(d.Combo4->count(), 12);
    EXPECT_EQ(d.Combo4->itemText(11), "20");
    EXPECT_EQ(d.Combo4->currentText(), "20");
    EXPECT_EQ(d.Combo2->count(), 11);
    EXPECT_EQ(d.Combo2->itemText(10), "13");
    EXPECT_EQ(d.Combo2->currentText(), "13");
}

TEST_F(LoadTest, HeroLineOffersTheHeroCategoryAndTheGroupsHero)
{
    struct Case {
        const char* heroLine;
        const char* groupLine;
        QString category;
        QStringList constellations;
        bool heroCategoryOffered;
    };
    const QStringList heroes{ListItem(13), ListItem(22), ListItem(34), ListItem(41), ListItem(65)};
    const Case cases[] = {
        {"True", "10", kHeroes, heroes, true},
        {"True", "1", kZodiac, zodiacItems() << ListItem(13), true},
        {"true", "10", kZodiac, zodiacItems(), false},
    };
    for (const Case& c : cases) {
        QStringList file = initialLines();
        file[6] = c.heroLine;
        file[10] = c.groupLine;
        writeSettings(file);
        auto& d = open();
        SCOPED_TRACE(std::string(c.heroLine) + " / " + c.groupLine);
        EXPECT_EQ(d.Combo3->count(), c.heroCategoryOffered ? 11 : 10);
        if (c.heroCategoryOffered) {
            EXPECT_EQ(d.Combo3->itemText(10), kHeroes);
        }
        EXPECT_EQ(d.Combo3->currentText(), c.category);
        EXPECT_EQ(comboItems(d.Combo1), c.constellations);
        EXPECT_EQ(d.Combo1->currentText(), c.constellations.first());
        EXPECT_EQ(d.HeroFixed, c.heroCategoryOffered);
    }
}

TEST_F(LoadTest, GroupLineRefillsTheConstellationsAndShowsTheFirstsNotes)
{
    QStringList file = initialLines();
    file[10] = " 2 ";
    writeSettings(file);
    auto& d = open();
    EXPECT_EQ(d.Combo3->currentText(), "幻獣星座");
    EXPECT_EQ(d.Combo1->count(), 8);
    EXPECT_EQ(d.Combo1->currentText(), ListItem(14));
    const auto* note = settings_dialog::findNote(ListItem(14));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(d.List1->count(), static_cast<int>(note->MythLines.size()));
    EXPECT_EQ(d.List2->count(), static_cast<int>(note->AstronomyLines.size()));
}

TEST_F(LoadTest, ShortFileAppliesTheLinesItHas)
{
    writeSettings(QStringList{"1", "False", "30", " 8421631 ", "True"});
    QStringList expected = initialLines();
    expected[0] = "1";
    expected[1] = "False";
    expected[2] = "30";
    expected[3] = " 8421631 ";
    expected[4] = "True";
    EXPECT_EQ(linesOf(open()), expected);
}

TEST_F(LoadTest, ByteOrderMarkBeforeTheFirstLineIsSkipped)
{
    QStringList file = initialLines();
    file[0] = "3";
    writeSettings(QByteArray("\xEF\xBB\xBF") + crlf(file));
    EXPECT_EQ(linesOf(open()).first(), "3");
}

TEST_F(LoadTest, LineEndsAreCrOrCrLfAndALoneLfStaysInTheLine)
{
    // Line 1 ends with CR alone, line 2 with CR LF; line 3 carries a lone LF
    // and is therefore no number.
    writeSettings(QByteArray("1\rFalse\r\n3\n0\r"));
    const QStringList lines = linesOf(open());
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[1], "False");
    EXPECT_EQ(lines[2], "15");
}

TEST_F(LoadTest, FileSavedByOkLoadsBackToTheSameState)
{
    copySettings("saved_by_ok.vyk");
    auto& d = open();
    const QStringList lines = linesOf(d);
    EXPECT_EQ(crlf(lines), settingsContent());
    EXPECT_EQ(d.Combo4->itemText(d.Combo4->count() - 1), "20");
}

// --- Files the show reads without complaint never break the dialog.

TEST_F(LoadTest, BinaryGarbageOpensWithEveryGroupStillChosen)
{
    copySettings("garbage.vyk");
    auto& d = open();
    const QStringList lines = linesOf(d);
    ASSERT_EQ(lines.size(), 13);
    EXPECT_TRUE(comboItems(d.Combo4).contains(lines[2]));
    EXPECT_TRUE(comboItems(d.Combo2).contains(lines[5]));
    EXPECT_FALSE(d.Combo3->currentText().isEmpty());
    auto chosen = [](const auto& group) {
        int count = 0;
        for (QRadioButton* option : group)
            count += option->isChecked() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(chosen(d.Option1), 1);
    EXPECT_EQ(chosen(d.Option4), 1);
}

TEST_F(LoadTest, OverlongPictureLineIsSplitWholeAndItsOverlongFieldsAreEmptySlots)
{
    // Fields far beyond 32767 characters are split whole; one longer than
    // any path names no picture and is an empty slot, as the show reads it,
    // while one at the longest path the system accepts stays.
    const QString longField = QString(40000, QLatin1Char('x'));
    const QString longestPath = "/" + QString(4095, QLatin1Char('y'));
    QStringList file = initialLines();
    file[12] = longField + "\t/b.jpg\t" + longestPath + "\t" + longestPath + "x";
    writeSettings(file);
    auto& d = open();
    EXPECT_EQ(d.SavedFile[0], "");
    EXPECT_EQ(d.SavedFile[1], "/b.jpg");
    EXPECT_EQ(d.SavedFile[2], longestPath);
    EXPECT_EQ(d.SavedFile[3], "");
    EXPECT_EQ(d.SavedFile[4], "");
    EXPECT_EQ(d.lbl_File_Name[1]->text(), "b.jpg");
}

TEST_F(LoadTest, OnlyTheFirstMebibyteOfTheFileCounts)
{
    // As in the show: the file counts as ending after its first MiB, so line
    // 3 ("30") starting one byte before that point reads as "3", starting at
    // it, as absent.
    constexpr qint64 kMiB = 1024 * 1024;
    const struct {
        qint64 lineThreeAt;
        const char* holdTime;
    } cases[] = {{kMiB - 1, "3"}, {kMiB, "15"}};
    for (const auto& c : cases) {
        writeSettings("3\r\n" + QByteArray(c.lineThreeAt - 5, 'x') + "\r\n30\r\n");
        const QStringList lines = linesOf(open());
        EXPECT_EQ(lines[0], "3");
        EXPECT_EQ(lines[2], c.holdTime) << "line 3 at " << c.lineThreeAt;
    }
}

using LoadDeathTest = DialogTest;

TEST_F(LoadDeathTest, AGigabyteFileOpensWithinLittleMemory)
{
    // Three lines, then a gigabyte of NUL bytes.
    ASSERT_TRUE(testsupport::writeSparseFile(settingsPath(), "3\r\nFalse\r\n30\r\n", 1LL << 30));
    EXPECT_EXIT(
        {
            if (!testsupport::limitMemoryGrowth(256 << 20))
                std::exit(2);
            const QStringList lines = linesOf(open());
            QStringList expected = initialLines();
            expected[0] = "3";
            expected[1] = "False";
            expected[2] = "30";
            std::exit(lines == expected ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(LoadTest, FourteenthLineStopsReadingButTheSlotsAreStillShown)
{
    const QString picture = dir.filePath("sky.bmp");
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(picture));
    QStringList file = initialLines();
    file[0] = "3";
    file[12] = picture;
    file << "" << "1";
    writeSettings(file);
    auto& d = open();
    EXPECT_EQ(linesOf(d).first(), "3");
    EXPECT_EQ(linesOf(d).last(), QStringList(6, picture).join('\t'));
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(d.Image2[i]->hasPicture()) << i;
        EXPECT_EQ(d.Image2[i]->toolTip(), picture);
        EXPECT_EQ(d.lbl_File_Name[i]->text(), "sky.bmp");
    }
}

TEST_F(LoadTest, SlotsShowThumbnailTooltipAndName)
{
    const QString picture = dir.filePath("sky.bmp");
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    ASSERT_TRUE(image.save(picture));
    const QString missing = dir.filePath("gone.jpg");
    const QString noFolder = QStringLiteral("relative.gif");
    QStringList file = initialLines();
    file[12] = QStringList{picture, missing, noFolder, "", picture, dir.path() + "/"}.join('\t');
    writeSettings(file);
    auto& d = open();

    EXPECT_FALSE(d.Command8->isHidden());
    EXPECT_TRUE(d.Option5[7]->isChecked());
    struct Expect {
        bool picture;
        QString tooltip;
        QString name;
    };
    const Expect expected[6] = {
        {true, picture, "sky.bmp"}, {false, missing, "gone.jpg"}, {false, noFolder, ""},
        {false, "", ""},            {true, picture, "sky.bmp"},   {false, dir.path() + "/", ""},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.Image2[i]->hasPicture(), expected[i].picture);
        EXPECT_EQ(d.Image2[i]->toolTip(), expected[i].tooltip);
        EXPECT_EQ(d.lbl_File_Name[i]->text(), expected[i].name);
        EXPECT_EQ(d.WorkFile[i], d.SavedFile[i]);
    }
    // The thumbnail is the picture stretched to the box.
    const QImage thumb = d.Image2[0]->picture();
    EXPECT_EQ(thumb.size(), d.Image2[0]->contentsRect().size());
    EXPECT_EQ(thumb.pixelColor(thumb.width() / 2, thumb.height() / 2), QColor(255, 0, 0));
}

TEST_F(LoadTest, ThumbnailsOfLargePicturesAreMadeAsideAndShownWhenReady)
{
    // Pictures of 2200 x 1100 pixels, more than the dialog decodes at once:
    // it opens without their thumbnails and shows each once it is made,
    // unless the slot has been changed meanwhile.
    const QString halves = dir.filePath("halves.gif");
    const QString green = dir.filePath("green.gif");
    const std::vector<QRgb> palette{qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 255, 0)};
    ASSERT_TRUE(testsupport::writeGif(halves, 2200, 1100, palette, [](int x, int) { return x < 1100 ? 1 : 2; }));
    ASSERT_TRUE(testsupport::writeGif(green, 2200, 1100, palette, [](int, int) { return 3; }));
    QStringList file = initialLines();
    file[12] = QStringList{halves, green, halves, halves, green, halves}.join('\t');
    writeSettings(file);
    auto& d = open();
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(d.Image2[i]->hasPicture()) << i;
        EXPECT_EQ(d.lbl_File_Name[i]->text(), i == 1 || i == 4 ? "green.gif" : "halves.gif");
    }

    d.show();
    d.Command8->click();
    d.Image2_DblClick(2);
    d.Command7->click();  // Clear, before the thumbnail is in

    ASSERT_TRUE(processEventsUntil([&d] {
        for (int i : {0, 1, 3, 4, 5})
            if (!d.Image2[i]->hasPicture())
                return false;
        return true;
    }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(d.Image2[2]->hasPicture());

    const QImage thumb = d.Image2[0]->picture();
    EXPECT_EQ(thumb.size(), d.Image2[0]->contentsRect().size());
    EXPECT_EQ(thumb.pixelColor(thumb.width() / 4, thumb.height() / 2), QColor(255, 0, 0));
    EXPECT_EQ(thumb.pixelColor(thumb.width() * 3 / 4, thumb.height() / 2), QColor(0, 0, 255));
    const QImage greenThumb = d.Image2[4]->picture();
    EXPECT_EQ(greenThumb.pixelColor(greenThumb.width() / 2, greenThumb.height() / 2), QColor(0, 255, 0));
}

#include "shell/settings.h"
#include "support/large_files.h"
#include "toolkit/file_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <grp.h>
#include <iterator>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <optional>
#include <ostream>
#include <pwd.h>
#include <string>
#include <tuple>
#include <sched.h>
#include <sys/acl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using shell::SaverSettings;
using shell::SettingsChoice;

QString fixture(const char* name)
{
    return QStringLiteral(VELMORA_TEST_DATA_DIR "/shell/") + QString::fromUtf8(name);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool writeAll(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

SaverSettings defaults()
{
    SaverSettings s;
    shell::SetDefaults(s);
    return s;
}

// Reads content into fresh defaults, as start-up does.
SaverSettings read(const QByteArray& content)
{
    SaverSettings s = defaults();
    shell::ReadSettings(content, s);
    return s;
}

void expectSame(const SaverSettings& actual, const SaverSettings& expected)
{
    EXPECT_EQ(actual.StarSpeed, expected.StarSpeed);
    EXPECT_EQ(actual.GuidanceOn, expected.GuidanceOn);
    EXPECT_EQ(actual.DrawTime, expected.DrawTime);
    EXPECT_EQ(actual.StarColor, expected.StarColor);
    EXPECT_EQ(actual.ListOn, expected.ListOn);
    EXPECT_EQ(actual.StarSize, expected.StarSize);
    EXPECT_EQ(actual.HeroFixed, expected.HeroFixed);
    EXPECT_EQ(actual.SketchOn, expected.SketchOn);
    EXPECT_EQ(actual.ReducedOn, expected.ReducedOn);
    EXPECT_EQ(actual.FrameOn, expected.FrameOn);
    EXPECT_EQ(actual.GroupCode, expected.GroupCode);
    EXPECT_EQ(actual.TitleOn, expected.TitleOn);
    EXPECT_EQ(actual.BackgroundMode, expected.BackgroundMode);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(actual.BackgroundFile[i], expected.BackgroundFile[i]) << "slot " << i;
}

// The lines a file of the defaults would hold; a case replaces one of them.
const QStringList kDefaultLines{
    "2", "True", "7", " 49344 ", "True", "12", "False",
    "True", "True", "True", "1", "True", "StarDust"};

// A file of `lineNo` lines: the default lines before it, then `text`.
QByteArray fileEndingWith(int lineNo, const QString& text)
{
    QStringList lines = kDefaultLines.mid(0, lineNo - 1);
    lines << text;
    return lines.join("\r\n").toUtf8() + "\r\n";
}

TEST(SettingsDefaults, EveryFieldGetsItsDefault)
{
    SaverSettings s;
    s.StarSpeed = 3;
    s.GuidanceOn = false;
    s.DrawTime = 1;
    s.StarColor = 5;
    s.ListOn = false;
    s.StarSize = 40;
    s.HeroFixed = true;
    s.SketchOn = s.ReducedOn = s.FrameOn = s.TitleOn = false;
    s.GroupCode = 11;
    s.BackgroundMode = "StarDust";
    s.BackgroundFile.fill("/x.jpg");
    shell::SetDefaults(s);

    EXPECT_EQ(s.StarSpeed, 2);
    EXPECT_TRUE(s.GuidanceOn);
    EXPECT_EQ(s.DrawTime, 700);
    EXPECT_EQ(s.StarColor, 0x00C0C0);
    EXPECT_TRUE(s.ListOn);
    EXPECT_EQ(s.StarSize, 12);
    EXPECT_FALSE(s.HeroFixed);
    EXPECT_TRUE(s.SketchOn && s.ReducedOn && s.FrameOn && s.TitleOn);
    EXPECT_EQ(s.GroupCode, 1);
    EXPECT_TRUE(s.BackgroundMode.isEmpty());
    for (const QString& file : s.BackgroundFile)
        EXPECT_TRUE(file.isEmpty());
}

TEST(SettingsFile, PathIsBesideTheProgramEvenAtTheRoot)
{
    EXPECT_EQ(shell::settingsFilePath("/opt/velmora"), "/opt/velmora/Velmora.vyk");
    EXPECT_EQ(shell::settingsFilePath("/"), "//Velmora.vyk");
}

struct LineCase {
    int line;
    const char* text;
    std::function<void(SaverSettings&)> expect;  // applied to the defaults
};

// Readable test names: the text with its tabs spelled out.
std::string shown(const char* text)
{
    std::string out = "\"";
    for (const char* p = text; *p; ++p) {
        if (*p == '\t')
            out += "\\t";
        else
            out += *p;
    }
    return out + "\"";
}

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << "line " << c.line << " " << shown(c.text);
}

class SettingsLineRule : public ::testing::TestWithParam<LineCase> {};

TEST_P(SettingsLineRule, GivesTheTableValueOrItsFallback)
{
    const LineCase& c = GetParam();
    SaverSettings expected = defaults();
    c.expect(expected);
    expectSame(read(fileEndingWith(c.line, QString::fromUtf8(c.text))), expected);
}

const auto keep = [](SaverSettings&) {};

INSTANTIATE_TEST_SUITE_P(
    EachLine, SettingsLineRule,
    ::testing::Values(
        // 1: exactly "1", "2" or "3"; anything else keeps the speed.
        LineCase{1, "1", [](SaverSettings& s) { s.StarSpeed = 1; }},
        LineCase{1, "3", [](SaverSettings& s) { s.StarSpeed = 3; }},
        LineCase{1, "4", keep},
        LineCase{1, "3 ", keep},
        LineCase{1, "", keep},
        // 2 and 5: exactly "True" or "False"; other text keeps the value.
        LineCase{2, "False", [](SaverSettings& s) { s.GuidanceOn = false; }},
        LineCase{2, "false", keep},
        LineCase{2, "", keep},
        LineCase{5, "False", [](SaverSettings& s) { s.ListOn = false; }},
        LineCase{5, "FALSE", keep},
        // 3: seconds x 100, ties to even; text that is no number gives 1500.
        LineCase{3, "7", [](SaverSettings& s) { s.DrawTime = 700; }},
        LineCase{3, "7.5", [](SaverSettings& s) { s.DrawTime = 750; }},
        LineCase{3, "0.125", [](SaverSettings& s) { s.DrawTime = 12; }},
        LineCase{3, "0", [](SaverSettings& s) { s.DrawTime = 0; }},
        LineCase{3, "abc", [](SaverSettings& s) { s.DrawTime = 1500; }},
        LineCase{3, "", [](SaverSettings& s) { s.DrawTime = 1500; }},
        // ...and a value that no timer can use falls back to the default.
        LineCase{3, "327.67", [](SaverSettings& s) { s.DrawTime = 32767; }},
        LineCase{3, "328", [](SaverSettings& s) { s.DrawTime = 700; }},
        LineCase{3, "-1", [](SaverSettings& s) { s.DrawTime = 700; }},
        // 4: decimal between blanks; what does not convert keeps the colour.
        LineCase{4, " 16777215 ", [](SaverSettings& s) { s.StarColor = 0xFFFFFF; }},
        LineCase{4, "255", [](SaverSettings& s) { s.StarColor = 255; }},
        LineCase{4, " 12.5 ", [](SaverSettings& s) { s.StarColor = 12; }},
        LineCase{4, "red", keep},
        LineCase{4, "", keep},
        LineCase{4, " 4294967296 ", keep},
        // 6: rounded down; no number gives 12, and so does an unusable size.
        LineCase{6, "13.9", [](SaverSettings& s) { s.StarSize = 13; }},
        LineCase{6, "40", [](SaverSettings& s) { s.StarSize = 40; }},
        LineCase{6, "abc", [](SaverSettings& s) { s.StarSize = 12; }},
        LineCase{6, "0", [](SaverSettings& s) { s.StarSize = 12; }},
        LineCase{6, "-3", [](SaverSettings& s) { s.StarSize = 12; }},
        LineCase{6, "40000", [](SaverSettings& s) { s.StarSize = 12; }},
        // 7-10 and 12: true exactly for "True".
        LineCase{7, "True", [](SaverSettings& s) { s.HeroFixed = true; }},
        LineCase{7, "true", keep},
        LineCase{8, "", [](SaverSettings& s) { s.SketchOn = false; }},
        LineCase{8, "true", [](SaverSettings& s) { s.SketchOn = false; }},
        LineCase{9, "False", [](SaverSettings& s) { s.ReducedOn = false; }},
        LineCase{10, "x", [](SaverSettings& s) { s.FrameOn = false; }},
        LineCase{12, "True ", [](SaverSettings& s) { s.TitleOn = false; }},
        // 11: one of the eleven codes after trimming blanks; otherwise 1.
        LineCase{11, " 10 ", [](SaverSettings& s) { s.GroupCode = 10; }},
        LineCase{11, "0", [](SaverSettings& s) { s.GroupCode = 0; }},
        LineCase{11, "11", [](SaverSettings& s) { s.GroupCode = 11; }},
        LineCase{11, "9", keep},
        LineCase{11, "01", keep},
        LineCase{11, "all", keep},
        LineCase{11, "\t8", keep}));

struct BackgroundCase {
    const char* line;
    const char* mode;
    std::array<const char*, 6> files;
};

void PrintTo(const BackgroundCase& c, std::ostream* os)
{
    *os << "line 13 " << shown(c.line);
}

class SettingsBackgroundLine : public ::testing::TestWithParam<BackgroundCase> {};

TEST_P(SettingsBackgroundLine, SplitsIntoSixSlotsStartingOverWhenShort)
{
    const BackgroundCase& c = GetParam();
    const SaverSettings s = read(fileEndingWith(13, QString::fromUtf8(c.line)));
    EXPECT_EQ(s.BackgroundMode, QString::fromUtf8(c.mode));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(s.BackgroundFile[i], QString::fromUtf8(c.files[i])) << "slot " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Line13, SettingsBackgroundLine,
    ::testing::Values(
        BackgroundCase{"StarDust", "StarDust", {"", "", "", "", "", ""}},
        BackgroundCase{"StarDust ", "", {"StarDust ", "StarDust ", "StarDust ", "StarDust ", "StarDust ", "StarDust "}},
        BackgroundCase{"stardust", "", {"stardust", "stardust", "stardust", "stardust", "stardust", "stardust"}},
        BackgroundCase{"", "", {"", "", "", "", "", ""}},
        BackgroundCase{"\t\t\t\t\t", "", {"", "", "", "", "", ""}},
        BackgroundCase{"/a.jpg\t/b c.gif\t\t/d.bmp\t\t/f.jpg", "", {"/a.jpg", "/b c.gif", "", "/d.bmp", "", "/f.jpg"}},
        BackgroundCase{"a\tb\tc\td\te\tf\tg", "", {"a", "b", "c", "d", "e", "f"}},
        BackgroundCase{"A\tB", "", {"A", "B", "A", "B", "A", "B"}},
        BackgroundCase{"A", "", {"A", "A", "A", "A", "A", "A"}},
        BackgroundCase{"A\t", "", {"A", "", "A", "", "A", ""}},
        BackgroundCase{"\tB", "", {"", "B", "", "B", "", "B"}},
        BackgroundCase{"/home/星見/夜空 1.jpg", "", {"/home/星見/夜空 1.jpg", "/home/星見/夜空 1.jpg", "/home/星見/夜空 1.jpg",
                                                       "/home/星見/夜空 1.jpg", "/home/星見/夜空 1.jpg", "/home/星見/夜空 1.jpg"}}));

TEST(SettingsReader, TwentyLinesReadOnlyTheFirstThirteen)
{
    SaverSettings s = defaults();
    ASSERT_TRUE(shell::ReadSettingsFile(fixture("twenty_lines.vyk"), s));

    SaverSettings expected = defaults();
    expected.StarSpeed = 3;
    expected.GuidanceOn = false;
    expected.DrawTime = 3000;
    expected.StarColor = 0xFFFFFF;
    expected.ListOn = false;
    expected.StarSize = 12;  // line 6 is 0; the reading stopped at line 14
    expected.HeroFixed = true;
    expected.SketchOn = expected.ReducedOn = expected.FrameOn = expected.TitleOn = false;
    expected.GroupCode = 10;
    expected.BackgroundFile = {"/pics/a.jpg", "", "/pics/c.gif", "", "", ""};
    expectSame(s, expected);
}

TEST(SettingsReader, LinesEndAtCrOrCrLfButNotAtALoneLf)
{
    SaverSettings s = defaults();
    ASSERT_TRUE(shell::ReadSettingsFile(fixture("mixed_line_ends.vyk"), s));
    SaverSettings expected = defaults();
    expected.StarSpeed = 1;    // "1" CR LF
    // line 2 is "False" LF "3": no exact match, guidance stays on
    expected.DrawTime = 500;   // "5" CR
    // line 4 is "False": no number, the colour stays
    expectSame(s, expected);
}

TEST(SettingsReader, EmptyOrMissingFileLeavesTheDefaults)
{
    expectSame(read(QByteArray()), defaults());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SaverSettings s = defaults();
    EXPECT_FALSE(shell::ReadSettingsFile(dir.filePath("Velmora.vyk"), s));
    expectSame(s, defaults());

    ASSERT_TRUE(writeAll(dir.filePath("empty.vyk"), {}));
    EXPECT_TRUE(shell::ReadSettingsFile(dir.filePath("empty.vyk"), s));
    expectSame(s, defaults());
}

TEST(SettingsReader, SomethingOtherThanAPlainFileIsNotRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SaverSettings s = defaults();

    ASSERT_TRUE(QDir(dir.path()).mkdir("Velmora.vyk"));
    EXPECT_FALSE(shell::settingsFileExists(dir.filePath("Velmora.vyk")));
    EXPECT_FALSE(shell::ReadSettingsFile(dir.filePath("Velmora.vyk"), s));

    // A pipe would block the start-up for ever if it were opened.
    const QString pipe = dir.filePath("pipe.vyk");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_FALSE(shell::ReadSettingsFile(pipe, s));
    expectSame(s, defaults());
}

TEST(SettingsReader, BadInputNeverBreaksTheRules)
{
    // Every byte value, line ends included, over and over.
    QByteArray garbage;
    for (int round = 0; round < 64; ++round)
        for (int b = 0; b < 256; ++b)
            garbage.append(static_cast<char>((b * 37 + round * 11) & 0xFF));
    const SaverSettings g = read(garbage);
    EXPECT_GE(g.StarSize, 1);
    EXPECT_GE(g.DrawTime, 0);
    EXPECT_TRUE(g.StarSpeed >= 1 && g.StarSpeed <= 3);
    EXPECT_TRUE(player::isGroupCode(g.GroupCode));

    // A one-megabyte line in each kind of slot.
    const QString nines(1 << 20, QLatin1Char('9'));
    SaverSettings expected = defaults();
    expected.DrawTime = 1500;  // too large even for a double: not a number
    expectSame(read(fileEndingWith(3, nines)), expected);
    expected.DrawTime = 750;
    expectSame(read(fileEndingWith(3, "7.5" + QString(1 << 20, QLatin1Char(' ')))), expected);
    expectSame(read(fileEndingWith(1, nines)), defaults());

    // A one-megabyte path names no file: the star field.
    const QString path = "/" + QString(1 << 20, QLatin1Char('p'));
    expectSame(read(fileEndingWith(13, path)), defaults());

    // Invalid UTF-8 and a NUL inside a line: no exact match, so fallbacks.
    SaverSettings bad = defaults();
    shell::ReadSettings(QByteArray("\xff\xfe\r\nTr\0ue\r\n", 11), bad);
    expectSame(bad, defaults());
}

TEST(SettingsReader, OnlyTheFirstMebibyteOfTheFileCounts)
{
    // The file counts as ending after its first MiB: line 3 ("30") starting
    // one byte before that point reads as "3", starting at it, as absent.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Velmora.vyk");
    constexpr qint64 kMiB = 1024 * 1024;
    const struct {
        qint64 lineThreeAt;
        std::int16_t drawTime;
    } cases[] = {{kMiB - 1, 300}, {kMiB, 700}};
    for (const auto& c : cases) {
        const QByteArray lineTwo(c.lineThreeAt - 5, 'x');  // after "3" CR LF, before CR LF
        ASSERT_TRUE(writeAll(path, "3\r\n" + lineTwo + "\r\n30\r\n"));
        SaverSettings s = defaults();
        ASSERT_TRUE(shell::ReadSettingsFile(path, s));
        EXPECT_EQ(s.StarSpeed, 3);
        EXPECT_EQ(s.DrawTime, c.drawTime) << "line 3 at " << c.lineThreeAt;
    }
}

TEST(SettingsReaderDeathTest, AGigabyteFileIsReadWithinLittleMemory)
{
    // Three lines, then a gigabyte of NUL bytes: the fourth line would be
    // all the rest. Read with little memory to spare, the file still gives
    // its three settings.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Velmora.vyk");
    ASSERT_TRUE(testsupport::writeSparseFile(path, "3\r\nFalse\r\n30\r\n", 1LL << 30));
    EXPECT_EXIT(
        {
            if (!testsupport::limitMemoryGrowth(256 << 20))
                std::exit(2);
            SaverSettings s = defaults();
            const bool read = shell::ReadSettingsFile(path, s);
            const bool asWritten = s.StarSpeed == 3 && !s.GuidanceOn && s.DrawTime == 3000
                && s.StarColor == defaults().StarColor;
            std::exit(read && asWritten ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(SettingsReader, AByteOrderMarkBeforeLineOneIsIgnored)
{
    SaverSettings expected = defaults();
    expected.StarSpeed = 3;
    expectSame(read("\xEF\xBB\xBF" "3\r\n"), expected);
}

TEST(SettingsWriter, DialogInitialChoicesWriteTheKnownFileByteForByte)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = shell::settingsFilePath(dir.path());

    const shell::SaveResult saved = shell::Setting_Save(SettingsChoice{}, path);
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    EXPECT_EQ(readAll(path), readAll(fixture("dialog_initial.vyk")));

    SaverSettings s = defaults();
    ASSERT_TRUE(shell::ReadSettingsFile(path, s));
    SaverSettings expected = defaults();
    expected.DrawTime = 1500;
    expected.ListOn = false;
    expected.ReducedOn = false;
    expected.BackgroundMode = "StarDust";
    expectSame(s, expected);
}

TEST(SettingsWriter, ChoicesReadBackAsTheyWereMade)
{
    SettingsChoice c;
    c.speedOption = 2;
    c.guidanceShown = false;
    c.holdTimeText = "120";
    c.starColor = 0xFFFF80;
    c.groupPictureShown = true;
    c.starSizeText = "24";
    c.heroFixed = true;
    c.sketchShown = false;
    c.reducedShown = true;
    c.frameShown = false;
    c.groupName = "英雄星座";
    c.titleShown = false;
    c.starDust = false;
    c.savedFile = {"/home/星見/夜空 1.jpg", "", "/b.gif", "", "", "/f.bmp"};

    EXPECT_EQ(shell::SettingsLines(c),
              QStringList({"3", "False", "120", " 16777088 ", "True", "24", "True", "False", "True",
                           "False", "10", "False", "/home/星見/夜空 1.jpg\t\t/b.gif\t\t\t/f.bmp"}));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = shell::settingsFilePath(dir.path());
    ASSERT_TRUE(shell::Setting_Save(c, path).ok);

    SaverSettings s = defaults();
    ASSERT_TRUE(shell::ReadSettingsFile(path, s));
    SaverSettings expected;
    expected.StarSpeed = 3;
    expected.GuidanceOn = false;
    expected.DrawTime = 12000;
    expected.StarColor = 0xFFFF80;
    expected.ListOn = true;
    expected.StarSize = 24;
    expected.HeroFixed = true;
    expected.SketchOn = false;
    expected.ReducedOn = true;
    expected.FrameOn = false;
    expected.GroupCode = 10;
    expected.TitleOn = false;
    expected.BackgroundMode = "";
    expected.BackgroundFile = c.savedFile;
    expectSame(s, expected);
}

TEST(SettingsWriter, AlwaysThirteenLinesEvenFromAStateTheDialogNeverReaches)
{
    struct Case {
        int speedOption;
        const char* groupName;
        const char* line1;
        const char* line11;
    };
    const Case cases[] = {
        {0, "全て", "1", "0"},        {1, "黄道十二星座", "2", "1"}, {2, "幻獣星座", "3", "2"},
        {0, "動物星座", "1", "3"},    {0, "人物星座", "1", "4"},     {0, "鳥星座", "1", "5"},
        {0, "海生星座", "1", "6"},    {0, "道具星座", "1", "7"},     {0, "その他星座", "1", "8"},
        {0, "英雄星座", "1", "10"},   {0, "ランダム", "1", "11"},
        {-1, "", "2", "1"},           {3, "全部", "2", "1"},         {7, "黄道十二星座 ", "2", "1"},
    };
    for (const Case& c : cases) {
        SettingsChoice choice;
        choice.speedOption = c.speedOption;
        choice.groupName = QString::fromUtf8(c.groupName);
        const QStringList lines = shell::SettingsLines(choice);
        ASSERT_EQ(lines.size(), 13) << c.groupName;
        EXPECT_EQ(lines[0], c.line1) << c.speedOption;
        EXPECT_EQ(lines[10], c.line11) << c.groupName;
    }
}

TEST(SettingsWriter, AFolderThatCannotBeWrittenReportsFailure)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The "folder" is a plain file, which no user, root included, can write
    // into.
    const QString notAFolder = dir.filePath("plain");
    ASSERT_TRUE(writeAll(notAFolder, "x"));
    const QString path = shell::settingsFilePath(notAFolder);

    const shell::SaveResult saved = shell::Setting_Save(SettingsChoice{}, path);
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.error.startsWith("設定ファイルを書き込めませんでした: " + path + "\n"))
        << saved.error.toStdString();
    EXPECT_FALSE(saved.error.section('\n', 1).trimmed().isEmpty()) << "the system's reason follows";
    EXPECT_EQ(readAll(notAFolder), "x");
}

TEST(SettingsWriter, TheReasonOfAFailureIsToldInJapanese)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(writeAll(dir.filePath("plain"), "x"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("taken/Velmora.vyk"));
    // A file that no one may write stays, whoever saves: root too, whom the
    // system would let write it.
    ASSERT_TRUE(QDir(dir.path()).mkdir("readonly"));
    const QString readOnly = shell::settingsFilePath(dir.filePath("readonly"));
    ASSERT_TRUE(writeAll(readOnly, "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
    const struct {
        const char* folder;
        const char* reason;
    } cases[] = {
        {"missing", "保存先のフォルダが見つかりません。"},
        {"plain", "保存先のフォルダが見つかりません。"},
        {"taken", "同じ名前のフォルダがあるため、ファイルを作れません。"},
        {"readonly", "書き込みの権限がありません。"},
    };
    for (const auto& c : cases) {
        const QString path = shell::settingsFilePath(dir.filePath(c.folder));
        const shell::SaveResult saved = shell::Setting_Save(SettingsChoice{}, path);
        EXPECT_FALSE(saved.ok) << c.folder;
        EXPECT_EQ(saved.error, "設定ファイルを書き込めませんでした: " + path + "\n" + QString::fromUtf8(c.reason));
    }
    EXPECT_EQ(readAll(readOnly), "old");
}

// Saves the dialog's initial choices while the process may write no file
// larger than 16 bytes: the new content (78 bytes) cannot be written
// completely, whoever runs the test.
shell::SaveResult saveWithinSixteenBytes(const QString& path)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return {false, "no file size limit"};
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = limit;
    small.rlim_cur = 16;
    if (::setrlimit(RLIMIT_FSIZE, &small) != 0)
        return {false, "no file size limit"};
    const shell::SaveResult result = shell::Setting_Save(SettingsChoice{}, path);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler);
    return result;
}

TEST(SettingsWriter, AFailedWriteLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = shell::settingsFilePath(dir.path());
    const QByteArray old = readAll(fixture("twenty_lines.vyk"));
    ASSERT_TRUE(writeAll(path, old));

    const shell::SaveResult result = saveWithinSixteenBytes(path);

    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(path));
    EXPECT_FALSE(result.error.section('\n', 1).contains(QRegularExpression("[A-Za-z]")))
        << "the reason is told in Japanese: " << result.error.toStdString();
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Velmora.vyk"})
        << "no temporary file left behind";
}

// Every entry of a folder, hidden ones included, by name.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// Saves the dialog's initial choices and is killed while it writes, as a
// save killed by the user or the system would be: the process may write no
// more than 16 bytes to a file and dies when it tries.
[[noreturn]] void saveKilledWhileWriting(const QString& path)
{
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    rlimit small{};
    ::getrlimit(RLIMIT_FSIZE, &small);
    small.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::signal(SIGXFSZ, SIG_DFL);
    shell::Setting_Save(SettingsChoice{}, path);
    std::exit(0);
}

TEST(SettingsWriterDeathTest, ASaveRemovesWhatKilledSavesLeftAndNoCopyAPersonKeeps)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = shell::settingsFilePath(dir.path());
    const QByteArray old = readAll(fixture("twenty_lines.vyk"));
    ASSERT_TRUE(writeAll(path, old));
    // Copies of the settings a person keeps beside the file, each a valid
    // settings file, under names a person gives them.
    const QStringList copies{"Velmora.vyk.backup", "Velmora.vyk.a1b2c3", "Velmora.vyk.old",
                             "Velmora.vyk.GQzSgW", "Velmora.vyk~", ".Velmora.vyk.swp"};
    for (const QString& name : copies)
        ASSERT_TRUE(writeAll(dir.filePath(name), old));
    QStringList kept = copies + QStringList{"Velmora.vyk"};
    kept.sort();

    // An ordinary save.
    ASSERT_TRUE(shell::Setting_Save(SettingsChoice{}, path).ok);
    EXPECT_EQ(entriesOf(dir.path()).join(' ').toStdString(), kept.join(' ').toStdString());
    ASSERT_TRUE(writeAll(path, old));

    // A save killed midway.
    EXPECT_EXIT(saveKilledWhileWriting(path), ::testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(readAll(path), old) << "the killed save left the old file whole";
    QStringList left = entriesOf(dir.path());
    for (const QString& name : kept)
        left.removeOne(name);
    ASSERT_EQ(left.size(), 1) << "what the killed save left: " << left.join(' ').toStdString();
    const QString leftover = left.first();
    EXPECT_TRUE(leftover.startsWith('.')) << "hidden, where a person does not look";

    // While another save holds such a file it is at work, not left over.
    {
        QFile held(dir.filePath(leftover));
        ASSERT_TRUE(held.open(QIODevice::ReadOnly));
        ASSERT_EQ(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);
        ASSERT_TRUE(shell::Setting_Save(SettingsChoice{}, path).ok);
        EXPECT_TRUE(QFile::exists(dir.filePath(leftover)));
    }

    // The next save once nothing holds it.
    const shell::SaveResult saved = shell::Setting_Save(SettingsChoice{}, path);
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    EXPECT_EQ(readAll(path), readAll(fixture("dialog_initial.vyk")));
    EXPECT_EQ(entriesOf(dir.path()).join(' ').toStdString(), kept.join(' ').toStdString());
    for (const QString& name : copies)
        EXPECT_EQ(readAll(dir.filePath(name)), old) << name.toStdString();
}

TEST(SettingsWriterDeathTest, ALinkedFileOfTheLongestNamesIsSavedAndWhatAKilledSaveLeftRemoved)
{
    // The partial save's name is longer than the file's own; the longest
    // name of a file is 255 bytes. 星 takes three bytes.
    const QString star(QChar(0x661F));
    const QString names[] = {QString(235, QLatin1Char('x')), "a" + star.repeated(78), star.repeated(85)};
    for (const QString& name : names) {
        SCOPED_TRACE(tk::bytesFromText(name).size());
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(writeAll(dir.filePath(name), "old"));
        ASSERT_TRUE(QFile::link(name, dir.filePath("Velmora.vyk")));
        const QString path = shell::settingsFilePath(dir.path());
        QStringList kept{name, "Velmora.vyk"};
        kept.sort();

        const shell::SaveResult saved = shell::Setting_Save(SettingsChoice{}, path);
        ASSERT_TRUE(saved.ok) << saved.error.toStdString();
        EXPECT_TRUE(QFileInfo(path).isSymLink());
        EXPECT_EQ(readAll(dir.filePath(name)), readAll(fixture("dialog_initial.vyk")));
        EXPECT_EQ(entriesOf(dir.path()), kept);

        // What a killed save leaves is hidden and named in whole characters
        // (Qt's listing of a folder leaves out a name cut inside one), and
        // the next save removes it.
        ASSERT_TRUE(writeAll(dir.filePath(name), "old"));
        EXPECT_EXIT(saveKilledWhileWriting(path), ::testing::KilledBySignal(SIGXFSZ), "");
        EXPECT_EQ(readAll(dir.filePath(name)), "old");
        QStringList left = entriesOf(dir.path());
        for (const QString& entry : kept)
            left.removeOne(entry);
        ASSERT_EQ(left.size(), 1) << left.join(' ').toStdString();
        EXPECT_TRUE(left.first().startsWith('.'));
        ASSERT_TRUE(shell::Setting_Save(SettingsChoice{}, path).ok);
        EXPECT_EQ(entriesOf(dir.path()), kept);
    }
}

TEST(SettingsWriter, KilledAtAnyMomentASaveLeavesTheOldOrTheNewFileWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = shell::settingsFilePath(dir.path());
    SettingsChoice other;
    other.starDust = false;
    other.savedFile.fill("/pictures/" + QString(200, QLatin1Char('x')) + ".jpg");
    const QByteArray initial = readAll(fixture("dialog_initial.vyk"));
    const QByteArray otherFile = [&] {
        EXPECT_TRUE(shell::Setting_Save(other, path).ok);
        return readAll(path);
    }();
    ASSERT_TRUE(writeAll(path, initial));

    // A child saves the two choices in turn until it is killed, a little
    // later in each round.
    for (int round = 0; round < 20; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i)
                shell::Setting_Save(i % 2 ? SettingsChoice{} : other, path);
        }
        ::usleep(200 + 150 * round);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const QByteArray now = readAll(path);
        EXPECT_TRUE(now == initial || now == otherFile) << "round " << round << ": " << now.size() << " bytes";
    }
}

TEST(SettingsWriter, ASavedFileStaysALinkAndKeepsItsPermissions)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("dotfiles"));
    const QString target = dir.filePath("dotfiles/Velmora.vyk");
    ASSERT_TRUE(writeAll(target, "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link("dotfiles/Velmora.vyk", dir.filePath("Velmora.vyk")));

    ASSERT_TRUE(shell::Setting_Save(SettingsChoice{}, shell::settingsFilePath(dir.path())).ok);
    EXPECT_TRUE(QFileInfo(dir.filePath("Velmora.vyk")).isSymLink());
    EXPECT_EQ(readAll(target), readAll(fixture("dialog_initial.vyk")));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(entriesOf(dir.filePath("dotfiles")), QStringList{"Velmora.vyk"});
}

// The text of an access list in the system's own form (empty for none);
// frees the list.
std::string aclText(acl_t acl)
{
    if (!acl)
        return {};
    char* text = ::acl_to_text(acl, nullptr);
    const std::string result = text ? text : "";
    ::acl_free(text);
    ::acl_free(acl);
    return result;
}

// The users the access tests save as: nobody, and the user of uid 1 whom
// some access lists name, each with a group of their own apart from the group
// users. Nothing where the system has not these, or the test cannot act as
// them (only root may).
struct TestUsers {
    uid_t nobody;
    gid_t nobodyGroup;
    uid_t other;
    gid_t otherGroup;
    gid_t users;
};

std::optional<TestUsers> testUsers()
{
    const passwd* nobody = ::getpwnam("nobody");
    const passwd* other = ::getpwuid(1);
    const group* users = ::getgrnam("users");
    if (::geteuid() != 0 || !nobody || !other || !users || nobody->pw_gid == users->gr_gid ||
        other->pw_gid == users->gr_gid)
        return std::nullopt;
    return TestUsers{nobody->pw_uid, nobody->pw_gid, 1, other->pw_gid, users->gr_gid};
}

const char* const kNoTestUsers =
    "needs root, the users nobody and uid 1 and the group users, apart from their own groups";

// Saves `choice` at `path` in a child process that runs as the user `uid` of
// the group `gid`, with the group users among its groups or not, and tells
// what the save returned.
shell::SaveResult saveAs(uid_t uid, gid_t gid, const TestUsers& users, bool inUsers, const QString& path,
                         const SettingsChoice& choice = SettingsChoice{})
{
    int channel[2];
    if (::pipe(channel) != 0)
        return {false, "no pipe"};
    const pid_t child = ::fork();
    if (child < 0)
        return {false, "no child"};
    if (child == 0) {
        ::close(channel[0]);
        if (::setgroups(inUsers ? 1 : 0, &users.users) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(2);
        const shell::SaveResult saved = shell::Setting_Save(choice, path);
        const QByteArray error = saved.error.toUtf8();
        const bool told = ::write(channel[1], error.constData(), error.size()) == error.size();
        ::_exit(saved.ok && told ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray error;
    char buffer[4096];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            error.append(buffer, got);
        else if (errno != EINTR)
            break;
    }
    ::close(channel[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return {false, QStringLiteral("the save as uid %1 did not run: status %2").arg(uid).arg(status)};
    return {WEXITSTATUS(status) == 0, QString::fromUtf8(error)};
}

// Gives `where` the access list `text` of the type `type`; false where the
// file system keeps no access lists.
bool setAccessList(const QByteArray& where, acl_type_t type, const char* text)
{
    const acl_t acl = ::acl_from_text(text);
    EXPECT_NE(acl, nullptr) << text;
    const int set = ::acl_set_file(where.constData(), type, acl);
    const int error = errno;
    ::acl_free(acl);
    EXPECT_TRUE(set == 0 || error == ENOTSUP) << std::strerror(error);
    return set == 0;
}

// Who saves a settings file of the user nobody and the group users: root,
// nobody as a member of users or not, or uid 1 as a member of users or not.
enum class Saver { Root, Member, Outsider, Other, OtherMember };

struct AccessCase {
    const char* what;
    Saver saver;
    mode_t mode;             // the file's mode before the save...
    const char* acl;         // ...or its access list, which sets the mode too
    const char* folderAcl;   // the folder's default access list, if any
    mode_t modeAfter;
    const char* aclAfter;    // the file's access list after the save, if told
};

void PrintTo(const AccessCase& c, std::ostream* os)
{
    *os << c.what;
}

class SettingsWriterAccess : public ::testing::TestWithParam<AccessCase> {};

TEST_P(SettingsWriterAccess, LeavesTheSamePeopleAbleToReadAndWriteTheFile)
{
    const AccessCase& c = GetParam();
    const std::optional<TestUsers> users = testUsers();
    if (!users)
        GTEST_SKIP() << kNoTestUsers;

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0) << "nobody saves here too";
    const QString path = shell::settingsFilePath(dir.path());
    const QByteArray file = QFile::encodeName(path);
    ASSERT_TRUE(writeAll(path, "old"));
    ASSERT_EQ(::chown(file.constData(), users->nobody, users->users), 0);
    ASSERT_EQ(::chmod(file.constData(), c.mode), 0);
    if (c.acl && !setAccessList(file, ACL_TYPE_ACCESS, c.acl))
        GTEST_SKIP() << "the temporary folder's file system keeps no access lists";
    if (c.folderAcl && !setAccessList(QFile::encodeName(dir.path()), ACL_TYPE_DEFAULT, c.folderAcl))
        GTEST_SKIP() << "the temporary folder's file system keeps no access lists";

    shell::SaveResult saved;
    switch (c.saver) {
    case Saver::Root:
        saved = shell::Setting_Save(SettingsChoice{}, path);
        break;
    case Saver::Member:
    case Saver::Outsider:
        saved = saveAs(users->nobody, users->nobodyGroup, *users, c.saver == Saver::Member, path);
        break;
    case Saver::Other:
    case Saver::OtherMember:
        saved = saveAs(users->other, users->otherGroup, *users, c.saver == Saver::OtherMember, path);
        break;
    }
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();

    EXPECT_EQ(readAll(path), readAll(fixture("dialog_initial.vyk")));
    struct stat info {};
    ASSERT_EQ(::stat(file.constData(), &info), 0);
    EXPECT_EQ(info.st_uid, users->nobody);
    EXPECT_EQ(info.st_gid, users->users);
    EXPECT_EQ(info.st_mode & 07777, c.modeAfter);
    if (c.aclAfter) {
        EXPECT_EQ(aclText(::acl_get_file(file.constData(), ACL_TYPE_ACCESS)), aclText(::acl_from_text(c.aclAfter)));
    }
    EXPECT_EQ(entriesOf(dir.path()), QStringList{"Velmora.vyk"});
}

// With an access list the group bits of the mode show its mask. The named
// user is uid 1.
INSTANTIATE_TEST_SUITE_P(
    OwnerGroupAndAccessList, SettingsWriterAccess,
    ::testing::Values(
        AccessCase{"root keeps owner and group", Saver::Root, 0660, nullptr, nullptr, 0660, nullptr},
        AccessCase{"a member of the group keeps it", Saver::Member, 0660, nullptr, nullptr, 0660, nullptr},
        AccessCase{"the owner outside the group keeps it and its access", Saver::Outsider, 0664, nullptr, nullptr,
                   0664, nullptr},
        AccessCase{"root keeps a named user and a group without access", Saver::Root, 0,
                   "u::rw-,u:1:rw-,g::---,m::rw-,o::---", nullptr, 0660, "u::rw-,u:1:rw-,g::---,m::rw-,o::---"},
        AccessCase{"a member of the group keeps the access list", Saver::Member, 0,
                   "u::rw-,u:1:r--,g::r--,m::rw-,o::---", nullptr, 0660, "u::rw-,u:1:r--,g::r--,m::rw-,o::---"},
        AccessCase{"the owner outside the group keeps the access list", Saver::Outsider, 0,
                   "u::rw-,u:1:rw-,g::rw-,m::rw-,o::r--", nullptr, 0664, "u::rw-,u:1:rw-,g::rw-,m::rw-,o::r--"},
        // A new file takes the folder's default list; the saved one does not.
        AccessCase{"the folder's default access list is not added", Saver::Member, 0640, nullptr,
                   "u::rwx,u:1:rw-,g::r-x,m::rwx,o::---", 0640, "u::rw-,g::r--,o::---"},
        // A user whom the owner lets write the file does not take it over.
        AccessCase{"a named user leaves the owner's file as it was", Saver::Other, 0,
                   "u::rw-,u:1:rw-,g::r--,m::rw-,o::---", nullptr, 0660, "u::rw-,u:1:rw-,g::r--,m::rw-,o::---"},
        AccessCase{"a named user leaves a file whose group has no access as it was", Saver::Other, 0,
                   "u::rw-,u:1:rw-,g::---,m::rw-,o::---", nullptr, 0660, "u::rw-,u:1:rw-,g::---,m::rw-,o::---"},
        AccessCase{"a member of the group who is not the owner leaves the file as it was", Saver::OtherMember, 0664,
                   nullptr, nullptr, 0664, nullptr},
        // Writing clears the set-id bits; the owner's save keeps them.
        AccessCase{"the owner keeps the set-user-id bit", Saver::Member, 04700, nullptr, nullptr, 04700, nullptr},
        AccessCase{"the owner in the group keeps the set-group-id bit", Saver::Member, 02770, nullptr, nullptr,
                   02770, nullptr},
        AccessCase{"the owner outside the group keeps the set-user-id bit", Saver::Outsider, 04700, nullptr,
                   nullptr, 04700, nullptr}));

const QString kNoPermission = QStringLiteral("書き込みの権限がありません。");
const QString kNoRoom = QStringLiteral("途中で書き込めなくなりました。ディスクの空き容量が足りない可能性があります。");

QString failureText(const QString& path, const QString& reason)
{
    return "設定ファイルを書き込めませんでした: " + path + "\n" + reason;
}

TEST(SettingsWriter, WhoMayWriteTheFileSavesItInAFolderTheyMayNotWrite)
{
    const std::optional<TestUsers> users = testUsers();
    if (!users)
        GTEST_SKIP() << kNoTestUsers;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);

    // Each folder and its settings file, of the group users, belong to one
    // user. nobody, a member of users, saves.
    const struct {
        const char* what;
        uid_t owner;
        mode_t folderMode;
        mode_t fileMode;  // 0: no settings file
        const char* reason;  // why the save fails; nothing when it saves
    } cases[] = {
        {"a folder of root's beside a file the group may write", 0, 0755, 0664, nullptr},
        {"a sticky folder of another user's beside a file the group may write", users->other, 01777, 0664, nullptr},
        {"a sticky folder beside a file the saver may not write", users->other, 01777, 0644, "書き込みの権限がありません。"},
        {"a folder of root's without a settings file", 0, 0755, 0, "書き込みの権限がありません。"},
    };
    const QByteArray saved = readAll(fixture("dialog_initial.vyk"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = dir.filePath(QString::number(&c - cases));
        ASSERT_TRUE(QDir().mkdir(folder));
        const QString path = shell::settingsFilePath(folder);
        const QByteArray file = QFile::encodeName(path);
        if (c.fileMode) {
            ASSERT_TRUE(writeAll(path, "old"));
            ASSERT_EQ(::chown(file.constData(), c.owner, users->users), 0);
            ASSERT_EQ(::chmod(file.constData(), c.fileMode), 0);
        }
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), c.owner, users->users), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.folderMode), 0);

        const shell::SaveResult result = saveAs(users->nobody, users->nobodyGroup, *users, true, path);
        if (c.reason) {
            EXPECT_FALSE(result.ok);
            EXPECT_EQ(result.error, failureText(path, QString::fromUtf8(c.reason)));
        } else {
            EXPECT_TRUE(result.ok) << result.error.toStdString();
        }
        if (!c.fileMode) {
            EXPECT_EQ(entriesOf(folder), QStringList{});
            continue;
        }
        EXPECT_EQ(readAll(path), c.reason ? QByteArray("old") : saved);
        struct stat info {};
        ASSERT_EQ(::stat(file.constData(), &info), 0);
        EXPECT_EQ(info.st_uid, c.owner);
        EXPECT_EQ(info.st_gid, users->users);
        EXPECT_EQ(info.st_mode & 07777, c.fileMode);
        EXPECT_EQ(entriesOf(folder), QStringList{"Velmora.vyk"});
    }
}

TEST(SettingsWriter, OnAFullDiskASaveInPlaceFailsBeforeItChangesAByte)
{
    const std::optional<TestUsers> users = testUsers();
    if (!users)
        GTEST_SKIP() << kNoTestUsers;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString path = shell::settingsFilePath(dir.path());

    // Six paths make a content of more than one page, of which the file's
    // one page of old content holds only the first.
    SettingsChoice choice;
    choice.starDust = false;
    choice.savedFile.fill("/" + QString(1000, QLatin1Char('p')));

    // In a mount namespace of its own a child puts a small disk of root's at
    // the folder, which nobody may not write, fills it, and lets nobody, a
    // member of users, save the group's file there.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const QByteArray folder = QFile::encodeName(dir.path());
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=64k,mode=0755") != 0)
            ::_exit(3);
        const QByteArray file = QFile::encodeName(path);
        if (!writeAll(path, "old") || ::chown(file.constData(), 0, users->users) != 0 ||
            ::chmod(file.constData(), 0664) != 0)
            ::_exit(4);
        QFile filler(dir.filePath("filler"));
        if (!filler.open(QIODevice::WriteOnly))
            ::_exit(4);
        const QByteArray page(4096, 'f');
        while (filler.write(page) == page.size() && filler.flush()) {
        }
        const shell::SaveResult result = saveAs(users->nobody, users->nobodyGroup, *users, true, path, choice);
        const bool told = !result.ok && result.error == failureText(path, kNoRoom);
        const bool whole = readAll(path) == "old";
        if (!told || !whole)
            std::fprintf(stderr, "reason told: %s\nfile whole: %d\n", result.error.toUtf8().constData(), whole);
        ::_exit(told && whole ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    if (WEXITSTATUS(status) == 3)
        GTEST_SKIP() << "cannot mount a file system of its own here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the full disk was told and the file left whole";
}

// Gives the file `file` the second name `name`.
bool hardLink(const QString& file, const QString& name)
{
    return ::link(QFile::encodeName(file).constData(), QFile::encodeName(name).constData()) == 0;
}

TEST(SettingsWriter, AFileOfTwoNamesIsRewrittenUnderBoth)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = shell::settingsFilePath(dir.path());
    const QString second = dir.filePath("shared.vyk");
    const QByteArray old = readAll(fixture("twenty_lines.vyk"));
    ASSERT_TRUE(writeAll(path, old));
    ASSERT_TRUE(hardLink(path, second));

    // A save that cannot write the whole content changes neither name.
    const shell::SaveResult failed = saveWithinSixteenBytes(path);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.error, failureText(path, kNoRoom));
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(readAll(second), old);

    const shell::SaveResult saved = shell::Setting_Save(SettingsChoice{}, path);
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    EXPECT_EQ(readAll(path), readAll(fixture("dialog_initial.vyk")));
    EXPECT_EQ(readAll(second), readAll(fixture("dialog_initial.vyk")));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_nlink, 2u);
    EXPECT_EQ(entriesOf(dir.path()), QStringList({"Velmora.vyk", "shared.vyk"}));
}

// Kills the calling process when it makes the system call `number`; false
// where the system cannot.
bool killAtSystemCall(long number)
{
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<__u32>(number), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program, 0, 0) == 0;
}

TEST(SettingsWriter, ASaveInPlaceKilledAtAnyStepLeavesTheOldOrTheNewSettings)
{
    // A settings file of two names is rewritten in place. A child saves it
    // and is killed as it makes one system call of the save.
    const QByteArray saved = readAll(fixture("dialog_initial.vyk"));
    const QByteArray longer = readAll(fixture("twenty_lines.vyk"));
    const QByteArray shorter = "3\r\nFalse\r\n";
    ASSERT_GT(longer.size(), saved.size());
    const struct {
        const char* what;
        QByteArray old;
        long call;
        QByteArray after;  // the file after the kill
    } cases[] = {
        {"a longer file, before the write", longer, SYS_pwrite64, longer},
        // Lines 14 and after are the rest of the old content, which no
        // reader reads.
        {"a longer file, after the write, before the cut", longer, SYS_ftruncate, saved + longer.mid(saved.size())},
        {"a longer file, before it reaches the disk", longer, SYS_fsync, saved},
        {"a shorter file, as room is taken for the new content", shorter, SYS_fallocate, shorter},
        {"a shorter file, before the write", shorter, SYS_pwrite64, shorter},
        {"a shorter file, after the write", shorter, SYS_ftruncate, saved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = shell::settingsFilePath(dir.path());
        ASSERT_TRUE(writeAll(path, c.old));
        ASSERT_TRUE(hardLink(path, dir.filePath("shared.vyk")));

        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            if (!killAtSystemCall(c.call))
                ::_exit(3);
            shell::Setting_Save(SettingsChoice{}, path);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 3)
            GTEST_SKIP() << "cannot filter system calls here";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSYS) << "killed at the call: " << status;

        const QByteArray now = readAll(path);
        EXPECT_EQ(now, c.after);
        const bool written = c.after.startsWith(saved);
        expectSame(read(now), read(written ? saved : c.old));
    }
}

TEST(SettingsWriter, ASaveInPlaceWaitsUntilAnotherSaveOfTheFileIsDone)
{
    // Two saves writing in place at once could leave one's head and the
    // other's length.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = shell::settingsFilePath(dir.path());
    const QByteArray old = readAll(fixture("twenty_lines.vyk"));
    ASSERT_TRUE(writeAll(path, old));
    ASSERT_TRUE(hardLink(path, dir.filePath("shared.vyk")));
    QFile locks("/proc/locks");
    if (!locks.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "the system does not show its locks";
    locks.close();

    QFile other(path);
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(other.handle(), LOCK_EX), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(shell::Setting_Save(SettingsChoice{}, path).ok ? 0 : 1);

    // The child's lock waits behind the other one (listed "->").
    const QRegularExpression waiting(QStringLiteral("->\\s+FLOCK\\s+\\S+\\s+WRITE\\s+%1\\s").arg(child));
    bool waited = false;
    for (int attempt = 0; attempt < 500 && !waited; ++attempt) {
        ::usleep(10000);
        waited = locks.open(QIODevice::ReadOnly) && QString::fromLatin1(locks.readAll()).contains(waiting);
        locks.close();
    }
    EXPECT_TRUE(waited);
    EXPECT_EQ(readAll(path), old);

    ::flock(other.handle(), LOCK_UN);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(readAll(path), readAll(fixture("dialog_initial.vyk")));
}

TEST(SettingsWriter, RefusesValuesThatWouldNotReadBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = shell::settingsFilePath(dir.path());
    ASSERT_TRUE(writeAll(path, "old"));

    SettingsChoice withTab;
    withTab.starDust = false;
    withTab.savedFile[1] = "/pics/a\tb.jpg";
    SettingsChoice withCr;
    withCr.starDust = false;
    withCr.savedFile[0] = "/pics/a\rb.jpg";
    // A hold time of "7" and a megabyte of blanks reads as 7 s, but a file
    // that holds it would be read only in part.
    SettingsChoice tooLong;
    tooLong.holdTimeText = "7" + QString(shell::SettingsFileReadLimit, QLatin1Char(' '));
    for (const SettingsChoice& c : {withTab, withCr, tooLong}) {
        const shell::SaveResult result = shell::Setting_Save(c, path);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(readAll(path), "old");
    }

    // The star field writes no paths, so odd slots do not matter then.
    withTab.starDust = true;
    EXPECT_TRUE(shell::Setting_Save(withTab, path).ok);
}

// Line 13 of the default lines with the given bytes.
QByteArray fileWithBackground(const QByteArray& line13)
{
    return fileEndingWith(13, QString()).chopped(2) + line13 + "\r\n";
}

TEST(SettingsBackgroundSlots, APathLongerThanTheSystemAcceptsReadsAsEmpty)
{
    // The limit counts bytes of the file, however many characters they make.
    const QByteArray star = "\xE6\x98\x9F";  // 星
    const struct {
        const char* what;
        QByteArray slot;
        bool kept;
    } cases[] = {
        {"4096 ASCII bytes", "/" + QByteArray(4095, 'p'), true},
        {"4097 ASCII bytes", "/" + QByteArray(4096, 'p'), false},
        {"4096 bytes of 1366 characters", "/" + star.repeated(1365), true},
        {"4099 bytes of 1367 characters", "/" + star.repeated(1366), false},
        {"4096 bytes that are not UTF-8", "/" + QByteArray(4095, '\xFF'), true},
        {"4097 bytes that are not UTF-8", "/" + QByteArray(4096, '\xFF'), false},
    };
    for (const auto& c : cases) {
        const SaverSettings s = read(fileWithBackground("/a.jpg\t" + c.slot + "\t\t\t\t/f.jpg"));
        const QString slot = c.kept ? tk::textFromBytes(c.slot) : QString();
        EXPECT_EQ(s.BackgroundFile[1], slot) << c.what;
        EXPECT_EQ(s.BackgroundFile[0], "/a.jpg") << c.what;
        EXPECT_EQ(s.BackgroundFile[5], "/f.jpg") << c.what;
    }
}

TEST(SettingsBackgroundSlots, AFileOfOverLongPathsReadsBackTheSameAfterEverySave)
{
    // A file of one MiB whose line 13 holds two paths of half a MiB and one
    // short path between them. Repeated into six slots the long ones would
    // take three MiB, of which the readers read one.
    const QByteArray head = fileWithBackground(QByteArray());
    const qsizetype half = (shell::SettingsFileReadLimit - head.size() - 32) / 2;
    const QByteArray line13 = "/" + QByteArray(half, 'a') + "\t/b.jpg\t/" + QByteArray(half, 'c');
    const QByteArray original = fileWithBackground(line13);
    ASSERT_LE(original.size(), shell::SettingsFileReadLimit);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = shell::settingsFilePath(dir.path());
    ASSERT_TRUE(writeAll(path, original));
    SaverSettings first = defaults();
    ASSERT_TRUE(shell::ReadSettingsFile(path, first));
    SaverSettings expected = defaults();
    expected.BackgroundFile = {"", "/b.jpg", "", "", "/b.jpg", ""};
    expectSame(first, expected);

    // Saved from the fields as the line holds them, and saved once more from
    // what that file reads: each time it reads back the same and stays
    // within what the readers read.
    const QStringList fields = QString::fromLatin1(line13).split('\t');
    SettingsChoice choice;
    choice.holdTimeText = "7";
    choice.groupPictureShown = choice.reducedShown = true;
    choice.starDust = false;
    for (int i = 0; i < 6; ++i)
        choice.savedFile[i] = fields.at(i % fields.size());
    for (int save = 1; save <= 2; ++save) {
        const shell::SaveResult saved = shell::Setting_Save(choice, path);
        ASSERT_TRUE(saved.ok) << saved.error.toStdString();
        EXPECT_LE(QFileInfo(path).size(), shell::SettingsFileReadLimit) << "save " << save;
        SaverSettings again = defaults();
        ASSERT_TRUE(shell::ReadSettingsFile(path, again));
        expectSame(again, first);
        choice.savedFile = again.BackgroundFile;
    }
}

} // namespace

#include "shell/startup.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using shell::Mode;
using shell::SaverSettings;

// Records what start-up asks of the platform, in order.
struct Recorder {
    QStringList calls;
    bool otherCopy = false;
    QString message;
    SaverSettings seenByReader;
    SaverSettings seenByShow;
    std::function<void(SaverSettings&)> reader = [](SaverSettings&) {};

    shell::ModeActions actions()
    {
        shell::ModeActions a;
        a.anotherCopyRunning = [this] {
            calls << "copy?";
            return otherCopy;
        };
        a.readSettings = [this](SaverSettings& s) {
            calls << "read";
            seenByReader = s;
            reader(s);
        };
        a.startShow = [this](SaverSettings& s) {
            calls << "show";
            seenByShow = s;
        };
        a.markConfigurationRunning = [this] { calls << "mark dialog"; };
        a.runConfiguration = [this] { calls << "dialog"; };
        a.message = [this](const QString& text) {
            calls << "message";
            message = text;
        };
        return a;
    }
};

// Settings as a previous run might have left them: nothing at its default.
SaverSettings nonDefaults()
{
    SaverSettings s;
    s.StarSpeed = 3;
    s.DrawTime = 1;
    s.StarSize = 40;
    s.GroupCode = 11;
    s.BackgroundMode = "StarDust";
    s.BackgroundFile.fill("/old.jpg");
    return s;
}

TEST(StartupCommandLine, IsTheArgumentsAfterTheProgramJoinedBySpaces)
{
    EXPECT_EQ(shell::commandLineText({"velmora"}), "");
    EXPECT_EQ(shell::commandLineText({"velmora", " /s"}), " /s");
    EXPECT_EQ(shell::commandLineText({"velmora", "/c:1234"}), "/c:1234");
    EXPECT_EQ(shell::commandLineText({"velmora", "/p", "1234"}), "/p 1234");
}

struct SwitchCase {
    const char* commandLine;
    const char* expectedSwitch;
    Mode mode;
    const char* calls;  // what start-up does, in order
};

// Readable test names: the command line with a tab spelled out.
void PrintTo(const SwitchCase& c, std::ostream* os)
{
    std::string text;
    for (const char* p = c.commandLine; *p; ++p)
        text += *p == '\t' ? std::string("\\t") : std::string(1, *p);
    *os << "command line \"" << text << "\"";
}

class StartupSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(StartupSwitch, ChoosesTheModeFromTheFirstTwoCharacters)
{
    const SwitchCase& c = GetParam();
    const QString commandLine = QString::fromUtf8(c.commandLine);
    EXPECT_EQ(shell::FormSwitch(commandLine), QString::fromUtf8(c.expectedSwitch));

    Recorder r;
    auto actions = r.actions();
    SaverSettings settings = nonDefaults();
    const shell::StartResult result = shell::Main(commandLine, actions, settings);

    EXPECT_EQ(result.mode, c.mode);
    EXPECT_EQ(r.calls.join(","), QString::fromUtf8(c.calls));
    EXPECT_EQ(result.showStarted, c.mode == Mode::Show);
    EXPECT_FALSE(result.anotherCopy);
    for (const QString& file : settings.BackgroundFile)
        EXPECT_TRUE(file.isEmpty()) << "the background paths are emptied in every mode";
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartupSwitch,
    ::testing::Values(
        SwitchCase{"/s", "/s", Mode::Show, "copy?,read,show"},
        SwitchCase{"/S", "/S", Mode::Show, "copy?,read,show"},
        SwitchCase{"   /s", "/s", Mode::Show, "copy?,read,show"},
        SwitchCase{"/saver now", "/s", Mode::Show, "copy?,read,show"},
        SwitchCase{"\t/s", "\t/", Mode::None, "copy?,read"},
        SwitchCase{"/c", "/c", Mode::Configuration, "mark dialog,dialog"},
        SwitchCase{"/C", "/C", Mode::Configuration, "mark dialog,dialog"},
        SwitchCase{"/c:1234", "/c", Mode::Configuration, "mark dialog,dialog"},
        SwitchCase{"/a", "/a", Mode::Password, "copy?,read,message"},
        SwitchCase{" /A 99", "/A", Mode::Password, "copy?,read,message"},
        SwitchCase{"/p 1234", "/p", Mode::None, "copy?,read"},
        SwitchCase{"-s", "-s", Mode::None, "copy?,read"},
        SwitchCase{"s/", "s/", Mode::None, "copy?,read"},
        SwitchCase{"/", "/", Mode::None, "copy?,read"},
        SwitchCase{"", "", Mode::None, "copy?,read"},
        SwitchCase{"    ", "", Mode::None, "copy?,read"},
        SwitchCase{"\u3000/s", "\u3000/", Mode::None, "copy?,read"}));

TEST(StartupSequence, ShowReadsTheFileOverFreshDefaults)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = shell::settingsFilePath(dir.path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1\r\nFalse\r\n");
    file.close();

    Recorder r;
    r.reader = [&path](SaverSettings& s) { shell::ReadSettingsFile(path, s); };
    auto actions = r.actions();
    SaverSettings settings = nonDefaults();
    shell::Main("/s", actions, settings);

    // The reader starts from the defaults, not from what was there before.
    EXPECT_EQ(r.seenByReader.StarSpeed, 2);
    EXPECT_EQ(r.seenByReader.DrawTime, 700);
    EXPECT_TRUE(r.seenByReader.BackgroundMode.isEmpty());
    // The show gets the file's lines over the defaults.
    EXPECT_EQ(r.seenByShow.StarSpeed, 1);
    EXPECT_FALSE(r.seenByShow.GuidanceOn);
    EXPECT_EQ(r.seenByShow.DrawTime, 700);
    EXPECT_EQ(r.seenByShow.StarSize, 12);
    EXPECT_EQ(r.seenByShow.GroupCode, 1);
    EXPECT_EQ(settings.StarSpeed, 1) << "the show runs on the caller's record";
}

TEST(StartupSequence, ConfigurationLeavesTheSettingsAlone)
{
    Recorder r;
    r.otherCopy = true;  // a show runs: the dialog opens all the same
    auto actions = r.actions();
    SaverSettings settings = nonDefaults();
    const shell::StartResult result = shell::Main("/c", actions, settings);

    // The dialog marks itself as a running copy before it opens, so that a
    // show started meanwhile ends at once.
    EXPECT_EQ(r.calls, (QStringList{"mark dialog", "dialog"}));
    EXPECT_FALSE(result.anotherCopy);
    EXPECT_EQ(settings.StarSpeed, 3);
    EXPECT_EQ(settings.DrawTime, 1);
    EXPECT_EQ(settings.StarSize, 40);
    EXPECT_EQ(settings.GroupCode, 11);
    EXPECT_EQ(settings.BackgroundMode, "StarDust");
}

TEST(StartupSequence, AnotherCopyEndsEveryOtherModeBeforeTheSettings)
{
    for (const char* commandLine : {"/s", "/a", "/p 1234", ""}) {
        Recorder r;
        r.otherCopy = true;
        auto actions = r.actions();
        SaverSettings settings = nonDefaults();
        const shell::StartResult result = shell::Main(commandLine, actions, settings);

        EXPECT_EQ(r.calls, QStringList{"copy?"}) << commandLine;
        EXPECT_TRUE(result.anotherCopy);
        EXPECT_FALSE(result.showStarted);
        EXPECT_TRUE(r.message.isEmpty());
        EXPECT_EQ(settings.StarSpeed, 3) << "no defaults were set";
        EXPECT_TRUE(settings.BackgroundFile[0].isEmpty());
    }
}

TEST(StartupSequence, PasswordSwitchShowsTheMessage)
{
    Recorder r;
    auto actions = r.actions();
    SaverSettings settings;
    shell::Main("/a", actions, settings);
    EXPECT_EQ(r.message, "このスクリーンセーバでは、パスワードの変更はできません。");
}

} // namespace

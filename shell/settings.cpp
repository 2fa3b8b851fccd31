#include "shell/settings.h"

#include "toolkit/file_names.h"
#include "toolkit/platform.h"
#include "toolkit/runtime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <optional>
#include <unistd.h>

namespace shell {
namespace {

const QString kFileName = QStringLiteral("Velmora.vyk");
const QString kStarDust = QStringLiteral("StarDust");
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

constexpr std::int16_t kDefaultDrawTime = 700;
constexpr std::int16_t kDefaultStarSize = 12;
constexpr std::int16_t kUnreadableDrawTime = 1500;
constexpr int kLineCount = 13;

// The value of numeric text, or nothing for text the numeric test refuses.
std::optional<double> numeric(const QString& text)
{
    if (!tk::IsNumeric(text))
        return std::nullopt;
    return tk::NumericValue(text);
}

// Line 3: the hold time in seconds, stored as seconds x 100. Text that is
// not a number gives 15 s; a number whose hundredfold does not fit 16 bits,
// or is negative, cannot serve as a timer interval and gives the default.
std::int16_t drawTimeFromLine(const QString& line)
{
    const auto value = numeric(line);
    if (!value)
        return kUnreadableDrawTime;
    const auto hundredths = tk::CInt(*value * 100.0);
    if (!hundredths || *hundredths < 0)
        return kDefaultDrawTime;
    return *hundredths;
}

// Line 6: the marker size in points, rounded down. Text that is not a number
// gives 12, and so does a size that does not fit 16 bits.
std::int16_t starSizeFromLine(const QString& line)
{
    const auto value = numeric(line);
    if (!value)
        return kDefaultStarSize;
    const double whole = tk::Int(*value);
    if (!(whole >= -32768.0 && whole <= 32767.0))
        return kDefaultStarSize;
    return static_cast<std::int16_t>(whole);
}

// Line 4: the colour in decimal between blanks. Text that does not convert
// to a 32-bit integer leaves the colour as it is.
void applyStarColor(const QString& line, tk::OleColor& color)
{
    const auto value = numeric(tk::Trim(line));
    if (!value)
        return;
    if (const auto converted = tk::CLng(*value))
        color = *converted;
}

// Line 11: one of the eleven group codes written as the writer writes them;
// anything else gives the zodiac group.
std::int16_t groupCodeFromLine(const QString& line)
{
    static const QStringList codes{
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
        QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("11")};
    const QString trimmed = tk::Trim(line);
    if (codes.contains(trimmed))
        return static_cast<std::int16_t>(trimmed.toInt());
    return player::Group_Zodiac;
}

// Line 13 when it is not "StarDust": up to six TAB-separated paths. When the
// line has fewer than five TABs the search starts over at its first field, so
// the fields repeat until all six slots are filled.
void splitBackgroundFiles(const QString& line, SaverSettings& settings)
{
    settings.BackgroundMode.clear();
    qsizetype from = 0;
    for (auto& entry : settings.BackgroundFile) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'), from);
        if (tab >= 0) {
            entry = line.mid(from, tab - from);
            from = tab + 1;
        } else {
            entry = from < line.size() ? line.mid(from) : QString();
            from = 0;
        }
    }
}

void applyLine(int number, const QString& line, SaverSettings& settings)
{
    switch (number) {
    case 1:
        if (line == QLatin1String("1") || line == QLatin1String("2") || line == QLatin1String("3"))
            settings.StarSpeed = static_cast<std::int16_t>(line.toInt());
        break;
    case 2:
        if (line == kTrue)
            settings.GuidanceOn = true;
        else if (line == kFalse)
            settings.GuidanceOn = false;
        break;
    case 3:
        settings.DrawTime = drawTimeFromLine(line);
        break;
    case 4:
        applyStarColor(line, settings.StarColor);
        break;
    case 5:
        if (line == kTrue)
            settings.ListOn = true;
        else if (line == kFalse)
            settings.ListOn = false;
        break;
    case 6:
        settings.StarSize = starSizeFromLine(line);
        break;
    case 7:
        settings.HeroFixed = line == kTrue;
        break;
    case 8:
        settings.SketchOn = line == kTrue;
        break;
    case 9:
        settings.ReducedOn = line == kTrue;
        break;
    case 10:
        settings.FrameOn = line == kTrue;
        break;
    case 11:
        settings.GroupCode = groupCodeFromLine(line);
        break;
    case 12:
        settings.TitleOn = line == kTrue;
        break;
    case 13:
        if (line == kStarDust)
            settings.BackgroundMode = kStarDust;
        else
            splitBackgroundFiles(line, settings);
        break;
    default:
        break;
    }
}

QString boolText(bool value)
{
    return value ? kTrue : kFalse;
}

} // namespace

void SetDefaults(SaverSettings& settings)
{
    settings.StarSpeed = 2;
    settings.GuidanceOn = true;
    settings.DrawTime = kDefaultDrawTime;
    settings.StarColor = 0x00C0C0;
    settings.ListOn = true;
    settings.StarSize = kDefaultStarSize;
    settings.HeroFixed = false;
    settings.SketchOn = true;
    settings.ReducedOn = true;
    settings.FrameOn = true;
    settings.GroupCode = player::Group_Zodiac;
    settings.TitleOn = true;
    settings.BackgroundMode.clear();
    settings.BackgroundFile.fill(QString());
}

QString settingsFilePath(const QString& folder)
{
    // No test whether the folder already ends in a separator: at the root
    // the path holds two in a row, which the file system accepts.
    return folder + QLatin1Char('/') + kFileName;
}

QString settingsFilePath()
{
    return settingsFilePath(tk::programFolder());
}

bool settingsFileExists(const QString& path)
{
    // A regular file only: a folder, a device or a pipe of that name does not
    // count (reading a pipe could block the start-up for ever).
    return QFileInfo(path).isFile();
}

std::optional<QByteArray> ReadSettingsFileHead(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray head = file.read(SettingsFileReadLimit);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return head;
}

QStringList SettingsFileLines(const QByteArray& content)
{
    // UTF-8, with any byte that is not part of valid UTF-8 kept as it is: a
    // picture path on line 13 is the file's own name, whatever its encoding.
    QString text = tk::textFromBytes(content);
    // A byte-order mark that an editor may have put in front of line 1 is
    // not part of the setting.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return tk::SplitLinesCrLf(text, kLineCount);
}

void ReadSettings(const QByteArray& content, SaverSettings& settings)
{
    const QStringList lines = SettingsFileLines(content);
    for (int number = 1; number <= lines.size(); ++number)
        applyLine(number, lines.at(number - 1), settings);

    // A marker font of no size cannot be drawn. Whether the file ended
    // normally or stopped at a fourteenth line, and whether line 6 held zero
    // or a negative number, a size below one point becomes the default.
    if (settings.StarSize < 1)
        settings.StarSize = kDefaultStarSize;
}

bool ReadSettingsFile(const QString& path, SaverSettings& settings)
{
    if (!settingsFileExists(path))
        return false;
    const std::optional<QByteArray> content = ReadSettingsFileHead(path);
    if (!content)
        return false;  // unreadable: the show runs on what it has
    ReadSettings(*content, settings);
    return true;
}

QStringList SettingsLines(const SettingsChoice& choice)
{
    QStringList lines;
    lines.reserve(kLineCount);

    QString speed = QStringLiteral("2");  // normal, should no option be chosen
    if (choice.speedOption >= 0 && choice.speedOption <= 2)
        speed = QString::number(choice.speedOption + 1);
    lines << speed;
    lines << boolText(choice.guidanceShown);
    lines << choice.holdTimeText;
    lines << QLatin1Char(' ') + QString::number(choice.starColor) + QLatin1Char(' ');
    lines << boolText(choice.groupPictureShown);
    lines << choice.starSizeText;
    lines << boolText(choice.heroFixed);
    lines << boolText(choice.sketchShown);
    lines << boolText(choice.reducedShown);
    lines << boolText(choice.frameShown);
    lines << QString::number(player::groupCodeForName(choice.groupName).value_or(player::Group_Zodiac));
    lines << boolText(choice.titleShown);
    if (choice.starDust) {
        lines << kStarDust;
    } else {
        QStringList files;
        for (const QString& file : choice.savedFile)
            files << file;
        lines << files.join(QLatin1Char('\t'));
    }
    return lines;
}

namespace {

// Why the settings file could not be written, told in the dialog's language
// (the system's own error texts are English) from what the file system shows.
QString writeFailureReason(const QString& path, bool opened)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("保存先のフォルダが見つかりません。");
    if (file.isDir())
        return QStringLiteral("同じ名前のフォルダがあるため、ファイルを作れません。");
    const auto writable = [](const QFileInfo& info) {
        return ::access(QFile::encodeName(info.absoluteFilePath()).constData(), W_OK) == 0;
    };
    if (!writable(folder) || (file.exists() && !writable(file)))
        return QStringLiteral("書き込みの権限がありません。");
    if (opened)
        return QStringLiteral("途中で書き込めなくなりました。ディスクの空き容量が足りない可能性があります。");
    return QStringLiteral("ファイルを作れませんでした。");
}

// The save writes the new content under the settings file's name, a dot and
// six letters, and renames that over the old file; a save killed before the
// rename leaves it behind. Removes such leftovers of earlier saves: plain
// files of exactly that name beside the settings file, and nothing else.
void removeLeftoverSaves(const QString& path)
{
    const QFileInfo settingsFile(path);
    const QDir folder = settingsFile.absoluteDir();
    const QString name = settingsFile.fileName();
    const QRegularExpression leftover(
        QStringLiteral("^%1\\.[A-Za-z]{6}$").arg(QRegularExpression::escape(name)));
    const QStringList candidates =
        folder.entryList({name + QStringLiteral(".??????")}, QDir::Files | QDir::NoSymLinks);
    for (const QString& candidate : candidates)
        if (leftover.match(candidate).hasMatch())
            QFile::remove(folder.filePath(candidate));
}

} // namespace

SaveResult Setting_Save(const SettingsChoice& choice, const QString& path)
{
    const auto failure = [&path](const QString& reason) {
        return SaveResult{false, QStringLiteral("設定ファイルを書き込めませんでした: %1\n%2").arg(path, reason)};
    };

    // A line end inside a value would shift every later line, and a TAB
    // inside a picture path would split it in two when the file is read
    // back: refuse rather than write a file that reads back differently.
    const QStringList lines = SettingsLines(choice);
    for (const QString& line : lines)
        if (line.contains(QLatin1Char('\r')))
            return failure(QStringLiteral("改行文字を含む値は保存できません。"));
    if (!choice.starDust)
        for (const QString& file : choice.savedFile)
            if (file.contains(QLatin1Char('\t')))
                return failure(QStringLiteral("タブ文字を含むパスは保存できません: %1").arg(file));

    // The new content goes to a temporary file beside the old one and
    // replaces it only once it is completely written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(writeFailureReason(path, false));
    const QByteArray content = tk::JoinLinesCrLf(lines);
    // flush() is checked on its own: a short write found only while
    // committing would otherwise go unnoticed and replace the old file with
    // a cut one.
    if (file.write(content) != content.size() || !file.flush()) {
        file.cancelWriting();
        return failure(writeFailureReason(path, true));
    }
    if (!file.commit())
        return failure(writeFailureReason(path, true));
    removeLeftoverSaves(path);
    return SaveResult{true, QString()};
}

} // namespace shell

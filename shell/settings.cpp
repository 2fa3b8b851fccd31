#include "shell/settings.h"

#include "toolkit/file_names.h"
#include "toolkit/platform.h"
#include "toolkit/runtime.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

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

// The longest path the system accepts, in bytes (PATH_MAX on Linux).
constexpr qsizetype kLongestPath = 4096;

// Line 13 when it is not "StarDust": up to six TAB-separated paths. When the
// line has fewer than five TABs the search starts over at its first field, so
// the fields repeat until all six slots are filled. A field longer than any
// path gives an empty slot.
void splitBackgroundFiles(const QString& line, SaverSettings& settings)
{
    settings.BackgroundMode.clear();
    qsizetype from = 0;
    for (auto& entry : settings.BackgroundFile) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'), from);
        if (tab >= 0) {
            entry = backgroundSlot(line.mid(from, tab - from));
            from = tab + 1;
        } else {
            entry = from < line.size() ? backgroundSlot(line.mid(from)) : QString();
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

// A text longer than any path the system accepts names no picture and counts
// as empty. So the six slots of line 13 never take more than six such paths,
// however the line repeats its fields, and a saved file stays within what the
// readers read.
QString backgroundSlot(const QString& text)
{
    // Every UTF-16 unit takes at least one byte in the file.
    if (text.size() > kLongestPath || tk::bytesFromText(text).size() > kLongestPath)
        return QString();
    return text;
}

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
            files << backgroundSlot(file);
        lines << files.join(QLatin1Char('\t'));
    }
    return lines;
}

namespace {

// Whether a save leaves the file at `file` (following links) as it is: the
// saving user may not write it, or it has no write bit at all. Root may write
// any file, but one that no one may write was made read-only on purpose.
bool isReadOnly(const QByteArray& file)
{
    struct stat info {};
    return ::stat(file.constData(), &info) == 0 &&
           ((info.st_mode & 0222) == 0 || ::access(file.constData(), W_OK) != 0);
}

// Where a save failed: before the settings file or its replacement was open
// for writing, or while it was written; and the system's error number (0 when
// the system reported none).
struct SaveFailure {
    bool opened = false;
    int error = 0;
};

// Nothing when the file was saved.
using SaveOutcome = std::optional<SaveFailure>;

// Why the settings file could not be written, told in the dialog's language
// (the system's own error texts are English): a missing folder or a folder of
// the file's name from what the file system shows, else from the error of the
// step that failed.
QString writeFailureReason(const QString& path, const SaveFailure& failure)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("保存先のフォルダが見つかりません。");
    if (file.isDir())
        return QStringLiteral("同じ名前のフォルダがあるため、ファイルを作れません。");
    const QString noRoom = QStringLiteral("途中で書き込めなくなりました。ディスクの空き容量が足りない可能性があります。");
    switch (failure.error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("書き込みの権限がありません。");
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return noRoom;
    default:
        return failure.opened ? noRoom : QStringLiteral("ファイルを作れませんでした。");
    }
}

// A save writes the new content to a file of its own beside the settings
// file and renames it over the old one once it is complete. Its name is the
// settings file's name (cut short where it is long), hidden, with a fixed
// marker and twelve random letters and digits
// (".Velmora.vyk.partial-save.k3Qx9ZbT0mWa"): a name no person gives a copy
// of their settings, so only files of exactly that form count as left behind
// by a save that was killed before its rename.
constexpr int kPartialSaveRandomLength = 12;

// The partial-save name of the settings file `name` in `folder` up to its
// random letters. It must fit the longest name the folder takes (255 bytes
// as a rule), so a long name (a linked file's) is cut short, between two
// characters where it is UTF-8. Two names that agree up to the cut share the
// form; either's save may then remove what the other's killed saves left.
QByteArray partialSavePrefix(const QByteArray& folder, const QByteArray& name)
{
    static const QByteArray marker = ".partial-save.";
    const long longest = ::pathconf(folder.constData(), _PC_NAME_MAX);
    const qsizetype room = (longest > 0 ? std::min<long>(longest, NAME_MAX) : NAME_MAX) - 1 - marker.size() -
                           kPartialSaveRandomLength;
    qsizetype kept = std::clamp<qsizetype>(room, 0, name.size());
    // A UTF-8 character continues in bytes 10xxxxxx.
    while (kept > 0 && kept < name.size() && (static_cast<unsigned char>(name.at(kept)) & 0xC0) == 0x80)
        --kept;
    return '.' + name.left(kept) + marker;
}

bool isPartialSaveName(const QByteArray& candidate, const QByteArray& prefix)
{
    if (candidate.size() != prefix.size() + kPartialSaveRandomLength || !candidate.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < candidate.size(); ++i) {
        const char c = candidate.at(i);
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

QByteArray partialSaveName(const QByteArray& prefix)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray result = prefix;
    for (int i = 0; i < kPartialSaveRandomLength; ++i)
        result += kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters) - 1)];
    return result;
}

// The file a save replaces: the settings file, or the file its link points
// to, so that a settings file kept elsewhere and linked beside the program
// stays a link. A chain of links that does not end replaces the link itself.
QByteArray replacedFile(const QByteArray& path)
{
    QByteArray file = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat info {};
        if (::lstat(file.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return file;
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(file.constData(), target.data(), target.size());
        if (length <= 0 || length >= target.size())
            return path;
        target.truncate(length);
        if (!target.startsWith('/'))
            target = file.left(file.lastIndexOf('/') + 1) + target;
        file = target;
    }
    return path;
}

// Removes what saves killed before their rename left in `folder`: plain files
// of exactly the partial-save form `prefix` of the settings file, and only
// those that no running save holds (a save keeps its file locked until the
// rename, and the lock goes with the process). A copy that a person keeps
// beside the settings file, whatever its name, is never touched.
void removeLeftoverSaves(const QByteArray& folder, const QByteArray& prefix)
{
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        if (!isPartialSaveName(QByteArray(entry->d_name), prefix))
            continue;
        const int fd = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// Writes all of `content` at the start of the file `fd` in one write, and
// again from where a short write stopped. Sets errno when it fails.
bool writeWhole(int fd, const QByteArray& content)
{
    qsizetype done = 0;
    while (done < content.size()) {
        const ssize_t written = ::pwrite(fd, content.constData() + done, content.size() - done, done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) {
            errno = EIO;
            return false;
        }
        done += written;
    }
    return true;
}

bool syncFile(int fd)
{
    while (::fsync(fd) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

// Whether the saving user belongs to the group `group`.
bool inGroup(gid_t group)
{
    if (::getegid() == group)
        return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(count);
    const int listed = ::getgroups(count, groups.data());
    return listed > 0 && std::find(groups.begin(), groups.begin() + listed, group) != groups.begin() + listed;
}

// Whether a new file renamed over the settings file `old` in `folder` would
// be the same file to everyone as the old one: the file has no other name,
// which would keep the old content; the saving user may rename in the
// folder; and they may give the new file the old one's owner and group (root
// always, another user their own file of a group they belong to). In a
// sticky folder only root and the file's owner may rename over it, and they
// are those users.
bool renameKeepsFile(const QByteArray& folder, const struct stat& old)
{
    if (old.st_nlink != 1 || ::access(folder.constData(), W_OK | X_OK) != 0)
        return false;
    const uid_t user = ::geteuid();
    return user == 0 || (user == old.st_uid && inGroup(old.st_gid));
}

// Gives the partial save `fd` the access list of the settings file `file`.
// True when done, and where the file system keeps no access lists.
bool copyAccessList(int fd, const QByteArray& file)
{
    const acl_t acl = ::acl_get_file(file.constData(), ACL_TYPE_ACCESS);
    if (!acl)
        return errno == ENOTSUP;
    const bool set = ::acl_set_fd(fd, acl) == 0;
    const int error = errno;
    ::acl_free(acl);
    return set || error == ENOTSUP;
}

// Gives the partial save `fd` the owner, group, access list and permission
// bits of the settings file `file` (`old`) that it replaces, so that the same
// people may read and write the new file as the old one. Owner and group come
// first, as changing them clears the set-id bits, and the access before the
// content, so that the file is never more open than the old one, not even for
// a moment. The set-id bits come once the content is written, as writing
// clears them. False where the partial save cannot be given all of this.
bool keepAccess(int fd, const QByteArray& file, const struct stat& old)
{
    struct stat now {};
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 || ::fstat(fd, &now) != 0 || now.st_uid != old.st_uid ||
        now.st_gid != old.st_gid)
        return false;
    return copyAccessList(fd, file) && ::fchmod(fd, old.st_mode & 0777) == 0;
}

// Writes `content` over the settings file open as `fd` (see rewriteInPlace).
SaveOutcome rewriteOpenFile(int fd, const QByteArray& content)
{
    const auto failed = [](bool opened) { return SaveFailure{opened, errno}; };

    // Two saves of the file at once would each cut it to their own length:
    // one waits until the other is done.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    struct stat old {};
    if (::fstat(fd, &old) != 0)
        return failed(false);
    if (!S_ISREG(old.st_mode))
        return SaveFailure{false, 0};

    // Nothing is changed unless the whole content can be written: a process
    // limited to smaller files would write only its head, and the room for
    // it is taken before any byte changes, so that a full disk fails here.
    // The room is taken without lengthening the file: a killed save leaves
    // no bytes after the old content.
    rlimit sizeLimit {};
    if (::getrlimit(RLIMIT_FSIZE, &sizeLimit) == 0 && static_cast<rlim_t>(content.size()) > sizeLimit.rlim_cur)
        return SaveFailure{true, EFBIG};
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, content.size()) != 0 && errno != EOPNOTSUPP)
        return failed(true);

    if (!writeWhole(fd, content) || ::ftruncate(fd, content.size()) != 0)
        return failed(true);

    // Writing cleared the set-id bits of the mode; its owner sets them again
    // (the set-group-id bit only as a member of the file's group). No one
    // else may.
    struct stat written {};
    if (::geteuid() == old.st_uid && ::fstat(fd, &written) == 0 &&
        (written.st_mode & 07777) != (old.st_mode & 07777) && ::fchmod(fd, old.st_mode & 07777) != 0)
        return failed(true);
    if (!syncFile(fd))
        return failed(true);
    return std::nullopt;
}

// Writes `content` over the settings file `file` itself, as an editor does
// where a new file renamed over it would not be the same file (see
// renameKeepsFile). The file keeps its owner, group, access list and every
// name it has. A save killed at any moment leaves the old or the new
// settings: the content goes in one write to the start of the file and ends
// in a line end, so that what is left of a longer old content after it lies
// beyond the thirteenth line, which the readers do not read, until the file
// is cut to the new length.
SaveOutcome rewriteInPlace(const QByteArray& file, const QByteArray& content)
{
    // Only the plain file found: neither a link nor a pipe or device put in
    // its place since.
    const int fd = ::open(file.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return SaveFailure{false, errno};
    const SaveOutcome outcome = rewriteOpenFile(fd, content);
    ::close(fd);
    return outcome;
}

// Creates a partial save of `prefix` in `folder`, locked, opened to its owner
// alone where it replaces a file; its descriptor and name, or -1 with errno
// set.
std::pair<int, QByteArray> createPartialSave(const QByteArray& folder, const QByteArray& prefix, bool replaces)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray partial = folder + '/' + partialSaveName(prefix);
        const int fd = ::open(partial.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replaces ? 0600 : 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return {-1, QByteArray()};
        }
        // The lock is held until the rename, so that another save does not
        // take this file for the leftover of a killed one. Should another
        // save have taken it already, in the moment before the lock, it is
        // or will be gone: start over under a new name. (Where the file
        // system has no locks, no save removes anything.)
        struct stat created {};
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
        if (locked && ::fstat(fd, &created) == 0 && created.st_nlink > 0)
            return {fd, partial};
        ::close(fd);
    }
    errno = EEXIST;
    return {-1, QByteArray()};
}

// Replaces the file at `path` by `content` so that, whenever the process may
// be killed, the file holds either its old or its whole new content. Where a
// new file renamed over the old one is the same file to everyone, the
// content goes to a partial save beside it, reaches the disk, and is then
// renamed over the old file; otherwise the file is rewritten in place.
SaveOutcome replaceFile(const QString& path, const QByteArray& content)
{
    const QByteArray file = replacedFile(tk::bytesFromText(path));
    const qsizetype slash = file.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : file.left(slash);
    const QByteArray prefix = partialSavePrefix(folder, file.mid(slash + 1));
    const auto inPlace = [&] {
        const SaveOutcome outcome = rewriteInPlace(file, content);
        if (!outcome)
            removeLeftoverSaves(folder, prefix);
        return outcome;
    };

    // Only a plain file that may be written is replaced: a folder or device
    // of that name stays, and so does a file its owner made read-only.
    struct stat old {};
    const bool exists = ::stat(file.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return SaveFailure{false, 0};
    if (exists && isReadOnly(file))
        return SaveFailure{false, EACCES};
    if (exists && !renameKeepsFile(folder, old))
        return inPlace();

    const auto [fd, partial] = createPartialSave(folder, prefix, exists);
    if (fd < 0)
        return SaveFailure{false, errno};
    if (exists && !keepAccess(fd, file, old)) {
        ::unlink(partial.constData());
        ::close(fd);
        return inPlace();
    }

    // The whole mode is set once the content is written, which would clear
    // its set-id bits.
    const bool done = writeWhole(fd, content) && (!exists || ::fchmod(fd, old.st_mode & 07777) == 0) &&
                      syncFile(fd) && ::rename(partial.constData(), file.constData()) == 0;
    const int error = errno;
    if (!done)
        ::unlink(partial.constData());
    ::close(fd);
    if (!done)
        return SaveFailure{true, error};

    // The rename itself reaches the disk with the folder.
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    removeLeftoverSaves(folder, prefix);
    return std::nullopt;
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

    // Nor is a file written of which the readers would see only the head.
    const QByteArray content = tk::JoinLinesCrLf(lines);
    if (content.size() > SettingsFileReadLimit)
        return failure(QStringLiteral("設定の値が長すぎるため保存できません。"));

    if (const SaveOutcome failed = replaceFile(path, content))
        return failure(writeFailureReason(path, *failed));
    return SaveResult{true, QString()};
}

} // namespace shell

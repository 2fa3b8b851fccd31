#include "toolkit/file_names.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tk {
namespace {

constexpr char16_t KeptByteBase = 0xDC00;  // + the byte (0x80..0xFF)

bool isKeptByte(char16_t unit) { return unit >= 0xDC80 && unit <= 0xDCFF; }

// The length of the valid UTF-8 sequence at `at`, or 0 when the bytes there
// are not one (overlong forms, surrogates and values above U+10FFFF are
// not valid).
int validSequenceAt(const QByteArray& bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes.at(i)); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    int length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (next & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return length;
}

QByteArray encodedPath(const QString& path)
{
    return bytesFromText(path);
}

} // namespace

QString textFromBytes(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    qsizetype at = 0;
    while (at < bytes.size()) {
        const int length = validSequenceAt(bytes, at);
        if (length == 0) {
            text.append(QChar(static_cast<char16_t>(KeptByteBase + static_cast<unsigned char>(bytes.at(at)))));
            ++at;
            continue;
        }
        text.append(QString::fromUtf8(bytes.constData() + at, length));
        at += length;
    }
    return text;
}

QByteArray bytesFromText(const QString& text)
{
    if (!hasKeptBytes(text))
        return text.toUtf8();
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        // A kept byte is a low surrogate without a high one before it.
        const bool paired = i > 0 && QChar::isHighSurrogate(text.at(i - 1).unicode());
        if (!isKeptByte(unit) || paired)
            continue;
        bytes += QStringView(text).mid(runStart, i - runStart).toUtf8();
        bytes += static_cast<char>(unit - KeptByteBase);
        runStart = i + 1;
    }
    bytes += QStringView(text).mid(runStart).toUtf8();
    return bytes;
}

bool hasKeptBytes(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        if (isKeptByte(unit) && !(i > 0 && QChar::isHighSurrogate(text.at(i - 1).unicode())))
            return true;
    }
    return false;
}

QString readableName(const QString& text)
{
    if (!hasKeptBytes(text))
        return text;
    const QByteArray bytes = bytesFromText(text);
    QStringDecoder shiftJis("windows-31j");
    if (shiftJis.isValid()) {
        const QString decoded = shiftJis.decode(bytes);
        if (!shiftJis.hasError())
            return decoded;
    }
    QString shown = text;
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (isKeptByte(shown.at(i).unicode()) && !(i > 0 && shown.at(i - 1).isHighSurrogate()))
            shown[i] = QChar::ReplacementCharacter;
    return shown;
}

bool isPlainFile(const QString& path)
{
    struct stat info {};
    return !path.isEmpty() && ::stat(encodedPath(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

bool isFolder(const QString& path)
{
    struct stat info {};
    return !path.isEmpty() && ::stat(encodedPath(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool openPlainFile(QFile& file, const QString& path)
{
    if (path.isEmpty())
        return false;
    // Opened by the name's own bytes (QFile would write kept bytes as
    // UTF-8), and the descriptor handed over once it is known to be a plain
    // file; reads then wait for data as usual.
    const int fd = ::open(encodedPath(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0
        || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

QStringList listFolder(const QString& folder, EntryKind kind, const QStringList& patterns)
{
    QStringList names;
    const QByteArray folderBytes = encodedPath(folder);
    DIR* dir = ::opendir(folderBytes.constData());
    if (!dir)
        return names;

    std::vector<QRegularExpression> matchers;
    for (const QString& pattern : patterns)
        matchers.emplace_back(QRegularExpression::wildcardToRegularExpression(pattern),
                              QRegularExpression::CaseInsensitiveOption);

    const QByteArray prefix = folderBytes.endsWith('/') ? folderBytes : folderBytes + '/';
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name.isEmpty() || name.startsWith('.'))
            continue;  // ".", ".." and hidden entries
        struct stat info {};
        if (::stat((prefix + name).constData(), &info) != 0)
            continue;  // a broken link, or gone meanwhile
        const bool wanted = kind == EntryKind::Files ? S_ISREG(info.st_mode) : S_ISDIR(info.st_mode);
        if (!wanted)
            continue;
        const QString text = textFromBytes(name);
        // Matched by the readable name: the regular expressions take only
        // well-formed text, and the kept bytes never form the extension.
        const QString readable = readableName(text);
        if (!matchers.empty()
            && std::none_of(matchers.begin(), matchers.end(),
                            [&](const QRegularExpression& m) { return m.match(readable).hasMatch(); }))
            continue;
        names << text;
    }
    ::closedir(dir);

    // In the order a person reads them: by the readable name, regardless of
    // case.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const QString ra = readableName(a);
        const QString rb = readableName(b);
        const int folded = ra.compare(rb, Qt::CaseInsensitive);
        if (folded != 0)
            return folded < 0;
        return a < b;
    });
    return names;
}

} // namespace tk

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QFile;

// File names as the program keeps them. On Linux a file name is a string of
// bytes that is usually, but not always, UTF-8: an archive from an old
// Japanese system may hold Shift_JIS names. The program keeps every name, and
// every line of the settings file, as a QString decoded from UTF-8 in which
// each byte that is not part of valid UTF-8 is kept as the lone code unit
// U+DC80 + (byte - 0x80). Encoding gives the very same bytes back, so such a
// name can be listed, opened and stored in the settings file like any other.
// (Qt's own file classes skip or garble these names.)
namespace tk {

// Bytes to text: valid UTF-8 decoded, any other byte kept as above.
QString textFromBytes(const QByteArray& bytes);
// Text to bytes: UTF-8, with every kept byte written back as itself.
QByteArray bytesFromText(const QString& text);
// Whether the text holds a kept byte (a name that is not valid UTF-8).
bool hasKeptBytes(const QString& text);

// A name as a person reads it: the text itself when it holds no kept byte;
// otherwise its bytes read as Shift_JIS (the code page of Japanese Windows,
// which such names mostly come from) when they are valid there, else with
// each kept byte shown as U+FFFD.
QString readableName(const QString& text);

// Whether a plain file (not a folder, device or pipe) exists at the path.
bool isPlainFile(const QString& path);
// Whether a folder exists at the path.
bool isFolder(const QString& path);

// Opens the file at `path` read-only through `file` if it is a plain file;
// false otherwise. The name may have been given to something else since it
// was looked at: opening does not wait (a named pipe would wait for a
// writer), and what is checked is what was opened, the one thing read from
// then on. A symbolic link is followed: a person may keep files that way.
bool openPlainFile(QFile& file, const QString& path);

enum class EntryKind { Files, Folders };

// The names in a folder, every name kept (see above): its plain files or its
// subfolders, without "." and "..", without hidden entries (a name starting
// with "."), sorted by name regardless of case. With `patterns` ("*.bmp"
// and the like) only the names that match one of them, regardless of case.
// A folder that cannot be read lists nothing.
QStringList listFolder(const QString& folder, EntryKind kind, const QStringList& patterns = {});

} // namespace tk

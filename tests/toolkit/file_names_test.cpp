// File names that are not valid UTF-8: kept byte for byte, readable, listed
// and opened like any other.
#include "toolkit/file_names.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

TEST(FileNames, EveryByteStringComesBackUnchanged)
{
    const struct {
        QByteArray bytes;
        bool utf8;
    } cases[] = {
        {"sky.jpg", true},
        {"星空.jpg", true},
        {"\xF0\x9F\x8C\x8C.gif", true},           // a character outside the BMP
        {"\x90\xAF\x8B\xF3.jpg", false},          // Shift_JIS
        {"caf\xE9.bmp", false},                   // Latin-1
        {"\xE6\x98.jpg", false},                  // a cut UTF-8 sequence
        {"\xC0\xAF.jpg", false},                  // an overlong form
        {"\xED\xA0\x80.jpg", false},              // an encoded surrogate
        {QByteArray("a\xFF\x00z", 4), false},     // any byte at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        const QString text = tk::textFromBytes(c.bytes);
        EXPECT_EQ(tk::bytesFromText(text), c.bytes);
        EXPECT_EQ(tk::hasKeptBytes(text), !c.utf8);
        if (c.utf8) {
            EXPECT_EQ(text, QString::fromUtf8(c.bytes));
        }
    }
}

TEST(FileNames, ANameIsShownAsAPersonReadsIt)
{
    EXPECT_EQ(tk::readableName(tk::textFromBytes("\x90\xAF\x8B\xF3\x87\x40.jpg")), QStringLiteral("星空①.jpg"));
    EXPECT_EQ(tk::readableName(tk::textFromBytes("/pics/\x90\xAF.jpg")), QStringLiteral("/pics/星.jpg"));
    EXPECT_EQ(tk::readableName(tk::textFromBytes("caf\xE9.bmp")), QStringLiteral("caf\uFFFD.bmp"));
    EXPECT_EQ(tk::readableName(QStringLiteral("星空.jpg")), QStringLiteral("星空.jpg"));
}

TEST(FileNames, AFolderListsAndOpensEveryFileWhateverItsName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray names[] = {"b.JPG", "a.bmp", "\x90\xAF\x8B\xF3.jpg", "caf\xE9.gif", ".hidden.jpg", "notes.txt"};
    for (const QByteArray& name : names) {
        const int fd = ::open((folder + '/' + name).constData(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, name.constData(), static_cast<size_t>(name.size())), name.size());
        ::close(fd);
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.jpg"));
    ASSERT_EQ(::mkdir((folder + "/\x8E\xCA\x90\x5E").constData(), 0755), 0);  // 写真

    const QStringList files =
        tk::listFolder(dir.path(), tk::EntryKind::Files, {"*.bmp", "*.jpg", "*.gif"});
    QStringList readable;
    for (const QString& name : files)
        readable << tk::readableName(name);
    // By readable name, regardless of case; hidden files and other
    // extensions left out.
    EXPECT_EQ(readable, (QStringList{"a.bmp", "b.JPG", "caf\uFFFD.gif", "星空.jpg"}));
    for (const QString& name : files) {
        const QString path = dir.path() + '/' + name;
        EXPECT_TRUE(tk::isPlainFile(path));
        QFile file;
        ASSERT_TRUE(tk::openPlainFile(file, path));
        EXPECT_EQ(file.readAll(), tk::bytesFromText(name));  // each file holds its own name
    }

    QStringList folders;
    for (const QString& name : tk::listFolder(dir.path(), tk::EntryKind::Folders))
        folders << tk::readableName(name);
    EXPECT_EQ(folders, (QStringList{"folder.jpg", "写真"}));
    EXPECT_TRUE(tk::listFolder(dir.filePath("missing"), tk::EntryKind::Files).isEmpty());
    QFile missing;
    EXPECT_FALSE(tk::openPlainFile(missing, dir.filePath("missing")));
    QFile aFolder;
    EXPECT_FALSE(tk::openPlainFile(aFolder, dir.filePath("folder.jpg")));
}

} // namespace

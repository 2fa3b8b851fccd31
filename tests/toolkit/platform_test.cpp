// Platform services: program folder, running-copy lock, pointer display
// count and the message box.
#include "toolkit/platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(Platform, ProgramFolderHoldsTheProgram)
{
    // The folder comes back without a trailing slash, and joining it with the running executable's
    // file name must name an existing file.
    const QString folder = tk::programFolder();
    EXPECT_FALSE(folder.endsWith('/'));
    EXPECT_TRUE(QFileInfo::exists(folder + '/' + QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
}

TEST(Platform, OnlyOneCopyHoldsTheLockAndAStaleLockIsTakenOver)
{
    // The process id in the name keeps concurrent test runs from sharing a lock.
    const QString name = QStringLiteral("velmora-test-%1").arg(getpid());
    {
        tk::RunningCopyGuard first(name);
        EXPECT_FALSE(first.anotherCopyRunning());
        EXPECT_FALSE(first.anotherCopyRunning());  // asking again: it holds the lock
        // A second guard with the same name, even in the same process, sees the first one's lock.
        tk::RunningCopyGuard second(name);
        EXPECT_TRUE(second.anotherCopyRunning());
    }
    // Both guards were destroyed at the end of the block, so the lock is free again.
    tk::RunningCopyGuard afterExit(name);
    EXPECT_FALSE(afterExit.anotherCopyRunning());
}

TEST(Platform, AReleasedLockLetsTheNextCopyStartWhileTheGuardLives)
{
    // The show lets go when its window closes, before the process has ended.
    const QString name = QStringLiteral("velmora-release-%1").arg(getpid());
    tk::RunningCopyGuard show(name);
    ASSERT_FALSE(show.anotherCopyRunning());
    tk::RunningCopyGuard next(name);
    ASSERT_TRUE(next.anotherCopyRunning());
    // release gives the lock up while the guard object still lives, and next, asking again, now
    // takes it.
    show.release();
    EXPECT_FALSE(next.anotherCopyRunning());

    tk::RunningCopyGuard dialog(name);
    // A guard marked as an open dialog counts as a running copy for later guards.
    dialog.markDialogOpen();
    tk::RunningCopyGuard afterDialog(name);
    EXPECT_TRUE(afterDialog.anotherCopyRunning());
    dialog.release();
    next.release();
    // Only after both the dialog and next have let go does afterDialog find no other copy.
    EXPECT_FALSE(afterDialog.anotherCopyRunning());
}

TEST(Platform, AnOpenSettingsDialogCountsAsARunningCopy)
{
    const QString name = QStringLiteral("velmora-dialog-test-%1").arg(getpid());
    {
        // A dialog opens beside a show and beside another dialog.
        tk::RunningCopyGuard show(name);
        EXPECT_FALSE(show.anotherCopyRunning());
        // No check follows these dialogs: opening one beside a show or beside another dialog must
        // simply be allowed.
        tk::RunningCopyGuard dialog(name);
        dialog.markDialogOpen();
        tk::RunningCopyGuard secondDialog(name);
        secondDialog.markDialogOpen();
    }
    {
        tk::RunningCopyGuard dialog(name);
        dialog.markDialogOpen();
        tk::RunningCopyGuard show(name);
        // A show started while a dialog is open sees a running copy.
        EXPECT_TRUE(show.anotherCopyRunning());
        {
            tk::RunningCopyGuard secondDialog(name);
            secondDialog.markDialogOpen();
        }
        EXPECT_TRUE(show.anotherCopyRunning()) << "the first dialog is still open";
    }
    // Once every dialog has gone, a show may start.
    tk::RunningCopyGuard show(name);
    EXPECT_FALSE(show.anotherCopyRunning());
}

TEST(Platform, ALockLeftByADeadProcessIsTakenOver)
{
    const QString name = QStringLiteral("velmora-stale-%1").arg(getpid());
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::tempPath();
    // The path is built from the runtime folder, or the temporary one if that is missing, then the
    // name, a dash, the user id and .lock.
    const QString path = QStringLiteral("%1/%2-%3.lock").arg(folder, name).arg(getuid());

    // The child exits at once and is reaped, so its pid no longer names a live process.
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);  // its pid now belongs to no process
    QFile lock(path);
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // The lock holds the dead pid, this program's name and the host name, one per line.
    lock.write(QByteArray::number(child) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
               + QSysInfo::machineHostName().toUtf8() + '\n');
    lock.close();

    tk::RunningCopyGuard guard(name);
    // The guard finds the lock's owner gone and takes the lock over.
    EXPECT_FALSE(guard.anotherCopyRunning());
}

TEST(Platform, PointerHidesBelowZeroAndShowsAgain)
{
    const int start = tk::cursorDisplayCount();
    ASSERT_EQ(start, 0);
    // Each hide lowers the count and returns it, and at -1 a blank override cursor hides the
    // pointer.
    EXPECT_EQ(tk::ShowCursor(false), -1);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    EXPECT_EQ(tk::ShowCursor(false), -2);
    EXPECT_EQ(tk::ShowCursor(true), -1);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);  // still hidden
    // The pointer reappears once the count climbs back to 0, and a later fall from 1 to 0 sets no
    // override cursor.
    EXPECT_EQ(tk::ShowCursor(true), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(tk::ShowCursor(true), 1);
    EXPECT_EQ(tk::ShowCursor(false), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Platform, MessageBoxHasTheTitleTheTextOneOkButtonAndNoIcon)
{
    QString title, text, family;
    QMessageBox::Icon icon = QMessageBox::Warning;
    int buttons = 0;
    // The zero-delay timer fires once MsgBox's modal loop is running, records the box's contents
    // and clicks OK so that MsgBox returns.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        family = QFontInfo(box->font()).family();
        box->button(QMessageBox::Ok)->click();
    });
    tk::MsgBox(QStringLiteral("このスクリーンセーバでは、パスワードの変更はできません。"));
    EXPECT_EQ(title, tk::ProgramTitle);
    EXPECT_EQ(family, QFontInfo(tk::messageFont()).family());
    EXPECT_EQ(text, QStringLiteral("このスクリーンセーバでは、パスワードの変更はできません。"));
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons, 1);
}

TEST(Platform, OneFaceDrawsEveryCharacterOfTheMessages)
{
    // The messages mix kana, kanji, Latin letters, digits and signs; the
    // message font holds them all, so no character falls back to another face.
    const QFont font = tk::messageFont();
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("IPAPGothic"));
    const QFontMetrics metrics(font);
    const QString texts[] = {
        QStringLiteral("この画像は大きすぎるため読み込めません。\n/home/user/Pictures/sky_2024.JPG\n（20000 × 14000 ピクセル）"),
        QStringLiteral("設定ファイルを書き込めませんでした。\n/opt/velmora/Velmora.vyk\n書き込みの権限がありません。"),
        QStringLiteral("《タイトル画像のダブルクリック》「ＯＫ」「星座：」「英雄星座～」"),
    };
    for (const QString& text : texts) {
        // toUcs4 keeps characters outside the Basic Multilingual Plane whole, and newlines are
        // skipped because they draw no glyph.
        for (const uint ch : text.toUcs4()) {
            if (ch != '\n') {
                EXPECT_TRUE(metrics.inFontUcs4(ch)) << "U+" << std::hex << ch;
            }
        }
    }
}

} // namespace

#include "toolkit/platform.h"

#include "toolkit/fonts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTextStream>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tk {

QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    return QFileInfo(exe.canonicalFilePath()).absolutePath();
}

namespace {
QString lockFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::tempPath();
    return folder;
}
} // namespace

RunningCopyGuard::RunningCopyGuard(const QString& lockName)
{
    // One lock per user: another user's show on the same machine is no
    // reason to refuse.
    const QString folder = lockFolder();
    const QString file = QStringLiteral("%1/%2-%3.lock").arg(folder, lockName).arg(getuid());
    lock_ = std::make_unique<QLockFile>(file);
    // A lock is stale only when its owner has gone; QLockFile checks the pid.
    lock_->setStaleLockTime(0);
    dialogFile_ = QStringLiteral("%1/%2-dialog-%3.lock").arg(folder, lockName).arg(getuid());
}

RunningCopyGuard::~RunningCopyGuard()
{
    release();
}

void RunningCopyGuard::release()
{
    if (lock_->isLocked())
        lock_->unlock();  // removes the lock file
    if (dialogFd_ >= 0) {
        ::close(dialogFd_);  // releases the shared lock
        dialogFd_ = -1;
    }
}

// Every open dialog holds a shared lock on the dialog file (the system drops
// it when the process ends, however it ends). An exclusive lock is refused
// while any dialog holds one; a copy that gets it lets go at once.
bool RunningCopyGuard::dialogOpenElsewhere() const
{
    const int fd = ::open(QFile::encodeName(dialogFile_).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;  // no dialog has run since the folder was made
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

void RunningCopyGuard::markDialogOpen()
{
    if (dialogFd_ >= 0)
        return;
    const int fd = ::open(QFile::encodeName(dialogFile_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;  // no lock folder: nothing can be marked, and nothing refuses
    // Waits at most for the instant another copy holds it to look.
    while (::flock(fd, LOCK_SH) != 0) {
        if (errno != EINTR) {
            ::close(fd);
            return;
        }
    }
    dialogFd_ = fd;
}

bool RunningCopyGuard::anotherCopyRunning()
{
    if (lock_->isLocked())
        return false;
    // An open settings dialog counts as a running copy.
    if (dialogOpenElsewhere())
        return true;
    if (lock_->tryLock(0))
        return false;
    if (lock_->error() == QLockFile::LockFailedError) {
        // A lock left by a copy that crashed: take it over.
        if (lock_->removeStaleLockFile() && lock_->tryLock(0))
            return false;
        return true;
    }
    // The lock file cannot be made at all (no such folder, no permission):
    // nothing shows another copy, so the program may run.
    return false;
}

namespace {
int gCursorCount = 0;
bool gCursorHidden = false;
} // namespace

int ShowCursor(bool show)
{
    gCursorCount += show ? 1 : -1;
    const bool guiApp = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (gCursorCount < 0 && !gCursorHidden && guiApp) {
        QGuiApplication::setOverrideCursor(Qt::BlankCursor);
        gCursorHidden = true;
    } else if (gCursorCount >= 0 && gCursorHidden) {
        if (guiApp)
            QGuiApplication::restoreOverrideCursor();
        gCursorHidden = false;
    }
    return gCursorCount;
}

int cursorDisplayCount() { return gCursorCount; }

QFont messageFont()
{
    return makeFont(FacePGothic, 9);
}

void MsgBox(const QString& text)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // No window system to show it on: the text still reaches the user.
        QTextStream(stderr) << ProgramTitle << ": " << text << Qt::endl;
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, ProgramTitle, text, QMessageBox::Ok);
    box.setFont(messageFont());
    box.exec();
}

} // namespace tk

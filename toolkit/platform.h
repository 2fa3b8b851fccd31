#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace tk {

// The program's title, used as the caption of its message boxes.
inline const QString ProgramTitle = QStringLiteral("Velmora");

// The folder that holds the program file, without a trailing separator
// (except at the root, which is "/").
QString programFolder();

// Detects another running copy of the program. The first copy holds a lock
// file in the user's runtime folder for as long as it runs; a stale lock left
// by a crashed copy is taken over.
class RunningCopyGuard {
public:
    explicit RunningCopyGuard(const QString& lockName = QStringLiteral("velmora-show"));
    ~RunningCopyGuard();
    // True when another copy holds the lock; otherwise this guard takes it.
    bool anotherCopyRunning();

private:
    std::unique_ptr<QLockFile> lock_;
};

// The pointer's display count: ShowCursor(false) lowers it by one, true raises
// it; the pointer shows while the count is not negative. Returns the new count.
int ShowCursor(bool show);
int cursorDisplayCount();

// A modal message box with the program's title, the text, one OK button and
// no icon.
void MsgBox(const QString& text);

} // namespace tk

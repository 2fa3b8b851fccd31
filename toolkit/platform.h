#pragma once

#include <QFont>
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
// by a crashed copy is taken over. A copy that runs the settings dialog does
// not take that lock (a dialog opens beside a show and beside other dialogs)
// but marks itself in a second file that any number of dialogs share, and it
// counts as a running copy all the same.
class RunningCopyGuard {
public:
    explicit RunningCopyGuard(const QString& lockName = QStringLiteral("velmora-show"));
    ~RunningCopyGuard();
    // True when another copy holds the lock or a settings dialog of the
    // program is open; otherwise this guard takes the lock.
    bool anotherCopyRunning();
    // Marks this copy as an open settings dialog for as long as the guard
    // lives, whatever else runs.
    void markDialogOpen();
    // Lets go of the lock and the mark before the guard goes: once the show's
    // window has closed another copy may start, however long this one takes
    // to end.
    void release();

private:
    bool dialogOpenElsewhere() const;
    std::unique_ptr<QLockFile> lock_;
    QString dialogFile_;
    int dialogFd_ = -1;  // held with a shared lock while this copy is a dialog
};

// The pointer's display count: ShowCursor(false) lowers it by one, true raises
// it; the pointer shows while the count is not negative. Returns the new count.
int ShowCursor(bool show);
int cursorDisplayCount();

// The font of the program's message boxes: the dialog's face, which holds
// every character the messages use (kana, kanji, Latin letters, digits,
// "×"), so that a message is drawn in one face throughout.
QFont messageFont();

// A modal message box with the program's title, the text, one OK button and
// no icon, in messageFont().
void MsgBox(const QString& text);

} // namespace tk

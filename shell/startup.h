#pragma once

#include "shell/settings.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace shell {

// The mode a command-line switch asks for.
enum class Mode { None, Show, Configuration, Password };

// The message of the password switch.
inline const QString PasswordMessage =
    QStringLiteral("このスクリーンセーバでは、パスワードの変更はできません。");

// The command-line text as the program receives it: its arguments after its
// own name, joined by single spaces.
QString commandLineText(const QStringList& arguments);

// The switch: the command line without its leading spaces (U+0020 only),
// cut to its first two characters.
QString FormSwitch(const QString& commandLine);

// The mode of a switch; case-sensitive, exactly "/S" "/s", "/C" "/c", "/A" "/a".
Mode ModeOfSwitch(const QString& commandSwitch);

// What start-up does in each mode. The real program wires the platform's
// operations; tests record the calls.
struct ModeActions {
    // True when another copy of the program already runs (that copy keeps
    // running; this one ends).
    std::function<bool()> anotherCopyRunning;
    // Reads the settings file, if there is one, into the settings.
    std::function<void(SaverSettings&)> readSettings;
    // Loads the show window, maximises it, hides the pointer and shows it.
    std::function<void(SaverSettings&)> startShow;
    // Marks this copy as an open settings dialog, so that a show or another
    // mode started meanwhile sees a running copy and ends.
    std::function<void()> markConfigurationRunning;
    // Opens the settings dialog modally and returns when it is gone.
    std::function<void()> runConfiguration;
    // A message box with the program's title and an OK button.
    std::function<void(const QString&)> message;
};

struct StartResult {
    Mode mode = Mode::None;
    bool anotherCopy = false;  // ended because another copy runs
    bool showStarted = false;  // the show window is up: run the event loop
};

// The program's entry: forms the switch, empties the background paths, and
// (in every mode but configuration) refuses to run beside another copy and
// loads the defaults and the settings file into `settings`; then acts on the
// switch. `settings` must outlive the show.
StartResult Main(const QString& commandLine, ModeActions& actions, SaverSettings& settings);

} // namespace shell

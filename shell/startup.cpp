#include "shell/startup.h"

namespace shell {

QString commandLineText(const QStringList& arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}

QString FormSwitch(const QString& commandLine)
{
    qsizetype start = 0;
    while (start < commandLine.size() && commandLine.at(start) == QLatin1Char(' '))
        ++start;
    return commandLine.mid(start, 2);
}

Mode ModeOfSwitch(const QString& commandSwitch)
{
    if (commandSwitch == QLatin1String("/S") || commandSwitch == QLatin1String("/s"))
        return Mode::Show;
    if (commandSwitch == QLatin1String("/C") || commandSwitch == QLatin1String("/c"))
        return Mode::Configuration;
    if (commandSwitch == QLatin1String("/A") || commandSwitch == QLatin1String("/a"))
        return Mode::Password;
    return Mode::None;
}

StartResult Main(const QString& commandLine, ModeActions& actions, SaverSettings& settings)
{
    StartResult result;
    const QString commandSwitch = FormSwitch(commandLine);
    result.mode = ModeOfSwitch(commandSwitch);

    settings.BackgroundFile.fill(QString());

    // The dialog reads the settings file itself and may open beside a
    // running show; every other mode runs alone, on the stored settings.
    if (result.mode != Mode::Configuration) {
        if (actions.anotherCopyRunning && actions.anotherCopyRunning()) {
            result.anotherCopy = true;
            return result;
        }
        SetDefaults(settings);
        if (actions.readSettings)
            actions.readSettings(settings);
    }

    switch (result.mode) {
    case Mode::Show:
        if (actions.startShow) {
            actions.startShow(settings);
            result.showStarted = true;
        }
        break;
    case Mode::Configuration:
        // The open dialog counts as a running copy for every later start.
        if (actions.markConfigurationRunning)
            actions.markConfigurationRunning();
        if (actions.runConfiguration)
            actions.runConfiguration();
        break;
    case Mode::Password:
        if (actions.message)
            actions.message(PasswordMessage);
        break;
    case Mode::None:
        break;
    }
    return result;
}

} // namespace shell

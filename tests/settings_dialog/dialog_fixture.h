#pragma once

#include "settings_dialog/frm_prop.h"
#include "shell/settings.h"

#include <QByteArray>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QListWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace dialogtest {

// The thirteen lines OK writes from a dialog opened without a settings file.
inline QStringList initialLines()
{
    return {"2", "True", "15", " 49344 ", "False", "12", "False", "True", "False", "True", "1", "True", "StarDust"};
}

inline QByteArray crlf(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

inline QString dataFile(const char* name)
{
    return QStringLiteral(VELMORA_TEST_DATA_DIR "/settings_dialog/") + QLatin1String(name);
}

// A dialog whose settings file lives in a fresh temporary folder; the end of
// the program and the message boxes are recorded instead of acted out.
class DialogTest : public ::testing::Test {
protected:
    QString settingsPath() const { return dir.filePath(QStringLiteral("Velmora.vyk")); }

    void writeSettings(const QByteArray& content)
    {
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    void writeSettings(const QStringList& lines) { writeSettings(crlf(lines)); }
    void copySettings(const char* fixture)
    {
        QFile source(dataFile(fixture));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << fixture;
        writeSettings(source.readAll());
    }

    QByteArray settingsContent() const
    {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
    }

    settings_dialog::frmProp& open()
    {
        dialog = std::make_unique<settings_dialog::frmProp>(settingsPath());
        dialog->exitProgram = [this] { ++exits; };
        dialog->messageBox = [this](const QString& text) { messages << text; };
        return *dialog;
    }

    // What OK would write from the dialog's state, line by line.
    QStringList linesOf(const settings_dialog::frmProp& d) const
    {
        return shell::SettingsLines(d.currentChoice());
    }

    QTemporaryDir dir;
    std::unique_ptr<settings_dialog::frmProp> dialog;
    QStringList messages;
    int exits = 0;
};

// Lets the dialog's events run until `done` holds, for at most a minute: a
// large picture's thumbnail or preview is made aside and comes in through them.
inline bool processEventsUntil(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(60000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

inline QStringList comboItems(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

inline QStringList listRows(const QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

} // namespace dialogtest

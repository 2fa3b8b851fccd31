// The dialog window: its controls, OK, Cancel, the close box and the keys.
#include "dialog_fixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

using namespace dialogtest;
using settings_dialog::frmProp;

namespace {

void pressKey(QWidget* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

} // namespace

using WindowTest = DialogTest;

TEST_F(WindowTest, WindowHasItsTitleIconAndSize)
{
    auto& d = open();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("設定（Velmora）"));
    EXPECT_FALSE(d.windowIcon().isNull());
    EXPECT_EQ(d.size(), QSize(604, 511));  // 9060 x 7665 twips
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(d.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(WindowTest, ControlsAreNamedAndPlacedInPixelsOfFifteenTwips)
{
    auto& d = open();
    struct Place {
        const char* name;
        QRect pixels;  // relative to the container
        const char* container;
    };
    const Place places[] = {
        {"Frame1", {0, 4, 601, 193}, "frmProp"},
        {"Option1_2", {112, 16, 49, 17}, "Frame3"},
        {"Option4_3", {116, 12, 37, 25}, "Frame6_0"},
        {"Command1_0", {448, 24, 141, 33}, "Frame1"},
        {"Command1_1", {448, 68, 141, 33}, "Frame1"},
        {"Option3_4", {56, 16, 41, 17}, "Frame12"},
        {"Option5_7", {96, 16, 89, 17}, "Frame16"},
        {"Command8", {184, 16, 105, 17}, "Frame16"},
        {"Frame2", {0, 200, 601, 305}, "frmProp"},
        {"List1", {8, 64, 585, 124}, "Frame2"},
        {"Frame17", {64, 72, 489, 369}, "frmProp"},
        {"Image2_4", {168, 152, 137, 97}, "Frame19"},
        {"lbl_File_Name_5", {328, 256, 137, 25}, "Frame19"},
        {"Frame18", {48, 48, 393, 297}, "Frame17"},
        {"Image2_6", {16, 16, 137, 97}, "Frame20"},
        {"Frame8", {144, 48, 313, 349}, "frmProp"},
        {"Image1", {104, 124, 104, 104}, "Frame9"},
        {"Command3", {120, 288, 77, 25}, "Frame9"},
    };
    for (const Place& p : places) {
        auto* widget = d.findChild<QWidget*>(QLatin1String(p.name));
        ASSERT_NE(widget, nullptr) << p.name;
        EXPECT_EQ(widget->geometry(), p.pixels) << p.name;
        const QString container = widget->parentWidget()->objectName();
        EXPECT_EQ(container, QLatin1String(p.container)) << p.name;
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(d.findChild<QRadioButton*>(QStringLiteral("Option5_%1").arg(i)), d.Option5[i]);
}

TEST_F(WindowTest, EachFrameIsItsOwnGroupOfOptions)
{
    auto& d = open();
    d.Option5[0]->click();  // group picture on: the other frames keep theirs
    EXPECT_TRUE(d.Option5[0]->isChecked());
    EXPECT_FALSE(d.Option5[1]->isChecked());
    EXPECT_TRUE(d.Option5[3]->isChecked());
    EXPECT_TRUE(d.Option5[4]->isChecked());
    EXPECT_TRUE(d.Option5[6]->isChecked());
    d.Option3[1]->click();  // guidance off
    EXPECT_FALSE(d.Option3[0]->isChecked());
    EXPECT_TRUE(d.Option3[3]->isChecked());
    EXPECT_TRUE(d.Option3[4]->isChecked());
    d.Option4[2]->click();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(d.Option4[i]->isChecked(), i == 2);
    d.Option4[2]->click();  // clicking the chosen one keeps it chosen
    EXPECT_TRUE(d.Option4[2]->isChecked());
}

TEST_F(WindowTest, PictureButtonShowsOnlyWhilePictureFilesAreChosen)
{
    auto& d = open();
    EXPECT_TRUE(d.Command8->isHidden());
    d.Option5[7]->click();
    EXPECT_FALSE(d.Command8->isHidden());
    for (int i : {0, 1, 2, 3, 4, 5}) {
        d.Option5[i]->click();
        EXPECT_FALSE(d.Command8->isHidden()) << i;
    }
    d.Option5[6]->click();
    EXPECT_TRUE(d.Command8->isHidden());
}

TEST_F(WindowTest, OkWritesTheThirteenLinesAndEndsTheProgram)
{
    auto& d = open();
    d.show();
    d.Option1[2]->click();
    d.Option4[5]->click();
    d.Combo4->setCurrentIndex(d.Combo4->findText("120"));
    d.Combo2->setCurrentIndex(d.Combo2->findText("24"));
    d.Combo3->setCurrentIndex(d.Combo3->findText("ランダム"));
    d.Option3[2]->click();
    d.Option5[7]->click();
    d.SavedFile = {"/a.jpg", "", "/c.gif", "", "", "/f.bmp"};
    d.Command1[0]->click();

    EXPECT_EQ(settingsContent(), crlf({"3", "True", "120", " 16777215 ", "False", "24", "False", "False", "False",
                                       "True", "11", "True", "/a.jpg\t\t/c.gif\t\t\t/f.bmp"}));
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(WindowTest, OkFromTheInitialStateWritesTheInitialChoices)
{
    open().Command1[0]->click();
    EXPECT_EQ(settingsContent(), crlf(initialLines()));
}

TEST_F(WindowTest, CancelAndTheCloseBoxWriteNothing)
{
    for (bool fileExists : {false, true}) {
        SCOPED_TRACE(fileExists ? "with a file" : "without a file");
        QFile::remove(settingsPath());
        const QByteArray old = "1\r\nFalse\r\n";
        if (fileExists)
            writeSettings(old);
        exits = 0;

        auto& d = open();
        d.show();
        d.Option1[2]->click();
        d.Command1[1]->click();
        EXPECT_EQ(exits, 1);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(settingsContent(), fileExists ? old : QByteArray("<no file>"));

        auto& closed = open();
        closed.show();
        closed.Option1[0]->click();
        EXPECT_TRUE(closed.close());
        EXPECT_FALSE(closed.isVisible());
        EXPECT_EQ(settingsContent(), fileExists ? old : QByteArray("<no file>"));
    }
}

TEST_F(WindowTest, EscDoesNothingAndEnterPressesOnlyTheFocusedButton)
{
    auto& d = open();
    d.show();
    for (auto* button : {d.Command1[0], d.Command1[1], d.Command2, d.Command4, d.Command6})
        EXPECT_FALSE(button->isDefault() || button->autoDefault()) << button->objectName().toStdString();

    pressKey(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    d.Combo3->setFocus();
    pressKey(d.Combo3, Qt::Key_Escape);
    pressKey(d.Combo3, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(settingsContent(), "<no file>");

    d.Command1[0]->setFocus();
    ASSERT_EQ(d.focusWidget(), d.Command1[0]);
    pressKey(d.Command1[0], Qt::Key_Return);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(settingsContent(), crlf(initialLines()));
}

TEST_F(WindowTest, EnterOnTheFocusedCancelCancels)
{
    auto& d = open();
    d.show();
    d.Command1[1]->setFocus();
    pressKey(d.Command1[1], Qt::Key_Enter);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(settingsContent(), "<no file>");
}

TEST_F(WindowTest, FailedSaveReportsAndKeepsTheDialogAndTheOldFile)
{
    // A picture path holding a TAB cannot be saved: nothing is written.
    writeSettings(initialLines());
    auto& d = open();
    d.show();
    d.Option5[7]->click();
    d.SavedFile[0] = "/pics/a\tb.jpg";
    d.Command1[0]->click();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(settingsContent(), crlf(initialLines()));

    // Once the cause is gone OK saves and ends.
    d.SavedFile[0] = "/pics/ab.jpg";
    d.Command1[0]->click();
    EXPECT_EQ(exits, 1);
}

TEST_F(WindowTest, FolderThatCannotTakeTheFileIsReported)
{
    // The settings "folder" is a plain file: the file cannot be created.
    QFile blocker(dir.filePath("notafolder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    frmProp d(dir.filePath("notafolder/Velmora.vyk"));
    QStringList shown;
    int ended = 0;
    d.messageBox = [&](const QString& text) { shown << text; };
    d.exitProgram = [&] { ++ended; };
    d.show();
    d.Command1[0]->click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains("notafolder")) << shown.first().toStdString();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(ended, 0);
}

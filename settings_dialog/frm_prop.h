#pragma once

#include "settings_dialog/file_controls.h"
#include "shell/settings.h"
#include "toolkit/color.h"

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QButtonGroup;
class QComboBox;
class QFileSystemWatcher;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tk {
class PictureKeeper;
struct PictureResult;
}

namespace settings_dialog {

// The settings dialog of configuration mode. It holds the settings page
// (Frame1), the notes page (Frame2), the background-picture panel (Frame17,
// with its file chooser Frame18) and the version page (Frame8). Creating it
// runs Form_Load, which reads the settings file into the controls. OK writes
// the file and ends the program; Cancel and the close box end it without
// writing.
//
// Every control is a public member named as in the window's design, and its
// objectName is the same name with the array index after an underscore
// ("Option1_0", "Combo3", "Image2_6").
class frmProp : public QDialog {
    Q_OBJECT
public:
    explicit frmProp(const QString& settingsPath = shell::settingsFilePath(), QWidget* parent = nullptr);
    ~frmProp() override;

    const QString& settingsPath() const { return settingsPath_; }

    // --- Hooks. The program ends through exitProgram (by default
    // QCoreApplication::exit(0)); messages go through messageBox (by default
    // tk::MsgBox). Tests replace both.
    std::function<void()> exitProgram;
    std::function<void(const QString&)> messageBox;

    // --- Form-level state.
    std::int16_t EditSlot = 0;            // background slot the chooser edits
    std::array<QString, 6> SavedFile;     // committed background paths
    std::array<QString, 6> WorkFile;      // edited background paths
    bool HeroFixed = false;               // heroes in their groups' cycles

    // --- Settings page.
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame3 = nullptr;
    std::array<QRadioButton*, 3> Option1{};
    std::array<QGroupBox*, 1> Frame6{};
    std::array<QRadioButton*, 6> Option4{};
    std::array<QPushButton*, 2> Command1{};
    QGroupBox* Frame11 = nullptr;
    QGroupBox* Frame4 = nullptr;
    DropDownList* Combo4 = nullptr;
    QLabel* Label12 = nullptr;
    QGroupBox* Frame10 = nullptr;
    DropDownList* Combo2 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QGroupBox* Frame12 = nullptr;
    QGroupBox* Frame7 = nullptr;
    QGroupBox* Frame13 = nullptr;
    QGroupBox* Frame15 = nullptr;
    QGroupBox* Frame14 = nullptr;
    DropDownList* Combo3 = nullptr;
    QGroupBox* Frame16 = nullptr;
    QPushButton* Command8 = nullptr;
    std::array<QRadioButton*, 6> Option3{};
    std::array<QRadioButton*, 8> Option5{};

    // --- Notes page.
    QGroupBox* Frame2 = nullptr;
    QLabel* Label2 = nullptr;
    DropDownList* Combo1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label3 = nullptr;
    QListWidget* List2 = nullptr;

    // --- Background-picture panel and file chooser.
    QFrame* Frame17 = nullptr;
    QLabel* Label13 = nullptr;
    QGroupBox* Frame19 = nullptr;
    std::array<PictureBox*, 7> Image2{};
    std::array<FileNameLabel*, 6> lbl_File_Name{};
    WrappedLabel* Label14 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QGroupBox* Frame18 = nullptr;
    DriveListBox* Drive1 = nullptr;
    DirListBox* Dir1 = nullptr;
    FileListBox* File1 = nullptr;
    QGroupBox* Frame20 = nullptr;
    // Not a control of the window's design: what the preview says, over the
    // picture it keeps, of a picture it cannot show; hidden otherwise.
    WrappedLabel* PreviewMessage = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command9 = nullptr;

    // --- Version page.
    QFrame* Frame8 = nullptr;
    QLabel* Label4 = nullptr;
    QGroupBox* Frame9 = nullptr;
    QLabel* Label5 = nullptr;
    std::array<QFrame*, 2> Line1{};
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    PictureBox* Image1 = nullptr;
    QPushButton* Command3 = nullptr;

    // The star colour a colour button stands for (its ForeColor).
    static tk::OleColor Option4ForeColor(int index);

    // --- Handlers. Selecting a combo entry or choosing an option button
    // from code runs the control's handler at once, as a user's choice does.
    void Form_Load();
    void Combo3_Click();
    void Combo1_Click();
    void Command1_Click(int Index);
    void Option5_Click(int Index);
    void Command2_Click();
    void Command3_Click();
    void Image1_DblClick();
    void Command8_Click();
    void Image2_DblClick(int Index);
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void Command6_Click();
    void Command7_Click();
    void Command9_Click();
    void Command4_Click();
    void Command5_Click();

    // What OK hands to the settings writer, read from the controls,
    // HeroFixed and SavedFile.
    shell::SettingsChoice currentChoice() const;

    // The path the file chooser gives for the selected file: the file list's
    // folder, "/", the file name.
    QString chosenPath() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildSettingsPage();
    void buildNotesPage();
    void buildPicturePanel();
    void buildVersionPage();
    void connectHandlers();

    // Selects the entry of `combo` whose text is exactly `text` and runs the
    // combo's handler (if any) once; false when there is no such entry.
    bool setComboText(QComboBox* combo, const QString& text);
    // Clears and refills a combo without running its handler.
    static void fillCombo(QComboBox* combo, const QStringList& entries);
    static void appendComboEntry(QComboBox* combo, const QString& entry);
    // Chooses an option button (clearing the others of its frame); the
    // button's handler runs when its value changes.
    void choose(QRadioButton* button);

    void readSettingsFile();
    void applySettingsLine(int n, const QString& s);
    void refreshSlots();
    void showSlot(int slot, const QString& path);
    void stopAwaitingThumbnail(int slot);
    void showThumbnail(int slot, const tk::PictureResult& picture);
    void thumbnailDecoded(const QString& path);
    void showPreview(const QString& path, const tk::PictureResult& picture);
    void previewDecoded(const QString& path);
    void watchPictureFiles();
    void pictureFileChanged(const QString& path);

    void end();

    QString settingsPath_;
    std::array<QButtonGroup*, 9> groups_{};
    // The slots' pictures at thumbnail size, and for each slot the path whose
    // thumbnail it still awaits (a large picture's is made aside).
    std::unique_ptr<tk::PictureKeeper> thumbnails_;
    std::array<QString, 6> awaitedThumbnail_;
    // The chooser's previews at the preview's size, made the same way, and
    // the path whose preview the preview still awaits ("" when none): the
    // arrow keys move on through the file list while a large one is made.
    std::unique_ptr<tk::PictureKeeper> previews_;
    QString awaitedPreview_;
    // The files that the preview and the thumbnails show, watched so that a
    // file changed after its picture was shown (a copy still being written)
    // is shown again as it now stands. Made with the first of them.
    QFileSystemWatcher* pictureFiles_ = nullptr;
};

} // namespace settings_dialog

// The settings dialog: its window, controls and the handlers that belong to
// the window as a whole (OK and Cancel, the background option, the version
// page).
#include "settings_dialog/frm_prop.h"

#include "assets/pictures.h"
#include "toolkit/fonts.h"
#include "toolkit/picture_keeper.h"
#include "toolkit/platform.h"
#include "toolkit/units.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QDir>
#include <QSignalBlocker>
#include <QStandardPaths>

#include <cmath>
#include <vector>

namespace settings_dialog {
namespace {

// Client area of the window, in twips.
constexpr int FormWidthTwips = 9060;
constexpr int FormHeightTwips = 7665;

// Rounds to the nearest whole pixel rather than truncating, and std::lround takes a count lying
// exactly halfway between two pixels to the larger one.
int px(int twips)
{
    return static_cast<int>(std::lround(twips / static_cast<double>(tk::TwipsPerPixel)));
}

// Places a widget by its Left, Top, Width and Height in twips, relative to
// its container.
void place(QWidget* widget, int left, int top, int width, int height)
{
    // Each of the four values is rounded on its own, so px(left) + px(width) can differ by one
    // pixel from px(left + width); neighbouring controls may meet or part by a pixel.
    widget->setGeometry(px(left), px(top), px(width), px(height));
}

// Builds the object name of one member of a control array, for example arrayName("Option4", 3)
// gives "Option4_3".
QString arrayName(const char* name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

// Every frame of the dialog is a FrameBox, so its border's top runs through the middle of the
// caption, and a control placed at a top of 240 twips sits inside it.
QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& caption,
                     int left, int top, int width, int height)
{
    auto* frame = new FrameBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    place(frame, left, top, width, height);
    return frame;
}

// The option is not grouped here; buildSettingsPage puts each frame's options into an exclusive
// QButtonGroup once they all exist.
QRadioButton* makeOption(QWidget* parent, const QString& objectName, const QString& caption,
                         int left, int top, int width, int height)
{
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(objectName);
    place(option, left, top, width, height);
    return option;
}

// A command button that is neither the default button nor an auto-default
// one: Enter presses a button only while it has the focus.
QPushButton* makeButton(QWidget* parent, const QString& objectName, const QString& caption,
                        int left, int top, int width, int height)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    // With neither flag set, Enter on the dialog never presses a button by itself; keyPressEvent
    // presses only the focused button.
    button->setAutoDefault(false);
    button->setDefault(false);
    place(button, left, top, width, height);
    return button;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption,
                  int left, int top, int width, int height)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    place(label, left, top, width, height);
    return label;
}

// Not editable, so the box can only show one of its entries; after 16 rows the open list scrolls,
// and DropDownList::showPopup then widens it by the scroll bar.
DropDownList* makeCombo(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* combo = new DropDownList(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(false);
    combo->setInsertPolicy(QComboBox::InsertAtBottom);
    combo->setMaxVisibleItems(16);
    place(combo, left, top, width, height);
    return combo;
}

// A caption bar of a panel: white text centred on the highlight colour.
void makeCaptionBar(QLabel* label)
{
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    // setColor without a group sets every colour group, so the bar keeps the active highlight
    // colour while the window is inactive or the panel is disabled.
    palette.setColor(QPalette::Window, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
}

// An overlay panel without caption or border, in the panel colour, hidden.
QFrame* makePanel(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameShape(QFrame::NoFrame);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    // A darker factor of 112 divides the window colour's value by 1.12, which sets the panel a
    // little apart from the dialog's ground.
    palette.setColor(QPalette::Window, palette.color(QPalette::Window).darker(112));
    panel->setPalette(palette);
    place(panel, left, top, width, height);
    // Panels start hidden; Command2_Click shows the version page and raises it over the pages it
    // covers.
    panel->hide();
    return panel;
}

// The colours of the six colour buttons, 0x00BBGGRR.
constexpr std::array<tk::OleColor, 6> kStarColors{49344, 8421631, 8438015, 8454016, 16777088, 16777215};

// The message of the hero command, line by line.
const char* const kHeroMessage[] = {
    "《タイトル画像のダブルクリック》",
    "ランダム発生星座固定化コマンドを確認しました。",
    "",
    "このメッセージボックス及び、バージョン情報を終了後、",
    "設定画面を「ＯＫ」ボタンで終了してください。",
    "そうしますと、ランダム発生星座が定期的に表示されます。",
    "《確認方法》",
    "終了後、再度、設定画面を開きますと、「星座：」の選択ボックスに、",
    "「英雄星座～」が、星座種類選択の選択ボックスに、「英雄星座」が、",
    "存在しているはずです。",
};

} // namespace

// An index outside 0 to 5 gives the first colour, so -1 or 6 both yield kStarColors[0].
tk::OleColor frmProp::Option4ForeColor(int index)
{
    return index >= 0 && index < static_cast<int>(kStarColors.size()) ? kStarColors[index] : kStarColors[0];
}

// By default exitProgram ends the application's event loop with code 0 and messageBox shows the
// text through tk::MsgBox; both are members that can be swapped for other callables.
frmProp::frmProp(const QString& settingsPath, QWidget* parent)
    : QDialog(parent)
    , exitProgram([] { QCoreApplication::exit(0); })
    , messageBox([](const QString& text) { tk::MsgBox(text); })
    , settingsPath_(settingsPath)
{
    setObjectName(QStringLiteral("frmProp"));
    setWindowTitle(QStringLiteral("設定（Velmora）"));
    setWindowIcon(assets::programIcon());
    // A fixed dialog border: a close box, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(px(FormWidthTwips), px(FormHeightTwips));
    setFont(tk::makeFont(tk::FacePGothic, 9));
    setModal(true);

    // The pages are built before any handler is connected, so the options checked at creation and
    // the chooser's first folder run no handler.
    buildSettingsPage();
    buildNotesPage();
    buildPicturePanel();
    buildVersionPage();
    // connectHandlers dereferences every control, so it must come after all four build steps.
    connectHandlers();

    thumbnails_ = std::make_unique<tk::PictureKeeper>();
    // Each keeper reports a decoded picture by its file path, to thumbnailDecoded for the six
    // slots and to previewDecoded for the chooser's preview.
    thumbnails_->onDecoded = [this](const QString& path) { thumbnailDecoded(path); };
    previews_ = std::make_unique<tk::PictureKeeper>();
    previews_->onDecoded = [this](const QString& path) { previewDecoded(path); };
    // Form_Load runs last, once every control, handler and picture keeper exists.
    Form_Load();
}

frmProp::~frmProp() = default;

void frmProp::buildSettingsPage()
{
    // The coordinates of every control are in twips, relative to its own container, not to the
    // window.
    Frame1 = makeFrame(this, "Frame1", QStringLiteral("　動作設定　"), 0, 60, 9015, 2895);

    Frame3 = makeFrame(Frame1, "Frame3", QStringLiteral("　星移動速度　"), 120, 240, 2595, 615);
    Option1[0] = makeOption(Frame3, arrayName("Option1", 0), QStringLiteral("遅い"), 60, 240, 735, 255);
    Option1[1] = makeOption(Frame3, arrayName("Option1", 1), QStringLiteral("普通"), 840, 240, 735, 255);
    Option1[2] = makeOption(Frame3, arrayName("Option1", 2), QStringLiteral("速い"), 1680, 240, 735, 255);

    Frame6[0] = makeFrame(Frame1, "Frame6_0", QStringLiteral("星の色"), 2760, 240, 3555, 615);
    // The six colour options stand 540 twips apart; the last three are 60 twips wider.
    const int colorLeft[6] = {120, 660, 1200, 1740, 2280, 2820};
    const int colorWidth[6] = {495, 495, 495, 555, 555, 555};
    for (int i = 0; i < 6; ++i) {
        // Each option's caption is the star glyph, painted in that option's colour from
        // kStarColors, so index i of Option4 and of kStarColors name the same colour.
        Option4[i] = new StarColorOption(QStringLiteral("★"), tk::toQColor(kStarColors[i]), Frame6[0]);
        Option4[i]->setObjectName(arrayName("Option4", i));
        place(Option4[i], colorLeft[i], 180, colorWidth[i], 375);
    }

    Command1[0] = makeButton(Frame1, arrayName("Command1", 0), QStringLiteral("OK"), 6720, 360, 2115, 495);
    Command1[1] = makeButton(Frame1, arrayName("Command1", 1), QStringLiteral("Cancel"), 6720, 1020, 2115, 495);

    Frame11 = makeFrame(Frame1, "Frame11", QStringLiteral("　概略絵図表示　"), 120, 900, 1635, 615);
    // The indices do not follow frame order: Option3[3] is the "yes" of this frame, and
    // currentChoice reads it as sketchShown.
    Option3[3] = makeOption(Frame11, arrayName("Option3", 3), QStringLiteral("あり"), 120, 240, 675, 255);
    Option3[2] = makeOption(Frame11, arrayName("Option3", 2), QStringLiteral("なし"), 780, 240, 675, 255);

    Frame4 = makeFrame(Frame1, "Frame4", QStringLiteral("　概略絵図描画時間　"), 1800, 900, 2655, 615);
    Combo4 = makeCombo(Frame4, "Combo4", 360, 240, 1455, 300);
    Label12 = makeLabel(Frame4, "Label12", QStringLiteral("秒"), 1980, 300, 375, 255);

    Frame10 = makeFrame(Frame1, "Frame10", QStringLiteral("　星の大きさ　"), 4560, 900, 1755, 615);
    Combo2 = makeCombo(Frame10, "Combo2", 180, 240, 1455, 300);

    Frame5 = makeFrame(Frame1, "Frame5", QStringLiteral("　ガイダンス表示　"), 120, 1560, 1635, 615);
    Option3[0] = makeOption(Frame5, arrayName("Option3", 0), QStringLiteral("あり"), 120, 240, 615, 255);
    Option3[1] = makeOption(Frame5, arrayName("Option3", 1), QStringLiteral("なし"), 780, 240, 675, 255);

    Frame12 = makeFrame(Frame1, "Frame12", QStringLiteral("　縮小図表示　"), 1800, 1560, 1635, 615);
    Option3[5] = makeOption(Frame12, arrayName("Option3", 5), QStringLiteral("あり"), 120, 240, 615, 255);
    Option3[4] = makeOption(Frame12, arrayName("Option3", 4), QStringLiteral("なし"), 840, 240, 615, 255);

    Frame7 = makeFrame(Frame1, "Frame7", QStringLiteral("　星座一覧表示　"), 3480, 1560, 1635, 615);
    Option5[0] = makeOption(Frame7, arrayName("Option5", 0), QStringLiteral("あり"), 120, 240, 615, 255);
    Option5[1] = makeOption(Frame7, arrayName("Option5", 1), QStringLiteral("なし"), 840, 240, 615, 255);

    Frame13 = makeFrame(Frame1, "Frame13", QStringLiteral("　額表示　"), 5160, 1560, 1635, 615);
    Option5[3] = makeOption(Frame13, arrayName("Option5", 3), QStringLiteral("あり"), 120, 240, 615, 255);
    Option5[2] = makeOption(Frame13, arrayName("Option5", 2), QStringLiteral("なし"), 840, 240, 615, 255);

    Frame15 = makeFrame(Frame1, "Frame15", QStringLiteral("　動作後タイトル表示　"), 6840, 1560, 1995, 615);
    Option5[4] = makeOption(Frame15, arrayName("Option5", 4), QStringLiteral("あり"), 180, 240, 675, 255);
    Option5[5] = makeOption(Frame15, arrayName("Option5", 5), QStringLiteral("なし"), 960, 240, 795, 255);

    Frame14 = makeFrame(Frame1, "Frame14", QStringLiteral("星座種類選択"), 120, 2220, 4035, 615);
    Combo3 = makeCombo(Frame14, "Combo3", 120, 240, 3735, 300);

    Frame16 = makeFrame(Frame1, "Frame16", QStringLiteral("　背景選択　"), 4200, 2220, 4635, 615);
    Option5[6] = makeOption(Frame16, arrayName("Option5", 6), QStringLiteral("星屑"), 120, 240, 855, 255);
    Option5[7] = makeOption(Frame16, arrayName("Option5", 7), QStringLiteral("画像ファイル"), 1440, 240, 1335, 255);
    Command8 = makeButton(Frame16, QStringLiteral("Command8"), QStringLiteral("画像選択"), 2760, 240, 1575, 255);
    // Option5[6] is checked at creation without its handler running, so the button is hidden here;
    // Option5_Click shows it only once Option5[7] is chosen.
    Command8->hide();

    // One exclusive group per frame; Option3 and Option5 are spread over
    // several frames, each frame its own group.
    const std::array<std::vector<QRadioButton*>, 9> members{{
        {Option1[0], Option1[1], Option1[2]},
        {Option4[0], Option4[1], Option4[2], Option4[3], Option4[4], Option4[5]},
        {Option3[3], Option3[2]},
        {Option3[0], Option3[1]},
        {Option3[5], Option3[4]},
        {Option5[0], Option5[1]},
        {Option5[3], Option5[2]},
        {Option5[4], Option5[5]},
        {Option5[6], Option5[7]},
    }};
    // groups_ needs at least nine slots, one per row of members; an exclusive group lets at most
    // one of its options be checked.
    for (std::size_t g = 0; g < members.size(); ++g) {
        groups_[g] = new QButtonGroup(this);
        groups_[g]->setExclusive(true);
        for (QRadioButton* option : members[g])
            groups_[g]->addButton(option);
    }

    // The choices at creation.
    for (QRadioButton* option : {Option1[1], Option4[0], Option3[3], Option3[0], Option3[4], Option5[1],
                                 Option5[3], Option5[4], Option5[6]})
        option->setChecked(true);
}

void frmProp::buildNotesPage()
{
    Frame2 = makeFrame(this, "Frame2", QStringLiteral("　うんちく　"), 0, 3000, 9015, 4575);
    // A black caption while the page is in use; greyed like every other
    // frame's while the page is disabled.
    QPalette palette = Frame2->palette();
    // Only the Active and Inactive groups turn black; the Disabled group keeps the palette's grey,
    // so Command2_Click still greys this caption.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, Qt::black);
    Frame2->setPalette(palette);

    Label2 = makeLabel(Frame2, "Label2", QStringLiteral("星座　："), 240, 360, 735, 255);
    Combo1 = makeCombo(Frame2, "Combo1", 1080, 300, 3735, 300);
    Command2 = makeButton(Frame2, QStringLiteral("Command2"), QStringLiteral("Version Infomation"),
                          6780, 240, 2115, 375);
    Label1 = makeLabel(Frame2, "Label1", QStringLiteral("《《　神話説明　》》"), 120, 720, 1815, 255);
    List1 = new WholeRowListBox(Frame2);
    List1->setObjectName(QStringLiteral("List1"));
    place(List1, 120, 960, 8775, 1860);
    Label3 = makeLabel(Frame2, "Label3", QStringLiteral("《《　天文説明　》》"), 120, 2880, 1815, 255);
    List2 = new WholeRowListBox(Frame2);
    List2->setObjectName(QStringLiteral("List2"));
    place(List2, 120, 3120, 8775, 1320);
    // With no wrapping and no eliding, a long note row runs on and the list scrolls sideways;
    // uniform sizes let every row share the height of row 0, which WholeRowListBox uses to cut its
    // area to whole rows.
    for (QListWidget* list : {List1, List2}) {
        list->setUniformItemSizes(true);
        list->setWordWrap(false);
        list->setTextElideMode(Qt::ElideNone);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
}

void frmProp::buildPicturePanel()
{
    Frame17 = makePanel(this, "Frame17", 960, 1080, 7335, 5535);
    Label13 = makeLabel(Frame17, "Label13", QStringLiteral("背景画像選択"), 60, 120, 7215, 195);
    makeCaptionBar(Label13);

    Frame19 = makeFrame(Frame17, "Frame19",
                        QStringLiteral("　画像選択：該当のボックスをダブルクリックしてください。画像ファイル選択を行えます。　"),
                        120, 480, 7095, 4935);
    // The six slots form two rows of three: slot i takes column i % 3 and the upper row for i
    // below 3, so slot 4 stands at left 2520, top 2280.
    const int slotLeft[3] = {120, 2520, 4920};
    for (int i = 0; i < 6; ++i) {
        const int top = i < 3 ? 240 : 2280;
        // Each name label starts 1560 twips below its picture's top, which leaves 105 twips
        // between the 1455-twip picture and its name.
        const int nameTop = i < 3 ? 1800 : 3840;
        Image2[i] = new PictureBox(Frame19, true);
        Image2[i]->setObjectName(arrayName("Image2", i));
        place(Image2[i], slotLeft[i % 3], top, 2055, 1455);
        lbl_File_Name[i] = new FileNameLabel(Frame19);
        lbl_File_Name[i]->setObjectName(arrayName("lbl_File_Name", i));
        // In 375 twips the FileNameLabel holds as many lines as fit, and cuts the last one with an
        // ellipsis.
        place(lbl_File_Name[i], slotLeft[i % 3], nameTop, 2055, 375);
    }
    // Three lines of the hint fill its box: they close up to show whole.
    Label14 = new WrappedLabel(Frame19);
    Label14->setObjectName(QStringLiteral("Label14"));
    Label14->setText(QStringLiteral("ご使用のPCの画面解像度に合った背景画像を選択することをお勧めします。"));
    // At 495 twips the box is too short for three lines at full spacing, so WrappedLabel closes
    // them up until they fit.
    place(Label14, 120, 4320, 2535, 495);
    // The font may follow the text, because WrappedLabel works out its lines each time it paints.
    Label14->setFont(tk::makeFont(tk::FacePGothic, 8.25));
    {
        QPalette palette = Label14->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        Label14->setPalette(palette);
    }
    Command4 = makeButton(Frame19, QStringLiteral("Command4"), QStringLiteral("OK"), 2760, 4440, 1935, 375);
    Command5 = makeButton(Frame19, QStringLiteral("Command5"), QStringLiteral("Cancel"), 5040, 4440, 1935, 375);

    // The file chooser lies above the thumbnails.
    Frame18 = makeFrame(Frame17, "Frame18", QStringLiteral("　画像選択　"), 720, 720, 5895, 4455);
    // The frame fills its own ground, and being created after Frame19 it stacks above it, so the
    // thumbnails do not show through while the chooser is open.
    Frame18->setAutoFillBackground(true);
    Frame18->hide();
    Drive1 = new DriveListBox(Frame18);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    place(Drive1, 120, 360, 2895, 300);
    Dir1 = new DirListBox(Frame18);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    place(Dir1, 120, 840, 2895, 2820);
    File1 = new FileListBox(Frame18);
    File1->setObjectName(QStringLiteral("File1"));
    // The pattern is set while the path is still empty, so rebuild returns at once and the folder
    // is read only once, by setPath below.
    File1->setPattern(QStringLiteral("*.bmp;*.jpg;*.gif"));
    place(File1, 3120, 360, 2655, 1530);
    Frame20 = makeFrame(Frame18, "Frame20", QStringLiteral("　プレビュー　"), 3180, 1920, 2535, 1815);
    Image2[6] = new PictureBox(Frame20, true);
    Image2[6]->setObjectName(arrayName("Image2", 6));
    place(Image2[6], 240, 240, 2055, 1455);
    PreviewMessage = new WrappedLabel(Frame20);
    PreviewMessage->setObjectName(QStringLiteral("PreviewMessage"));
    // It shares the preview's place and, created later, lies above it; when shown it covers the
    // picture.
    place(PreviewMessage, 240, 240, 2055, 1455);
    PreviewMessage->setFrameStyle(QFrame::Box | QFrame::Plain);
    PreviewMessage->setMargin(3);
    PreviewMessage->setFont(tk::makeFont(tk::FacePGothic, 8.25));  // the small print of the hint
    PreviewMessage->setAlignment(Qt::AlignCenter);
    PreviewMessage->setAutoFillBackground(true);  // covers the picture kept below
    PreviewMessage->hide();
    Command6 = makeButton(Frame18, QStringLiteral("Command6"), QStringLiteral("OK"), 120, 3840, 1815, 495);
    Command7 = makeButton(Frame18, QStringLiteral("Command7"), QStringLiteral("Clear"), 2040, 3840, 1815, 495);
    Command9 = makeButton(Frame18, QStringLiteral("Command9"), QStringLiteral("Cancel"), 3960, 3840, 1815, 495);

    // The chooser starts in the user's picture folder (else the home folder)
    // on the volume that holds it.
    QString start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // A missing or nonexistent picture folder falls back to the home folder.
    if (start.isEmpty() || !QDir(start).exists())
        start = QDir::homePath();
    // Dir1->setPath raises onChange, but onChange is not assigned until connectHandlers, so no
    // change handler runs here; File1 is therefore given Dir1's cleaned path directly.
    Drive1->setDriveOf(start);
    Dir1->setPath(start);
    File1->setPath(Dir1->path());
}

void frmProp::buildVersionPage()
{
    Frame8 = makePanel(this, "Frame8", 2160, 720, 4695, 5235);
    Label4 = makeLabel(Frame8, "Label4", QStringLiteral("バージョン情報"), 60, 120, 4575, 195);
    makeCaptionBar(Label4);

    // With an empty caption, FrameBox leaves no gap, so the top border runs unbroken.
    Frame9 = makeFrame(Frame8, "Frame9", QString(), 60, 360, 4575, 4815);
    Label5 = makeLabel(Frame9, "Label5", QStringLiteral("『Velmora Ver.3.2.0.0 SR2 for Windows』"),
                       120, 180, 4335, 255);
    Label5->setFont(tk::makeFont(tk::FacePGothic, 9, true));
    Label5->setAlignment(Qt::AlignCenter);
    {
        QPalette palette = Label5->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
        Label5->setPalette(palette);
    }

    const int lineY[2] = {540, 1740};
    for (int i = 0; i < 2; ++i) {
        Line1[i] = new QFrame(Frame9);
        Line1[i]->setObjectName(arrayName("Line1", i));
        Line1[i]->setFrameShape(QFrame::HLine);
        Line1[i]->setFrameShadow(QFrame::Sunken);
        // From (180, y) to (4320, y): two pixels high, centred on the line.
        Line1[i]->setGeometry(px(180), px(lineY[i]) - 1, px(4320) - px(180), 2);
    }

    Label6 = makeLabel(Frame9, "Label6", QStringLiteral("プラネタリウム・スクリーンセーバ"), 120, 720, 4335, 195);
    Label7 = makeLabel(Frame9, "Label7", QStringLiteral("Velmora"), 120, 1080, 4335, 255);
    Label8 = makeLabel(Frame9, "Label8", QStringLiteral("Version 3.2.0.0 SR2"), 120, 1440, 4335, 255);
    for (QLabel* label : {Label6, Label7, Label8})
        label->setAlignment(Qt::AlignCenter);

    Image1 = new PictureBox(Frame9, false);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Not stretched: the version picture shows at its own size, centred in the box.
    place(Image1, 1560, 1860, 1560, 1560);
    Image1->setPicture(assets::versionPicture());

    Command3 = makeButton(Frame9, QStringLiteral("Command3"), QStringLiteral("Close"), 1800, 4320, 1155, 375);
}

void frmProp::connectHandlers()
{
    connect(Command1[0], &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { Command1_Click(1); });
    for (int i = 0; i < 8; ++i) {
        // toggled fires for the option losing its check as well as the one gaining it, so only the
        // newly checked option runs Option5_Click, once.
        connect(Option5[i], &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked)
                Option5_Click(i);
        });
    }
    // A change of selection, by the user or by code, runs the handler;
    // the fills of the lists run under a signal blocker.
    connect(Combo3, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index of -1 means no entry is current; the handler runs only for a real entry.
        if (index >= 0)
            Combo3_Click();
    });
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            Combo1_Click();
    });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    Image1->onDoubleClick = [this] { Image1_DblClick(); };

    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    // Seven boxes: the six thumbnail slots and the preview, Image2[6].
    for (int i = 0; i < 7; ++i)
        Image2[i]->onDoubleClick = [this, i] { Image2_DblClick(i); };
    Drive1->onChange = [this] { Drive1_Change(); };
    Dir1->onChange = [this] { Dir1_Change(); };
    File1->onClick = [this] { File1_Click(); };
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
}

// ---------------------------------------------------------------------------
// Keys: Esc does not cancel the dialog, and Enter presses a command button
// only while that button has the focus (no button is the default).

void frmProp::keyPressEvent(QKeyEvent* event)
{
    // Esc is swallowed so QDialog does not reject the dialog.
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Only a visible, enabled push button holding the focus is pressed; Enter anywhere else
        // does nothing.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget());
            button && button->isVisible() && button->isEnabled()) {
            button->click();
        }
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// ---------------------------------------------------------------------------
// Helpers for code that sets controls as the user would.

bool frmProp::setComboText(QComboBox* combo, const QString& text)
{
    // The first entry whose text matches exactly wins; case and spacing must agree.
    int index = -1;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i) == text) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return false;
    // Setting the index it already has emits no currentIndexChanged, so the handler of Combo3 or
    // Combo1 is run directly; for other lists nothing runs. With Combo3 at index 2, the text of
    // entry 2 runs Combo3_Click once.
    if (combo->currentIndex() != index) {
        combo->setCurrentIndex(index);  // the change runs the handler
    } else if (combo == Combo3) {
        Combo3_Click();
    } else if (combo == Combo1) {
        Combo1_Click();
    }
    return true;
}

void frmProp::fillCombo(QComboBox* combo, const QStringList& entries)
{
    // The clear and the fill run no handler, and the list ends with no entry chosen.
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(entries);
    combo->setCurrentIndex(-1);
}

void frmProp::appendComboEntry(QComboBox* combo, const QString& entry)
{
    const QSignalBlocker blocker(combo);
    // Adding to an empty list would make the new entry current; restoring the index keeps it at
    // -1, or at whatever entry was chosen.
    const int current = combo->currentIndex();
    combo->addItem(entry);
    combo->setCurrentIndex(current);
}

void frmProp::choose(QRadioButton* button)
{
    // A check on an already checked button emits no toggled signal, so for an Option5 member the
    // handler is run here; other buttons run nothing.
    if (button->isChecked()) {
        // Already chosen: the value is set again, and its handler runs.
        for (int i = 0; i < 8; ++i)
            if (Option5[i] == button)
                Option5_Click(i);
        return;
    }
    button->setChecked(true);
}

// ---------------------------------------------------------------------------
// OK and Cancel.

shell::SettingsChoice frmProp::currentChoice() const
{
    shell::SettingsChoice choice;
    // Medium speed is the answer when no speed option is checked.
    choice.speedOption = 1;
    for (int i = 0; i < 3; ++i)
        if (Option1[i]->isChecked())
            choice.speedOption = i;
    choice.guidanceShown = Option3[0]->isChecked();
    choice.holdTimeText = Combo4->currentText();
    // The first colour is the answer when no colour option is checked.
    choice.starColor = kStarColors[0];
    for (int i = 0; i < 6; ++i)
        if (Option4[i]->isChecked())
            choice.starColor = kStarColors[i];
    choice.groupPictureShown = Option5[0]->isChecked();
    choice.starSizeText = Combo2->currentText();
    // HeroFixed is set by double-clicking the version picture and stays set for the dialog's life.
    choice.heroFixed = HeroFixed;
    choice.sketchShown = Option3[3]->isChecked();
    choice.reducedShown = Option3[5]->isChecked();
    choice.frameShown = Option5[3]->isChecked();
    choice.groupName = Combo3->currentText();
    choice.titleShown = Option5[4]->isChecked();
    choice.starDust = Option5[6]->isChecked();
    choice.savedFile = SavedFile;
    return choice;
}

// Index 0 is OK and saves first; index 1 is Cancel and ends without saving.
void frmProp::Command1_Click(int Index)
{
    if (Index == 0) {
        // The whole choice is taken from the controls at this moment and written to the settings
        // path given at construction.
        const shell::SaveResult result = shell::Setting_Save(currentChoice(), settingsPath_);
        if (!result.ok) {
            // Nothing was replaced: the old file stays, and the user may try
            // again or cancel.
            messageBox(result.error.isEmpty()
                           ? QStringLiteral("設定ファイルを書き込めませんでした: %1").arg(settingsPath_)
                           : result.error);
            return;
        }
    }
    // Reached after a successful save, or at once on Cancel.
    end();
}

void frmProp::end()
{
    // The dialog closes with Rejected whichever button was pressed, then exitProgram runs if one
    // is set.
    done(QDialog::Rejected);
    if (exitProgram)
        exitProgram();
}

void frmProp::Option5_Click(int Index)
{
    // Index 6 is star dust and hides the picture button, index 7 is a picture file and shows it;
    // any other index changes nothing.
    if (Index == 6)
        Command8->hide();
    else if (Index == 7)
        Command8->show();
}

// ---------------------------------------------------------------------------
// The version page and the hero command.

void frmProp::Command2_Click()
{
    // raise puts the panel above the pages, and disabling both pages leaves the Close button as
    // the only live command.
    Frame8->show();
    Frame8->raise();
    Frame1->setEnabled(false);
    Frame2->setEnabled(false);
}

void frmProp::Command3_Click()
{
    Frame1->setEnabled(true);
    Frame2->setEnabled(true);
    Frame8->hide();
}

void frmProp::Image1_DblClick()
{
    HeroFixed = true;
    QStringList lines;
    for (const char* line : kHeroMessage)
        lines << QString::fromUtf8(line);
    // The lines are joined with carriage return and line feed, and the empty entry becomes a blank
    // line.
    messageBox(lines.join(QStringLiteral("\r\n")));
}

} // namespace settings_dialog

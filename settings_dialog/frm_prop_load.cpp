// The dialog's load: the lists, then the settings file into the controls.
#include "settings_dialog/categories.h"
#include "settings_dialog/constellation_notes.h"
#include "settings_dialog/frm_prop.h"
#include "toolkit/file_names.h"
#include "toolkit/picture_file.h"
#include "toolkit/picture_keeper.h"
#include "toolkit/runtime.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace settings_dialog {
namespace {

// The hold times and star sizes the lists offer, in list order.
const QStringList& holdTimeEntries()
{
    static const QStringList entries{"3", "5", "7", "15", "30", "45", "60", "75", "90", "105", "120"};
    return entries;
}

const QStringList& starSizeEntries()
{
    static const QStringList entries{"6", "8", "10", "12", "14", "16", "18", "20", "22", "24"};
    return entries;
}

// The text after the last '/' of a path; std::nullopt when there is none.
std::optional<QString> fileNameOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return std::nullopt;
    return path.mid(slash + 1);
}

// A hold time the show takes as it stands: a number whose hundredfold,
// rounded, is a 16-bit timer interval that is not negative.
bool showCanUseHoldTime(const QString& s)
{
    const std::optional<double> value = tk::NumericValue(s);
    if (!value)
        return false;
    const std::optional<std::int16_t> interval = tk::CInt(*value * 100.0);
    return interval && *interval >= 0;
}

// A star size the show can use: a number whose whole part is a positive
// 16-bit font size.
bool showCanUseStarSize(const QString& s)
{
    const std::optional<double> value = tk::NumericValue(s);
    if (!value || !std::isfinite(*value))
        return false;
    const double points = std::floor(*value);
    return points >= 1.0 && points <= 32767.0;
}

} // namespace

void frmProp::Form_Load()
{
    // 1. Centre the window on the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        const QSize outer = frameGeometry().size();
        move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
    }

    // 2. Empty background slots.
    SavedFile.fill(QString());
    WorkFile.fill(QString());

    // 3. The category box, which fills the constellation box.
    fillCombo(Combo3, baseCategoryTexts());
    setComboText(Combo3, QStringLiteral("黄道十二星座"));

    // 4. and 5. Hold times and star sizes.
    fillCombo(Combo4, holdTimeEntries());
    setComboText(Combo4, QStringLiteral("15"));
    fillCombo(Combo2, starSizeEntries());
    setComboText(Combo2, QStringLiteral("12"));

    // 6. The twelve signs of the zodiac, Aries chosen.
    QStringList zodiac;
    for (int n = 1; n <= 12; ++n)
        zodiac << ListItem(n);
    fillCombo(Combo1, zodiac);
    setComboText(Combo1, ListItem(1));

    // 7. The settings file, when there is one.
    if (shell::settingsFileExists(settingsPath_))
        readSettingsFile();
}

void frmProp::readSettingsFile()
{
    // A file that cannot be opened counts as no file: the controls keep
    // their initial choices, as the show keeps its defaults. The lines are
    // taken as the show takes them, from the head of the file only.
    const std::optional<QByteArray> content = shell::ReadSettingsFileHead(settingsPath_);
    if (!content)
        return;
    const QStringList lines = shell::SettingsFileLines(*content);
    for (int n = 1; n <= lines.size(); ++n)
        applySettingsLine(n, lines.at(n - 1));
    // A fourteenth line ends the reading; the slots are shown in any case,
    // so that they show what OK saves.
    refreshSlots();
}

void frmProp::applySettingsLine(int n, const QString& s)
{
    const QString trueText = QStringLiteral("True");
    const QString falseText = QStringLiteral("False");
    // A "True"/"False" line: chooses the first button on "True", the second
    // on "False", and changes nothing on any other text.
    auto yesNo = [&](QRadioButton* yes, QRadioButton* no) {
        if (s == trueText)
            choose(yes);
        else if (s == falseText)
            choose(no);
    };

    switch (n) {
    case 1:
        if (s == QLatin1String("1"))
            choose(Option1[0]);
        else if (s == QLatin1String("2"))
            choose(Option1[1]);
        else if (s == QLatin1String("3"))
            choose(Option1[2]);
        break;
    case 2:
        yesNo(Option3[0], Option3[1]);
        break;
    case 3:
        // A number the show can use is shown, appended when the list lacks
        // it; anything else shows the initial 15 seconds.
        if (tk::IsNumeric(s) && showCanUseHoldTime(s)) {
            if (!holdTimeEntries().contains(s))
                appendComboEntry(Combo4, s);
            setComboText(Combo4, s);
        } else {
            setComboText(Combo4, QStringLiteral("15"));
        }
        break;
    case 4: {
        // The colour button of that colour; a line that is no whole number
        // (or none of the six colours) keeps the colour chosen before.
        const std::optional<double> value = tk::NumericValue(tk::Trim(s));
        const std::optional<std::int32_t> color = value ? tk::CLng(*value) : std::nullopt;
        if (!color)
            break;
        for (int i = 0; i < 6; ++i) {
            if (Option4ForeColor(i) == *color) {
                choose(Option4[i]);
                break;
            }
        }
        break;
    }
    case 5:
        yesNo(Option5[0], Option5[1]);
        break;
    case 6:
        // An entry of the list is selected; another size the show can use
        // is appended and selected; anything else shows the initial 12.
        if (tk::IsNumeric(s) && showCanUseStarSize(s)) {
            if (!starSizeEntries().contains(s))
                appendComboEntry(Combo2, s);
            setComboText(Combo2, s);
        } else {
            setComboText(Combo2, QStringLiteral("12"));
        }
        break;
    case 7:
        HeroFixed = (s == trueText);
        if (HeroFixed) {
            appendComboEntry(Combo3, heroCategoryText());
            appendComboEntry(Combo1, ListItem(13));
        }
        break;
    case 8:
        yesNo(Option3[3], Option3[2]);
        break;
    case 9:
        yesNo(Option3[5], Option3[4]);
        break;
    case 10:
        yesNo(Option5[3], Option5[2]);
        break;
    case 11: {
        const QString code = tk::Trim(s);
        for (int group : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11}) {
            if (code != QString::number(group))
                continue;
            if (group == 10 && !HeroFixed)
                break;  // the hero category is offered only with the heroes fixed
            setComboText(Combo3, player::groupName(group));
            break;
        }
        break;
    }
    case 12:
        yesNo(Option5[4], Option5[5]);
        break;
    case 13:
        if (s == QLatin1String("StarDust")) {
            choose(Option5[6]);
        } else {
            choose(Option5[7]);
            // Cut at every TAB; slot i takes field i, starting over from the
            // first field when there are fewer than six, and a field longer
            // than any path is an empty slot, as the show reads it.
            const QStringList fields = s.split(QLatin1Char('\t'), Qt::KeepEmptyParts);
            for (int i = 0; i < 6; ++i) {
                SavedFile[i] = shell::backgroundSlot(fields.at(i % fields.size()));
                WorkFile[i] = SavedFile[i];
            }
        }
        break;
    default:
        break;
    }
}

void frmProp::refreshSlots()
{
    for (int i = 0; i < 6; ++i)
        showSlot(i, SavedFile[i]);
    watchPictureFiles();
}

// Shows one slot's path on the picture panel, as the load does: each step
// that fails is skipped. The thumbnail of a large picture is made aside and
// shown once it is in (thumbnailDecoded).
void frmProp::showSlot(int slot, const QString& path)
{
    PictureBox* thumbnail = Image2[slot];
    const QSize target = thumbnail->contentsRect().size() * thumbnail->devicePixelRatioF();
    thumbnails_->setRequest({target, {}});
    stopAwaitingThumbnail(slot);
    if (const std::optional<tk::PictureResult> picture = thumbnails_->find(path))
        showThumbnail(slot, *picture);
    else
        awaitedThumbnail_[slot] = path;
    thumbnail->setToolTip(tk::readableName(path));
    if (const std::optional<QString> name = fileNameOf(path))
        lbl_File_Name[slot]->setText(tk::readableName(*name));
}

// The slot waits for no thumbnail made aside any more: one that no other
// slot waits for either is not made.
void frmProp::stopAwaitingThumbnail(int slot)
{
    const QString path = std::exchange(awaitedThumbnail_[slot], QString());
    if (!path.isEmpty()
        && std::find(awaitedThumbnail_.cbegin(), awaitedThumbnail_.cend(), path) == awaitedThumbnail_.cend())
        thumbnails_->forget(path);
}

// A picture that cannot be loaded (or is too large) leaves the thumbnail as
// it was, without a message.
void frmProp::showThumbnail(int slot, const tk::PictureResult& picture)
{
    if (picture.status == tk::PictureStatus::Loaded)
        Image2[slot]->setPicture(picture.image);
    else if (picture.status == tk::PictureStatus::Empty)
        Image2[slot]->setPicture(QImage());
}

// A thumbnail made aside is in: each slot that awaits it shows it, unless the
// slot has been given another picture, or none, meanwhile. As the preview,
// it is shown though its file changed while it was read, and a file that
// has moved on since is read again and awaited in turn.
void frmProp::thumbnailDecoded(const QString& path)
{
    std::vector<int> waiting;
    for (int slot = 0; slot < 6; ++slot) {
        if (awaitedThumbnail_[slot] != path)
            continue;
        awaitedThumbnail_[slot].clear();
        if (WorkFile[slot] == path)
            waiting.push_back(slot);
    }
    if (waiting.empty())
        return;
    for (int look = 0; look < 2; ++look) {
        const std::optional<tk::PictureResult> picture = thumbnails_->find(path);
        for (const int slot : waiting) {
            if (picture)
                showThumbnail(slot, *picture);
            else
                awaitedThumbnail_[slot] = path;
        }
        if (!picture)
            return;
    }
}

} // namespace settings_dialog

#pragma once

#include "player/constellation_group.h"
#include "toolkit/color.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace shell {

using player::ConstellationGroup;

// The thirteen settings of the show, in the order of the settings file.
struct SaverSettings {
    std::int16_t StarSpeed = 2;          // 1 slow, 2 normal, 3 fast
    bool GuidanceOn = true;              // story text printed
    std::int16_t DrawTime = 700;         // hold time, seconds x 100
    tk::OleColor StarColor = 0x00C0C0;   // red 192, green 192, blue 0
    bool ListOn = true;                  // group picture during the ring
    std::int16_t StarSize = 12;          // marker font size in points
    bool HeroFixed = false;              // heroes always close their group
    bool SketchOn = true;                // outline picture on the story page
    bool ReducedOn = true;               // reduced picture on the story page
    bool FrameOn = true;                 // corner ornaments after the page
    std::int16_t GroupCode = player::Group_Zodiac;
    bool TitleOn = true;                 // title picture on the story page
    QString BackgroundMode;              // "StarDust" or empty
    std::array<QString, 6> BackgroundFile;  // picture paths of slots 0-5
};

// Gives every field its default; BackgroundMode and BackgroundFile become
// empty.
void SetDefaults(SaverSettings& settings);

// The settings file beside the program: the program's folder, a separator and
// "Velmora.vyk" (at the root, two separators in a row).
QString settingsFilePath();
QString settingsFilePath(const QString& folder);

// True when a plain file exists at the path.
bool settingsFileExists(const QString& path);

// How much of the settings file is read: its first MiB. Thirteen lines with
// six picture paths take far less, and a larger file (a damaged one, or a
// line of a gigabyte) must not hold up the show or the dialog. What lies
// beyond counts as absent, as if the file ended there.
inline constexpr qint64 SettingsFileReadLimit = 1024 * 1024;

// The first SettingsFileReadLimit bytes of the settings file (all of a
// smaller one); std::nullopt when it cannot be opened or read.
std::optional<QByteArray> ReadSettingsFileHead(const QString& path);

// The lines of a settings file's content as the show and the dialog read
// them: UTF-8 text in which a byte that is not part of valid UTF-8 is kept
// (see tk::textFromBytes), a byte-order mark before line 1 skipped, lines
// ended at CR or CR LF, and no more than thirteen (the fourteenth and later
// lines are ignored).
QStringList SettingsFileLines(const QByteArray& content);

// Applies the lines of a settings file's content to `settings`, line by
// line, by the rule of each line. A background slot of line 13 longer than
// any path the system accepts (4096 bytes) names no picture and reads as
// empty.
void ReadSettings(const QByteArray& content, SaverSettings& settings);

// Reads the settings file (its head, see SettingsFileReadLimit) if it
// exists; a file that cannot be read leaves the settings as they are.
// Returns whether a file was read.
bool ReadSettingsFile(const QString& path, SaverSettings& settings);

// A background slot as the show, the dialog and the writer take it: a text
// longer than any path the system accepts (4096 bytes) names no picture and
// is empty.
QString backgroundSlot(const QString& text);

// What the settings dialog hands to the writer: the chosen option of each
// group, the combo texts, the committed background slots and HeroFixed.
struct SettingsChoice {
    int speedOption = 1;              // Option1(0..2): slow, normal, fast
    bool guidanceShown = true;        // Option3(0)
    QString holdTimeText = "15";      // Combo4
    tk::OleColor starColor = 0x00C0C0;  // ForeColor of the chosen Option4
    bool groupPictureShown = false;   // Option5(0)
    QString starSizeText = "12";      // Combo2
    bool heroFixed = false;           // HeroFixed
    bool sketchShown = true;          // Option3(3)
    bool reducedShown = false;        // Option3(5)
    bool frameShown = true;           // Option5(3)
    QString groupName = QStringLiteral("黄道十二星座");  // Combo3
    bool titleShown = true;           // Option5(4)
    bool starDust = true;             // Option5(6); false: Option5(7), pictures
    std::array<QString, 6> savedFile; // SavedFile(0..5)
};

// The thirteen lines the writer writes for a choice (always thirteen). A
// background slot longer than any path the system accepts (4096 bytes) names
// no picture and is written empty, as the reader reads it.
QStringList SettingsLines(const SettingsChoice& choice);

struct SaveResult {
    bool ok = false;
    QString error;  // why it failed, for the user
};

// Writes the settings file: thirteen lines, each ended by CR LF. A failed or
// killed save leaves the old or the new settings, and the file stays the same
// file to everyone: its owner, group, access list and mode, and every name it
// has. Where a new file renamed over the old one is such a file (the saving
// user is root, or the owner and a member of the file's group; may rename in
// the folder; and the file has no other name), the new content goes to a
// hidden file of the save's own beside the settings file, takes the old one's
// owner, group, access list and mode, and is renamed over it only once it is
// wholly on the disk. Such files left by killed saves are removed by the next
// save; no other file is. Otherwise the file is rewritten in place: room for
// the content is taken first, the content goes in one write over the start of
// the file, and the file is then cut to its length; until then what follows
// the thirteen new lines is old content, which the readers do not read.
// Writing clears the set-id bits of a mode, which the owner sets again (the
// set-group-id bit only as a member of the group) and no other user can. A
// file that no one may write is not replaced, not even by root. Content that
// would not read back as written (a line end in a value, a TAB in a path,
// more than SettingsFileReadLimit bytes) is refused.
SaveResult Setting_Save(const SettingsChoice& choice, const QString& path);

} // namespace shell

#pragma once

// PUBLIC API CONTRACT of the built-in pictures (the assets owner implements
// it; the show window and the dialog rely on what is declared here).

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>
#include <span>

namespace assets {

enum class PictureKind {
    Outline,       // the figure sketch of one constellation
    Reduced,       // small coloured emblem of one constellation
    Title,         // the constellation's title lettering
    GroupPicture,  // 800 x 600 picture of a group
    GroupTitle,    // the group's title lettering
    Ornament,      // one of the four corner ornaments
};

// One picture control of the show window and its built-in picture.
struct PictureInfo {
    const char* name;   // control name, e.g. "Image1", "T_Aries", "et_cetera"
    int index;          // control-array index, or -1
    int width;          // picture size in pixels
    int height;
    PictureKind kind;
    // Outline, Reduced, Title: the constellation number 1-80.
    // GroupPicture, GroupTitle: the group code (1-8, 10 for the heroes).
    // Ornament: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
    int number;
    bool twoColour;     // a two-colour line drawing (index 0 black, 1 white)
};

// All 262 picture controls of the show window.
std::span<const PictureInfo> showPictures();

// The picture control with this name and index, or nullptr.
const PictureInfo* findPicture(const QString& name, int index = -1);

// The file name of a control's built-in picture inside the resource:
// "<name>.gif", or "<name>_<index>.gif" for a control-array member.
QString pictureFileName(const PictureInfo& info);

// The resource path of a control's built-in picture (":/velmora/pictures/
// <file name>"), of the icon and of the version picture. Calling any of them
// makes the built-in resource available.
QString pictureResourcePath(const PictureInfo& info);
QString programIconResourcePath();
QString versionPictureResourcePath();

// Decodes the built-in picture of a control (a GIF89a with colour index 0
// transparent), at exactly its size.
QImage loadPicture(const PictureInfo& info);

// The program's 32 x 32 icon, and the dialog's 100 x 100 version picture.
QImage programIconImage();
QIcon programIcon();
QImage versionPicture();

} // namespace assets

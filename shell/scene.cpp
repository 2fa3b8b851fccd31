// The scene before every constellation: markers and pictures reset, the
// corner ornaments and reduced pictures placed, the drawing erased and the
// background laid down.

#include "shell/frm_star.h"
#include "shell/frm_star_pictures.h"
#include "shell/show_tables.h"
#include "shell/stardust.h"
#include "toolkit/random.h"

namespace shell {

namespace {
constexpr std::int16_t LastBackgroundSlot = 5;
}

void FrmStar::Scene_Setting()
{
    const Pictures& p = *pictures_;
    tk::Form& f = *form_;

    // 1. Markers: hidden, "★", the chosen size; they measure themselves anew.
    for (tk::Label* marker : label1_) {
        marker->setVisible(false);
        marker->setCaption(QStringLiteral("★"));
        marker->setFontSize(settings_.StarSize);
    }

    // 2. Every picture but the eight group titles T_Zodiac to T_Hero, which
    // the constellation start and the ring handle.
    for (int n = 1; n <= 80; ++n) {
        const auto i = static_cast<std::size_t>(n);
        p.outline[i]->setVisible(false);
        p.reduced[i]->setVisible(false);
        p.title[i]->setVisible(false);
    }
    for (tk::Image* ornament : p.ornaments)
        ornament->setVisible(false);
    for (tk::Image* picture : p.groupPictures)
        picture->setVisible(false);
    p.tEtCetera[0]->setVisible(false);

    // 3. Corner ornaments, each Top then Left.
    const double W = f.Width();
    const double H = f.Height();
    tk::Image& image13 = *p.ornaments[0];
    tk::Image& image14 = *p.ornaments[1];
    tk::Image& image15 = *p.ornaments[2];
    tk::Image& image16 = *p.ornaments[3];
    image13.setTop(0);
    image13.setLeft(0);
    image14.setTop(0);
    image14.setLeft(static_cast<float>(W - image14.Width()));
    image15.setTop(static_cast<float>(H - image15.Height()));
    image15.setLeft(0);
    image16.setTop(static_cast<float>(H - image16.Height()));
    image16.setLeft(static_cast<float>(W - image16.Width()));

    // 4. Reduced pictures, each Left then Top.
    for (int n = 1; n <= 80; ++n)
        placeReducedPicture(n, *p.reduced[static_cast<std::size_t>(n)]);

    // 5. Erase; from here on drawing persists.
    f.Cls();
    f.setAutoRedraw(true);

    // 6. Background.
    drawBackground();

    // 7. The colour of the story text.
    f.setForeColor(tk::RGB(217, 210, 253));
}

void FrmStar::placeReducedPicture(int number, tk::Image& picture)
{
    const tk::Form& f = *form_;
    const double W = f.Width();
    const double H = f.Height();
    const double w = picture.Width();
    const double h = picture.Height();
    const tk::Image& image14 = *pictures_->ornaments[1];
    const tk::Image& image15 = *pictures_->ornaments[2];
    const double bottomOrnament = image15.Height();

    double left = 0;
    double top = 0;
    switch (reducedRuleOf(number)) {
    case ReducedRule::RightEdge:
        left = W - w;
        top = H - bottomOrnament - h - 100;
        break;
    case ReducedRule::LeftEdge:
        left = 0;
        top = H - bottomOrnament - h - 100;
        break;
    case ReducedRule::OwnPlace:
        switch (number) {
        case 6:  // Virgo
        case 49: // Cygnus
            left = W - w;
            top = H - bottomOrnament - h - 500;
            break;
        case 9:  // Sagittarius
            left = W - w;
            top = H - bottomOrnament - h - 600;
            break;
        case 11: // Aquarius
            left = W - w;
            top = H - bottomOrnament - h - 300;
            break;
        case 12: // Pisces
            left = W - w;
            top = bottomOrnament + 400;
            break;
        case 18: // Pegasus
            left = static_cast<double>(image14.Width()) + 100;
            top = 100;
            break;
        case 19: // Centaurus
            left = 0;
            top = (H - h) / 2;
            break;
        case 35: // Andromeda
            left = W - w;
            top = bottomOrnament + 100;
            break;
        case 36: // Cassiopeia
            left = static_cast<double>(image15.Width()) / 2;
            top = H - bottomOrnament / 2 - h - 100;
            break;
        case 39: // Bootes
            left = W - w;
            top = H - bottomOrnament - h - 200 - h / 3;
            break;
        case 59: // Antlia
            left = 100;
            top = H - bottomOrnament - h - 100;
            break;
        default:
            break;
        }
        break;
    }
    picture.setLeft(static_cast<float>(left));
    picture.setTop(static_cast<float>(top));
}

void FrmStar::drawBackground()
{
    tk::Form& f = *form_;
    if (settings_.BackgroundMode == QLatin1String("StarDust")) {
        DrawStardust(f, tk::randomSource());
        return;
    }

    // Picture mode: the previous scene's picture goes first.
    f.clearPicture();
    const QString& path = settings_.BackgroundFile.at(static_cast<std::size_t>(state_.BackgroundSlot));
    if (path.isEmpty()) {
        DrawStardust(f, tk::randomSource());
        if (settings_.BackgroundMode.isEmpty())
            advanceBackgroundSlot();
    } else {
        // A picture that cannot be loaded leaves the scene black; the slot
        // still moves on.
        const QImage picture = backgroundPicture(path, f.pixelSize());
        if (!picture.isNull())
            f.setPicture(picture);
        advanceBackgroundSlot();
    }
    // The next slot's file is looked at, and its picture read again when the
    // file has changed, while this constellation plays, after an empty slot
    // as after any other: the slot's scene lays what that brings in.
    readAheadBackground();
}

void FrmStar::advanceBackgroundSlot()
{
    if (state_.BackgroundSlot < LastBackgroundSlot)
        state_.BackgroundSlot = add16(state_.BackgroundSlot, 1);
    else
        state_.BackgroundSlot = 0;
}

} // namespace shell

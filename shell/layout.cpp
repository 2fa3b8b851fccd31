// Window load and layout: the first number of the show, the hidden pictures,
// and the centring of the pictures whenever the window's size changes.

#include "shell/frm_star.h"
#include "shell/frm_star_pictures.h"
#include "shell/show_tables.h"

namespace shell {

// Centres a control on the window: Top first, then Left, each from the
// window's size read anew, in double precision and without rounding, so an
// odd difference leaves a half twip.
void FrmStar::centre(tk::Control& control)
{
    control.setTop(static_cast<float>((static_cast<double>(form_->Height()) - control.Height()) / 2.0));
    control.setLeft(static_cast<float>((static_cast<double>(form_->Width()) - control.Width()) / 2.0));
}

void FrmStar::Form_Load()
{
    state_.LastMouseX = 0;
    state_.LastMouseY = 0;
    state_.BackgroundSlot = 0;

    for (tk::Image* picture : pictures_->all)
        picture->setVisible(false);

    form_->setWindowState(tk::WindowState::Maximized);

    // Markers 51 to 71 start hidden; the scene hides all 72 before every
    // constellation.
    for (int i = 0; i <= 50; ++i)
        Label1(i).setVisible(false);

    const QDate date = today ? today() : QDate::currentDate();
    if (const std::optional<QString> first = firstNumberText(settings_.GroupCode, date))
        text1_->setText(*first);

    state_.StepCount = 0;
}

void FrmStar::Form_Resize()
{
    const Pictures& p = *pictures_;
    lblYaku_->setVisible(false);
    state_.ConstellationNo = 0;

    // Outline pictures of 1 to 65. Gemini's control takes Taurus's size, its
    // picture drawn unscaled at the control's top-left corner.
    for (int n = 1; n <= 65; ++n) {
        tk::Image& outline = *p.outline[static_cast<std::size_t>(n)];
        if (n == 3) {
            const tk::Image& image2 = *p.outline[2];
            outline.setHeight(image2.Height());
            outline.setWidth(image2.Width());
        }
        centre(outline);
    }
    for (tk::Image* picture : p.etCetera)
        centre(*picture);

    Title_Setting();

    for (int code : {player::Group_Zodiac, player::Group_Hero, player::Group_Fantasy,
                     player::Group_Animals, player::Group_Person, player::Group_Bird,
                     player::Group_Sea, player::Group_Tools})
        centre(*p.groupTitle(code));
    for (int code : {player::Group_Hero, player::Group_Zodiac, player::Group_Fantasy,
                     player::Group_Animals, player::Group_Person, player::Group_Bird,
                     player::Group_Sea, player::Group_Tools})
        centre(*p.groupPicture(code));
    for (tk::Image* picture : p.tEtCetera)
        centre(*picture);
}

void FrmStar::Title_Setting()
{
    const Pictures& p = *pictures_;
    hideTitlePictures();
    for (int n = 1; n <= 65; ++n)
        centre(*p.title[static_cast<std::size_t>(n)]);
    for (tk::Image* picture : p.tEtCetera)
        centre(*picture);
}

// The 80 title pictures: T_Aries to T_Argo, then T_et_cetera(1) to (15).
void FrmStar::hideTitlePictures()
{
    for (int n = 1; n <= 80; ++n)
        pictures_->title[static_cast<std::size_t>(n)]->setVisible(false);
}

void FrmStar::hideGroupPictures()
{
    for (tk::Image* picture : pictures_->groupPictures)
        picture->setVisible(false);
}

} // namespace shell

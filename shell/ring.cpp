// The ring intro: the markers join a turning ellipse one per tick; the
// constellation's title and name appear at the half turn, and at the full
// turn the markers' places become the start of the star flight.

#include "shell/frm_star.h"
#include "shell/frm_star_pictures.h"
#include "shell/show_tables.h"

#include <cmath>

namespace shell {

void FrmStar::Timer1_Timer()
{
    ShowState& s = state_;
    const Pictures& p = *pictures_;

    if (s.ShownCount < s.StarCount)
        s.ShownCount = add16(s.ShownCount, 1);

    if (settings_.ListOn)
        if (tk::Image* picture = p.groupPicture(groupOfNumber(s.ConstellationNo)))
            picture->setVisible(true);

    s.StepCount = add16(s.StepCount, settings_.StarSpeed);
    // A count of 0 puts no marker on the ring; keep the spacing finite.
    s.RingSpacing = s.StarCount > 0 ? 357.0 / s.StarCount : 0.0;

    // One unit of the angle is 1/57 radian; marker i trails marker 0 by i
    // spacings. Each place is computed afresh from the current sizes.
    for (int i = 0; i < s.ShownCount; ++i) {
        tk::Label& marker = Label1(i);
        const double W = form_->Width();
        const double H = form_->Height();
        const double w = marker.Width();
        const double h = marker.Height();
        const double a = (static_cast<double>(s.StepCount) - i * s.RingSpacing) / 57.0;
        marker.setTop(static_cast<float>((H - h) / 2.0 - ((H - h) / 3.0) * std::sin(a)));
        marker.setLeft(static_cast<float>(((W - w) / 3.0) * std::cos(a) + (W - w) / 2.0));
        marker.setVisible(true);
    }

    if ((s.StepCount >= 180 && s.PhaseCount == 0) || s.StepCount >= 360)
        s.PhaseCount = add16(s.PhaseCount, 1);

    if (s.PhaseCount > 1) {
        s.StepCount = 0;
        StarPos_Setting();
        TimerN(2).setInterval(TimerN(1).Interval());
        TimerN(1).setInterval(0);
        hideGroupPictures();
    }

    // The name line sits under T_Aries whatever the title, centred on the
    // screen's width.
    const tk::Image& tAries = *p.title[1];
    lblYaku_->setTop(static_cast<float>(static_cast<double>(tAries.Top()) + tAries.Height() + 20.0));
    lblYaku_->setLeft(static_cast<float>((static_cast<double>(tk::Screen::Width()) - lblYaku_->Width()) / 2.0));

    if (s.PhaseCount == 1) {
        for (tk::Image* title : p.groupTitles)
            title->setVisible(false);
        lblYaku_->setVisible(true);
        if (tk::Image* title = p.titleOf(s.ConstellationNo)) {
            title->setVisible(true);
            lblYaku_->setCaption(TitleCaption(s.ConstellationNo));
        }
    }
}

void FrmStar::StarPos_Setting()
{
    for (int i = 0; i < 72; ++i) {
        auto& row = state_.StarPos[static_cast<std::size_t>(i)];
        row[2] = Label1(i).Top();
        row[1] = Label1(i).Left();
    }
}

} // namespace shell

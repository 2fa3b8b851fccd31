// The four phases after the ring: star flight, figure lines, pause and story
// page, hold and the next number. Each handler stops its own timer before it
// arms the next, so no two phases overlap.

#include "shell/frm_star.h"
#include "shell/frm_star_pictures.h"
#include "shell/next_number.h"
#include "shell/phase_dispatch.h"
#include "toolkit/random.h"

namespace shell {

void FrmStar::Timer2_Timer()
{
    ShowState& s = state_;
    lblYaku_->setCaption(QString());
    lblYaku_->setVisible(false);
    hideTitlePictures();

    s.StepCount = add16(s.StepCount, settings_.StarSpeed);
    dispatch_->Move_Proc(*form_, s.ConstellationNo, s.StepCount, s.StarPos);

    if (s.StepCount > 179) {
        s.StepCount = 0;
        TimerN(2).setInterval(0);
        TimerN(3).setInterval(1);
    }
}

void FrmStar::Timer3_Timer()
{
    ShowState& s = state_;
    s.StepCount = add16(s.StepCount, 1);
    dispatch_->Line_Proc(*form_, s.ConstellationNo, s.StepCount);
    s.StepCount = 0;
    TimerN(3).setInterval(0);
    hideGroupPictures();
    TimerN(4).setInterval(200);
}

void FrmStar::Timer4_Timer()
{
    ShowState& s = state_;
    s.StepCount = add16(s.StepCount, 1);
    if (s.StepCount < 10)
        return;
    s.StepCount = 0;
    TimerN(4).setInterval(0);

    player::StoryFlags flags;
    flags.TitleOn = settings_.TitleOn;
    flags.SketchOn = settings_.SketchOn;
    flags.ReducedOn = settings_.ReducedOn;
    flags.GuidanceOn = settings_.GuidanceOn;
    dispatch_->Set_Proc(*form_, s.ConstellationNo, flags);

    if (settings_.FrameOn)
        for (tk::Image* ornament : pictures_->ornaments)
            ornament->setVisible(true);
    s.PhaseCount = 0;
    // A negative hold time, possible only from a hand-edited settings file,
    // counts as 0: the page stays until the user ends the show.
    TimerN(5).setInterval(settings_.DrawTime > 0 ? settings_.DrawTime : 0);
}

void FrmStar::Timer5_Timer()
{
    ShowState& s = state_;
    s.PhaseCount = add16(s.PhaseCount, 1);
    if (s.PhaseCount < 10)
        return;
    s.PhaseCount = 0;
    s.ConstellationNo = add16(s.ConstellationNo, 1);
    s.ShownCount = 0;
    s.ConstellationNo = NextConstellationNo(s.ConstellationNo, settings_.GroupCode,
                                            settings_.HeroFixed, tk::randomSource());
    text1_->setText(QString::number(s.ConstellationNo));
    TimerN(5).setInterval(0);
    TimerN(0).setInterval(1);
}

} // namespace shell

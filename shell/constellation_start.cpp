// The start of one constellation: the scene, the number from Text1 (or a
// random pick), the ring count, the group title, the marker colours, and the
// ring armed with every other phase stopped.

#include "shell/frm_star.h"
#include "shell/frm_star_pictures.h"
#include "shell/show_tables.h"
#include "toolkit/random.h"
#include "toolkit/runtime.h"

namespace shell {

void FrmStar::Timer0_Timer()
{
    // The background picture is looked at and decoded aside. Until it is in,
    // the show keeps what it shows and this timer asks again at its next
    // tick, so keys and the pointer are answered meanwhile, whatever the
    // picture's file does; what the scene then shows does not depend on how
    // long that took.
    std::optional<QImage> background = nextBackground();
    if (!background)
        return;
    readyBackground_ = std::move(background);
    Title_Setting();
    command1_->Click();
    readyBackground_.reset();
    TimerN(0).setInterval(0);
}

void FrmStar::Command1_Click()
{
    ShowState& s = state_;
    Scene_Setting();
    s.PhaseCount = 0;
    s.ShownCount = 0;

    s.ConstellationNo = constellationNumberFromText(text1_->Text());
    while (settings_.GroupCode == player::Group_Random) {
        const double r = tk::Rnd();
        s.ConstellationNo = static_cast<std::int16_t>(tk::Int(r * 80 + 1));
        if (s.ConstellationNo <= 80)
            break;
    }

    if (s.ConstellationNo >= 1 && s.ConstellationNo <= 80)
        s.StarCount = RingCount(s.ConstellationNo);

    if (const player::PictureRef* ref = startGroupTitle(settings_.GroupCode, s.ConstellationNo))
        form_->image(QString::fromLatin1(ref->name), ref->index).setVisible(true);

    // StarCount + 1 markers take the star colour: the flight of Cancer and
    // Argo moves one marker more than the ring shows.
    const std::int16_t last = s.StarCount;
    for (int i = 0; i <= last; ++i)
        Label1(i).setForeColor(settings_.StarColor);
    for (const MarkerHighlight& highlight : HighlightColors(s.ConstellationNo))
        Label1(highlight.marker).setForeColor(highlight.color);

    TimerN(1).setInterval(1);
    TimerN(2).setInterval(0);
    TimerN(3).setInterval(0);
    TimerN(4).setInterval(0);
    TimerN(5).setInterval(0);
}

} // namespace shell

#pragma once

// PUBLIC API CONTRACT (the show-window owner completes this class; start-up and
// app/main.cpp rely only on what is declared in this first block).

#include "shell/settings.h"
#include "toolkit/form.h"

#include "player/phases.h"

#include <QDate>
#include <QSize>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace tk {
class PictureKeeper;
}

namespace shell {

class PhaseDispatch;

// The running show: counters of the phases, the markers' start places and
// the pointer watch.
struct ShowState {
    std::int16_t ConstellationNo = 0;  // 1-80; 0 before the first start and after a resize
    std::int16_t StepCount = 0;        // ring angle, flight step, 1 for the lines, pause ticks
    std::int16_t PhaseCount = 0;       // half turns of the ring, hold ticks
    std::int16_t StarCount = 0;        // markers on the ring
    std::int16_t ShownCount = 0;       // markers already on the ring
    double RingSpacing = 0;            // 357 / StarCount, in the ring's angle unit
    float LastMouseX = 0;              // first reported pointer position, twips
    float LastMouseY = 0;
    std::int16_t BackgroundSlot = 0;   // slot of the next user background picture
    player::StarPosArray StarPos{};    // start places of the star flight
};

// The show window: one borderless, black, full-screen form that owns every
// visual element of the show, its event handlers and the show's sequencer.
class FrmStar {
public:
    // Builds the window's description: every control with its initial
    // properties and built-in picture. Nothing is shown or run yet.
    FrmStar(const SaverSettings& settings, tk::Scheduler& scheduler);
    ~FrmStar();
    FrmStar(const FrmStar&) = delete;
    FrmStar& operator=(const FrmStar&) = delete;

    tk::Form& form();

    // The load handler: start-up calls it once, right after construction.
    void Form_Load();

    // Called by the end of show after the pointer is shown again; the real
    // program quits its event loop here. Tests record the call.
    std::function<void()> onEndProgram;

    // ---------------------------------------------------------------------
    // The rest of the window. Handlers are public so that the toolkit's
    // events, and tests, can drive them one at a time.

    const tk::Form& form() const;
    ShowState& state() { return state_; }
    const ShowState& state() const { return state_; }
    const SaverSettings& settings() const { return settings_; }

    // Today's local date, read by Form_Load for the zodiac's first number.
    std::function<QDate()> today;

    // Replaces the phase operations (tests record the calls); nullptr
    // restores the built-in dispatch by constellation number.
    void setPhaseDispatch(std::unique_ptr<PhaseDispatch> dispatch);

    // True once the end of the show has run: the timers are stopped and
    // input is no longer handled.
    bool ended() const { return ended_; }

    // Tests on the virtual clock: the look at a background's file, which is
    // made aside, is waited for where the picture is asked for, so that the
    // tick a scene starts on does not depend on the pace of the keeper's
    // threads. A large picture is still decoded aside.
    void awaitBackgroundLooks(bool await);

    // Controls the sequencer works with.
    tk::Label& Label1(int index) const;
    tk::Label& Lbl_Yaku() const { return *lblYaku_; }
    tk::TextBox& Text1() const { return *text1_; }
    tk::Timer& TimerN(int n) const { return *timers_.at(static_cast<std::size_t>(n)); }

    // Window and layout (load, resize, title reset).
    void Form_Resize();
    void Title_Setting();

    // One constellation: start, scene, ring, flight, lines, page, hold.
    void Timer0_Timer();
    void Command1_Click();
    void Scene_Setting();
    void Timer1_Timer();
    void StarPos_Setting();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();

    // End of show.
    void Form_KeyPress(int keyAscii);
    void Form_MouseDown(int button, int shift, float x, float y);
    void Form_MouseMove(int button, int shift, float x, float y);
    void Command2_Click();

private:
    struct Pictures;

    void buildControls();
    void wireEvents();
    void centre(tk::Control& control);
    void hideTitlePictures();
    void hideGroupPictures();
    void placeReducedPicture(int number, tk::Image& picture);
    void drawBackground();
    void advanceBackgroundSlot();
    QString nextBackgroundFile();
    std::optional<QImage> nextBackground();
    void readAheadBackground();
    QImage backgroundPicture(const QString& path, QSize window);
    void endShow();

    const SaverSettings& settings_;
    std::unique_ptr<tk::Form> form_;
    ShowState state_;
    std::unique_ptr<PhaseDispatch> dispatch_;
    bool ended_ = false;

    std::array<tk::Label*, 72> label1_{};
    tk::Label* lblYaku_ = nullptr;
    tk::TextBox* text1_ = nullptr;
    tk::CommandButton* command1_ = nullptr;
    tk::CommandButton* command2_ = nullptr;
    std::array<tk::Timer*, 6> timers_{};
    std::unique_ptr<Pictures> pictures_;
    std::unique_ptr<tk::PictureKeeper> backgrounds_;  // the user's pictures as the window shows them
    // The picture Timer0 found ready for the scene it starts, laid by that
    // scene as it was found, though its file may change in between.
    std::optional<QImage> readyBackground_;
};

// Reads the number in Text1: a whole number in the 16-bit range, blanks
// around it allowed; any other text gives 0, which plays nothing.
std::int16_t constellationNumberFromText(const QString& text);

// Loads the part of a user's background picture that a window of `window`
// pixels shows: the picture lies unscaled at the window's top-left corner, so
// nothing right of or below the window is needed (a JPEG is decoded only that
// far). The picture passes the same rule as in the settings dialog's chooser
// (tk::loadPicture); one that cannot be read or is above its limits gives a
// null image, and so does an empty window.
QImage loadBackgroundPicture(const QString& path, QSize window);

} // namespace shell

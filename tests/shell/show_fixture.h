#pragma once

// Shared helpers of the show-window tests: a scripted random source, a phase
// dispatch that records its calls, and a window on a virtual clock.

#include "shell/frm_star.h"
#include "shell/phase_dispatch.h"
#include "shell/settings.h"
#include "toolkit/random.h"
#include "toolkit/scheduler.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

namespace showtest {

// Returns the scripted values in order, then `rest` for every further draw;
// counts the draws.
class ScriptedRandom final : public tk::RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> values = {}, float rest = 0.0f,
                            int* drawCounter = nullptr)
        : values_(values.begin(), values.end()), rest_(rest), counter_(drawCounter)
    {
    }
    float next() override
    {
        if (counter_)
            ++*counter_;
        if (values_.empty())
            return rest_;
        const float v = values_.front();
        values_.pop_front();
        return v;
    }

private:
    std::deque<float> values_;
    float rest_;
    int* counter_;
};

// Installs a scripted source for the scope of a test and restores a fresh
// default source afterwards.
struct ScopedRandom {
    explicit ScopedRandom(std::unique_ptr<tk::RandomSource> source)
    {
        tk::setRandomSource(std::move(source));
    }
    ~ScopedRandom() { tk::setRandomSource(nullptr); }
};

struct MoveCall {
    int number;
    int step;
};

// Records the phase operations instead of playing them.
class RecordingDispatch final : public shell::PhaseDispatch {
public:
    struct Log {
        std::vector<MoveCall> moves;
        std::vector<MoveCall> lines;
        std::vector<int> sets;
    };
    explicit RecordingDispatch(Log& log) : log_(log) {}
    void Move_Proc(tk::Form&, std::int16_t number, const std::int16_t& step,
                   const player::StarPosArray&) override
    {
        log_.moves.push_back({number, step});
    }
    void Line_Proc(tk::Form&, std::int16_t number, std::int16_t& step) override
    {
        log_.lines.push_back({number, step});
    }
    void Set_Proc(tk::Form&, std::int16_t number, const player::StoryFlags&) override
    {
        log_.sets.push_back(number);
    }

private:
    Log& log_;
};

// A show window on a virtual clock, loaded and laid out at a given size.
class ShowWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tk::setRandomSource(nullptr);
        settings.BackgroundMode.clear();
        for (QString& file : settings.BackgroundFile)
            file.clear();
    }
    void TearDown() override
    {
        frm.reset();
        tk::setRandomSource(nullptr);
    }

    // Builds and loads the window, then gives it the screen's size. The
    // looks at its background pictures' files are awaited, so that each scene
    // starts on the same tick whatever the pace of the threads.
    shell::FrmStar& open(float widthTwips = 12000, float heightTwips = 9000, bool record = true)
    {
        tk::Screen::setSize(widthTwips, heightTwips);
        frm = std::make_unique<shell::FrmStar>(settings, scheduler);
        frm->awaitBackgroundLooks(true);
        frm->today = [this] { return today; };
        if (record)
            frm->setPhaseDispatch(std::make_unique<RecordingDispatch>(log));
        frm->Form_Load();
        frm->form().setSize(widthTwips, heightTwips);
        if (frm->form().Width() != widthTwips || frm->form().Height() != heightTwips)
            ADD_FAILURE() << "window size not taken";
        return *frm;
    }

    // Makes every scene black and cheap: each slot names a missing file.
    void useUnreadableBackgrounds()
    {
        for (QString& file : settings.BackgroundFile)
            file = QStringLiteral("/nonexistent/velmora-background.bmp");
    }

    tk::Scheduler scheduler{tk::Scheduler::Mode::Virtual};
    shell::SaverSettings settings;
    QDate today{2024, 3, 21};
    RecordingDispatch::Log log;
    std::unique_ptr<shell::FrmStar> frm;
};

} // namespace showtest

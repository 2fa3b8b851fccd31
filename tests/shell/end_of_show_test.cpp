#include "show_fixture.h"
#include "toolkit/platform.h"

#include <gtest/gtest.h>

using namespace showtest;

namespace {

class EndOfShowTest : public ShowWindowTest {
protected:
    shell::FrmStar& openCounting()
    {
        shell::FrmStar& w = open();
        w.onEndProgram = [this] { ++ends; };
        return w;
    }
    void expectEnded(shell::FrmStar& w, int cursorBefore)
    {
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(w.ended());
        EXPECT_EQ(tk::cursorDisplayCount(), cursorBefore + 1);  // shown once
        for (int n = 0; n < 6; ++n)
            EXPECT_FALSE(w.TimerN(n).armed()) << n;
        EXPECT_FALSE(scheduler.runNext());
    }
    int ends = 0;
};

} // namespace

TEST_F(EndOfShowTest, KeyOrButtonEndsTheShowOnce)
{
    for (int event = 0; event < 4; ++event) {
        SCOPED_TRACE(event);
        ends = 0;
        shell::FrmStar& w = openCounting();
        const int cursor = tk::cursorDisplayCount();
        switch (event) {
        case 0: EXPECT_TRUE(w.form().raiseKeyPress('a')); break;
        case 1: EXPECT_TRUE(w.form().raiseKeyPress(27)); break;
        case 2: EXPECT_TRUE(w.form().raiseMouseDown(1, 0, 30, 30)); break;
        case 3: EXPECT_TRUE(w.form().raiseMouseDown(2, 1, 6000, 4500)); break;
        }
        // Later events find the show over.
        w.form().raiseKeyPress(' ');
        w.form().raiseMouseDown(4, 0, 10, 10);
        expectEnded(w, cursor);
        frm.reset();
    }
}

TEST_F(EndOfShowTest, PointerMovesEndTheShowOnlyAfterTheFirstPosition)
{
    struct Move { float x; float y; bool ends; };
    struct Case { const char* name; std::vector<Move> moves; };
    const Case cases[] = {
        {"first report only records", {{300, 450, false}, {300, 450, false}, {315, 450, true}}},
        {"y alone", {{300, 450, false}, {300, 465, true}}},
        {"first at the origin records nothing", {{0, 0, false}, {30, 40, false}, {30, 40, false}, {30, 55, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ends = 0;
        shell::FrmStar& w = openCounting();
        const int cursor = tk::cursorDisplayCount();
        for (const Move& m : c.moves) {
            w.form().raiseMouseMove(0, 0, m.x, m.y);
            EXPECT_EQ(w.ended(), m.ends) << m.x << ", " << m.y;
        }
        expectEnded(w, cursor);
        frm.reset();
    }
}

TEST_F(EndOfShowTest, EventsOverAVisibleMarkerDoNotEndTheShow)
{
    shell::FrmStar& w = openCounting();
    tk::Label& marker = w.Label1(0);
    marker.setLeft(3000);
    marker.setTop(3000);
    marker.setVisible(true);
    const float x = 3000 + marker.Width() / 2;
    const float y = 3000 + marker.Height() / 2;

    EXPECT_TRUE(w.form().raiseMouseMove(0, 0, 100, 100));  // over the window: recorded
    EXPECT_FALSE(w.form().raiseMouseMove(0, 0, x, y));
    EXPECT_FALSE(w.form().raiseMouseDown(1, 0, x, y));
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(w.ended());

    marker.setVisible(false);
    EXPECT_TRUE(w.form().raiseMouseDown(1, 0, x, y));
    EXPECT_EQ(ends, 1);
}

TEST_F(EndOfShowTest, TheHiddenEndButtonClosesTheWindow)
{
    shell::FrmStar& w = openCounting();
    const int cursor = tk::cursorDisplayCount();
    w.form().commandButton(QStringLiteral("Command2")).Click();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(w.ended());
    EXPECT_EQ(tk::cursorDisplayCount(), cursor);
    EXPECT_FALSE(scheduler.runNext());
}

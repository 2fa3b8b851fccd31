#include "show_fixture.h"

#include <gtest/gtest.h>

using namespace showtest;

namespace {

tk::Image& img(shell::FrmStar& w, const char* name, int index = -1)
{
    return w.form().image(QString::fromLatin1(name), index);
}

void expectAt(const tk::Control& c, float left, float top)
{
    EXPECT_EQ(c.Left(), left) << c.Name().toStdString() << "(" << c.Index() << ")";
    EXPECT_EQ(c.Top(), top) << c.Name().toStdString() << "(" << c.Index() << ")";
}

const char* const kGroupPictures[] = {"zodiac", "fantasy", "animal", "Person", "Bird", "Sea", "tool", "Hero"};

} // namespace

using LayoutTest = ShowWindowTest;

TEST_F(LayoutTest, LoadHidesEveryPictureAndMarkerAndClearsTheState)
{
    settings.GroupCode = player::Group_Zodiac;
    today = QDate(2025, 1, 20);
    shell::FrmStar& w = open();

    const shell::ShowState& s = w.state();
    EXPECT_EQ(s.LastMouseX, 0.0f);
    EXPECT_EQ(s.LastMouseY, 0.0f);
    EXPECT_EQ(s.BackgroundSlot, 0);
    EXPECT_EQ(s.StepCount, 0);
    EXPECT_EQ(w.form().windowState(), tk::WindowState::Maximized);
    EXPECT_EQ(w.Text1().Text(), QStringLiteral("11"));

    int pictures = 0;
    for (const auto& control : w.form().controls()) {
        if (control->kind() == tk::ControlKind::Image) {
            ++pictures;
            EXPECT_FALSE(control->Visible()) << control->Name().toStdString();
        }
    }
    EXPECT_EQ(pictures, 262);
    for (int i = 0; i < 72; ++i)
        EXPECT_FALSE(w.Label1(i).Visible()) << i;
    EXPECT_FALSE(w.Lbl_Yaku().Visible());  // the first resize hides the name line
}

TEST_F(LayoutTest, FirstNumberByGroupGoesIntoText1)
{
    struct Case { int group; const char* text; };
    const Case cases[] = {{0, "1"}, {5, "42"}, {8, "66"}, {10, "13"}, {11, "21"}, {9, "21"}};
    for (const Case& c : cases) {
        settings.GroupCode = static_cast<std::int16_t>(c.group);
        shell::FrmStar w(settings, scheduler);
        EXPECT_EQ(w.Text1().Text(), QStringLiteral("21"));
        w.Form_Load();
        EXPECT_EQ(w.Text1().Text(), QString::fromLatin1(c.text)) << c.group;
    }
}

TEST_F(LayoutTest, ResizeCentresThePicturesForTheNewSize)
{
    shell::FrmStar& w = open(9600, 7200);  // 640 x 480
    for (const char* name : kGroupPictures)
        expectAt(img(w, name), -1200, -900);
    expectAt(img(w, "et_cetera", 0), -1200, -900);

    // A constellation is under way when the screen changes to 800 x 600.
    w.state().ConstellationNo = 5;
    w.Lbl_Yaku().setVisible(true);
    img(w, "T_Leo").setVisible(true);
    img(w, "T_Leo").setLeft(0);
    img(w, "T_et_cetera", 0).setVisible(true);
    tk::Screen::setSize(12000, 9000);
    w.form().setSize(12000, 9000);

    EXPECT_EQ(w.state().ConstellationNo, 0);
    EXPECT_FALSE(w.Lbl_Yaku().Visible());
    for (const char* name : kGroupPictures)
        expectAt(img(w, name), 0, 0);
    expectAt(img(w, "Image1"), 1665, 0);                   // 8670 x 9000
    expectAt(img(w, "Image3"), (12000 - 9465) / 2.0f, 0);  // laid out with Image2's size
    EXPECT_EQ(img(w, "Image3").Width(), 9465.0f);
    EXPECT_EQ(img(w, "Image3").Height(), 9000.0f);
    expectAt(img(w, "Image5"), 0, 337.5f);                 // 12000 x 8325
    expectAt(img(w, "et_cetera", 15), 300, 247.5f);        // 11400 x 8505
    expectAt(img(w, "T_Zodiac"), 2557.5f, 3907.5f);        // 6885 x 1185
    expectAt(img(w, "T_Aries"), 4777.5f, 3682.5f);         // 2445 x 1635
    expectAt(img(w, "T_Leo"), 5122.5f, 3675);              // 1755 x 1650
    EXPECT_FALSE(img(w, "T_Leo").Visible());
    // The group title of the other constellations is centred but keeps its
    // visibility; it is no constellation's title.
    expectAt(img(w, "T_et_cetera", 0), 4365, 4027.5f);     // 3270 x 945
    EXPECT_TRUE(img(w, "T_et_cetera", 0).Visible());
}

TEST_F(LayoutTest, SceneClearsTheStageAndPlacesOrnamentsAndReducedPictures)
{
    settings.StarSize = 24;
    useUnreadableBackgrounds();
    shell::FrmStar& w = open(15360, 11520);  // 1024 x 768
    tk::Form& f = w.form();

    img(w, "T_Zodiac").setVisible(true);
    img(w, "T_et_cetera", 0).setVisible(true);
    img(w, "aries").setVisible(true);
    w.Label1(3).setCaption(QStringLiteral("★ｱﾙﾃﾞﾊﾞﾗﾝ"));
    w.Label1(3).setVisible(true);
    f.setAutoRedraw(true);
    f.Line(0, 0, 3000, 3000, tk::RGB(255, 0, 0));

    w.Scene_Setting();

    struct Place { const char* name; float left; float top; };
    const Place places[] = {
        {"Image13", 0, 0},
        {"Image14", 15360 - 1560, 0},
        {"Image15", 0, 11520 - 1560},
        {"Image16", 15360 - 1560, 11520 - 1560},
        {"aries", 15360 - 3090, 11520 - 1560 - 2070 - 100},
        {"hercules", 0, 11520 - 1560 - 3510 - 100},
        {"pisces", 15360 - 2790, 1560 + 400},
        {"PegasusC", 1560 + 100, 100},
        {"CentaurusC", 0, (11520 - 3090) / 2.0f},
        {"virgo", 15360 - 2070, 11520 - 1560 - 4050 - 500},
        {"BootesC", 15360 - 3090, 11520 - 1560 - 2490 - 200 - 830},
        {"CassiopeiaC", 780, 11520 - 780 - 4215 - 100},
        {"AntliaC", 100, 11520 - 1560 - 2310 - 100},
        {"MuscaC", 0, 11520 - 1560 - 1590 - 100},
    };
    for (const Place& p : places)
        expectAt(img(w, p.name), p.left, p.top);

    for (int i = 0; i < 72; ++i) {
        const tk::Label& marker = w.Label1(i);
        EXPECT_FALSE(marker.Visible());
        EXPECT_EQ(marker.Caption(), QStringLiteral("★"));
        EXPECT_EQ(marker.FontSize(), 24.0);
    }
    EXPECT_EQ(w.Label1(3).Height(), 480.0f);  // measured anew at 24 points

    // Every picture hidden but the group titles the start and ring handle.
    for (const auto& control : f.controls()) {
        if (control->kind() != tk::ControlKind::Image || !control->Visible())
            continue;
        EXPECT_EQ(control->Name(), QStringLiteral("T_Zodiac"));
    }
    EXPECT_FALSE(img(w, "T_et_cetera", 0).Visible());

    // The old drawing is gone; the picture of the slot failed, so the scene
    // stays black.
    EXPECT_TRUE(f.AutoRedraw());
    EXPECT_EQ(f.drawing().pixel(10, 10), 0u);
    EXPECT_TRUE(f.picture().isNull());
    EXPECT_EQ(f.ForeColor(), tk::RGB(217, 210, 253));
    EXPECT_EQ(f.scaleMode(), tk::ScaleMode::Twips);
}

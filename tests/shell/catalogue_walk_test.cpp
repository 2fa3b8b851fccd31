// Every group code walked through a whole round of its constellations with
// the built-in records, in virtual time: the order of the walk, and what the
// three phases of each record may touch.

#include "catalogue/catalogue.h"
#include "show_fixture.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

using namespace showtest;

namespace {

// A marker as the phases may change it.
struct MarkerLook {
    float left, top;
    bool visible;
    QString caption;
    bool operator==(const MarkerLook&) const = default;
};

MarkerLook look(const tk::Label& marker)
{
    return {marker.Left(), marker.Top(), marker.Visible(), marker.Caption()};
}

// Plays the built-in records and checks around every phase call that the
// markers beyond the constellation's own stay as they were.
class CheckingDispatch final : public shell::PhaseDispatch {
public:
    explicit CheckingDispatch(std::vector<int>& played) : played_(played) {}

    void Move_Proc(tk::Form& form, std::int16_t number, const std::int16_t& step,
                   const player::StarPosArray& starPos) override
    {
        const auto before = beyondOwn(form, number);
        shell::PhaseDispatch::Move_Proc(form, number, step, starPos);
        expectUnchanged(form, number, before, "star flight");
        if (step >= 180 && catalogue::findRecord(number) != nullptr)
            expectOwnMarkersShown(form, number);
    }
    void Line_Proc(tk::Form& form, std::int16_t number, std::int16_t& step) override
    {
        const auto before = beyondOwn(form, number);
        shell::PhaseDispatch::Line_Proc(form, number, step);
        expectUnchanged(form, number, before, "figure lines");
    }
    void Set_Proc(tk::Form& form, std::int16_t number, const player::StoryFlags& flags) override
    {
        played_.push_back(number);
        const auto before = beyondOwn(form, number);
        shell::PhaseDispatch::Set_Proc(form, number, flags);
        expectUnchanged(form, number, before, "story page");
        if (const player::ConstellationRecord* record = catalogue::findRecord(number)) {
            // Every flag is on: the record's pictures are all shown.
            for (const player::PictureRef& picture :
                 {record->FigurePicture, record->TitleImage, record->ReducedPicture})
                EXPECT_TRUE(form.image(QString::fromUtf8(picture.name), picture.index).Visible())
                    << number << " " << picture.name << "(" << picture.index << ")";
        }
    }

private:
    static std::size_t ownCount(std::int16_t number)
    {
        const player::ConstellationRecord* record = catalogue::findRecord(number);
        return record ? record->Targets.size() : 72;
    }
    static std::vector<MarkerLook> beyondOwn(const tk::Form& form, std::int16_t number)
    {
        std::vector<MarkerLook> looks;
        for (std::size_t i = ownCount(number); i < 72; ++i)
            looks.push_back(look(form.label(QStringLiteral("Label1"), static_cast<int>(i))));
        return looks;
    }
    static void expectUnchanged(const tk::Form& form, std::int16_t number,
                                const std::vector<MarkerLook>& before, const char* phase)
    {
        const auto after = beyondOwn(form, number);
        for (std::size_t k = 0; k < before.size(); ++k)
            EXPECT_TRUE(before[k] == after[k])
                << phase << " of " << number << " touched marker " << ownCount(number) + k;
    }
    static void expectOwnMarkersShown(const tk::Form& form, std::int16_t number)
    {
        for (std::size_t i = 0; i < ownCount(number) && i < 72; ++i)
            EXPECT_TRUE(form.label(QStringLiteral("Label1"), static_cast<int>(i)).Visible())
                << "marker " << i << " of " << number << " after the flight";
    }

    std::vector<int>& played_;
};

std::vector<int> range(int first, int last)
{
    std::vector<int> numbers(static_cast<std::size_t>(last - first + 1));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The random group's picks: every number once, in a scattered order.
std::vector<int> scatteredNumbers()
{
    std::vector<int> numbers;
    for (int k = 0; k < 80; ++k)
        numbers.push_back((k * 37) % 80 + 1);
    return numbers;
}

struct Walk {
    int groupCode;
    std::vector<int> played;  // one whole round and the first of the next
};

void PrintTo(const Walk& walk, std::ostream* os)
{
    *os << "group " << walk.groupCode;
}

// Heroes close their groups (HeroFixed); the show starts on 21 March, so the
// zodiac starts with Aries.
const Walk kWalks[] = {
    {player::Group_Zodiac, range(1, 13) + std::vector{1}},
    {player::Group_Fantasy, range(14, 22) + std::vector{14}},
    {player::Group_Animals, range(23, 34) + std::vector{23}},
    {player::Group_Person, range(35, 41) + std::vector{35}},
    {player::Group_Bird, range(42, 49) + std::vector{42}},
    {player::Group_Sea, range(50, 52) + std::vector{50}},
    {player::Group_Tools, range(53, 65) + std::vector{53}},
    {player::Group_EtCetera, range(66, 80) + std::vector{66}},
    {player::Group_Hero, {13, 22, 34, 41, 65, 13}},
    {player::Group_All, range(1, 80) + std::vector{1}},
    {player::Group_Random, scatteredNumbers()},
};

class CatalogueWalk : public ShowWindowTest, public ::testing::WithParamInterface<Walk> {};

TEST_P(CatalogueWalk, PlaysEveryConstellationOfTheRoundInOrder)
{
    const Walk& walk = GetParam();
    std::vector<float> picks;
    if (walk.groupCode == player::Group_Random) {
        for (int number : walk.played)
            picks.push_back((static_cast<float>(number) - 0.5f) / 80.0f);
    }
    ScopedRandom random(std::make_unique<ScriptedRandom>(picks));
    useUnreadableBackgrounds();  // no star field draws from the random sequence
    settings.GroupCode = static_cast<std::int16_t>(walk.groupCode);
    settings.StarSpeed = 3;
    settings.HeroFixed = true;
    settings.DrawTime = 10;

    std::vector<int> played;
    shell::FrmStar& w = open(12000, 9000, /*record=*/false);
    w.setPhaseDispatch(std::make_unique<CheckingDispatch>(played));
    for (int guard = 0; guard < 10'000'000 && played.size() < walk.played.size(); ++guard)
        if (!scheduler.runNext())
            break;
    EXPECT_EQ(played, walk.played);
    for (int number : walk.played)
        EXPECT_NE(catalogue::findRecord(number), nullptr) << "no record for " << number;
}

INSTANTIATE_TEST_SUITE_P(Groups, CatalogueWalk, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<Walk>& param) {
                             return "Group" + std::to_string(param.param.groupCode);
                         });

} // namespace

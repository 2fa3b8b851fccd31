// The constellation list by category and the notes of the chosen
// constellation.
#include "dialog_fixture.h"

#include "settings_dialog/categories.h"
#include "settings_dialog/constellation_notes.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>

using namespace dialogtest;
using settings_dialog::categoryMembers;
using settings_dialog::ListItem;

namespace {

// Builds the expected combo text from a constellation number, so expectations follow whatever
// ListItem produces rather than copying its strings.
QString item(int n) { return ListItem(n); }

void choose(QComboBox* combo, const QString& text)
{
    // Only an exact text match counts; the fatal assertion stops this helper before
    // setCurrentIndex(-1) could quietly clear the selection, though the calling test itself goes
    // on.
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
}

} // namespace

TEST(CategoryMembers, EachCategoryListsItsConstellationsWithHeroesOnlyWhenFixed)
{
    // Each row is checked both with and without heroes. For example, 幻獣星座 gives 8 members, 14 to
    // 21, without heroes, and 9 ending with 22 with them.
    struct Case {
        const char* text;
        int count;       // heroes not fixed
        int countFixed;  // heroes fixed
        int first;
        int last;
        int lastFixed;
    };
    // For 全て and ランダム the five heroes are appended after 80, so the last member with heroes is 65
    // while the last without them stays 80. 英雄星座 gives the same five either way.
    const Case cases[] = {
        {"全て", 75, 80, 1, 80, 65},        {"ランダム", 75, 80, 1, 80, 65},
        {"黄道十二星座", 12, 13, 1, 12, 13}, {"幻獣星座", 8, 9, 14, 21, 22},
        {"動物星座", 11, 12, 23, 33, 34},    {"人物星座", 6, 7, 35, 40, 41},
        {"鳥星座", 8, 8, 42, 49, 49},        {"海生星座", 3, 3, 50, 52, 52},
        {"道具星座", 12, 13, 53, 64, 65},    {"その他星座", 15, 15, 66, 80, 80},
        {"英雄星座", 5, 5, 13, 65, 65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto plain = categoryMembers(QString::fromUtf8(c.text), false);
        const auto fixed = categoryMembers(QString::fromUtf8(c.text), true);
        // The result is an optional; an unknown text gives an empty one.
        ASSERT_TRUE(plain && fixed);
        ASSERT_EQ(static_cast<int>(plain->size()), c.count);
        ASSERT_EQ(static_cast<int>(fixed->size()), c.countFixed);
        EXPECT_EQ(plain->front(), c.first);
        EXPECT_EQ(fixed->front(), c.first);
        EXPECT_EQ(plain->back(), c.last);
        EXPECT_EQ(fixed->back(), c.lastFixed);
    }
    // "全て" keeps the heroes together at the end, in their order.
    const auto all = *categoryMembers("全て", true);
    // The last five members of the full list with heroes are the heroes, in ascending order.
    EXPECT_EQ(std::vector<int>(all.end() - 5, all.end()), (std::vector<int>{13, 22, 34, 41, 65}));
    EXPECT_EQ(*categoryMembers("ランダム", true), all);
}

TEST(CategoryMembers, OnlyTheExactCategoryTextsMatch)
{
    // Each text is near a real one: an empty string, an ASCII or ideographic space added, a
    // shortened name, or half-width katakana. Each must give an empty result.
    for (const char* text : {"", "全て ", " 鳥星座", "英雄星座　", "その他", "ﾗﾝﾀﾞﾑ"})
        EXPECT_FALSE(categoryMembers(QString::fromUtf8(text), true)) << text;
}

TEST(CategoryMembers, EveryListedConstellationHasNotes)
{
    QStringList texts = settings_dialog::baseCategoryTexts();
    texts << settings_dialog::heroCategoryText();
    for (const QString& text : texts) {
        // value() throws if a category text is not recognised, which fails the test rather than
        // skipping the category; the hero category is added so its five members are checked too.
        const std::vector<int> members = categoryMembers(text, true).value();
        for (int n : members)
            EXPECT_NE(settings_dialog::findNote(ListItem(n)), nullptr) << n;
    }
}

using ListsTest = DialogTest;

TEST_F(ListsTest, ChoosingACategoryRefillsTheConstellationsAndShowsTheFirstsNotes)
{
    auto& d = open();
    // Combo3 picks the category, Combo1 is refilled with its members, and List1 shows the myth
    // rows of the first member.
    choose(d.Combo3, "その他星座");
    EXPECT_EQ(d.Combo1->count(), 15);
    EXPECT_EQ(d.Combo1->currentText(), item(66));
    const auto* note = settings_dialog::findNote(item(66));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(d.List1->count(), static_cast<int>(note->MythLines.size()));

    // The same category again gives the same list, once.
    choose(d.Combo3, "全て");
    // Picking the same category again still gives 15 rows, not 30, so the list is cleared before
    // each refill.
    choose(d.Combo3, "その他星座");
    EXPECT_EQ(d.Combo1->count(), 15);
    choose(d.Combo3, "全て");
    EXPECT_EQ(d.Combo1->count(), 75);
    EXPECT_EQ(d.Combo1->itemText(74), item(80));
}

TEST_F(ListsTest, HeroCommandAddsHeroesToLaterRefillsOnly)
{
    auto& d = open();
    // After this sequence the list already shown keeps its 12 entries; only later refills include
    // heroes, appended at the end.
    d.Command2->click();
    d.Image1_DblClick();
    d.Command3->click();
    EXPECT_EQ(d.Combo1->count(), 12);  // the list shown stays as it was
    choose(d.Combo3, "幻獣星座");
    EXPECT_EQ(d.Combo1->count(), 9);
    EXPECT_EQ(d.Combo1->itemText(8), item(22));
    choose(d.Combo3, "黄道十二星座");
    EXPECT_EQ(d.Combo1->count(), 13);
    EXPECT_EQ(d.Combo1->itemText(12), item(13));
    EXPECT_EQ(d.Combo1->currentText(), item(1));
    // Heroes only join the other categories; no 英雄星座 entry is added to the category box.
    EXPECT_EQ(d.Combo3->findText("英雄星座"), -1);
}

TEST_F(ListsTest, AriesShowsItsMythAndAstronomyRows)
{
    auto& d = open();
    // A freshly opened dialog selects constellation 1 without any user choice.
    ASSERT_EQ(d.Combo1->currentText(), item(1));
    const QStringList myth = listRows(d.List1);
    ASSERT_EQ(myth.size(), 16);
    EXPECT_EQ(myth.first(), QStringLiteral("　　　黄金の羊の毛皮（天空に舞う黄金の毛皮）が、この牡羊座です｡"));
    EXPECT_EQ(listRows(d.List2),
              (QStringList{"　　代表的な星、星団、星雲 ", "　　　２等星：ハルマ、３等星：シェラタン", "　　　",
                           "　　　およそ２０００年前、春分点は牡羊座にありましたが、現在は、魚座にあります。",
                           "　　　", "　　　白羊宮（３月２１日～４月１９日生）"}));
}

TEST_F(ListsTest, ChoosingAConstellationReplacesTheNotes)
{
    auto& d = open();
    choose(d.Combo3, "道具星座");
    choose(d.Combo1, item(55));  // Norma
    EXPECT_EQ(listRows(d.List1),
              QStringList{"　　　近年になって作成された星座ですので、残念ながら神話はありません。"});
    ASSERT_EQ(d.List2->count(), 6);
    EXPECT_EQ(d.List2->item(1)->text(), "　　　代表的な星はありません。");

    // Choosing it again shows the rows once.
    choose(d.Combo1, item(53));
    choose(d.Combo1, item(55));
    EXPECT_EQ(d.List1->count(), 1);
    EXPECT_EQ(d.List2->count(), 6);
}

TEST_F(ListsTest, EveryChoiceShowsBothNotesFromTheirFirstRow)
{
    // The user reads a note to its end (and to the right of its longest
    // row), then chooses the next constellation: its notes are a new text
    // and show from their first row and left edge. Centaurus to Pegasus,
    // and every step through the whole list.
    auto& d = open();
    // The dialog is shown so the lists are laid out and their scroll bars get real maxima;
    // otherwise every scroll position would stay 0 and the checks would prove nothing.
    d.show();
    const auto readToTheEnd = [&] {
        QApplication::processEvents();
        for (QListWidget* list : {d.List1, d.List2}) {
            list->scrollToBottom();
            list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
        }
        QApplication::processEvents();
    };
    const auto expectFirstRowsShown = [&] {
        QApplication::processEvents();
        for (QListWidget* list : {d.List1, d.List2}) {
            SCOPED_TRACE(d.Combo1->currentText().toStdString() + " " + list->objectName().toStdString());
            EXPECT_EQ(list->verticalScrollBar()->value(), 0);
            EXPECT_EQ(list->horizontalScrollBar()->value(), 0);
            EXPECT_EQ(list->indexAt(QPoint(1, 1)).row(), 0);
        }
    };

    choose(d.Combo3, "幻獣星座");
    choose(d.Combo1, item(19));
    readToTheEnd();
    // This guards the test itself: if reading to the end did not move the list, the later checks
    // for 0 would pass trivially.
    ASSERT_GT(d.List1->verticalScrollBar()->value(), 0);
    choose(d.Combo1, item(18));
    expectFirstRowsShown();

    choose(d.Combo3, "全て");
    // The loop starts at index 1 because index 0 is already selected after switching to 全て, and
    // setting the current index again would not count as a new choice.
    for (int i = 1; i < d.Combo1->count(); ++i) {
        readToTheEnd();
        d.Combo1->setCurrentIndex(i);
        expectFirstRowsShown();
    }
}

TEST_F(ListsTest, TextThatIsNoKeyLeavesBothListsEmpty)
{
    auto& d = open();
    // A hero name with an ordinary blank instead of the ideographic space.
    d.Combo1->addItem("英雄星座 ヘラクレス座 (Hercules)");
    // The appended text matches no notes entry, so selecting it must clear both lists rather than
    // keep the previous constellation's rows.
    d.Combo1->setCurrentIndex(d.Combo1->count() - 1);
    EXPECT_EQ(d.List1->count(), 0);
    EXPECT_EQ(d.List2->count(), 0);
}

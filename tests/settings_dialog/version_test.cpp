// The version page and the hero command.
#include "dialog_fixture.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>

using namespace dialogtest;

namespace {

void mouse(QWidget* target, QEvent::Type type)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void doubleClick(QWidget* target)
{
    mouse(target, QEvent::MouseButtonPress);
    mouse(target, QEvent::MouseButtonRelease);
    mouse(target, QEvent::MouseButtonDblClick);
    mouse(target, QEvent::MouseButtonRelease);
}

const QString kHeroMessage = QStringLiteral(
    "《タイトル画像のダブルクリック》\r\n"
    "ランダム発生星座固定化コマンドを確認しました。\r\n"
    "\r\n"
    "このメッセージボックス及び、バージョン情報を終了後、\r\n"
    "設定画面を「ＯＫ」ボタンで終了してください。\r\n"
    "そうしますと、ランダム発生星座が定期的に表示されます。\r\n"
    "《確認方法》\r\n"
    "終了後、再度、設定画面を開きますと、「星座：」の選択ボックスに、\r\n"
    "「英雄星座～」が、星座種類選択の選択ボックスに、「英雄星座」が、\r\n"
    "存在しているはずです。");

} // namespace

using VersionTest = DialogTest;

TEST_F(VersionTest, VersionPageCoversTheSettingsUntilClosed)
{
    auto& d = open();
    d.show();
    EXPECT_FALSE(d.Frame8->isVisible());
    d.Command2->click();
    EXPECT_TRUE(d.Frame8->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{d.Command1[0], d.Command1[1], d.Combo3, d.Combo1, d.Command2})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(d.Command3->isEnabled());
    EXPECT_EQ(d.Label5->text(), QStringLiteral("『Velmora Ver.3.2.0.0 SR2 for Windows』"));
    EXPECT_EQ(d.Image1->picture().size(), QSize(100, 100));

    d.Command3->click();
    EXPECT_FALSE(d.Frame8->isVisible());
    EXPECT_TRUE(d.Command1[0]->isEnabled());
    EXPECT_TRUE(d.Combo1->isEnabled());
}

TEST_F(VersionTest, DoubleClickOnTheTitlePictureFixesTheHeroes)
{
    auto& d = open();
    d.show();
    d.Command2->click();

    mouse(d.Image1, QEvent::MouseButtonPress);  // a single click does nothing
    mouse(d.Image1, QEvent::MouseButtonRelease);
    doubleClick(d.Label5);                       // nor a double-click elsewhere
    EXPECT_FALSE(d.HeroFixed);
    EXPECT_TRUE(messages.isEmpty());

    doubleClick(d.Image1);
    doubleClick(d.Image1);
    EXPECT_TRUE(d.HeroFixed);
    EXPECT_EQ(messages, QStringList({kHeroMessage, kHeroMessage}));
    EXPECT_TRUE(d.Frame8->isVisible());  // the page stays open
    EXPECT_EQ(d.Combo3->count(), 10);     // and no list changes
    EXPECT_EQ(d.Combo1->count(), 12);
}

TEST_F(VersionTest, HeroCommandIsSavedByOkAndLostByCancel)
{
    {
        auto& d = open();
        d.Command2->click();
        d.Image1_DblClick();
        d.Command3->click();
        d.Command1[1]->click();
    }
    EXPECT_EQ(settingsContent(), "<no file>");
    {
        auto& d = open();
        d.Command2->click();
        d.Image1_DblClick();
        d.Command3->click();
        d.Command1[0]->click();
    }
    QStringList expected = initialLines();
    expected[6] = "True";
    EXPECT_EQ(settingsContent(), crlf(expected));

    auto& again = open();
    EXPECT_TRUE(again.HeroFixed);
    EXPECT_EQ(again.Combo3->itemText(10), "英雄星座");
}

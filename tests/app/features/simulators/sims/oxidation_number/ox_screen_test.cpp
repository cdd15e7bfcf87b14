#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/oxidation_number/view/oxidation_number_screen.h"
#include "app/features/simulators/sims/sim_screen_host.h"
#include "platform/ui/paint/colour.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::ox;
namespace ui = platform::ui;

namespace {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

struct OxHost : SimScreenOf<OxidationNumberSimulator> {
    QString feedback() const { return textOf(QStringLiteral("ox-feedback-text")); }
    QString guess() const { return textOf(QStringLiteral("ox-guess")); }
    QString count() const { return textOf(QStringLiteral("ox-count")); }
    QColor feedbackBorder() const
    {
        auto* box = find<DecoratedBox>(QStringLiteral("ox-feedback"));
        return box ? box->boxStyle().borderColor : QColor();
    }
    DecoratedBox* tile(int i) const
    {
        return dynamic_cast<DecoratedBox*>(firstBox(find(QStringLiteral("ox-task-%1").arg(i))));
    }
    static QGraphicsItem* firstBox(QGraphicsItem* item)
    {
        if (!item)
            return nullptr;
        for (QGraphicsItem* child : item->childItems())
            if (dynamic_cast<DecoratedBox*>(child))
                return child;
        return nullptr;
    }
    bool tickShown(int i) const
    {
        QGraphicsItem* area = find(QStringLiteral("ox-task-%1").arg(i));
        if (!area)
            return false;
        QList<QGraphicsItem*> todo = area->childItems();
        while (!todo.isEmpty()) {
            QGraphicsItem* item = todo.takeFirst();
            if (dynamic_cast<KitIconView*>(item))
                return item->isVisible();
            todo += item->childItems();
        }
        return false;
    }
    void tapTimes(const char* key, int n)
    {
        for (int i = 0; i < n; ++i)
            tap(QString::fromLatin1(key));
    }
};

const QString kRuleForS = u8("Дүрэм: нэгдэл дэх бүх атомын исэлдэхүйн хэмийн нийлбэр 0 байна. "
                             "Мэдэгдэж буй хэмүүдийг ашиглан S-ийн хэмийг ол.");

}  // namespace

// The screen opens on sulfuric acid with the guess +0, the rule and none solved.
TEST(OxScreen, OpensOnTheFirstTask)
{
    OxHost host;
    host.open({1280, 720});
    EXPECT_EQ(host.textOf(QStringLiteral("ox-formula")), u8("H₂SO₄"));
    EXPECT_EQ(host.textOf(QStringLiteral("ox-name")), u8("хүхрийн хүчил"));
    EXPECT_EQ(host.textOf(QStringLiteral("ox-known")),
              u8("Мэдэгдэж буй исэлдэхүйн хэм: H +1 · O −2"));
    EXPECT_EQ(host.textOf(QStringLiteral("ox-prompt")), u8("S элементийн исэлдэхүйн хэм:"));
    EXPECT_EQ(host.guess(), u8("+0"));
    EXPECT_EQ(host.feedback(), kRuleForS);
    EXPECT_EQ(host.count(), u8("0 / 20 оллоо"));
    EXPECT_EQ(host.tile(0)->boxStyle().fill, QColor::fromRgba(0xFFF0662B));
    EXPECT_TRUE(host.shown(QStringLiteral("sim-back")));
}

// Permanganate solved: the worked sum in green, 1 of 20 that a second check leaves alone, the
// tick on its tile once another task is current.
TEST(OxScreen, ARightCheckShowsTheWorkingAndMarksTheTile)
{
    OxHost host;
    host.open({1280, 720});
    host.tap(QStringLiteral("ox-task-4"));
    host.tapTimes("ox-plus", 7);
    EXPECT_EQ(host.guess(), u8("+7"));
    host.tap(QStringLiteral("ox-check"));
    EXPECT_EQ(host.feedback(), u8("Зөв! 🎉  Бодолт: (+1) + x + (−2)×4 = 0  →  x = +7"));
    EXPECT_EQ(host.feedbackBorder(), QColor::fromRgba(0xFF1A936F));
    EXPECT_EQ(host.count(), u8("1 / 20 оллоо"));
    host.tap(QStringLiteral("ox-check"));
    EXPECT_EQ(host.count(), u8("1 / 20 оллоо"));

    // Current, the tile is orange with no tick; once another task is current it turns green.
    EXPECT_FALSE(host.tickShown(4));
    host.tap(QStringLiteral("ox-task-0"));
    EXPECT_EQ(host.guess(), u8("+0"));
    EXPECT_EQ(host.feedback(), kRuleForS);
    EXPECT_EQ(host.count(), u8("1 / 20 оллоо"));
    const ui::BoxStyle solved = host.tile(4)->boxStyle();
    EXPECT_EQ(solved.fill, ui::overWhite(QColor::fromRgba(0xFF1A936F), 0.18));
    EXPECT_TRUE(host.tickShown(4));
    EXPECT_FALSE(host.tickShown(7));
    EXPECT_EQ(host.tile(7)->boxStyle().fill, ui::withAlpha(Qt::white, 0.9));
}

// A wrong check shows the hint in red and solves nothing; the next tap on plus, even at +8, brings
// the rule back.
TEST(OxScreen, AWrongCheckShowsTheHintUntilTheNextBump)
{
    OxHost host;
    host.open({854, 480});
    host.tapTimes("ox-plus", 9);
    EXPECT_EQ(host.guess(), u8("+8"));
    host.tap(QStringLiteral("ox-check"));
    EXPECT_EQ(host.feedback(), u8("Буруу байна. Нэгдлийн бүх атомын исэлдэхүйн хэмийн нийлбэр 0 "
                                  "байх ёстойг ашиглаад дахин бодоорой."));
    EXPECT_EQ(host.feedbackBorder(), QColor::fromRgba(0xFFD94B3D));
    EXPECT_EQ(host.count(), u8("0 / 20 оллоо"));
    host.tap(QStringLiteral("ox-plus"));
    EXPECT_EQ(host.guess(), u8("+8"));
    EXPECT_EQ(host.feedback(), kRuleForS);
}

// Below 700 px of window the prompt stands above the controls, beside them otherwise; the board
// is built again when the window crosses that width, keeping the task and the guess.
TEST(OxScreen, ThePromptMovesAboveTheControlsInACompactWindow)
{
    OxHost host;
    host.open({1280, 720});
    host.tap(QStringLiteral("ox-plus"));
    const auto promptAbove = [&] {
        QGraphicsWidget* prompt = host.find(QStringLiteral("ox-prompt"));
        QGraphicsWidget* guess = host.find(QStringLiteral("ox-guess"));
        const QRectF p = prompt->mapRectToScene(prompt->rect());
        const QRectF g = guess->mapRectToScene(guess->rect());
        return p.bottom() <= g.top();
    };
    EXPECT_FALSE(promptAbove());
    host.resize(host.screen, {660, 480});
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(promptAbove());
    EXPECT_EQ(host.guess(), u8("+1"));
    host.resize(host.screen, {854, 480});
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(promptAbove());
}

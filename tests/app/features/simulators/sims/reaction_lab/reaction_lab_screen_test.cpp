#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "app/features/simulators/sims/reaction_lab/view/reaction_lab_preview.h"
#include "app/features/simulators/sims/reaction_lab/view/reaction_lab_screen.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/motion/find_item.h"
#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QImage>
#include <QPainter>

using namespace zirvel;
using namespace zirvel::rl;

namespace {

QStringList textsUnder(QGraphicsItem* root)
{
    QStringList out;
    if (!root)
        return out;
    if (auto* t = dynamic_cast<platform::ui::TextBlock*>(root); t && t->isVisible())
        out << t->text();
    if (auto* f = dynamic_cast<FitText*>(root); f && f->isVisible())
        out << f->text();
    if (auto* f = dynamic_cast<SimFittedText*>(root); f && f->isVisible())
        out << f->fullText();
    for (QGraphicsItem* child : root->childItems())
        out << textsUnder(child);
    return out;
}

class ReactionScreen : public test_support::ui::PointerSceneTest {
protected:
    void open(QSizeF size)
    {
        scene.setSceneRect(QRectF(QPointF(), size));
        view.resize(size.toSize());
        screen = new ReactionLabSimulator;
        scene.addItem(screen);
        screen->resize(size);
        screen->refresh();
        QCoreApplication::processEvents();
    }
    QGraphicsItem* item(const QString& key) { return platform::ui::findByKey(screen, key); }
    QPointF centre(const QString& key)
    {
        QGraphicsItem* i = item(key);
        return i ? i->mapToScene(i->boundingRect().center()) : QPointF(-1, -1);
    }
    void tap(const QString& key)
    {
        ASSERT_NE(item(key), nullptr) << key.toStdString();
        click(centre(key));
        QCoreApplication::processEvents();
    }

    test_support::TestEnv env;
    ReactionLabSimulator* screen = nullptr;
};

}  // namespace

TEST_F(ReactionScreen, PicksFromTheChipsFillTheSlotsInTurn)
{
    open({1000, 620});
    EXPECT_TRUE(textsUnder(item("rl-slot-1")).contains(QStringLiteral("Mg")));
    tap("rl-chip-Na");
    tap(QString::fromUtf8("rl-cat-Хүчил"));
    tap("rl-chip-HCl");
    EXPECT_EQ(screen->lab().subA->formula, QStringLiteral("Na"));
    EXPECT_EQ(screen->lab().subB->formula, QStringLiteral("HCl"));
    tap("rl-slot-2");
    EXPECT_EQ(screen->lab().next, 1);
}

TEST_F(ReactionScreen, OneSubstanceShowsTheGreyPillAndNoBadges)
{
    open({1000, 620});
    tap("rl-reset");
    EXPECT_TRUE(textsUnder(item("rl-eq-2")).contains(QString::fromUtf8("—")));
    tap("rl-chip-Mg");
    EXPECT_TRUE(textsUnder(item("rl-kind")).contains(QString::fromUtf8("Бодисоо сонгоно уу")));
    EXPECT_EQ(item("rl-badge"), nullptr);
    EXPECT_TRUE(textsUnder(item("rl-eq-2")).contains(QStringLiteral("Mg")));
}

TEST_F(ReactionScreen, ADryPairExplainsWhyTheIndicatorIsOff)
{
    open({1000, 620});
    tap("rl-reset");
    tap("rl-chip-Fe");
    tap(QString::fromUtf8("rl-cat-Металл бус"));
    tap("rl-chip-S");
    const QStringList line = textsUnder(item("rl-ind-line"));
    EXPECT_TRUE(std::any_of(line.begin(), line.end(), [](const QString& t) {
        return t.contains(QString::fromUtf8("энд уусмал алга"));
    })) << line.join(" | ").toStdString();
}

// The back button stands over the screen's corner: the header keeps its room, so the panels
// start below it at the small window too (there it stood over the picker's top edge).
TEST_F(ReactionScreen, TheBackButtonStandsClearOfThePanels)
{
    for (QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480) / (480 / 450.0)}) {
        SCOPED_TRACE(size.width());
        open(size);
        auto* back = dynamic_cast<QGraphicsWidget*>(item(QStringLiteral("sim-back")));
        auto* picker = dynamic_cast<QGraphicsWidget*>(item(QStringLiteral("rl-picker")));
        ASSERT_TRUE(back && picker);
        EXPECT_LE(back->mapRectToScene(back->rect()).bottom(), picker->mapRectToScene(picker->rect()).top());
        delete screen;
        screen = nullptr;
    }
}

TEST_F(ReactionScreen, DrawsAtEveryWindowSize)
{
    for (QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480), QSizeF(640, 400), QSizeF(300, 200)}) {
        open(size);
        screen->lab().toggleHeat();
        screen->tick(1.0 / 60);
        QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        scene.render(&p);
        delete screen;
        screen = nullptr;
    }
}

TEST(ReactionLabPreview, DrawsItsThreeBeakersCentred)
{
    test_support::TestEnv env;
    QGraphicsScene scene;
    auto* preview = new ReactionLabPreview;
    scene.addItem(preview);
    preview->resize(300, 160);
    QImage image(300, 160, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    scene.render(&p, QRectF(0, 0, 300, 160), QRectF(0, 0, 300, 160));
    p.end();
    // The drawing is 220 × 108 and centred: nothing drawn in the outer margins.
    int left = 0, inside = 0;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 300; ++x) {
            const bool ink = image.pixelColor(x, y) != QColor(Qt::white);
            (x < 35 || x >= 265 || y < 22 || y >= 138 ? left : inside) += ink;
        }
    EXPECT_EQ(left, 0);
    EXPECT_GT(inside, 2000);
}

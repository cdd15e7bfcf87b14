#include "app/features/activities/content/fill/fill_viewport.h"

#include "platform/ui/layout/scroll_view.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::biokit {
namespace {

constexpr double kMin = 11.0 / 13;

// Text-like content: the wider it is laid out, the shorter it gets (a fixed area), with a slot
// at its bottom-right corner.
class Reflowing : public platform::ui::LayoutBox {
public:
    explicit Reflowing(double area)
        : m_area(area)
    {
        slot = new QGraphicsWidget(this);
    }
    int measures = 0;
    QGraphicsWidget* slot;

protected:
    QSizeF measureContent(QSizeF c) const override
    {
        ++const_cast<Reflowing*>(this)->measures;
        const double w = c.width() < 0 ? 400 : c.width();
        return {w, m_area / w};
    }
    void arrange(const QRectF& r) override
    {
        place(slot, QRectF(r.right() - 40, r.bottom() - 20, 40, 20));
    }

private:
    double m_area;
};

TEST(FillViewportTest, ScalesOnlyAsFarAsNeededAndAtMostThreeLayouts)
{
    struct Case {
        const char* name;
        double area;  // content height × width
        double scale;
        int layouts;
    };
    // The area is 400 wide and 300 high.
    const Case cases[] = {
        {"fits", 400 * 300.4, 1, 1},
        {"a little too tall reflows and scales", 400 * 320, 400.0 * 300 / (400 * 320), 3},
        {"much taller stops at the minimum", 400 * 900, kMin, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fit = scaleDownFit([&](double w) { return c.area / w; }, 400, 300, kMin);
        EXPECT_EQ(fit.layouts, c.layouts);
        EXPECT_NEAR(fit.scale, std::max(kMin, std::min(1.0, c.scale)), 0.02);
        // Spans the full width once scaled, or a little less when the last scale came without
        // another layout.
        EXPECT_LE(fit.width * fit.scale, 400 + 1e-9);
        EXPECT_GT(fit.width * fit.scale, 360);
        if (c.scale > kMin)
            EXPECT_LE(fit.height * fit.scale, 300.5);
    }
    // Content that does not reflow gets the plain ratio, found at the first try.
    const auto fixed = scaleDownFit([](double) { return 330.0; }, 400, 300, kMin);
    EXPECT_DOUBLE_EQ(fixed.scale, 300.0 / 330);
    EXPECT_LE(fixed.height * fixed.scale, 300.5);
}

TEST(FillViewportTest, ATapOnAScaledSlotReachesIt)
{
    QGraphicsScene scene;
    auto* content = new Reflowing(400 * 330);
    auto* box = new ScaleDownBox(content, 300, kMin);
    scene.addItem(box);
    box->setGeometry(QRectF(0, 0, 400, box->preferredSizeFor({400, -1}).height()));
    const double s = box->scale();
    ASSERT_LT(s, 1);
    EXPECT_LE(box->size().height(), 300.5);
    EXPECT_LE(content->measures, 4);
    // The slot sits at the bottom-right corner of the scaled content.
    const QRectF slot = content->slot->sceneBoundingRect();
    EXPECT_NEAR(slot.right(), content->size().width() * s, 1e-6);
    EXPECT_NEAR(slot.width(), 40 * s, 1e-6);
    const auto items = scene.items(slot.center());
    EXPECT_TRUE(std::find(items.begin(), items.end(), content->slot) != items.end());
    // Measuring at another width asks for another fit but shows the content as it was.
    box->preferredSizeFor({250, -1});
    EXPECT_EQ(box->scale(), s);
    EXPECT_EQ(content->transform().m11(), s);
}

TEST(FillViewportTest, EdgesFadeWhileContentLiesBeyondThem)
{
    QGraphicsScene scene;
    auto* view = new FillViewport(new Reflowing(400 * 1200), 300, kMin, 18);
    scene.addItem(view);
    view->setGeometry(QRectF(0, 0, 436, 300));
    EXPECT_DOUBLE_EQ(view->box()->scale(), kMin);
    auto* scroll = view->scroll();
    ASSERT_GT(scroll->maxOffset(), 100);
    struct Step {
        double offset;
        bool above;
        bool below;
    };
    const double end = scroll->maxOffset();
    const Step steps[] = {
        {0, false, true},
        {0.9, false, true},   // one pixel hides nothing yet
        {1.5, true, true},
        {end - 0.5, true, false},
        {0, false, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.offset);
        scroll->jumpTo(s.offset);
        EXPECT_EQ(view->hiddenAbove(), s.above);
        EXPECT_EQ(view->hiddenBelow(), s.below);
    }

    // Content that fits shows no fade and does not scroll.
    auto* fits = new FillViewport(new Reflowing(400 * 200), 300, kMin, 18);
    scene.addItem(fits);
    fits->setGeometry(QRectF(0, 0, 436, 300));
    EXPECT_EQ(fits->box()->scale(), 1);
    EXPECT_TRUE(fits->box()->child()->transform().isIdentity());
    EXPECT_FALSE(fits->hiddenAbove() || fits->hiddenBelow());
}

// A black part that counts its paints.
class Counted : public QGraphicsWidget {
public:
    using QGraphicsWidget::QGraphicsWidget;
    int paints = 0;
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        ++paints;
        p->fillRect(rect(), Qt::black);
    }
};

// Black content as tall as Reflowing's, with two small parts of its own near its top.
class Inked : public Reflowing {
public:
    Inked()
        : Reflowing(400 * 1200)
    {
        for (Counted*& part : parts) {
            part = new Counted(this);
            part->setZValue(1);
        }
    }
    Counted* parts[2];
    int paints = 0;
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        ++paints;
        p->fillRect(rect(), Qt::black);
    }

protected:
    void arrange(const QRectF& r) override
    {
        Reflowing::arrange(r);
        parts[0]->setGeometry(QRectF(r.left() + 20, r.top() + 60, 30, 20));
        parts[1]->setGeometry(QRectF(r.left() + 200, r.top() + 60, 30, 20));
    }
};

// While an edge fades, a part that changes inside the viewport repaints alone, as the fill
// table's slots do after an edit (the fade once took the whole viewport through an offscreen
// image, drawn and faded again for every change); the fades still reach the card's white.
TEST(FillViewportTest, APartThatChangesUnderAFadeRepaintsAlone)
{
    QGraphicsScene scene(0, 0, 436, 300);
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    scene.setBackgroundBrush(Qt::white);
    auto* content = new Inked;
    auto* view = new FillViewport(content, 300, kMin, 18);
    scene.addItem(view);
    view->setGeometry(QRectF(0, 0, 436, 300));
    ASSERT_TRUE(view->hiddenBelow());
    QGraphicsView window(&scene);
    window.setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    window.setFrameShape(QFrame::NoFrame);
    window.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window.resize(436, 300);
    window.show();
    Counted* changed = content->parts[0];
    Counted* still = content->parts[1];
    // The first paints, until three passes of the event loop paint nothing more.
    for (int i = 0, calm = 0, seen = -1; i < 200 && calm < 3; ++i) {
        QCoreApplication::processEvents();
        const int now = changed->paints + still->paints;
        calm = now == seen && now > 0 ? calm + 1 : 0;
        seen = now;
    }
    ASSERT_GT(still->paints, 0);
    for (int round = 0; round < 3; ++round) {
        const int paints = changed->paints;
        const int others = still->paints;
        changed->update();
        for (int i = 0; i < 200 && changed->paints == paints; ++i)
            QCoreApplication::processEvents();
        ASSERT_GT(changed->paints, paints);
        EXPECT_EQ(still->paints, others) << "a part away from the change was painted again";
    }

    // Black content fades to white at the bottom while more lies below, and at the top once
    // scrolled away from it.
    const auto shade = [&](double y) {
        QImage image(436, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        scene.render(&p, QRectF(image.rect()), scene.sceneRect());
        p.end();
        return qGray(image.pixel(300, int(y)));
    };
    EXPECT_LT(shade(150), 10);
    EXPECT_GT(shade(299), 235);
    EXPECT_GT(shade(282), shade(268));
    EXPECT_LT(shade(3), 10);
    view->scroll()->jumpTo(view->scroll()->maxOffset() / 2);
    EXPECT_GT(shade(0), 235);
    EXPECT_GT(shade(299), 235);
    view->scroll()->jumpTo(view->scroll()->maxOffset());
    EXPECT_GT(shade(0), 235);
    EXPECT_LT(shade(297), 10);
}

}  // namespace
}  // namespace zirvel::biokit

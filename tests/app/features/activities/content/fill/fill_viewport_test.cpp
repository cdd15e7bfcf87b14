#include "app/features/activities/content/fill/fill_viewport.h"

#include "platform/ui/layout/scroll_view.h"

#include <QGraphicsScene>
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

}  // namespace
}  // namespace zirvel::biokit

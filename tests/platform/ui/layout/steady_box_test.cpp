#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/steady_box.h"
#include "support/ui/layout_scene_fixture.h"

using namespace platform::ui;

namespace {

class CountingColumn : public Column {
public:
    int arranged = 0;

protected:
    void arrange(const QRectF& content) override
    {
        ++arranged;
        Column::arrange(content);
    }
};

// What a layout posts while it runs is delivered on the next pass.
void settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::sendPostedEvents();
}

// A part renewed in place (a counter in a box at least 100 wide) lays out only itself while the
// box still measures as before, and the page around it when it no longer does.
TEST(SteadyBoxTest, AChangeBelowLaysThePageOutOnlyWhenTheBoxMeasuresDifferently)
{
    const struct {
        const char* name;
        QSizeF next;
        bool pageLaidOut;
    } cases[] = {
        {"wider, within the box's least width", {60, 20}, false},
        {"narrower", {20, 20}, false},
        {"wider than the box's least width", {140, 20}, true},
        {"taller", {40, 30}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QGraphicsScene scene;
        auto* page = new CountingColumn;
        page->setCrossAlign(CrossAlign::Stretch);
        auto* row = new Row;
        QGraphicsWidget* counter = row->add(hinted({40, 20}));
        QGraphicsWidget* unit = row->add(hinted({10, 20}));
        auto* least = new SizedBox({-1, -1}, row);
        least->setMinSize({100, -1});
        auto* steady = page->add(new SteadyBox(least));
        QGraphicsWidget* below = page->add(hinted({50, 10}));
        scene.addItem(page);
        page->setGeometry(QRectF(0, 0, 300, 200));
        settle();
        const int arranged = page->arranged;
        const int kept = steady->keptInside();
        const double belowY = below->pos().y();

        counter->setPreferredSize(c.next);
        settle();
        EXPECT_EQ(page->arranged > arranged, c.pageLaidOut);
        EXPECT_EQ(steady->keptInside() > kept, !c.pageLaidOut);
        // Either way the row inside is laid out anew: the unit follows the counter.
        EXPECT_DOUBLE_EQ(unit->mapToItem(row, QPointF()).x(), c.next.width());
        EXPECT_DOUBLE_EQ(below->pos().y() - belowY, c.next.height() - 20);
    }
}

}  // namespace

// A held box keeps the size its child first measured (with room to spare): the child's changes
// are laid out inside it and never reach the page around it.
#include "platform/ui/layout/held_box.h"
#include "platform/ui/layout/linear_box.h"
#include "support/ui/layout_scene_fixture.h"

using namespace platform::ui;

namespace {

// A box of a size a test sets, as a reading whose text changes.
class Reading : public LayoutBox {
public:
    explicit Reading(QSizeF size) : m_size(size) {}
    void setSize(QSizeF size)
    {
        m_size = size;
        updateGeometry();
    }

protected:
    QSizeF measureContent(QSizeF) const override { return m_size; }
    void arrange(const QRectF&) override {}

private:
    QSizeF m_size;
};

// A row that counts its layouts.
class CountingRow : public Row {
public:
    int layouts = 0;

protected:
    void arrange(const QRectF& content) override
    {
        ++layouts;
        Row::arrange(content);
    }
};

class HeldBoxTest : public SceneTest {};

TEST_F(HeldBoxTest, AChildsNewSizeStaysInsideTheBox)
{
    auto* reading = new Reading({100, 12});
    auto* held = new HeldBox(reading, 0.1);
    auto* row = new CountingRow;
    row->add(held);
    QGraphicsWidget* after = row->add(hinted({30, 12}));
    scene.addItem(row);
    row->setGeometry(QRectF(0, 0, 400, 20));
    QCoreApplication::processEvents();
    ASSERT_NEAR(held->size().width(), 110, 1e-9);
    const double afterX = after->pos().x();
    // The child's first placement inside the box may settle the row once; no later change of
    // the child reaches it.
    reading->setSize({100, 12});
    reading->setSize({101, 12});
    QCoreApplication::processEvents();
    const int layouts = row->layouts;
    const int own = held->ownLayouts();

    const struct {
        const char* name;
        QSizeF size;
    } readings[] = {{"narrower", {94, 12}}, {"wider within the spare room", {108, 12}}, {"wider than the room", {130, 12}}};
    for (const auto& r : readings) {
        SCOPED_TRACE(r.name);
        reading->setSize(r.size);
        QCoreApplication::processEvents();
        EXPECT_EQ(row->layouts, layouts) << "the row was laid out again";
        EXPECT_NEAR(held->size().width(), 110, 1e-9);
        EXPECT_EQ(after->pos().x(), afterX);
        EXPECT_NEAR(reading->size().width(), 110, 1e-9) << "the child fills the held box";
    }
    EXPECT_EQ(held->ownLayouts(), own + 3);

    // A box built anew takes the size again; with a stand-in, the stand-in's.
    auto* again = new HeldBox(new Reading({130, 12}), 0.1);
    auto* standing = new HeldBox(new Reading({130, 12}), 0.1, new Reading({100, 12}));
    row->add(again);
    row->add(standing);
    QCoreApplication::processEvents();
    EXPECT_NEAR(again->size().width(), 143, 1e-9);
    EXPECT_NEAR(standing->size().width(), 110, 1e-9);
}

}  // namespace

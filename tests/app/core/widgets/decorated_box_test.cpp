#include "app/core/widgets/decorated_box.h"
#include "platform/ui/layout/linear_box.h"
#include "support/ui/layout_scene_fixture.h"

#include <QCoreApplication>
#include <QGraphicsScene>

using namespace zirvel;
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

// A box restyled in place (a patch whose colour follows a slider) lays the page out again only
// when its border's width changes, and its child then sits inside the new border.
TEST(DecoratedBoxTest, ARestyleLaysThePageOutOnlyWhenTheBorderWidthChanges)
{
    const struct {
        const char* name;
        QColor fill;
        double border;
        bool pageLaidOut;
    } cases[] = {
        {"new fill", Qt::red, 2, false},
        {"same style", Qt::white, 2, false},
        {"wider border", Qt::white, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QGraphicsScene scene;
        auto* page = new CountingColumn;
        QGraphicsWidget* inner = hinted({40, 20});
        auto* box = page->add(new DecoratedBox(inner));
        BoxStyle style;
        style.fill = Qt::white;
        style.borderWidth = 2;
        box->setBoxStyle(style);
        scene.addItem(page);
        page->setGeometry(QRectF(0, 0, 300, 200));
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::sendPostedEvents();
        const int arranged = page->arranged;

        style.fill = c.fill;
        style.borderWidth = c.border;
        box->setBoxStyle(style);
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::sendPostedEvents();
        EXPECT_EQ(page->arranged > arranged, c.pageLaidOut);
        EXPECT_EQ(box->boxStyle().fill, c.fill);
        EXPECT_DOUBLE_EQ(inner->pos().x(), c.border);
        EXPECT_DOUBLE_EQ(box->size().height(), 20 + 2 * c.border);
    }
}

}  // namespace

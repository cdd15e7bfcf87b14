// A proxied text field must repaint its own area in the view when it changes (a typed key, the
// focus ring), with nothing else on the page repainting: no frame pulse, no animation.
#include "scene_fixture.h"

#include "platform/ui/layout/layout_box.h"
#include "platform/ui/layout/text_input.h"

#include <QLineEdit>
#include <QPaintEvent>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// What the view's viewport paints.
class PaintProbe : public QObject {
public:
    explicit PaintProbe(QWidget* viewport) { viewport->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// Delivers what is queued (updates, deferred paints) without moving the fake clock.
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

struct Case {
    const char* name;
    bool area;         // a TextArea, else a LineInput
    QSizeF firstSize;  // what a first layout pass gives the field
    bool clicked;      // focused by a click, else by the page's code
};

TEST(TextInputRepaint, ChangesRepaintTheFieldInTheView)
{
    const Case cases[] = {
        {"line, laid out once", false, {300, 36}, true},
        {"line, no width at first", false, {0, 36}, true},
        {"area, no height at first", true, {300, 0}, true},
        {"line, focused by code", false, {300, 36}, false},
        {"area, focused by code", true, {300, 60}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture f;
        f.engine.view()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.engine.view()));
        auto* page = new QGraphicsWidget;
        QGraphicsWidget* input = c.area
                                     ? static_cast<QGraphicsWidget*>(
                                         new platform::ui::TextArea(QStringLiteral("field"), page))
                                     : new platform::ui::LineInput(QStringLiteral("field"), page);
        f.screens->setStack({page}, platform::ui::ScreenHost::Transition::None);
        // As the layouts place it: a box smaller than the field's minimum lowers the minimum.
        platform::ui::LayoutBox::place(input, QRectF(QPointF(40, 40), c.firstSize));
        settle();
        platform::ui::LayoutBox::place(input, QRectF(40, 40, 300, 60));
        settle();
        const QRect field = f.inView(input).toAlignedRect();

        PaintProbe probe(f.viewport());
        if (c.clicked)
            f.click(input, QPointF(150, 30));
        else if (c.area)
            static_cast<platform::ui::TextArea*>(input)->focus();
        else
            static_cast<platform::ui::LineInput*>(input)->focus();
        settle();
        EXPECT_TRUE(probe.painted.intersects(field)) << "the focus ring was not drawn";

        probe.painted = {};
        QTest::keyClick(f.viewport(), Qt::Key_A);
        settle();
        const QString text = c.area ? static_cast<platform::ui::TextArea*>(input)->text()
                                    : static_cast<platform::ui::LineInput*>(input)->text();
        ASSERT_EQ(text, QStringLiteral("a"));
        EXPECT_TRUE(probe.painted.intersects(field)) << "the typed letter was not drawn";
    }
}

}  // namespace

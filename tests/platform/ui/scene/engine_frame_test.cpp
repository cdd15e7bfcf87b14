#include "scene_fixture.h"

#include <QGraphicsRectItem>
#include <QPaintEvent>
#include <gtest/gtest.h>

namespace {

// The areas the viewport paints, frame by frame.
class PaintSpy : public QObject {
public:
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

}  // namespace

// An item's change and a spot given to the scene directly before the window paints are painted
// in the same frame: a fading page is never shown new in a flake's spot and old around it.
TEST(EngineFrame, OneFrameHoldsItemChangesAndDirectSpots)
{
    SceneFixture fixture({400, 300});
    auto* page = new TapItem({400, 300});
    fixture.screens->setStack({page}, platform::ui::ScreenHost::Transition::None);
    auto* card = new QGraphicsRectItem(QRectF(200, 150, 150, 100), page);
    card->setBrush(Qt::white);
    QCoreApplication::processEvents();

    PaintSpy spy;
    fixture.viewport()->installEventFilter(&spy);
    card->setOpacity(0.5);
    QGraphicsScene* scene = fixture.engine.view()->scene();
    scene->update(QRectF(10, 10, 8, 8));  // as a flake's spot is given
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(fixture.engine.view()->window(), &request);
    fixture.viewport()->removeEventFilter(&spy);

    EXPECT_TRUE(spy.painted.contains(QPoint(12, 12)));
    EXPECT_TRUE(spy.painted.contains(fixture.engine.view()->mapFromScene(QPointF(275, 200))));
}

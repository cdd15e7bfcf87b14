#pragma once
// An offscreen view on a 400×300 scene, driven by QTest mouse events on its viewport.
#include "platform/time/fake_time.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

namespace motion_test {

class SceneTest : public ::testing::Test {
protected:
    SceneTest()
    {
        scene.setSceneRect(0, 0, 400, 300);
        view.setScene(&scene);
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.resize(400, 300);
        view.show();
    }

    QPoint at(QPointF scenePos) const { return view.mapFromScene(scenePos); }
    void press(QPointF p) { QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at(p)); }
    void move(QPointF p) { QTest::mouseMove(view.viewport(), at(p)); }
    void release(QPointF p) { QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at(p)); }
    // A press, a path of moves (in steps, as a hand would) and a release.
    void drag(QPointF from, QPointF to, bool releaseAtEnd = true)
    {
        press(from);
        for (int i = 1; i <= 4; ++i)
            move(from + (to - from) * (i / 4.0));
        if (releaseAtEnd)
            release(to);
    }
    void key(Qt::Key k) { QTest::keyClick(&view, k); }

    static QGraphicsRectItem* box(double w, double h)
    {
        auto* r = new QGraphicsRectItem(0, 0, w, h);
        r->setBrush(Qt::gray);
        return r;
    }

    platform::time::FakeTime time; // before the scene: items may hold timers
    QGraphicsScene scene;
    QGraphicsView view;
};

} // namespace motion_test

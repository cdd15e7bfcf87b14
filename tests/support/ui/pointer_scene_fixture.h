#pragma once
// An offscreen view on a 400×300 scene, driven by QTest mouse and key events on the view.
#include "platform/time/fake_time.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

namespace test_support::ui {

class PointerSceneTest : public ::testing::Test {
protected:
    PointerSceneTest()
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
    void press(QPointF p, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mousePress(view.viewport(), b, {}, at(p));
    }
    void move(QPointF p) { QTest::mouseMove(view.viewport(), at(p)); }
    void release(QPointF p, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseRelease(view.viewport(), b, {}, at(p));
    }
    void click(QPointF p, Qt::MouseButton b = Qt::LeftButton)
    {
        press(p, b);
        release(p, b);
    }
    // Moves in `steps` equal steps, `msPerStep` of fake time apart.
    void moveTo(QPointF from, QPointF to, int steps = 4, int msPerStep = 0)
    {
        for (int i = 1; i <= steps; ++i) {
            if (msPerStep > 0)
                time.advanceMs(msPerStep);
            move(from + (to - from) * (double(i) / steps));
        }
    }
    // A press, a path of moves (in steps, as a hand would) and a release.
    void drag(QPointF from, QPointF to, bool releaseAtEnd = true)
    {
        press(from);
        moveTo(from, to);
        if (releaseAtEnd)
            release(to);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(&view, k, mods); }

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

} // namespace test_support::ui

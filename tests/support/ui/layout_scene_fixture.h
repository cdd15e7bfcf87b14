#pragma once
// An offscreen scene in a shown view, with fake time, and a few probe items.
#include "platform/time/fake_time.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

// A plain widget with given size hints, standing in for any foreign child.
inline QGraphicsWidget* hinted(QSizeF preferred, QSizeF minimum = {0, 0})
{
    auto* w = new QGraphicsWidget;
    w->setPreferredSize(preferred);
    w->setMinimumSize(minimum);
    return w;
}

// Counts taps (press and release inside) and lost grabs.
class TapProbe : public QGraphicsWidget {
public:
    explicit TapProbe(QSizeF size) { setPreferredSize(size); }
    int taps = 0;
    int presses = 0;
    int lostGrabs = 0;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent*) override { ++presses; }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override
    {
        if (rect().contains(e->pos()))
            ++taps;
    }
    void ungrabMouseEvent(QEvent*) override { ++lostGrabs; }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.resize(800, 600);
        scene.setSceneRect(0, 0, 800, 600);
        view.show();
        QApplication::setActiveWindow(&view);
        view.setFocus();
    }

    QPoint at(QGraphicsItem* item, QPointF local) const
    {
        return view.mapFromScene(item->mapToScene(local));
    }
    void press(QPoint p) { QTest::mousePress(view.viewport(), Qt::LeftButton, {}, p); }
    void moveTo(QPoint p) { QTest::mouseMove(view.viewport(), p); }
    void release(QPoint p) { QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, p); }
    // A press, moves in `steps` equal parts (fake time advancing `msPerStep` each), release.
    void drag(QPoint from, QPoint to, int steps = 4, int msPerStep = 0)
    {
        press(from);
        for (int i = 1; i <= steps; ++i) {
            time.advanceMs(msPerStep);
            moveTo(from + (to - from) * i / steps);
        }
        release(to);
    }
    // One wheel event; `notches` > 0 scrolls towards the end (content moves up or left).
    void wheel(QPoint p, int notches, Qt::Orientation o = Qt::Vertical,
               Qt::KeyboardModifiers mods = {})
    {
        const QPoint angle =
            o == Qt::Vertical ? QPoint(0, -120 * notches) : QPoint(-120 * notches, 0);
        QWheelEvent e(p, view.viewport()->mapToGlobal(p), QPoint(), angle, Qt::NoButton, mods,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &e);
    }

    platform::time::FakeTime time;
    QGraphicsScene scene;
    QGraphicsView view{&scene};
};

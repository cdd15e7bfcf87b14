#include "platform/time/fake_time.h"
#include "platform/ui/paint/resize_settle.h"

#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsWidget>
#include <QPainter>
#include <QPointer>
#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

// Repaints the scene asks for, once its events have run.
int changesAfterEvents(QGraphicsScene& scene)
{
    int changes = 0;
    const auto connection = QObject::connect(&scene, &QGraphicsScene::changed, [&] { ++changes; });
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QObject::disconnect(connection);
    return changes;
}

// What waits for the resize to settle is repainted once, when the size has held for a moment
// after the last step of the drag; a deleted item is skipped; with no resize under way the
// repaint is at once.
TEST(ResizeSettle, WhatDrewStretchedRepaintsOnceTheSizeHolds)
{
    platform::time::FakeTime time;
    QGraphicsScene scene(0, 0, 400, 300);
    auto* card = new QGraphicsWidget;
    card->resize(200, 100);
    scene.addItem(card);
    QPointer<QGraphicsWidget> gone = new QGraphicsWidget;
    gone->resize(50, 50);
    scene.addItem(gone);
    changesAfterEvents(scene);

    ResizeSettle::resized();
    EXPECT_TRUE(ResizeSettle::mayStretch({200, 100}, {197, 101}));
    EXPECT_FALSE(ResizeSettle::mayStretch({200, 100}, {190, 100}));  // 5 %: made again
    EXPECT_TRUE(ResizeSettle::mayStretch({600, 100}, {583, 100}));   // 3 % of a wide box
    ResizeSettle::repaintWhenSettled(card);
    ResizeSettle::repaintWhenSettled(card);
    ResizeSettle::repaintWhenSettled(gone);
    delete gone;
    changesAfterEvents(scene);  // the deleted item's own repaint
    time.advanceMs(150);
    ResizeSettle::resized();  // the drag goes on
    time.advanceMs(150);
    EXPECT_TRUE(ResizeSettle::resizing());
    EXPECT_EQ(changesAfterEvents(scene), 0);
    time.advanceMs(100);
    EXPECT_FALSE(ResizeSettle::resizing());
    EXPECT_FALSE(ResizeSettle::mayStretch({200, 100}, {199, 100}));
    EXPECT_GT(changesAfterEvents(scene), 0);

    ResizeSettle::repaintWhenSettled(card);  // nothing under way: repainted now
    EXPECT_GT(changesAfterEvents(scene), 0);
}

// A kept picture is drawn one to one at the painter's own upright scale, made again for a new
// size, and stretched only during a resize.
TEST(SizedPicture, IsMadeAtTheExactScaleAndStretchedOnlyWhileResizing)
{
    platform::time::FakeTime time;
    ResizeSettle::settle();
    SizedPicture picture;
    const auto reach = [](QSizeF s) { return QRectF(0, 0, s.width(), 20); };
    const auto bar = [](QPainter& p, QSizeF s) { p.fillRect(QRectF(0, 0, s.width(), 10), Qt::black); };
    QImage image(400, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(1.6, 1.6);
    EXPECT_FALSE(picture.paint(painter, {0, 0}, {200, 30}, reach, bar));
    EXPECT_FALSE(picture.paint(painter, {0, 0}, {200, 30}, reach, bar));
    EXPECT_EQ(picture.builds(), 1);
    EXPECT_FALSE(picture.paint(painter, {0, 0}, {198, 30}, reach, bar));  // no resize: made anew
    EXPECT_EQ(picture.builds(), 2);
    ResizeSettle::resized();
    EXPECT_TRUE(picture.paint(painter, {0, 0}, {200, 30}, reach, bar));
    EXPECT_EQ(picture.builds(), 2);
    painter.end();
    // One to one at 1.6: the bar's edge is sharp where 10 × 1.6 falls on a whole pixel.
    EXPECT_EQ(image.pixel(100, 15), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(100, 16), qRgb(255, 255, 255));
    ResizeSettle::settle();
}

}  // namespace

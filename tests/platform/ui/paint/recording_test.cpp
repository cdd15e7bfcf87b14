#include "platform/ui/paint/box_painter.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/paint/render_image.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QLinearGradient>
#include <QPicture>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::ui;
using Kind = PaintRecord::Kind;

namespace {

TEST(RecordingDevice, RecordsShapesWithTheirPaintAndPlace)
{
    RecordingDevice device;
    {
        QPainter p(&device);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(Qt::red));
        p.drawEllipse(QPointF(5, 5), 10, 10);

        p.translate(100, 50);
        p.setPen(QPen(Qt::blue, 3));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(0, 0), QPointF(10, 0));
        p.drawRect(QRectF(0, 0, 20, 10));

        QPainterPath ring;
        ring.addEllipse(QPointF(0, 0), 10, 10);
        ring.addEllipse(QPointF(0, 0), 5, 5);
        ring.setFillRule(Qt::OddEvenFill);
        p.setPen(Qt::NoPen);
        QLinearGradient gradient(0, 0, 0, 10);
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, Qt::black);
        p.setBrush(gradient);
        p.setOpacity(0.5);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawPath(ring);
    }
    const auto& r = device.records();
    ASSERT_EQ(r.size(), 4u) << device.dump().toStdString();

    // A red circle of radius 10 at (5, 5), filled and not outlined.
    EXPECT_EQ(r[0].kind, Kind::Ellipse);
    EXPECT_EQ(r[0].rect, QRectF(-5, -5, 20, 20));
    EXPECT_EQ(r[0].fillColor(), QColor(Qt::red));
    EXPECT_FALSE(r[0].stroked());
    EXPECT_TRUE(r[0].hints & QPainter::Antialiasing);

    EXPECT_EQ(r[1].kind, Kind::Line);
    EXPECT_EQ(r[1].strokeColor(), QColor(Qt::blue));
    EXPECT_EQ(r[1].pen.widthF(), 3);
    EXPECT_EQ(r[1].deviceBounds(), QRectF(100, 50, 10, 0));

    EXPECT_EQ(r[2].kind, Kind::Rect);
    EXPECT_FALSE(r[2].filled());
    EXPECT_EQ(r[2].deviceBounds(), QRectF(100, 50, 20, 10));

    EXPECT_EQ(r[3].kind, Kind::Path);
    EXPECT_EQ(r[3].fillRule, Qt::OddEvenFill);
    EXPECT_EQ(r[3].opacity, 0.5);
    EXPECT_EQ(r[3].composition, QPainter::CompositionMode_DestinationIn);
    const QGradientStops stops = r[3].gradientStops();
    ASSERT_EQ(stops.size(), 2);
    EXPECT_EQ(stops[1], QGradientStop(1.0, QColor(Qt::black)));
    EXPECT_EQ(r[3].deviceBounds(), QRectF(90, 40, 20, 20));
}

TEST(RecordingDevice, RecordsTextClipsImagesAndPictureReplays)
{
    QPicture picture;
    {
        QPainter p(&picture);
        p.setPen(Qt::green);
        p.drawLine(0, 0, 5, 5);
    }
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::yellow);

    RecordingDevice device;
    {
        QPainter p(&device);
        QFont font(QStringLiteral("Nunito"));
        font.setPixelSize(20);
        p.setFont(font);
        p.setPen(QColor::fromRgba(0xFF2A1F1D));
        p.drawText(QPointF(10, 30), QStringLiteral("Сайн уу"));

        p.save();
        p.translate(10, 10);
        QPainterPath clip;
        clip.addEllipse(QRectF(0, 0, 40, 40));
        p.setClipPath(clip);
        p.setClipRect(QRectF(0, 0, 20, 40), Qt::IntersectClip);
        p.drawImage(QRectF(0, 0, 8, 8), image);
        p.restore();
        p.drawRect(QRectF(0, 0, 1, 1));

        drawPicture(&p, picture, QPointF(100, 100), QStringLiteral("tick"));
    }
    ASSERT_EQ(device.texts(), QStringList{QStringLiteral("Сайн уу")})
        << device.dump().toStdString();
    const auto text = device.ofKind(Kind::Text).front();
    EXPECT_EQ(text->position, QPointF(10, 30));
    EXPECT_EQ(text->font.family(), QStringLiteral("Nunito"));
    EXPECT_EQ(text->fillColor(), QColor::fromRgba(0xFF2A1F1D));
    EXPECT_GT(text->textWidth, 40);

    const auto images = device.ofKind(Kind::Image);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0]->image.pixel(0, 0), QColor(Qt::yellow).rgb());
    EXPECT_EQ(images[0]->deviceBounds(), QRectF(10, 10, 8, 8));
    ASSERT_TRUE(images[0]->clipped);
    // The clip is the circle cut to its left half, in device coordinates.
    const QRectF clipBounds = images[0]->clip.boundingRect();
    EXPECT_NEAR(clipBounds.left(), 10, 0.01);
    EXPECT_NEAR(clipBounds.right(), 30, 0.01);
    EXPECT_NEAR(clipBounds.height(), 40, 0.01);
    // After restore the clip is gone.
    EXPECT_FALSE(device.ofKind(Kind::Rect).front()->clipped);

    const auto& r = device.records();
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r[r.size() - 3].kind, Kind::PictureBegin);
    EXPECT_EQ(r[r.size() - 3].text, QStringLiteral("tick"));
    // A picture replays its line as a polyline.
    EXPECT_EQ(r[r.size() - 2].strokeColor(), QColor(Qt::green));
    EXPECT_EQ(r[r.size() - 2].deviceBounds(), QRectF(100, 100, 5, 5));
    EXPECT_EQ(r[r.size() - 1].kind, Kind::PictureEnd);
}

TEST(RecordingDevice, RecordsAnItemTreeInStackingOrder)
{
    QGraphicsRectItem parent(0, 0, 50, 50);
    parent.setBrush(Qt::red);
    auto* behind = new QGraphicsEllipseItem(0, 0, 10, 10, &parent);
    behind->setFlag(QGraphicsItem::ItemStacksBehindParent);
    behind->setBrush(Qt::green);
    auto* top = new QGraphicsRectItem(0, 0, 10, 10, &parent);
    top->setPos(20, 20);
    top->setOpacity(0.5);
    top->setBrush(Qt::blue);
    auto* hidden = new QGraphicsRectItem(0, 0, 10, 10, &parent);
    hidden->hide();

    RecordingDevice device;
    {
        QPainter p(&device);
        paintItemTree(&p, &parent);
    }
    const auto fills = [&] {
        std::vector<QColor> colors;
        for (const auto& r : device.records())
            if (r.filled())
                colors.push_back(r.fillColor());
        return colors;
    }();
    ASSERT_EQ(fills.size(), 3u) << device.dump().toStdString();
    EXPECT_EQ(fills[0], QColor(Qt::green));
    EXPECT_EQ(fills[1], QColor(Qt::red));
    EXPECT_EQ(fills[2], QColor(Qt::blue));
    const auto& last = device.records().back();
    EXPECT_EQ(last.opacity, 0.5);
    EXPECT_EQ(last.deviceBounds().topLeft(), QPointF(20, 20));
}

TEST(RecordingDevice, BoxesAreRecordedAsShapes)
{
    RecordingDevice device;
    {
        QPainter p(&device);
        p.setRenderHint(QPainter::Antialiasing);
        paintBox(&p, QRectF(10, 10, 80, 40),
                 BoxStyle{Qt::white,
                          QColor::fromRgba(0xFF2A1F1D),
                          2.5,
                          12,
                          {BoxShadow{QColor::fromRgba(0xFF2A1F1D), QPointF(0, 5), 0, 0}}});
    }
    const auto paths = device.ofKind(Kind::Path);
    ASSERT_EQ(paths.size(), 3u) << device.dump().toStdString();
    EXPECT_EQ(paths[0]->deviceBounds(), QRectF(10, 15, 80, 40)); // the hard shadow
    EXPECT_EQ(paths[1]->fillColor(), QColor(Qt::white));
    EXPECT_EQ(paths[2]->fillColor(), QColor::fromRgba(0xFF2A1F1D));
    EXPECT_EQ(paths[2]->fillRule, Qt::OddEvenFill);
}

TEST(RenderImage, ItemsAndSceneAreasRenderToPngWithTheirColours)
{
    QGraphicsRectItem item(0, 0, 20, 10);
    item.setPen(Qt::NoPen);
    item.setBrush(QColor(Qt::red));
    auto* child = new QGraphicsRectItem(0, 0, 5, 5, &item);
    child->setPen(Qt::NoPen);
    child->setBrush(QColor(Qt::blue));
    child->setPos(15, 10); // sticks out below the parent

    const QImage image = renderItemToImage(&item, 2.0);
    ASSERT_EQ(image.size(), QSize(40, 30));
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(35, 25), qRgb(0, 0, 255));
    EXPECT_EQ(qAlpha(image.pixel(2, 25)), 0);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("item.png"));
    ASSERT_TRUE(saveItemPng(&item, file, 2.0, std::nullopt, Qt::white));
    const QImage read(file);
    EXPECT_EQ(read.pixel(2, 25), qRgb(255, 255, 255));
    EXPECT_EQ(read.pixel(30, 5), qRgb(255, 0, 0));

    QGraphicsScene scene;
    scene.setBackgroundBrush(Qt::white);
    auto* square = scene.addRect(0, 0, 10, 10, Qt::NoPen, QColor(Qt::green));
    square->setPos(10, 10);
    const QImage area = renderSceneArea(&scene, QRectF(0, 0, 30, 30), 2.0);
    ASSERT_EQ(area.size(), QSize(60, 60));
    EXPECT_EQ(area.pixel(30, 30), qRgb(0, 255, 0));
    EXPECT_EQ(area.pixel(5, 5), qRgb(255, 255, 255));
}

} // namespace

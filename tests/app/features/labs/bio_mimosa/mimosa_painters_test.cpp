#include "app/features/labs/bio_mimosa/view/mimosa_painters.h"

#include "platform/ui/paint/raster_target.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace zirvel::labs::bio_mimosa;

namespace {

const QSize kSize(520, 596);

QImage render(const platform::ui::Painter& painter, QSize size = kSize)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    painter.paint(p, QSizeF(size));
    return image;
}

bool greenish(QRgb c)
{
    return qGreen(c) > qRed(c) + 20 && qGreen(c) > qBlue(c) + 20;
}

bool orange(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 70 && qGreen(c) < 140 && qBlue(c) < 90;
}

// A point `r` from `c` at `clockwise` degrees from twelve o'clock.
QPoint around(QPointF c, double r, double clockwise)
{
    const double a = clockwise * M_PI / 180;
    return (c + QPointF(std::sin(a), -std::cos(a)) * r).toPoint();
}

}  // namespace

// The drawing follows the lab: an open leaflet stands across its midrib where a folded, drooped
// leaf has left it, and the plant at rest on the result has no floor.
TEST(MimosaPainter, TheLeafIsDrawnWhereTheLabHasIt)
{
    const MimosaGeo geo{QSizeF(kSize)};
    MimosaLab lab;
    // An open leaflet of pair 4 on pinna 1 of leaf 1: 6 units out from its pair across the midrib.
    const double a = MimosaGeo::pinnaAngle(1, 1, 0, 0) + 80;
    const QPointF leaflet = geo.pinnaPoint(1, 1, 0, 0, 40) + mimosaDir(a) * (6 * geo.u());
    const QImage open = render(MimosaPainter({.lab = lab, .now = 0, .floor = false}));
    EXPECT_TRUE(greenish(open.pixel(leaflet.toPoint())));
    // Nothing of the floor: the stage stays white below the floor line.
    EXPECT_EQ(open.pixel(60, kSize.height() - 6), qRgb(255, 255, 255));

    lab.step = MimosaStep::hold;
    ASSERT_TRUE(lab.hold(1, 0));
    const QImage drooped = render(MimosaPainter({.lab = lab, .now = 3, .floor = true}));
    EXPECT_FALSE(greenish(drooped.pixel(leaflet.toPoint())));
    EXPECT_NE(drooped.pixel(60, kSize.height() - 6), qRgb(255, 255, 255));
    // The drooped pinna's midrib, 60 units out, is drawn where the hit test finds it.
    const QPointF rib = geo.pinnaPoint(1, 1, 1, 1, 60);
    EXPECT_TRUE(greenish(drooped.pixel(rib.toPoint())) || qGray(drooped.pixel(rib.toPoint())) < 120);
}

// The press ring fills clockwise from twelve o'clock: at 0.15 s its first quarter is orange and
// the rest cream; the hint ring is dashed.
TEST(MimosaPainter, ThePressRingFillsClockwiseFromTheTop)
{
    const QPointF at(80, 80);  // away from the plant
    const QImage quarter = render(MimosaPainter({.lab = {}, .now = 1.15, .pressAt = at, .pressStart = 1, .floor = false}));
    for (double deg : {10.0, 45.0, 80.0})
        EXPECT_TRUE(orange(quarter.pixel(around(at, 24, deg)))) << deg;
    for (double deg : {120.0, 200.0, 280.0, 340.0})
        EXPECT_FALSE(orange(quarter.pixel(around(at, 24, deg)))) << deg;
    const QImage full = render(MimosaPainter({.lab = {}, .now = 1.6, .pressAt = at, .pressStart = 1, .floor = false}));
    for (double deg : {10.0, 120.0, 200.0, 340.0})
        EXPECT_TRUE(orange(full.pixel(around(at, 24, deg)))) << deg;

    // Twelve dashes of 15° every 30° from three o'clock: 7.5° past it is dashed, 22.5° is a gap.
    const QImage hint = render(MimosaPainter({.lab = {}, .now = 0, .hint = at, .floor = false}));
    const double r = 3 * 2 + 15;
    EXPECT_TRUE(orange(hint.pixel(around(at, r, 90 - 7.5))));
    EXPECT_FALSE(orange(hint.pixel(around(at, r, 90 - 22.5))));
}

// The fast-forward clock's hand makes three turns: at a third it is back at twelve o'clock.
TEST(MimosaPainter, TheClockHandTurnsThreeTimes)
{
    const QSize box(40, 40);
    const QPointF c(20, 20);
    const struct Row {
        double progress;
        double clockwise;  // where the hand points
    } rows[] = {{0, 0}, {1.0 / 12, 90}, {1.0 / 3, 0}, {0.5, 180}, {1, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.progress);
        const QImage face = render(MimosaClockPainter(row.progress), box);
        EXPECT_TRUE(orange(face.pixel(around(c, 9, row.clockwise))));
        EXPECT_FALSE(orange(face.pixel(around(c, 9, row.clockwise + 180))));
    }
}

namespace {

// An item over the stage that keeps what the window's image holds under it after each repaint
// (drawn after the stage, it sees the stage's pixels as the window shows them).
class WindowProbe : public QGraphicsItem {
public:
    explicit WindowProbe(QSize size) : m_size(size) { setZValue(10); }
    QRectF boundingRect() const override { return QRectF(QPointF(), QSizeF(m_size)); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        if (const QImage* image = platform::ui::rasterImage(*painter))
            shown = image->copy(painter->deviceTransform().mapRect(boundingRect()).toAlignedRect())
                        .convertToFormat(QImage::Format_ARGB32);
        ++paints;
    }
    QImage shown;
    int paints = 0;

private:
    QSize m_size;
};

int worstDifference(const QImage& a, const QImage& b, const QRect& area)
{
    int worst = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

}  // namespace

// The stage as the lab page shows it in the window (the floor and stem from the view's kept
// image, the leaves written straight into the window's pixels) looks as the same stage drawn
// whole into an image, its corner inside a device pixel as in the image. A repaint of only part of the stage does not hold the leaves, which then
// go through a layer: that part must look the same too. Mid-wave of a shake, every leaf folding
// and drooping.
TEST(MimosaStage, TheWindowShowsTheStageAsItIsDrawnWhole)
{
    const QSizeF stageSize(430, 340);
    const double scale = 1.7;
    // The stage's corner falls inside a device pixel, as a page's layout puts it.
    const QPointF corner(20.3, 30.6);
    const QPoint at(20, 30);
    const QPointF phase = corner - QPointF(at);
    const QSize pixels(int(std::ceil(stageSize.width() * scale + phase.x())),
                       int(std::ceil(stageSize.height() * scale + phase.y())));

    QGraphicsScene scene(0, 0, 800, 640);
    scene.setBackgroundBrush(Qt::white);
    QGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view.resize(800, 640);
    platform::ui::PainterView* stage = mimosaStageView();
    stage->setGeometry(QRectF(QPointF(), stageSize));
    stage->setPos(corner);
    stage->setScale(scale);
    scene.addItem(stage);
    auto* probe = new WindowProbe(pixels);
    probe->setPos(at);
    scene.addItem(probe);

    MimosaLab lab;
    lab.step = MimosaStep::shake;
    lab.shake(1);
    const auto look = [&](double now, bool backdrop) {
        return MimosaPainter({.lab = lab, .now = now, .backdrop = backdrop});
    };
    // The stage drawn whole, over the white the window shows around it.
    const auto whole = [&](double now) {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setTransform(QTransform(scale, 0, 0, scale, phase.x(), phase.y()));
        look(now, true).paint(p, stageSize);
        p.end();
        return image.convertToFormat(QImage::Format_ARGB32);
    };
    // The stage's clip edge falls inside a pixel; everything within it is compared.
    const QRect inside = QRect(QPoint(), pixels).adjusted(2, 2, -3, -3);

    stage->setPainter(std::make_shared<MimosaPainter>(look(1.6, false)));
    const int inPlace = mimosaLeavesWrittenInPlace();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    for (int i = 0; i < 200 && mimosaLeavesWrittenInPlace() == inPlace; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_GT(mimosaLeavesWrittenInPlace(), inPlace) << "the leaves were not written into the window";
    for (int i = 0; i < 200 && probe->shown.size() != pixels; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(probe->shown.size(), pixels);
    const QImage first = whole(1.6);
    EXPECT_LE(worstDifference(probe->shown, first, inside), 1);
    // The leaves are there at all: the plant changes the picture well away from the stem.
    EXPECT_GT(worstDifference(first, whole(0.9), inside), 40);

    // A repaint of a part around the leaves' stalks, with the plant 0.3 s on.
    stage->setPainter(std::make_shared<MimosaPainter>(look(1.9, false)));
    const MimosaGeo geo(stageSize);
    const QPoint node = (geo.node(0) * scale + phase).toPoint();
    const QRect part = QRect(node - QPoint(90, 70), QSize(180, 140)) & inside;
    const int before = mimosaLeavesWrittenInPlace();
    const int paints = probe->paints;
    view.viewport()->repaint(part.translated(at));
    ASSERT_GT(probe->paints, paints);
    EXPECT_EQ(mimosaLeavesWrittenInPlace(), before) << "a part of the stage holds none of the leaves";
    const QImage later = whole(1.9);
    EXPECT_LE(worstDifference(probe->shown, later, part), 1);
    EXPECT_GT(worstDifference(first, later, part), 40) << "the part shows the plant 0.3 s on";

    // The next frames repaint only where the leaves were and are, at the height of the fold and
    // as the leaves droop: the window must still show the whole stage as drawn, the pot and
    // floor left as they were.
    for (const double now : {2.0, 2.4}) {
        SCOPED_TRACE(now);
        const auto next = std::make_shared<MimosaPainter>(look(now, false));
        const auto areas = next->changedAreas(stage->painter() ? *stage->painter() : *next, stageSize);
        ASSERT_TRUE(areas.has_value());
        QRectF changed;
        for (const QRectF& area : *areas)
            changed |= area;
        EXPECT_FALSE(changed.contains(geo.map(270, 290))) << "the pot is not painted again";
        const int shown = probe->paints;
        stage->setPainter(next);
        for (int i = 0; i < 200 && probe->paints == shown; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_GT(probe->paints, shown);
        EXPECT_LE(worstDifference(probe->shown, whole(now), inside), 1);
    }
}

// A leaflet laid from the kept images lands on the pixels its drawn oval covers, in every
// direction. Those from 0° to 90° are the drawings themselves; the other three quarters are
// mirrored images of them, where Qt's rasteriser, not quite symmetric, puts edge pixels a few
// levels apart. A base or a mirror off by a pixel moves the outline by a whole pixel and
// shows as tens of levels along it.
TEST(MimosaStage, EveryLeafletLooksAsItsOvalIsDrawn)
{
    const QSize size(80, 80);
    const QPoint base(40, 40);
    struct Row {
        int pair;
        double fold;
        double degrees;
        bool mirrored;
    } rows[] = {
        {1, 0, 0, false},       {1, 0, 37.5, false},      {3, 0.5, 90, false},    {0, 0.25, 92.5, true},
        {6, 1, 135, true},      {8, 0.75, 180, true},     {9, 0.125, 212.5, true}, {2, 0.5, 270, true},
        {5, 1, 272.5, true},    {1, 0.375, 357.5, true},  {4, 0.625, -45, true},
    };
    for (const double scale : {1.0, 1.7}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(QStringLiteral("scale %1, pair %2, fold %3, %4°")
                             .arg(scale).arg(row.pair).arg(row.fold).arg(row.degrees).toStdString());
            const QImage kept = mimosaLeafletPicture(true, size, base, scale, 1.3, row.pair, row.fold, row.degrees);
            const QImage drawn = mimosaLeafletPicture(false, size, base, scale, 1.3, row.pair, row.fold, row.degrees);
            int worst = 0, covered = 0, apart = 0;
            // Premultiplied, as blended: a faint edge pixel's colour is not blown up.
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x) {
                    const QRgb p = reinterpret_cast<const QRgb*>(kept.constScanLine(y))[x];
                    const QRgb q = reinterpret_cast<const QRgb*>(drawn.constScanLine(y))[x];
                    const int d = std::max({std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                                            std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
                    worst = std::max(worst, d);
                    covered += qAlpha(q) > 0;
                    apart += d > 2;
                }
            EXPECT_GT(covered, 20) << "the oval is drawn at all";
            // Mirrored: up to 9 levels on about a quarter of the pixels with an outline under a
            // pixel wide (scale 1), 2 levels at most at 1.7.
            EXPECT_LE(worst, row.mirrored ? (scale < 1.5 ? 10 : 2) : 1);
            if (!row.mirrored)
                EXPECT_EQ(apart, 0);
        }
    }
}

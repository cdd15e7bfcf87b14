#include "app/features/simulators/sims/molecule_polarity/model/bond_polarity.h"
#include "app/features/simulators/sims/molecule_polarity/view/mp_painter.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel::mp;
namespace ui = platform::ui;
using Kind = ui::PaintRecord::Kind;

namespace {

std::vector<ui::PaintRecord> record(const ui::Painter& p, QSizeF size)
{
    ui::RecordingDevice device(size.toSize());
    QPainter painter(&device);
    p.paint(painter, size);
    painter.end();
    return device.records();
}

// The drawn text in order (a label may come as several runs when its glyphs use two fonts).
QString texts(const std::vector<ui::PaintRecord>& records)
{
    QString out;
    for (const auto& r : records) {
        if (r.kind == Kind::Text)
            out += r.text;
    }
    return out;
}

// The box of the charge labels' runs.
QRectF chargeBounds(const std::vector<ui::PaintRecord>& records)
{
    QRectF box;
    for (const auto& r : records) {
        if (r.kind == Kind::Text && r.text != QStringLiteral("A") && r.text != QStringLiteral("B"))
            box = box.united(r.bounds());
    }
    return box;
}

int triangles(const std::vector<ui::PaintRecord>& records)
{
    int n = 0;
    for (const auto& r : records)
        n += r.kind == Kind::Polygon;
    return n;
}

}  // namespace

TEST(MpPainter, WhatShowsFollowsTheTogglesAndThePolarity)
{
    struct Case {
        double enA, enB;
        MpLook look;
        const char* texts;
        int arrows;
    };
    const MpLook all{true, true, true, false};
    const Case cases[] = {
        {2, 3.4, {true, true, false, false}, "ABδ+δ−", 1},
        {3.5, 2.5, {true, true, false, false}, "ABδ−δ+", 1},
        {3, 3, all, "AB", 0},      // equal: nothing polar to show
        {3, 3.002, all, "AB", 0},  // within the non-polar margin
        {2, 3, {false, false, false, false}, "AB", 0},
        {2, 3, {false, false, false, true}, "+−AB", 0},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const auto records =
            record(MpPainter(cases[i].enA, cases[i].enB, 0, cases[i].look), QSizeF(800, 500));
        EXPECT_EQ(texts(records), QString::fromUtf8(cases[i].texts));
        EXPECT_EQ(triangles(records), cases[i].arrows);
    }
}

TEST(MpPainter, EqualAtomsGetCreamHalos)
{
    int halos = 0;
    for (const auto& r :
         record(MpPainter(3, 3, 0, {false, false, true, false}), QSizeF(800, 500))) {
        const auto stops = r.gradientStops();
        if (r.kind == Kind::Ellipse && !stops.isEmpty()) {
            ++halos;
            EXPECT_EQ(stops.front().second, QColor::fromRgba(0xFFF6F3EC));
        }
    }
    EXPECT_EQ(halos, 2);
}

TEST(MpPainter, TheArrowHeadPointsAtTheNegativeAtom)
{
    const QSizeF size(800, 500);
    const MpGeometry g = mpGeometry(size, 2, 3.4, 0);
    for (const auto& r : record(*moleculePolarityPreviewPainter(), size)) {
        if (r.kind == Kind::Polygon)
            EXPECT_NEAR(r.points.boundingRect().right(), g.arrowEnd.x(), 1e-9);
    }
    EXPECT_GT(g.arrowEnd.x(), g.arrowStart.x());  // towards B on the right
}

TEST(MpPainter, ChargeLabelsStayOnANarrowCanvas)
{
    // 20 px is narrower than a label: the labels are centred across instead of thrown off.
    const auto narrow = record(MpPainter(2, 4, 0, {false, true, false, false}), QSizeF(20, 300));
    EXPECT_NEAR(chargeBounds(narrow).center().x(), 10, 1.0);
    // On a roomy canvas a label near the edge is pushed inside.
    const auto records = record(MpPainter(2, 4, 0, {false, true, false, false}), QSizeF(100, 300));
    const QRectF box = chargeBounds(records);
    EXPECT_FALSE(box.isEmpty());
    EXPECT_GE(box.left(), -0.5);
    EXPECT_LE(box.right(), 100.5);
}

TEST(MpPainter, CachedHalosLandOnTheirAtoms)
{
    // On screen the halos are blitted from a cache: the picture must still fade from the atom's
    // potential colour to nothing at 1.9 atom radii.
    const QSizeF size(800, 500);
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    MpPainter(2, 4, 0, {false, false, true, false}).paint(painter, size);
    painter.end();
    const MpGeometry g = mpGeometry(size, 2, 4, 0);
    struct Probe {
        QPointF at;
        double alpha;  // of the halo colour over white
        QColor colour;
    };
    const QColor blue = QColor::fromRgba(potentialColor(1));
    const QColor red = QColor::fromRgba(potentialColor(-1));
    const Probe probes[] = {
        {g.a + QPointF(0, 1.2 * g.radius), 1 - 1.2 / 1.9, blue},
        {g.b + QPointF(0, 1.2 * g.radius), 1 - 1.2 / 1.9, red},
        {g.a + QPointF(0, 2.1 * g.radius), 0, blue},
    };
    for (const Probe& p : probes) {
        const QColor got = image.pixelColor(p.at.toPoint());
        auto expect = [&](int channel, int white) {
            return int(std::lround(white + (channel - white) * p.alpha));
        };
        EXPECT_NEAR(got.red(), expect(p.colour.red(), 255), 14) << p.at.x() << "," << p.at.y();
        EXPECT_NEAR(got.green(), expect(p.colour.green(), 255), 14);
        EXPECT_NEAR(got.blue(), expect(p.colour.blue(), 255), 14);
    }
}

// The seated subject, pupil, hands and forearm skin where their users rely on more than the
// tables: the stool's seat under the seated figure, one forearm outline for both catching hands,
// the rim shade kept inside the silhouette, and the skin outline the skeleton simulator measures,
// checked against Debian's shapely on the same outline.
#include "app/features/simulators/sims/bio_common/kit/bio_kit_figure.h"
#include "platform/ui/paint/recording_device.h"
#include "support/outside_peer.h"

#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <gtest/gtest.h>

using namespace zirvel::bio;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

template <typename Draw> std::vector<PaintRecord> recorded(Draw draw)
{
    RecordingDevice device;
    {
        QPainter p(&device);
        draw(p);
    }
    return device.records();
}

TEST(BioKitSeated, StoolSeatIsTheSeatedFiguresSeatLine)
{
    EXPECT_DOUBLE_EQ(bhSeatedSil().boundingRect().bottom(), -80);
    const auto stool = recorded([](QPainter& p) { paintBhStool(p, BioKitLook()); });
    double seatTop = 0;
    for (const PaintRecord& r : stool) {
        if (r.filled() && r.fillColor().rgba() == 0xFFC9B9A6)
            seatTop = r.path.boundingRect().top();
    }
    EXPECT_DOUBLE_EQ(seatTop, -80);
    // The shin and the upper arm are attached at the knee and the shoulder.
    EXPECT_TRUE(bhSeatedSil().contains(QPointF(-46, -88)));
    EXPECT_TRUE(bhSeatedSil().contains(QPointF(9, -155)));
}

TEST(BioKitSeated, CatchingHandsShareOneForearmOutline)
{
    for (const QPainterPath* path :
         {&bhHandReadyBackClip(), &bhHandCaughtBackSil(), &bhHandCaughtBackClip()})
        EXPECT_EQ(*path, bhHandReadyBackSil());
    EXPECT_EQ(bhPupilClip(), bhPupilSil());
    EXPECT_NE(&bhPupilClip(), &bhPupilSil());
}

TEST(BioKitSeated, RimShadeStaysInsideTheSilhouette)
{
    struct Row {
        const char* name;
        BioKitFigure paint;
        const QPainterPath& (*sil)();
    };
    const Row rows[] = {
        {"pupil", [](QPainter& p, const BioKitLook& l) { paintBhPupil(p, l, 0xFFD94B3D); },
         bhPupilSil},
        {"seated", paintBhSeated, bhSeatedSil},
        {"forearm skin", paintBhArmFore, bhArmForeSil},
        {"pinching hand", paintBhHandPinchBack, bhHandPinchBackSil},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto records = recorded([&](QPainter& p) { row.paint(p, BioKitLook()); });
        int shades = 0;
        for (const PaintRecord& r : records) {
            if (!r.clipped)
                continue;
            ++shades;
            EXPECT_EQ(r.clip, row.sil());
        }
        EXPECT_EQ(shades, 1);
    }
}

// The skin's upper edge at d centimetres from the elbow, as the skeleton simulator measures it.
double upperEdge(const std::function<bool(QPointF)>& inside, int d)
{
    const double x = 5.0 * d * 124 / 135;
    if (!inside(QPointF(x, 0)))
        return -2;
    double outside = -40, in = 0;
    for (int i = 0; i < 22; ++i) {
        const double mid = (outside + in) / 2;
        (inside(QPointF(x, mid)) ? in : outside) = mid;
    }
    return in * 135 / 124 / 5;
}

TEST(BioKitSeated, ForearmSkinMeasuresAsTheSkeletonSimulatorReadsIt)
{
    const QPainterPath& sil = bhArmForeSil();
    const QRectF box = sil.boundingRect();
    EXPECT_NEAR(box.left(), -16, 1e-4);
    EXPECT_NEAR(box.top(), -19.6977, 1e-4);
    EXPECT_NEAR(box.right(), 215.6455, 1e-4);
    EXPECT_NEAR(box.bottom(), 18.0370, 1e-4);

    struct Row {
        int d;
        double edge;
    };
    const Row rows[] = {{0, -3.4839}, {10, -4.2703}, {30, -2.1333}, {46, -1.7759}, {47, -2}};
    auto ours = [&](QPointF p) { return sil.contains(p); };
    for (const Row& row : rows)
        EXPECT_NEAR(upperEdge(ours, row.d), row.edge, 0.002) << row.d;

    const QString python = QStringLiteral("/usr/bin/python3");
    ZIRVEL_REQUIRE_PEER(
        QFileInfo::exists(python)
            && QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import shapely")})
                   == 0,
        "python3-shapely");
    // The same bisection in shapely, on the outline flattened finely (64 points a curve).
    QPolygonF flat;
    for (int i = 0; i < sil.elementCount(); ++i) {
        const QPainterPath::Element e = sil.elementAt(i);
        if (!e.isCurveTo()) {
            flat << QPointF(e);
            continue;
        }
        const QPointF p0 = flat.last(), c1 = e, c2 = sil.elementAt(i + 1),
                      p3 = sil.elementAt(i + 2);
        for (int k = 1; k <= 64; ++k) {
            const double t = k / 64.0, u = 1 - t;
            flat << u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p3;
        }
        i += 2;
    }
    QByteArray input;
    for (const QPointF& p : flat)
        input +=
            QByteArray::number(p.x(), 'g', 17) + ' ' + QByteArray::number(p.y(), 'g', 17) + '\n';
    QProcess process;
    process.start(python, {QStringLiteral("-c"), QStringLiteral(R"(
import sys
from shapely.geometry import Point, Polygon
poly = Polygon([tuple(map(float, line.split())) for line in sys.stdin if line.strip()])
for d in (0, 10, 30, 46, 47):
    x = 5.0 * d * 124 / 135
    if not poly.contains(Point(x, 0)):
        print(-2)
        continue
    outside, inside = -40.0, 0.0
    for _ in range(22):
        mid = (outside + inside) / 2
        if poly.contains(Point(x, mid)):
            inside = mid
        else:
            outside = mid
    print(inside * 135 / 124 / 5)
)")});
    process.write(input);
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
    const QList<QByteArray> lines = process.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(lines[i].toDouble(), rows[i].edge, 0.002) << rows[i].d;
}

}  // namespace

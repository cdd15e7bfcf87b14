// The blind-spot lab's distances against outside figures:
//  - the ranges the learner reads, recomputed by Python's own math module from the geometry of
//    two marks s apart seen by one eye: the dot (0.6 cm across) vanishes while all of it lies in
//    the blind spot's band of angles from the line of gaze;
//  - that band against the optic disc's place in the visual field: centred about 15° temporal to
//    fixation, about 5.5° wide and 7.5° high (Guyton and Hall, Textbook of Medical Physiology,
//    "Perimetry" in the chapter on the optics of the eye; the same figures are in Kandel et al.,
//    Principles of Neural Science, on the blind spot).
#include "app/features/labs/bio_blind_spot/model/bio_blind_spot_model.h"
#include "support/outside_peer.h"

#include <QByteArray>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace zirvel::labs::bio_blind_spot;
namespace geo = zirvel::labs::bio_blind_spot::blind_spot_geometry;

namespace {

// The vanishing range from first principles, and the band's edges read back from the app's
// ranges (each edge is the angle of the dot's near or far rim at that distance).
const char* const kScript = R"PY(
import math, sys
DOT_R = 0.3
for line in sys.stdin:
    s, near_app, far_app = (float(x) for x in line.split())
    # The eye distance at which the dot's centre is 15.5 degrees from the cross.
    d = s / math.tan(math.radians(15.5))
    a = math.degrees(math.atan2(DOT_R, d))
    near = s / math.tan(math.radians(18.25 - a))
    far = s / math.tan(math.radians(12.75 + a))
    whole = near <= far  # whether the whole dot fits in the band at some distance
    if not whole:
        near = far = d
    outer = math.degrees(math.atan2(s, near_app)) + a
    inner = math.degrees(math.atan2(s, far_app)) - a
    print("%d %.12f %.12f %.12f %.12f %d" % (s, near, far, inner, outer, whole))
)PY";

}  // namespace

TEST(BlindSpotOutside, RangesAndTheirBandAgreeWithTheOpticDisc)
{
    QByteArray input;
    for (int s = 1; s <= 10; ++s) {
        const auto [nearCm, farCm] = geo::vanishRangeCm(s);
        input += QByteArray::number(s) + ' ' + QByteArray::number(nearCm, 'g', 17) + ' '
                 + QByteArray::number(farCm, 'g', 17) + '\n';
    }
    bool ok = false;
    const QStringList lines = test_support::runPeerLines(
        QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(kScript)}, input,
        {}, &ok);
    ZIRVEL_REQUIRE_PEER(ok && lines.size() == 10, "python3");
    for (const QString& line : lines) {
        const QStringList f = line.split(u' ');
        ASSERT_EQ(f.size(), 6) << line.toStdString();
        const int s = f[0].toInt();
        SCOPED_TRACE(s);
        const auto [nearCm, farCm] = geo::vanishRangeCm(s);
        EXPECT_NEAR(nearCm, f[1].toDouble(), 1e-9);
        EXPECT_NEAR(farCm, f[2].toDouble(), 1e-9);
        if (f[5] == QLatin1String("0")) {
            // Marks 1 cm apart: the dot is wider than the band, so there is no whole range.
            EXPECT_EQ(s, 1);
            continue;
        }
        const double inner = f[3].toDouble(), outer = f[4].toDouble();
        EXPECT_NEAR(inner, 12.75, 1e-9);
        EXPECT_NEAR(outer, 18.25, 1e-9);
        // The textbook's optic disc: centre about 15° temporal, about 5.5° wide.
        EXPECT_NEAR((inner + outer) / 2, 15.0, 1.0);
        EXPECT_NEAR(outer - inner, 5.5, 0.5);
        // The dot, 0.6 cm across, fits in the disc's 7.5° height at the nearest distance.
        EXPECT_LT(2 * std::atan(0.3 / nearCm) * 180 / std::numbers::pi, 7.5);
    }
}

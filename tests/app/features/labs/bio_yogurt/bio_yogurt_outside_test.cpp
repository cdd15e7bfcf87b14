// The yogurt lab's figures against outside sources:
//  - what a tilted jar holds: the jar's inside (120 × 120) turned about its bottom-right corner
//    and cut by the level line through its lowest rim corner, clipped by Debian's python3-shapely;
//  - the free slosh of the milk's surface against the damped oscillator it stands for,
//    x(t) = e^(−ζω₀t)(cos ω_d t + ζω₀/ω_d sin ω_d t), ω₀ = 2π · 1.4 s⁻¹, ζ = 0.22, evaluated by
//    python3-numpy;
//  - the milk's acid curve against dairy texts: fresh milk near pH 6.6, yogurt fermented at
//    40–45 °C reaching pH 4.4–4.6 in about 4–6 hours, and milk setting at casein's isoelectric
//    point, pH 4.6 (P. F. Fox and P. L. H. McSweeney, Dairy Chemistry and Biochemistry, the
//    chapters on milk proteins and fermented milks; A. Y. Tamime and R. K. Robinson, Yoghurt:
//    Science and Technology, on the fermentation).
#include "app/features/labs/bio_yogurt/model/bio_yogurt_model.h"
#include "support/outside_peer.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace zirvel::labs::bio_yogurt;

TEST(BioYogurtOutside, TheLevelKeptInATiltedJarIsTheShareBelowItsLowestRim)
{
    // Up to 0.78 rad the rim corner the milk pours over is the jar's top right; past 45° the
    // level line would meet the bottom, where the shortcut no longer holds.
    QStringList angles;
    for (int i = 0; i <= 13; ++i)
        angles << QString::number(0.06 * i, 'g', 17);
    bool ok = false;
    const QStringList lines = test_support::runPeerLines(
        QStringLiteral("/usr/bin/python3"),
        QStringList{QStringLiteral("-c"),
                    QStringLiteral(
                        "import sys\n"
                        "from shapely.geometry import Point, box\n"
                        "from shapely import affinity\n"
                        "jar = box(-60, 0, 60, 120)\n"
                        "for a in map(float, sys.argv[1:]):\n"
                        "    # Tipped to the right about its bottom-right corner: the rim's right end is lowest.\n"
                        "    t = affinity.rotate(jar, -a, origin=(60, 0), use_radians=True)\n"
                        "    low = affinity.rotate(Point(60, 120), -a, origin=(60, 0), use_radians=True).y\n"
                        "    below = t.intersection(box(-1000, -1000, 1000, low))\n"
                        "    print(repr(below.area / jar.area))\n")}
            + angles,
        {}, {}, &ok);
    ZIRVEL_REQUIRE_PEER(ok && lines.size() == angles.size(), "python3-shapely");
    for (int i = 0; i < angles.size(); ++i) {
        const double a = angles[i].toDouble();
        EXPECT_NEAR(bioYogurtMaxLevel(a), lines[i].toDouble(), 1e-9) << a;
    }
}

TEST(BioYogurtOutside, TheFreeSloshIsADampedOscillatorOfOnePointFourHertz)
{
    // The jar held still, its milk surface let go from 0.2 rad.
    BioYogurtLab milk;
    milk.reset(BioYogurtTemp::cold);
    BioYogurtTilt tilt;
    tilt.slosh = 0.2;
    const double dt = 1 / 600.0;
    QStringList times;
    std::vector<double> ours;
    for (int i = 1; i <= 1200; ++i) {
        tilt.step(milk, dt, false);
        if (i % 60 == 0) {
            times << QString::number(i * dt, 'g', 17);
            ours.push_back(tilt.slosh);
        }
    }
    bool ok = false;
    const QStringList lines = test_support::runPeerLines(
        QStringLiteral("/usr/bin/python3"),
        QStringList{QStringLiteral("-c"),
                    QStringLiteral("import sys\nimport numpy as np\n"
                                   "t = np.array([float(a) for a in sys.argv[1:]])\n"
                                   "w0 = 2 * np.pi * 1.4\nz = 0.22\nwd = w0 * np.sqrt(1 - z * z)\n"
                                   "x = 0.2 * np.exp(-z * w0 * t) * (np.cos(wd * t) + z * w0 / wd * np.sin(wd * t))\n"
                                   "print(repr(w0 * w0), repr(2 * z * w0))\n"
                                   "for v in x: print(repr(float(v)))\n")}
            + times,
        {}, {}, &ok);
    ZIRVEL_REQUIRE_PEER(ok && lines.size() == times.size() + 1, "python3-numpy");
    const QStringList k = lines[0].split(QLatin1Char(' '));
    EXPECT_NEAR(BioYogurtTilt::kOmega2, k[0].toDouble(), 1e-9);
    EXPECT_NEAR(BioYogurtTilt::kDamping, k[1].toDouble(), 1e-9);
    for (size_t i = 0; i < ours.size(); ++i)
        EXPECT_NEAR(ours[i], lines[int(i) + 1].toDouble(), 0.004) << times[int(i)].toStdString();
}

TEST(BioYogurtOutside, WarmWrappedMilkSoursAsDairyTextsSay)
{
    BioYogurtLab lab;
    lab.reset(BioYogurtTemp::warm);
    lab.toggleStarter();
    lab.toggleWrap();
    EXPECT_NEAR(lab.phAt(0), 6.6, 1e-9) << "fresh milk";
    // 4.4–4.6 is reached between 4 and 6 hours, and the milk sets at casein's isoelectric 4.6.
    double reached = -1;
    for (double h = 0; h <= 8 && reached < 0; h += 0.01)
        if (lab.phAt(h) <= 4.6 + 1e-9)
            reached = h;
    EXPECT_GE(reached, 4);
    EXPECT_LE(reached, 6);
    lab.advance(reached);
    EXPECT_TRUE(lab.isSet());
    lab.advance(-0.02);
    EXPECT_FALSE(lab.isSet());
    EXPECT_GE(lab.phAt(8), 4.4 - 1e-9);
    EXPECT_LE(lab.phAt(8), 4.6);
}

// The red-cabbage lab's colours and numbers against outside sources:
//  - the red-cabbage indicator chart of school chemistry texts (as the red cabbage article of the
//    English Wikipedia gives it): pH 2 red, 4 purple, 6 violet, 8 blue, 10 blue-green, 12
//    greenish yellow;
//  - the bands' hues as npm `color` works them out;
//  - the pH of the six household liquids as school indicator tables give them (lemon juice
//    2.0–2.6, vinegar 2.4–3.4, pure water 7, baking soda in water 8.0–8.4, soapy water 9–10,
//    washing powder in water 10–12.5), and carbonic acid's pKa values 6.35 and 10.33 (CRC).
#include "app/features/labs/cabbage/model/cabbage_model.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "support/outside_peer.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include "zirvel_source_dir.h"

using namespace zirvel::labs::cabbage;

// At every whole pH the name the lab gives is the chart's colour there, or the band next to it
// (the chart names six colours where the lab has eight bands); between two chart points either
// neighbour's colour counts.
TEST(CabbageOutside, ColourNamesFollowTheIndicatorChart)
{
    // The lab's bands in order, and where the chart's colours fall among them.
    enum Band { red, pink, purple, violet, blue, blueGreen, green, yellowGreen };
    const struct {
        double ph;
        Band colour;
    } chart[] = {{2, red}, {4, purple}, {6, violet}, {8, blue}, {10, blueGreen}, {12, yellowGreen}};
    const char* names[] = {"улаан", "ягаан", "нил ягаан", "нил", "цэнхэр", "хөх ногоон", "ногоон",
                           "шар ногоон"};
    for (int ph = 1; ph <= 14; ++ph) {
        SCOPED_TRACE(ph);
        std::vector<Band> near;
        for (std::size_t i = 0; i < std::size(chart); ++i) {
            const bool before = i + 1 < std::size(chart) && chart[i + 1].ph <= ph;
            const bool after = i > 0 && chart[i - 1].ph >= ph;
            if (!before && !after)
                near.push_back(chart[i].colour);
        }
        ASSERT_FALSE(near.empty());
        const int band = cabbageColorBand(ph);
        EXPECT_EQ(zirvel::redCabbageColorNameMn(ph), QString::fromUtf8(names[band]));
        bool close = false;
        for (Band b : near)
            close = close || std::abs(band - int(b)) <= 1;
        EXPECT_TRUE(close) << names[band];
    }
}

// From acid to base the bands run round the colour wheel one way: red, through pink, purple and
// violet, to blue, blue-green, green and yellow-green.
TEST(CabbageOutside, BandHuesRunFromRedThroughVioletToYellowGreen)
{
    const QString dir =
        QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/app/features/activities/content/external");
    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(QStringLiteral("node"))
                            && QFileInfo::exists(dir + QStringLiteral("/node_modules/color")),
                        "node with color (in " << dir.toStdString() << ")");
    QStringList input;
    for (const auto& band : zirvel::redCabbageScale())
        input << QStringLiteral("%1").arg(band.color & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
    bool ok = false;
    const QStringList hues = test_support::runPeerLines(
        QStringLiteral("node"), {QStringLiteral("hues.mjs")},
        (input.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), dir, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(hues.size(), input.size());
    // Red sits at the wheel's start: counted as 360 and more, so the whole run falls.
    double previous = 1e9;
    for (int i = 0; i < hues.size(); ++i) {
        double h = hues[i].toDouble();
        if (h < 30)
            h += 360;
        EXPECT_LT(h, previous) << input[i].toStdString();
        previous = h;
    }
    EXPECT_GT(hues.front().toDouble() + (hues.front().toDouble() < 30 ? 360 : 0), 345);
    EXPECT_NEAR(hues.back().toDouble(), 75, 25);  // yellow-green
}

TEST(CabbageOutside, LiquidsAndMixStartWhereTablesPutThem)
{
    const struct {
        CabbageCup cup;
        double low, high;
    } ranges[] = {{CabbageCup::lemon, 2.0, 2.6}, {CabbageCup::vinegar, 2.4, 3.4},
                  {CabbageCup::water, 7.0, 7.0}, {CabbageCup::soda, 8.0, 8.4},
                  {CabbageCup::soap, 9.0, 10.0}, {CabbageCup::powder, 10.0, 12.5}};
    for (const auto& r : ranges) {
        const double ph = cabbageCupInfo(r.cup).ph;
        EXPECT_GE(ph, r.low) << cabbageCupInfo(r.cup).key;
        EXPECT_LE(ph, r.high) << cabbageCupInfo(r.cup).key;
    }
    // Baking soda's solution sits halfway between carbonic acid's two pKa values.
    EXPECT_NEAR(CabbageLab().mixPh(), (6.35 + 10.33) / 2, 0.05);
}

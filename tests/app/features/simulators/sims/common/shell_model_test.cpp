#include "app/features/simulators/sims/common/model/nucleus_bubble.h"
#include "app/features/simulators/sims/common/model/shell_model.h"
#include "app/features/simulators/sims/common/view/atom_painter.h"
#include "app/features/simulators/sims/common/view/nucleus_bubble_painter.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace zirvel;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

std::vector<bool> kinds(const std::vector<AtomBall>& balls)
{
    std::vector<bool> out;
    for (const AtomBall& b : balls)
        out.push_back(b.proton);
    return out;
}

double angleOf(QPointF v)
{
    return std::atan2(v.y(), v.x());
}

template <class P>
std::unique_ptr<RecordingDevice> record(const P& painter, QSize size)
{
    auto device = std::make_unique<RecordingDevice>(size);
    QPainter p(device.get());
    painter.paint(p, QSizeF(size));
    return device;
}

}  // namespace

TEST(ShellModel, FillsTwoEightEightTwoAndDropsTheRest)
{
    const struct {
        int electrons;
        std::vector<int> shells;
        int valence;
    } rows[] = {
        {0, {0}, 0},          {1, {1}, 1},          {2, {2}, 2},
        {3, {2, 1}, 1},       {10, {2, 8}, 8},      {11, {2, 8, 1}, 1},
        {18, {2, 8, 8}, 8},   {19, {2, 8, 8, 1}, 1}, {20, {2, 8, 8, 2}, 2},
        {25, {2, 8, 8, 2}, 2},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(shellCounts(row.electrons), row.shells) << row.electrons;
        EXPECT_EQ(valenceElectrons(row.electrons), row.valence) << row.electrons;
    }
}

TEST(ShellModel, TheElementTableIsReadOnlyInsideOneToTwenty)
{
    for (int z = 1; z <= 20; ++z)
        EXPECT_EQ(boaElement(z)->z, z);
    EXPECT_FALSE(boaElement(0));
    EXPECT_FALSE(boaElement(21));
    EXPECT_STREQ(boaElement(11)->symbol, "Na");
    EXPECT_EQ(boaElement(13)->group, 13);
    EXPECT_EQ(boaElement(19)->period, 4);
}

TEST(AtomLayout, ShellCirclesFollowTheNumberOfShellsButNeverFewerThanTwo)
{
    const QSizeF box(400, 300);
    const double R = 0.46 * 300;
    const struct {
        int electrons;
        std::vector<double> fractions;
    } rows[] = {
        {0, {0.5, 0.86}},
        {1, {0.5, 0.86}},
        {11, {0.42, 0.66, 0.9}},
        {19, {0.36, 0.57, 0.78, 0.99}},
    };
    for (const auto& row : rows) {
        const AtomLayout atom = atomLayout(1, 0, row.electrons, 0, box);
        EXPECT_DOUBLE_EQ(atom.scale, R);
        ASSERT_EQ(atom.shellRadii.size(), row.fractions.size()) << row.electrons;
        for (size_t i = 0; i < row.fractions.size(); ++i)
            EXPECT_NEAR(atom.shellRadii[i], row.fractions[i] * R, 1e-9);
    }
}

TEST(AtomLayout, NucleonsAlternateFromTheMiddleAndABigNucleusShrinksItsBalls)
{
    const AtomLayout small = atomLayout(3, 4, 3, 0, {400, 400});
    EXPECT_EQ(kinds(small.nucleons),
              (std::vector<bool>{true, false, true, false, true, false, false}));
    const QPointF first = small.nucleons[0].centre - small.centre;
    EXPECT_NEAR(std::hypot(first.x(), first.y()),
                1.5 * small.nucleons[0].radius * std::sqrt(0.4), 1e-9);

    // 45 balls do not fit at 0.09 R: the spread is held to 0.72 of the first circle.
    const AtomLayout big = atomLayout(20, 25, 20, 0, {600, 600});
    const double r = big.nucleons.front().radius;
    EXPECT_LT(r, std::clamp(0.09 * big.scale, 4.0, 22.0));
    EXPECT_NEAR((1.5 * std::sqrt(45.0) + 1) * r, big.shellRadii.front() * 0.72, 1e-9);

    // In a tiny box the balls stop shrinking at 2.5 and spill over.
    const AtomLayout tiny = atomLayout(20, 25, 20, 0, {60, 60});
    EXPECT_DOUBLE_EQ(tiny.nucleons.front().radius, 2.5);
}

TEST(AtomLayout, NoNucleonsDrawsTheCross)
{
    const AtomLayout atom = atomLayout(0, 0, 0, 0, {200, 200});
    EXPECT_TRUE(atom.nucleons.empty());
    EXPECT_TRUE(atom.electrons.empty());
    ASSERT_EQ(atom.cross.size(), 2u);
    const double d = 0.1 * atom.scale;
    EXPECT_EQ(atom.cross[0].p1(), atom.centre - QPointF(d, d));
    EXPECT_EQ(atom.cross[1].p2(), atom.centre + QPointF(d, -d));
    EXPECT_DOUBLE_EQ(atom.crossWidth, 0.06 * atom.scale);
}

TEST(AtomLayout, ShellsTurnAtTheirOwnSpeedsInTurnsAndOnlyTheOutermostIsValence)
{
    // Twenty electrons: one on each shell's first place starts at angle 0.
    const AtomLayout still = atomLayout(20, 20, 20, 0, {500, 500});
    const AtomLayout turned = atomLayout(20, 20, 20, 1.0, {500, 500});
    const double turns[] = {0.3, -0.25, 0.2, -0.15};
    int first = 0;
    for (int shell = 0; shell < 4; ++shell) {
        const AtomElectron& a = still.electrons[size_t(first)];
        const AtomElectron& b = turned.electrons[size_t(first)];
        EXPECT_EQ(a.shell, shell);
        EXPECT_NEAR(angleOf(a.centre - still.centre), 0, 1e-9);
        EXPECT_NEAR(angleOf(b.centre - turned.centre),
                    std::remainder(turns[shell] * 2 * std::numbers::pi, 2 * std::numbers::pi),
                    1e-9)
            << shell;
        EXPECT_EQ(a.valence, shell == 3);
        first += shellCounts(20)[size_t(shell)];
    }
    // One electron: a single shell, and it is the outermost.
    const AtomLayout one = atomLayout(1, 0, 1, 0, {300, 300});
    ASSERT_EQ(one.electrons.size(), 1u);
    EXPECT_TRUE(one.electrons[0].valence);
}

TEST(AtomPainter, DrawsTwentyFourDashesPerShellFromAngleZero)
{
    const auto device = record(AtomPainter(0, 0, 0, 0), {300, 300});
    std::vector<const PaintRecord*> shells;
    for (const PaintRecord& r : device->records())
        if (r.stroked() && std::abs(r.pen.widthF() - 1.8) < 1e-9)
            shells.push_back(&r);
    ASSERT_EQ(shells.size(), 2u);
    const double R = 0.46 * 300, rho = 0.5 * R;
    const QList<QPolygonF> dashes = shells[0]->path.toSubpathPolygons();
    ASSERT_EQ(dashes.size(), 24);
    // The first dash runs from angle 0 clockwise on screen (y grows downwards) for 7.5°.
    const QPointF from = dashes[0].first() - QPointF(150, 150);
    const QPointF to = dashes[0].last() - QPointF(150, 150);
    EXPECT_NEAR(from.x(), rho, 0.01);
    EXPECT_NEAR(from.y(), 0, 0.01);
    EXPECT_NEAR(std::atan2(to.y(), to.x()), 7.5 * std::numbers::pi / 180, 1e-3);
    const QPointF second = dashes[1].first() - QPointF(150, 150);
    EXPECT_NEAR(std::atan2(second.y(), second.x()), 15 * std::numbers::pi / 180, 1e-3);
    EXPECT_NEAR(shells[0]->strokeColor().alphaF(), 0.55, 0.01);
}

TEST(AtomPainter, RingsOnlyTheValenceElectrons)
{
    const auto device = record(AtomPainter(11, 12, 11, 0), {400, 400});
    int rings = 0;
    for (const PaintRecord& r : device->records())
        if (r.stroked() && r.strokeColor().rgb() == QColor(0xF2, 0xA9, 0x3B).rgb())
            ++rings;
    EXPECT_EQ(rings, 1);
}

TEST(SimSphere, ShadesFromUpperLeftAcrossNineteenTenthsOfTheRadius)
{
    const QRadialGradient g = simSphereGradient({100, 50}, 10, QColor(0xE8, 0x6A, 0x45));
    EXPECT_NEAR(g.center().x(), 100 - 3.5, 1e-9);
    EXPECT_NEAR(g.center().y(), 50 - 4, 1e-9);
    EXPECT_NEAR(g.radius(), 19, 1e-9);
    ASSERT_EQ(g.stops().size(), 3);
    EXPECT_DOUBLE_EQ(g.stops()[1].first, 0.55);
    EXPECT_EQ(g.stops()[1].second, QColor(0xE8, 0x6A, 0x45));
    EXPECT_DOUBLE_EQ(simSphereRim(2), 0.8);
    EXPECT_DOUBLE_EQ(simSphereRim(10), 1.4);
    EXPECT_DOUBLE_EQ(simSphereRim(40), 2.0);
}

TEST(NucleusBubble, PacksAlternatelyWithTheSurplusOutside)
{
    const struct {
        int protons, neutrons;
        std::vector<bool> order;
    } rows[] = {
        {0, 0, {}},
        {1, 0, {true}},
        {6, 2, {true, false, true, false, true, true, true, true}},
        {1, 3, {true, false, false, false}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(kinds(nucleusBubbleLayout(row.protons, row.neutrons, {300, 300}).balls),
                  row.order);
    EXPECT_EQ(nucleusBubbleLayout(1, 14, {300, 300}).balls.size(), 15u);
}

TEST(NucleusBubble, OneProtonSitsRightOfTheCentreAndBallsStayBetweenFourAndTwenty)
{
    const NucleusBubbleLayout one = nucleusBubbleLayout(1, 0, {300, 200});
    const double r = 0.13 * 0.46 * 200;
    EXPECT_DOUBLE_EQ(one.balls[0].radius, r);
    EXPECT_NEAR(one.balls[0].centre.x(), 150 + 1.5 * r * std::sqrt(0.4), 1e-9);
    EXPECT_NEAR(one.balls[0].centre.y(), 100, 1e-9);
    EXPECT_DOUBLE_EQ(nucleusBubbleLayout(1, 0, {20, 20}).balls[0].radius, 4);
    EXPECT_DOUBLE_EQ(nucleusBubbleLayout(1, 0, {2000, 2000}).balls[0].radius, 20);
}

TEST(NucleusBubble, AnEmptyNucleusIsTheHaloAloneAndEqualCountsNeverRepaint)
{
    const auto device = record(NucleusBubblePainter(0, 0), {200, 100});
    ASSERT_EQ(device->records().size(), 1u);
    EXPECT_EQ(device->records()[0].gradientStops().size(), 3);
    EXPECT_NEAR(device->records()[0].bounds().width(), 2 * 0.46 * 100, 1e-6);

    const NucleusBubblePainter carbon(6, 6);
    EXPECT_FALSE(NucleusBubblePainter(6, 6).shouldRepaint(carbon));
    EXPECT_TRUE(NucleusBubblePainter(6, 7).shouldRepaint(carbon));
    EXPECT_TRUE(NucleusBubblePainter(7, 6).shouldRepaint(carbon));
}

TEST(SimSphere, TheCachedPictureLandsWhereTheShapesWould)
{
    // Drawn at 1 and at 2 device pixels per point; a misplaced or misscaled picture differs.
    for (const double dpr : {1.0, 2.0}) {
        const auto render = [&](bool shapes) {
            QImage image(QSize(80, 80) * dpr, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(dpr);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            if (shapes) {
                p.setPen(Qt::NoPen);
                p.setBrush(simSphereGradient({37.3, 41.6}, 13.7, QColor(0xE8, 0x6A, 0x45)));
                p.drawEllipse(QPointF(37.3, 41.6), 13.7, 13.7);
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(QColor(0x2A, 0x1F, 0x1D, 153), simSphereRim(13.7)));
                p.drawEllipse(QPointF(37.3, 41.6), 13.7, 13.7);
            } else {
                paintSimSphere(p, {37.3, 41.6}, QColor(0xE8, 0x6A, 0x45), 13.7);
            }
            return image;
        };
        const QImage a = render(true), b = render(false);
        double diff = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QColor ca = a.pixelColor(x, y), cb = b.pixelColor(x, y);
                diff += std::abs(ca.red() - cb.red()) + std::abs(ca.green() - cb.green()) +
                        std::abs(ca.blue() - cb.blue());
            }
        EXPECT_LT(diff / (a.width() * a.height() * 3), 2.0) << dpr;
    }
}

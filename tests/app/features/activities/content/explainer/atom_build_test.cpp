#include "app/features/activities/content/explainer/atom_build.h"

#include "support/test_env.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <boost/json/parse.hpp>
#include <cmath>
#include <gtest/gtest.h>

namespace zirvel::explainer {
namespace {

namespace json = boost::json;

const QSizeF kBox(519, 568);

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

class AtomBuildTest : public ::testing::Test {
protected:
    AtomBuildTest()
    {
        registerActivityKits();
        content = ActivityContent{QStringLiteral("atom_build"),
                                  json::parse(R"({"title":"Атом"})").as_object()};
        frame = qobject_cast<ExplainerFrame*>(buildActivityContent(
            {QStringLiteral("act-atom"), {false, false, {}}, content, {}}));
        frame->resize(1280, 720);
    }
    ~AtomBuildTest() override { delete frame; }
    void advanceTo(qint64 ms)
    {
        while (now < ms) {
            const qint64 by = std::min<qint64>(50, ms - now);
            time.advanceMs(by);
            now += by;
        }
        QCoreApplication::processEvents();
    }
    AtomScene shown() const
    {
        return atomScene(frame->pictureView()->size(), frame->motion().value(),
                         frame->entrance().value(), frame->step());
    }

    test_support::TestEnv env;
    platform::time::FakeTime& time = env.fakeTime();
    ActivityContent content;
    ExplainerFrame* frame = nullptr;
    qint64 now = 0;
};

TEST_F(AtomBuildTest, LeavingDuringTheSuccessPauseStillRecordsTheFinish)
{
    int done = 0;
    frame->setInputs({false, false, [&done] { ++done; }});
    for (int i = 0; i < 5; ++i)
        frame->flow().next();
    frame->flow().pressDone();
    advanceTo(1000);
    EXPECT_EQ(done, 0);
    delete frame;
    frame = nullptr;
    EXPECT_EQ(done, 1);
    advanceTo(5000);
    EXPECT_EQ(done, 1);
}

TEST_F(AtomBuildTest, UntouchedItBuildsTheAtomStepByStep)
{
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->pictureView(), nullptr);
    advanceTo(2600);
    EXPECT_EQ(frame->step(), 0);
    AtomScene s = shown();
    EXPECT_EQ(s.rings, 3);
    EXPECT_EQ(s.glows, 1);
    EXPECT_TRUE(s.protons.empty() && s.neutrons.empty() && s.orbits == 0 && !s.nucleusDisc);
    EXPECT_NEAR(frame->flow().autoProgress(), 0.5, 0.01);

    advanceTo(7800);
    EXPECT_EQ(frame->step(), 1);
    s = shown();
    EXPECT_TRUE(s.nucleusDisc);
    EXPECT_TRUE(s.highlight);
    EXPECT_NEAR(s.nucleusRadius, 0.34 * s.unit, 1e-9);
    EXPECT_EQ(s.rings, 0);
    EXPECT_TRUE(s.protons.empty() && s.neutrons.empty());

    advanceTo(13000);
    EXPECT_EQ(frame->step(), 2);
    s = shown();
    EXPECT_EQ(s.protons.size(), 3u);
    EXPECT_FALSE(s.nucleusDisc);
    EXPECT_EQ(s.glows, 1);

    advanceTo(18200);
    EXPECT_EQ(frame->step(), 3);
    s = shown();
    EXPECT_EQ(s.neutrons.size(), 4u);
    EXPECT_EQ(s.protons.size(), 3u);

    advanceTo(23400);
    EXPECT_EQ(frame->step(), 4);
    s = shown();
    EXPECT_EQ(s.orbits, 3);
    EXPECT_EQ(s.electrons.size(), 3u);

    advanceTo(28600);
    EXPECT_EQ(frame->step(), 5);
    EXPECT_EQ(shown().stars, 8);
    advanceTo(60000);
    EXPECT_EQ(frame->step(), 5);
    EXPECT_EQ(frame->flow().autoProgress(), 1.0);
}

TEST(AtomScene, ParticlesFlyInFromOutsideAndSettleOnTheirPlaces)
{
    const double R = 0.42 * kBox.width();
    const QPointF c(kBox.width() / 2, kBox.height() / 2);
    // Half way into the proton step: every proton is still outside its slot, on its own ray.
    const AtomScene mid = atomScene(kBox, 0, 0.1, 2);
    ASSERT_EQ(mid.protons.size(), 3u);
    for (size_t i = 0; i < mid.protons.size(); ++i) {
        const QPointF slot = c + atomSlotOffset(kAtomProtonSlots[i], R);
        EXPECT_GT(distance(mid.protons[i].centre, c), distance(slot, c)) << i;
    }
    // Settled: on the slots, full size.
    const AtomScene settled = atomScene(kBox, 0, 1, 3);
    for (size_t i = 0; i < settled.neutrons.size(); ++i) {
        EXPECT_NEAR(distance(settled.neutrons[i].centre, c + atomSlotOffset(kAtomNeutronSlots[i], R)),
                    0, 1e-9);
        EXPECT_NEAR(settled.neutrons[i].radius, 0.135 * R, 1e-9);
    }
    // The centre neutron comes from straight above.
    const AtomScene early = atomScene(kBox, 0, 0.05, 3);
    ASSERT_FALSE(early.neutrons.empty());
    EXPECT_NEAR(early.neutrons[0].centre.x(), c.x(), 1e-9);
    EXPECT_LT(early.neutrons[0].centre.y(), c.y());

    // Electrons enter from 1.9 times their orbit place.
    const AtomScene first = atomScene(kBox, 0.3, 0.0001, 4);
    ASSERT_EQ(first.electrons.size(), 0u);  // not shown before they have any reveal
    const AtomScene entering = atomScene(kBox, 0.3, 0.08, 4);
    ASSERT_EQ(entering.electrons.size(), 3u);
    const QPointF orbit = atomElectronOffset(0, R, 0.3);
    EXPECT_GT(distance(entering.electrons[0].centre, c), std::hypot(orbit.x(), orbit.y()));
    EXPECT_LT(distance(entering.electrons[0].centre, c), 1.9 * std::hypot(orbit.x(), orbit.y()) + 1e-9);
}

TEST(AtomScene, GoingBackHidesWhatComesLater)
{
    const AtomScene back = atomScene(kBox, 0.4, 1, 3);
    EXPECT_EQ(back.orbits, 0);
    EXPECT_TRUE(back.electrons.empty());
    EXPECT_EQ(back.stars, 0);
}

TEST(AtomScene, TheFinishedAtomIsNeutralLithiumSeven)
{
    const AtomScene atom = atomScene(kBox, 0.7, 1, 5);
    EXPECT_EQ(atom.protons.size(), 3u);
    EXPECT_EQ(atom.electrons.size(), atom.protons.size());
    EXPECT_EQ(atom.protons.size() + atom.neutrons.size(), 7u);
}

TEST(AtomScene, AWideStageIsSizedByItsHeight)
{
    EXPECT_NEAR(atomScene(QSizeF(1000, 400), 0, 0, 0).unit, 0.42 * 400, 1e-9);
}

TEST(AtomScene, EveryStepPaints)
{
    QImage image(kBox.toSize(), QImage::Format_ARGB32_Premultiplied);
    for (int step = 0; step < 6; ++step)
        for (double e : {0.3, 1.0}) {
            image.fill(Qt::white);
            QPainter painter(&image);
            atomPainter(0.2, e, step)->paint(painter, kBox);
            painter.end();
            // Something beyond the white ground is drawn at the centre's row.
            bool drawn = false;
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = image.pixel(x, image.height() / 2) != qRgb(255, 255, 255);
            EXPECT_TRUE(drawn) << step;
        }
}

}  // namespace
}  // namespace zirvel::explainer

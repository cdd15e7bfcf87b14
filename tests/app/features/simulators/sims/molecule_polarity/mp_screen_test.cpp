#include "app/features/simulators/sims/molecule_polarity/view/mp_screen.h"
#include "app/features/simulators/sims/sim_screen_host.h"
#include "platform/ui/input/slider.h"

#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::mp;

namespace {

struct Host : SimScreenOf<MoleculePolaritySimulator> {
    explicit Host(QSizeF size = QSizeF(1280, 720))
    {
        Simulator record;
        record.kind = QStringLiteral("molecule_polarity");
        record.title = QStringLiteral("Холбооны туйлшрал");
        record.accentHex = QStringLiteral("#8E5CD4");
        open(size, [record] { return new MoleculePolaritySimulator(record); });
    }
    // A press at `from` moved in steps to `to` and released there, both as fractions of the
    // stage's size.
    void dragStage(QPointF from, QPointF to)
    {
        QCoreApplication::processEvents();
        const QGraphicsWidget* stage = find(QStringLiteral("mp-stage"));
        ASSERT_TRUE(stage);
        const QSizeF s = stage->size();
        auto at = [&](QPointF f) {
            return view.mapFromScene(
                stage->mapToScene(QPointF(f.x() * s.width(), f.y() * s.height())));
        };
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at(from));
        for (int i = 1; i <= 6; ++i)
            QTest::mouseMove(view.viewport(), at(from + (to - from) * i / 6.0));
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at(to));
        QCoreApplication::processEvents();
    }
    // The finger's angle from the molecule's centre at (0.5, 0.42) of the stage.
    double angleTo(QPointF f) const
    {
        const QSizeF s = find(QStringLiteral("mp-stage"))->size();
        return std::atan2((f.y() - 0.42) * s.height(), (f.x() - 0.5) * s.width());
    }
    // A drag of the slider's thumb to its right or left end.
    void slideToEnd(const QString& key, bool right)
    {
        QCoreApplication::processEvents();
        const QGraphicsWidget* slider = find(key + QStringLiteral("-slider"));
        ASSERT_TRUE(slider);
        const auto* s = static_cast<const platform::ui::Slider*>(slider);
        const double f = (s->value() - s->minimum()) / (s->maximum() - s->minimum());
        const QRectF r = slider->rect();
        auto at = [&](double x) {
            return view.mapFromScene(slider->mapToScene(QPointF(x, r.center().y())));
        };
        const double from = 8 + f * (r.width() - 16);
        const double to = right ? r.width() + 40 : -40;
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at(from));
        for (int i = 1; i <= 6; ++i)
            QTest::mouseMove(view.viewport(), at(from + (to - from) * i / 6.0));
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at(to));
        QCoreApplication::processEvents();
    }
};

// A drag turns atom B towards the finger; a tap does not turn it.
TEST(MoleculePolarityScreen, ADragTurnsTheMoleculeAndATapDoesNot)
{
    Host host;
    host.tap(QStringLiteral("mp-stage"));
    EXPECT_DOUBLE_EQ(host.screen->model().angle(), 0.0);
    host.dragStage({0.6, 0.42}, {0.3, 0.8});
    EXPECT_NEAR(host.screen->model().angle(), host.angleTo({0.3, 0.8}), 0.01);
    EXPECT_GT(host.screen->model().angle(), M_PI / 2);
}

// The field turns B to the positive plate on the left and stops there; while it is on a drag
// does nothing; switched off the molecule keeps its angle, and A above B turns it back to 0.
TEST(MoleculePolarityScreen, TheFieldTurnsTheMoleculeAndHoldsItAgainstDrags)
{
    Host host;
    host.tap(QStringLiteral("mp-field"));
    EXPECT_TRUE(host.screen->look().field);
    EXPECT_TRUE(host.screen->model().fieldOn());
    host.run(100);
    const double early = host.screen->model().angle();
    EXPECT_GT(early, 0.0);
    EXPECT_LT(early, M_PI - 0.1);
    host.run(2000);
    EXPECT_NEAR(std::abs(host.screen->model().angle()), M_PI, 0.02);

    const double held = host.screen->model().angle();
    host.dragStage({0.5, 0.42}, {0.9, 0.1});
    EXPECT_DOUBLE_EQ(host.screen->model().angle(), held);

    host.slideToEnd(QStringLiteral("mp-en-a"), true);
    EXPECT_DOUBLE_EQ(host.screen->model().enA(), kMaxEn);
    host.run(2000);
    EXPECT_NEAR(host.screen->model().angle(), 0.0, 0.02);

    host.tap(QStringLiteral("mp-field"));
    const double off = host.screen->model().angle();
    host.run(500);
    EXPECT_DOUBLE_EQ(host.screen->model().angle(), off);
}

// Equal values: the marker at the covalent end, and the field leaves the molecule where it is;
// a difference of two puts it at the ionic end.
TEST(MoleculePolarityScreen, TheScaleRunsFromEqualValuesToADifferenceOfTwo)
{
    Host host;
    EXPECT_DOUBLE_EQ(host.screen->scaleMarker(), 0.5);
    host.slideToEnd(QStringLiteral("mp-en-b"), false);
    EXPECT_DOUBLE_EQ(host.screen->model().enB(), kMinEn);
    EXPECT_DOUBLE_EQ(host.screen->scaleMarker(), 0.0);
    host.tap(QStringLiteral("mp-field"));
    host.run(1000);
    EXPECT_DOUBLE_EQ(host.screen->model().angle(), 0.0);
    host.slideToEnd(QStringLiteral("mp-en-a"), true);
    EXPECT_DOUBLE_EQ(host.screen->scaleMarker(), 1.0);
}

// Reset: the start values on the sliders, dipole alone shown, field off, angle 0 at once.
TEST(MoleculePolarityScreen, ResetPutsEverythingBackAtOnce)
{
    Host host;
    for (const char* key : {"mp-charges", "mp-surface", "mp-dipole"})
        host.tap(QString::fromLatin1(key));
    host.dragStage({0.5, 0.42}, {0.2, 0.2});
    host.slideToEnd(QStringLiteral("mp-en-a"), true);
    ASSERT_NE(host.screen->model().angle(), 0.0);
    host.tap(QStringLiteral("sim-reset"));
    EXPECT_DOUBLE_EQ(host.screen->model().angle(), 0.0);
    EXPECT_EQ(host.screen->model().enA(), 2.0);
    EXPECT_EQ(host.screen->model().enB(), 3.0);
    const MpLook look = host.screen->look();
    EXPECT_TRUE(look.dipole);
    EXPECT_FALSE(look.charges || look.surface || look.field);
    QCoreApplication::processEvents();
    const auto* a = host.find<platform::ui::Slider>(QStringLiteral("mp-en-a-slider"));
    ASSERT_TRUE(a);
    EXPECT_DOUBLE_EQ(a->value(), 2.0);
}

// In a window under 700 px the four toggles share the row and every label is whole.
TEST(MoleculePolarityScreen, TheTogglesShareASmallWindow)
{
    Host host(QSizeF(560, 420));
    QCoreApplication::processEvents();
    host.run(50);
    for (const char* key : {"mp-dipole", "mp-charges", "mp-surface", "mp-field"}) {
        SCOPED_TRACE(key);
        const QGraphicsWidget* chip = host.find(QString::fromLatin1(key));
        ASSERT_TRUE(chip);
        EXPECT_TRUE(QRectF(0, 0, 560, 420).contains(chip->mapRectToScene(chip->rect())));
        const auto* text = host.find<FitText>(QString::fromLatin1(key) + QStringLiteral("-text"));
        ASSERT_TRUE(text);
        EXPECT_FALSE(text->paragraphExceeded());
    }
}

}  // namespace

#include "app/features/simulators/sims/element_atoms/model/element_box.h"
#include "app/features/simulators/sims/element_atoms/view/element_atoms_screen.h"
#include "platform/app/random.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/recording_device.h"
#include "support/test_env.h"
#include "../common/disc_in_card.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::ea;

namespace {

// The first molecule at `p`; the other molecules rest on a grid in the middle, clear of it and
// of each other, so only the walls act on the first.
std::array<QPointF, ElementBox::kAtoms> firstAt(QPointF p)
{
    std::array<QPointF, ElementBox::kAtoms> out;
    out[0] = out[1] = p;
    for (size_t k = 1; k < ElementBox::kAtoms / 2; ++k)
        out[2 * k] = out[2 * k + 1] =
            QPointF(0.2 + 0.12 * double((k - 1) % 5), 0.35 + 0.17 * double((k - 1) / 5));
    return out;
}

}  // namespace

TEST(ElementBox, EveryOpeningStartsFromTheSameArrangementInsideTheMargins)
{
    const ElementBox a, b;
    EXPECT_EQ(a.positions(), b.positions());
    EXPECT_EQ(a.velocities(), b.velocities());
    for (int i = 0; i < ElementBox::kAtoms; ++i) {
        const QPointF p = a.positions()[size_t(i)], v = a.velocities()[size_t(i)];
        EXPECT_TRUE(p.x() >= 0.1 && p.x() < 0.9 && p.y() >= 0.12 && p.y() < 0.88) << i;
        EXPECT_LE(std::abs(v.x()), 0.003);
        EXPECT_LE(std::abs(v.y()), 0.003);
    }
    // Positions are drawn before velocities, u before v, from one generator seeded with 2.
    platform::app::SeededRandom random(2);
    std::vector<double> draws;
    for (int i = 0; i < 4 * ElementBox::kAtoms; ++i)
        draws.push_back(random.nextDouble());
    EXPECT_EQ(a.positions()[0], QPointF(0.1 + 0.8 * draws[0], 0.12 + 0.76 * draws[1]));
    EXPECT_EQ(a.positions()[27], QPointF(0.1 + 0.8 * draws[54], 0.12 + 0.76 * draws[55]));
    EXPECT_EQ(a.velocities()[0], QPointF((draws[56] - 0.5) * 0.006, (draws[57] - 0.5) * 0.006));
}

TEST(ElementBox, AtomsStopAtEachWallAndTurnBack)
{
    const struct {
        const char* wall;
        QPointF start, velocity, stop, after;
    } rows[] = {
        {"right", {0.939, 0.5}, {0.003, 0.001}, {0.94, 0.501}, {-0.003, 0.001}},
        {"left", {0.061, 0.5}, {-0.003, 0}, {0.06, 0.5}, {0.003, 0}},
        {"top", {0.5, 0.101}, {0, -0.003}, {0.5, 0.1}, {0, 0.003}},
        {"bottom corner", {0.939, 0.899}, {0.003, 0.003}, {0.94, 0.9}, {-0.003, -0.003}},
    };
    for (const auto& row : rows) {
        std::array<QPointF, ElementBox::kAtoms> velocities{};
        velocities[0] = velocities[1] = row.velocity;
        ElementBox box(firstAt(row.start), velocities);
        box.step();
        EXPECT_NEAR(box.positions()[0].x(), row.stop.x(), 1e-12) << row.wall;
        EXPECT_NEAR(box.positions()[0].y(), row.stop.y(), 1e-12) << row.wall;
        EXPECT_EQ(box.velocities()[0], row.after) << row.wall;
    }
}

TEST(ElementBox, OneSecondIsSixtyStepsAtAnyFrameRate)
{
    ElementBox reference;
    for (int i = 0; i < 60; ++i)
        reference.step();
    for (const int hz : {30, 60, 144}) {
        ElementBox box;
        for (int k = 0; k <= hz; ++k)
            box.tick(platform::time::Micros(k * 1'000'000LL / hz));
        EXPECT_EQ(box.steps(), 60) << hz;
        EXPECT_EQ(box.positions(), reference.positions()) << hz;
    }
}

TEST(ElementBox, OnlyHydrogenGetsInkLetters)
{
    for (const ElementChoice& e : kElementChoices)
        EXPECT_EQ(inkLettersOn(QColor::fromRgba(e.color)), QString::fromUtf8(e.symbol) == "H")
            << e.symbol;
}

class ElementAtomsScreen : public test_support::ui::PointerSceneTest {
protected:
    test_support::TestEnv env;
};

TEST_F(ElementAtomsScreen, SwitchingTheElementRecoloursWithoutMovingAnAtom)
{
    auto* screen = new ElementAtomsSimulator;
    scene.addItem(screen);
    screen->resize(400, 300);
    QCoreApplication::processEvents();
    for (int k = 0; k <= 20; ++k)
        screen->tick(platform::time::Micros(k * 16'667));
    const auto before = screen->box().positions();
    QGraphicsItem* carbon = platform::ui::findByKey(screen, "ea-element-C");
    ASSERT_TRUE(carbon);
    click(carbon->mapToScene(carbon->boundingRect().center()));
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->selected(), 2);
    EXPECT_EQ(screen->box().positions(), before);

    // Carbon's letters are white on its dark atoms.
    auto* view = dynamic_cast<platform::ui::PainterView*>(platform::ui::findByKey(screen, "ea-box"));
    ASSERT_TRUE(view && view->painter());
    platform::ui::RecordingDevice device(QSize(340, 200));
    QPainter p(&device);
    view->painter()->paint(p, QSizeF(340, 200));
    p.end();
    const auto texts = device.ofKind(platform::ui::PaintRecord::Kind::Text);
    ASSERT_EQ(texts.size(), size_t(ElementBox::kAtoms));
    EXPECT_EQ(texts[0]->text, QStringLiteral("C"));
    EXPECT_EQ(texts[0]->fillColor(), QColor(Qt::white));
    EXPECT_NEAR(texts[0]->font.pixelSize() > 0 ? texts[0]->font.pixelSize() : texts[0]->font.pointSizeF(),
                0.8 * 0.05 * 200, 1.0);
}

// Hydrogen and oxygen are drawn as two-atom molecules, carbon and the metals as a packed solid:
// in a gas each pair stays bonded wherever the box has moved it, in a solid the atoms touch their
// neighbours without passing through them and none leaves the box.
TEST(ElementBox, EachElementIsDrawnInTheFormItHasAtRoomTemperature)
{
    const QSizeF size(340, 200);
    const double r = 0.05 * 200;
    ElementBox box;
    for (int k = 0; k < 90; ++k)
        box.step();
    for (const ElementChoice& e : kElementChoices) {
        SCOPED_TRACE(e.symbol);
        const std::vector<QPointF> c = atomCentres(box, e.arrangement, size, r);
        ASSERT_EQ(c.size(), size_t(ElementBox::kAtoms));
        const auto apart = [&](size_t i, size_t j) {
            return std::hypot(c[i].x() - c[j].x(), c[i].y() - c[j].y());
        };
        if (e.arrangement == Arrangement::diatomicGas) {
            for (size_t i = 0; i < c.size(); i += 2)
                EXPECT_NEAR(apart(i, i + 1), 1.3 * r, 1e-9) << i;
            continue;
        }
        for (size_t i = 0; i < c.size(); ++i) {
            EXPECT_TRUE(QRectF(QPointF(), size).adjusted(r, r, -r, -r).contains(c[i])) << i;
            double nearest = 1e9;
            for (size_t j = 0; j < c.size(); ++j)
                if (j != i)
                    nearest = std::min(nearest, apart(i, j));
            EXPECT_GE(nearest, 1.75 * r) << i;
            EXPECT_LE(nearest, 2.25 * r) << i;
        }
    }
    const auto form = [](const char* symbol) {
        for (const ElementChoice& e : kElementChoices)
            if (QString::fromUtf8(e.symbol) == QString::fromUtf8(symbol))
                return e.arrangement;
        return Arrangement::lattice;
    };
    EXPECT_EQ(form("H"), Arrangement::diatomicGas);
    EXPECT_EQ(form("O"), Arrangement::diatomicGas);
    for (const char* solid : {"C", "Fe", "Na", "Cu"})
        EXPECT_EQ(form(solid), Arrangement::lattice) << solid;
}

// Over a long run no atom of a gas molecule is drawn across the box's rim or its rounded corners,
// whichever way the molecule is turned at a wall.
TEST(ElementBox, GasAtomsStayInsideTheRim)
{
    for (const QSizeF size : {QSizeF(340, 200), QSizeF(240, 320), QSizeF(420, 300), QSizeF(600, 150)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        const double r = 0.05 * std::min(size.width(), size.height());
        const QRectF frame = QRectF(QPointF(), size).adjusted(2, 2, -2, -2);
        ElementBox box;
        int outside = 0;
        for (int step = 0; step < 3000; ++step) {
            box.step();
            const std::vector<QPointF> c = atomCentres(box, Arrangement::diatomicGas, size, r);
            for (size_t i = 0; i < c.size(); i += 2) {
                EXPECT_NEAR(std::hypot(c[i].x() - c[i + 1].x(), c[i].y() - c[i + 1].y()), 1.3 * r, 1e-9);
                for (const QPointF& a : {c[i], c[i + 1]})
                    outside += !test::discInCard(a, r, frame, 18, 3);
            }
        }
        EXPECT_EQ(outside, 0);
    }
}

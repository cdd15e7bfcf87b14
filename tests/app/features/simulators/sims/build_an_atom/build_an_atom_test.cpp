#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/build_an_atom/view/build_an_atom_screen.h"
#include "platform/ui/motion/find_item.h"
#include "support/test_env.h"
#include "support/ui/painted_text_overlaps.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::baa;

namespace {

Simulator record()
{
    return Simulator::fromJson({{"_id", "sim-build-an-atom"},
                                {"title", "Атом угсрах"},
                                {"kind", "build_an_atom"},
                                {"accent", "#8E5CD4"}},
                               QStringLiteral("chem"));
}

class BuildAnAtomScreen : public test_support::ui::PointerSceneTest {
protected:
    void open(QSizeF size)
    {
        scene.setSceneRect(QRectF(QPointF(), size));
        view.resize(size.toSize());
        screen = new BuildAnAtomSimulator(record());
        scene.addItem(screen);
        screen->resize(size);
        settle();
    }
    void settle()
    {
        QCoreApplication::processEvents();
        screen->resize(screen->size());
        QCoreApplication::processEvents();
    }
    QGraphicsItem* item(const QString& key) { return platform::ui::findByKey(screen, key); }
    QString text(const QString& key)
    {
        auto* t = dynamic_cast<FitText*>(item(key));
        return t ? t->shownText() : QStringLiteral("<none>");
    }
    QColor colour(const QString& key)
    {
        auto* t = dynamic_cast<FitText*>(item(key));
        return t ? QColor::fromRgba(t->style().color) : QColor();
    }
    void set(int p, int n, int e)
    {
        screen->add(Particle::proton, p - screen->state().protons);
        screen->add(Particle::neutron, n - screen->state().neutrons);
        screen->add(Particle::electron, e - screen->state().electrons);
        settle();
    }

    test_support::TestEnv env;
    BuildAnAtomSimulator* screen = nullptr;
};

}  // namespace

TEST(BuildAnAtomState, ChargeTextAndColourFollowTheSign)
{
    const struct {
        int protons, electrons;
        const char* text;
        quint32 colour;
    } rows[] = {
        {0, 0, "0", 0xFF7A6B63},
        {11, 10, "+1", 0xFFD94B3D},
        {20, 18, "+2", 0xFFD94B3D},
        {0, 2, "-2", 0xFF2E6FE0},  // a hyphen-minus, as typed
    };
    for (const auto& row : rows) {
        BuildAnAtomState s;
        s.add(Particle::proton, row.protons);
        s.add(Particle::electron, row.electrons);
        EXPECT_EQ(s.chargeText(), QString::fromUtf8(row.text));
        EXPECT_EQ(s.chargeColor(), QColor::fromRgba(row.colour));
    }
}

TEST(BuildAnAtomState, CountsStayInRangeAndTheValenceFollowsTheElectrons)
{
    BuildAnAtomState s;
    s.add(Particle::proton, 30);
    s.add(Particle::neutron, 30);
    s.add(Particle::electron, -1);
    EXPECT_EQ(s.protons, 20);
    EXPECT_EQ(s.neutrons, 25);
    EXPECT_EQ(s.electrons, 0);
    EXPECT_EQ(s.mass(), 45);
    s.add(Particle::electron, 10);
    EXPECT_EQ(s.valence(), 8);
    EXPECT_EQ(s.element()->z, 20);
    s.add(Particle::proton, -20);
    EXPECT_FALSE(s.element());
}

TEST(BuildAnAtomState, OneSecondTurnsOneSecondAtAnyFrameRateAndResetKeepsTurning)
{
    for (const int hz : {30, 60, 144}) {
        BuildAnAtomState s;
        for (int k = 0; k <= hz; ++k)
            s.tick(platform::time::Micros(k * 1'000'000LL / hz));
        EXPECT_NEAR(s.time, 1.0, 1e-9) << hz;
        s.add(Particle::proton, 3);
        s.reset();
        EXPECT_EQ(s.protons, 0);
        EXPECT_NEAR(s.time, 1.0, 1e-9);
    }
}

TEST_F(BuildAnAtomScreen, StartsEmptyThenNamesSodiumAsAnIon)
{
    open({1000, 600});
    EXPECT_EQ(text("baa-name"), QStringLiteral("Атом угсараарай"));
    EXPECT_EQ(text("baa-charge"), QStringLiteral("0"));
    EXPECT_EQ(text("baa-mass"), QStringLiteral("0"));
    EXPECT_EQ(text("baa-valence"), QStringLiteral("0"));
    EXPECT_FALSE(item("baa-kind"));
    EXPECT_FALSE(item("baa-period"));

    set(11, 12, 10);
    EXPECT_EQ(text("baa-name"), QStringLiteral("Натри"));
    EXPECT_EQ(text("baa-kind"), QStringLiteral("Ион"));
    // Red, in the readable shade small text gets.
    EXPECT_GT(colour("baa-kind").red(), 2 * colour("baa-kind").green());
    EXPECT_EQ(text("baa-charge"), QStringLiteral("+1"));
    EXPECT_EQ(text("baa-valence"), QStringLiteral("8"));
    EXPECT_EQ(text("baa-period"), QStringLiteral("3"));
    EXPECT_EQ(text("baa-group"), QStringLiteral("1A"));
}

TEST_F(BuildAnAtomScreen, PlusButtonsStopAtTheirMaximaAndTapsStepByOne)
{
    open({1000, 600});
    QGraphicsItem* plus = item("baa-protons-plus");
    ASSERT_TRUE(plus);
    click(plus->mapToScene(plus->boundingRect().center()));
    settle();
    EXPECT_EQ(screen->state().protons, 1);
    EXPECT_EQ(text("baa-kind"), QStringLiteral("Ион"));

    set(20, 25, 20);
    EXPECT_EQ(text("baa-mass"), QStringLiteral("45"));
    for (const char* key : {"baa-protons-plus", "baa-neutrons-plus", "baa-electrons-plus"})
        EXPECT_FALSE(item(QString::fromUtf8(key))->isEnabled()) << key;
    EXPECT_TRUE(item("baa-protons-minus")->isEnabled());
    QGraphicsItem* full = item("baa-neutrons-plus");
    click(full->mapToScene(full->boundingRect().center()));
    EXPECT_EQ(screen->state().neutrons, 25);
    EXPECT_EQ(text("baa-kind"), QStringLiteral("Саармаг атом"));
}

TEST_F(BuildAnAtomScreen, ATallPanelShrinksToItsContentWithAFixedPositionBox)
{
    open({1000, 760});
    set(6, 6, 6);
    auto* position = dynamic_cast<QGraphicsWidget*>(item("baa-position"));
    ASSERT_TRUE(position);
    EXPECT_NEAR(position->size().height(), 120, 0.5);
    auto* info = dynamic_cast<QGraphicsWidget*>(item("baa-info"));
    auto* atom = dynamic_cast<QGraphicsWidget*>(item("baa-atom"));
    EXPECT_LT(info->size().height() + 20, atom->size().height());

    // A low window: the card fills the height and the position box takes the rest.
    screen->resize(1000, 560);
    settle();
    info = dynamic_cast<QGraphicsWidget*>(item("baa-info"));
    atom = dynamic_cast<QGraphicsWidget*>(item("baa-atom"));
    EXPECT_NEAR(info->size().height(), atom->size().height(), 1);
}

// The element's square keeps its atomic number in the corner clear of the symbol: «3» never lies
// over the «L» of Li, nor «11» over Na, at the window sizes the screen is shown at.
TEST_F(BuildAnAtomScreen, TheAtomicNumberStandsClearOfTheSymbol)
{
    for (const QSizeF size : {QSizeF(1000, 600), QSizeF(854, 480), QSizeF(720, 420)}) {
        for (const auto& [z, symbol] : {std::pair{3, "Li"}, std::pair{11, "Na"}, std::pair{8, "O"}}) {
            SCOPED_TRACE(std::to_string(int(size.width())) + " " + symbol);
            open(size);
            set(z, z, z);
            platform::ui::RecordingDevice device(size.toSize());
            QPainter painter(&device);
            scene.render(&painter, QRectF(QPointF(), size), QRectF(QPointF(), size));
            painter.end();
            // The runs the square's two texts paint: found by their text inside their item.
            QGraphicsItem* zItem = item(QStringLiteral("baa-square-z"));
            QGraphicsItem* symbolItem = item(QStringLiteral("baa-square-symbol"));
            ASSERT_TRUE(zItem && symbolItem);
            const auto runsOf = [&](QGraphicsItem* of, const QString& text) {
                std::vector<QRectF> out;
                const QRectF area = of->sceneBoundingRect().adjusted(-2, -2, 2, 2);
                for (const platform::ui::PaintRecord* run : device.ofKind(platform::ui::PaintRecord::Kind::Text)) {
                    const QRectF box = test_support::ui::textRunBox(*run);
                    if (run->text == text && area.contains(box.center()))
                        out.push_back(box);
                }
                return out;
            };
            const std::vector<QRectF> numbers = runsOf(zItem, QString::number(z));
            const std::vector<QRectF> symbols = runsOf(symbolItem, QString::fromLatin1(symbol));
            ASSERT_FALSE(symbols.empty());
            ASSERT_FALSE(numbers.empty());
            for (const QRectF& s : symbols)
                for (const QRectF& n : numbers) {
                    const QRectF both = s.intersected(n);
                    EXPECT_FALSE(both.width() > 1 && both.height() > 1)
                        << "number at " << n.x() << "," << n.y() << " " << n.width() << "×" << n.height()
                        << ", symbol at " << s.x() << "," << s.y() << " " << s.width() << "×" << s.height();
                }
            delete screen;
            screen = nullptr;
        }
    }
}

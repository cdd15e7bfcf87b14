#include "app/core/format/number_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/molarity/view/molarity_screen.h"
#include "app/features/simulators/sims/neutralize/view/neutralize_screen.h"
#include "app/features/simulators/sims/ph_scale/view/ph_painter.h"
#include "app/features/simulators/sims/ph_scale/view/ph_scale_screen.h"
#include "app/features/simulators/sims/ph_scale_basics/view/ph_scale_basics_screen.h"
#include "app/features/simulators/sims/reactants_products/view/rpl_screen.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"
#include "platform/ui/paint/painter_view.h"

#include <QGraphicsView>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

template <class T> T* screenOf(const JourneyApp& app, const char* key)
{
    return qobject_cast<T*>(app.find(QString::fromUtf8(key)));
}

bool inView(const JourneyApp& app, const QString& key)
{
    const QRectF r = app.rectInView(key);
    return !r.isEmpty() && QRectF(app.view()->viewport()->rect()).contains(r);
}

void expectInView(const JourneyApp& app, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        EXPECT_TRUE(inView(app, QString::fromUtf8(key))) << key;
}

QString textOf(const JourneyApp& app, const QString& key)
{
    auto* text = qobject_cast<FitText*>(app.find(key));
    return text ? text->text() : QStringLiteral("<none>");
}

// In a language other than Mongolian no text on the screen is left in Mongolian.
void expectTranslated(const JourneyApp& app, const char* where)
{
    if (tr(QStringLiteral("Ус")) == QStringLiteral("Ус"))
        return;
    for (const QString& text : app.visibleTexts())
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]"))))
            << where << ": " << text.toStdString();
}

// The full text of the readable text under the item with this key.
QString readableUnder(const JourneyApp& app, const QString& key)
{
    const QGraphicsObject* root = app.find(key);
    std::vector<const QGraphicsItem*> todo = {root};
    while (!todo.empty()) {
        const QGraphicsItem* item = todo.back();
        todo.pop_back();
        if (!item)
            continue;
        if (auto* full = dynamic_cast<const SimFullText*>(item))
            return full->fullText();
        for (const QGraphicsItem* child : item->childItems())
            todo.push_back(child);
    }
    return {};
}

// Holds a button down for `ms` of the app's time.
void hold(JourneyApp& app, const QString& key, int ms)
{
    const QPoint at = app.rectInView(key).center().toPoint();
    QTest::mousePress(app.view()->viewport(), Qt::LeftButton, {}, at);
    app.run(ms);
    QTest::mouseRelease(app.view()->viewport(), Qt::LeftButton, {}, at);
    app.run(50);
}

bool toHome(JourneyApp& app)
{
    for (int i = 0; i < 4 && !app.shown(QStringLiteral("home")); ++i) {
        app.pressKey(Qt::Key_Escape);
        app.run(300);
    }
    return app.waitFor(QStringLiteral("home"), 3000);
}

// Back by the button, or by Escape.
void leave(JourneyApp& app, const QString& screenKey, bool byEscape)
{
    if (byEscape)
        app.pressKey(Qt::Key_Escape);
    else
        ASSERT_TRUE(app.click(QStringLiteral("sim-back")));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(screenKey); }, 3000));
    ASSERT_TRUE(toHome(app));
}

// Lemon juice diluted to a litre, the probe dragged into it, and 2.6 read off the scale.
void phScale(JourneyApp& app, bool byEscape)
{
    ASSERT_TRUE(app.openSimulator(QStringLiteral("sim-ph-scale"), QStringLiteral("ph-scale"), QStringLiteral("solution")));
    app.run(300);
    auto* screen = screenOf<ph::PhScaleSimulator>(app, "ph-scale");
    ASSERT_TRUE(screen);
    expectInView(app, {"sim-back", "sim-reset", "ph-water", "ph-drain", "ph-liquid-0", "ph-stage"});
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the pH beaker"), true));
    expectTranslated(app, "pH beaker");
    EXPECT_EQ(readableUnder(app, QStringLiteral("ph-hint")),
              tr(QStringLiteral("Дусаагуур дээр дарж шингэн нэм · мэдрэгчийг уусмалд чир")));
    ASSERT_TRUE(app.click(QStringLiteral("ph-liquid-1")));
    hold(app, QStringLiteral("ph-water"), 2000);
    EXPECT_EQ(screen->state().volume, 1.0);
    const ph::PhBeakerState& s = screen->state();
    app.dragInItem(screen->stageView(), s.probe,
                   QPointF(s.beaker.center().x(), s.beaker.bottom() - 0.2 * s.beaker.height()));
    app.run(100);
    EXPECT_TRUE(s.probeIn());
    EXPECT_EQ(numText(s.ph, 1), numText(2.6, 1));
    EXPECT_GT(app.pixelsOf(QStringLiteral("ph-stage-view"), QColor::fromRgba(0xFF2A1F1D).rgb()), 0);
    ASSERT_TRUE(app.click(QStringLiteral("sim-reset")));
    app.run(100);
    EXPECT_EQ(s.sel, ph::kWaterIndex);
    leave(app, QStringLiteral("ph-scale"), byEscape);
}

void phBasics(JourneyApp& app, bool byEscape)
{
    ASSERT_TRUE(app.openSimulator(QStringLiteral("sim-ph-scale-basics"), QStringLiteral("ph-scale-basics"),
                                  QStringLiteral("solution")));
    app.run(300);
    auto* screen = screenOf<phb::PhScaleBasicsSimulator>(app, "ph-scale-basics");
    ASSERT_TRUE(screen);
    expectInView(app, {"sim-back", "sim-reset", "phb-stage", "phb-liquid-0", "phb-liquid-8"});
    ASSERT_TRUE(app.click(QStringLiteral("phb-liquid-0")));
    app.run(700);
    EXPECT_EQ(screen->shownPh(), 1.0);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("pH basics on battery acid"), true));
    expectTranslated(app, "pH basics");
    ASSERT_TRUE(app.click(QStringLiteral("sim-reset")));
    app.run(700);
    EXPECT_EQ(screen->shownPh(), 7.0);
    leave(app, QStringLiteral("ph-scale-basics"), byEscape);
}

void neutralise(JourneyApp& app, bool byEscape)
{
    ASSERT_TRUE(app.openSimulator(QStringLiteral("sim-neutralize-lab"), QStringLiteral("neutralize"),
                                  QStringLiteral("solution")));
    app.run(300);
    auto* screen = screenOf<neutralize::NeutralizeSimulator>(app, "neutralize");
    ASSERT_TRUE(screen);
    expectInView(app, {"sim-back", "nz-title", "nz-message", "nz-base-slider"});
    EXPECT_EQ(screen->message(), QStringLiteral("Хүчиллэг хэвээр — илүү шүлт нэм"));
    auto* slider = app.find(QStringLiteral("nz-base-slider"));
    ASSERT_TRUE(slider);
    const QRectF r = slider->boundingRect();
    app.dragInItem(slider, QPointF(r.left() + 10, r.center().y()), QPointF(r.right() - 4, r.center().y()));
    app.run(300);
    EXPECT_GT(screen->base(), 0.9);
    EXPECT_EQ(screen->message(), QStringLiteral("Шүлтлэг — хэт их шүлт нэмэв"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("neutralisation, too much alkali")));
    expectTranslated(app, "neutralisation");
    leave(app, QStringLiteral("neutralize"), byEscape);
}

void molarity(JourneyApp& app, bool byEscape)
{
    ASSERT_TRUE(app.openSimulator(QStringLiteral("sim-molarity"), QStringLiteral("molarity"), QStringLiteral("solution")));
    app.run(300);
    auto* screen = screenOf<molarity::MolaritySimulator>(app, "molarity");
    ASSERT_TRUE(screen);
    expectInView(app, {"sim-back", "sim-reset", "mol-moles", "mol-volume", "mol-beaker", "mol-bar", "mol-values"});
    ASSERT_TRUE(app.click(QStringLiteral("mol-solute-2")));
    ASSERT_TRUE(app.click(QStringLiteral("mol-values")));
    app.run(100);
    EXPECT_EQ(textOf(app, QStringLiteral("mol-note")), QStringLiteral("Ханасан"));
    auto* amount = app.find(QStringLiteral("mol-moles"));
    ASSERT_TRUE(amount);
    const QRectF r = amount->boundingRect();
    // The slider stands upright: its low end is at the bottom.
    app.dragInItem(amount, QPointF(r.right() - 30, r.center().y()), QPointF(r.left() + 2, r.center().y()));
    app.run(100);
    EXPECT_LT(screen->state().moles, 0.1);
    EXPECT_EQ(textOf(app, QStringLiteral("mol-note")).isEmpty(), false);
    EXPECT_NE(textOf(app, QStringLiteral("mol-note")), QStringLiteral("Ханасан"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("molarity with values shown")));
    expectTranslated(app, "molarity");
    leave(app, QStringLiteral("molarity"), byEscape);
}

void leftovers(JourneyApp& app, bool byEscape)
{
    ASSERT_TRUE(app.openSimulator(QStringLiteral("sim-reactants-products"), QStringLiteral("reactants-products"),
                                  QStringLiteral("reaction")));
    app.run(300);
    auto* screen = screenOf<rpl::ReactantsProductsSimulator>(app, "reactants-products");
    ASSERT_TRUE(screen);
    for (int reaction = 0; reaction < 4; ++reaction) {
        SCOPED_TRACE(reaction);
        ASSERT_TRUE(app.click(QStringLiteral("sim-segment-%1").arg(reaction)));
        app.run(300);
        EXPECT_EQ(screen->reactionIndex(), reaction);
        expectInView(app, {"sim-back", "sim-reset", "rpl-recipe", "rpl-before", "rpl-after", "rpl-amount-0-minus",
                           "rpl-amount-1-plus", "rpl-tabs"});
        EXPECT_TRUE(expectReadable(app, QStringLiteral("reaction %1").arg(reaction)));
        expectTranslated(app, "leftovers");
    }
    ASSERT_TRUE(app.click(QStringLiteral("rpl-amount-0-minus")));
    app.run(100);
    EXPECT_EQ(screen->amounts()[0], 2);
    ASSERT_TRUE(app.click(QStringLiteral("sim-reset")));
    app.run(100);
    EXPECT_EQ(screen->amounts(), (std::vector<int>{3, 4}));
    leave(app, QStringLiteral("reactants-products"), byEscape);
}

void phAndAmountsJourney(const QString& language)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(language));
    for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
        SCOPED_TRACE(QStringLiteral("%1 %2×%3").arg(language).arg(size.width()).arg(size.height()).toStdString());
        app.resizeView(size);
        app.run(200);
        const bool byEscape = size.width() < 1000;
        phScale(app, byEscape);
        phBasics(app, !byEscape);
        neutralise(app, byEscape);
        molarity(app, !byEscape);
        leftovers(app, byEscape);
    }
}

// A learner opens each of the five from the simulator list, dilutes lemon juice and reads its pH
// with the probe, watches battery acid on the basics scale, adds alkali past neutral, saturates
// permanganate, steps through the four reactions, and leaves by the back button and by Escape;
// in both window sizes, with every text readable.
TEST(JourneyPhAndAmounts, MongolianLearnerMeasuresAndCounts)
{
    phAndAmountsJourney(QStringLiteral("mn"));
}

TEST(JourneyPhAndAmounts, EnglishLearnerMeasuresAndCounts)
{
    phAndAmountsJourney(QStringLiteral("en"));
}

}  // namespace
}  // namespace zirvel::journey

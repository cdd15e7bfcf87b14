// The paper picker over a catalogue the test provides, with its starts recorded instead of sent.
#include "../../../state/state_fixture.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/eesh/pick/eesh_pick_screen.h"
#include "app/state/eesh_providers.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

namespace zirvel::test {
namespace {

EeshVariantInfo variant(const char* name, int attempts = 0, std::optional<int> best = std::nullopt)
{
    EeshVariantInfo v;
    v.variant = QString::fromLatin1(name);
    v.taskCount = 44;
    v.attempts = attempts;
    v.bestPercent = best;
    return v;
}

class EeshPickScreenTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        applyAppTheme();
    }
    void TearDown() override
    {
        scene.reset();
        StateTest::TearDown();
    }
    EeshPickScreen* open(QSizeF size = QSizeF(1280, 720))
    {
        overrides.push_back(eeshCatalogProvider.overrideWith(
            [this](platform::state::Ref&) -> QCoro::Task<EeshCatalog> {
                EeshCatalog reply = catalog;
                co_return reply;
            }));
        scene = std::make_unique<QGraphicsScene>();
        auto* screen = new EeshPickScreen(c(), nullptr);
        screen->setStarter([this](QGraphicsWidget*, platform::state::ProviderContainer&, platform::router::Router*,
                                  EeshStartRequest request, std::function<void(bool)> setBusy) {
            starts.push_back(request);
            busy = std::move(setBusy);
            busy(true);
        });
        scene->addItem(screen);
        screen->resize(size);
        settle(60);
        return screen;
    }
    QGraphicsWidget* shown(const QString& key) const
    {
        for (QGraphicsItem* item : scene->items())
            if (auto* w = qobject_cast<QGraphicsWidget*>(item->toGraphicsObject()))
                if (w->objectName() == key && w->isVisible())
                    return w;
        return nullptr;
    }
    QString textOf(const QString& key) const
    {
        auto* t = qobject_cast<FitText*>(shown(key));
        return t ? t->text() : QString();
    }
    void tap(QGraphicsWidget* w)
    {
        for (QEvent::Type type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
            QGraphicsSceneMouseEvent e(type);
            e.setButton(Qt::LeftButton);
            e.setPos(w->rect().center());
            scene->sendEvent(w, &e);
        }
    }

    std::unique_ptr<QGraphicsScene> scene;
    EeshCatalog catalog;
    std::vector<EeshStartRequest> starts;
    std::function<void(bool)> busy;
};

TEST_F(EeshPickScreenTest, AForecastYearComesFirstWithItsNoteAndChipsChooseThePaper)
{
    EeshYearInfo forecast;
    forecast.year = 2026;
    forecast.forecast = true;
    forecast.variants = {variant("A")};
    EeshYearInfo y2025;
    y2025.year = 2025;
    y2025.variants = {variant("A", 1, 64), variant("B")};
    catalog.years = {y2025, forecast};
    auto* screen = open();
    // The first untouched variant in catalogue order; the forecast is still listed first.
    EXPECT_EQ(textOf(QStringLiteral("eesh-pick-chosen")), QString::fromUtf8("2025 · B"));
    EXPECT_FALSE(shown(QStringLiteral("eesh-pick-forecast-note")));
    tap(shown(QStringLiteral("eesh-pick-2026-A")));
    EXPECT_EQ(screen->choice().year, 2026);
    EXPECT_EQ(textOf(QStringLiteral("eesh-pick-chosen")), QString::fromUtf8("2026 · A"));
    EXPECT_EQ(textOf(QStringLiteral("eesh-pick-forecast-note")),
              QString::fromUtf8("Албан ёсны шалгалт биш. 2023–2025 оны ЭЕШ-ийн бүтцээр бэлдсэн бэлтгэл."));
    QGraphicsWidget* forecastRow = shown(QStringLiteral("eesh-pick-forecast-2026"));
    QGraphicsWidget* regular = shown(QStringLiteral("eesh-pick-year-2025"));
    ASSERT_TRUE(forecastRow && regular);
    EXPECT_LT(forecastRow->mapToScene(0, 0).y(), regular->mapToScene(0, 0).y());

    auto* done = qobject_cast<EeshPickChip*>(shown(QStringLiteral("eesh-pick-2025-A")));
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->done());
    tap(done);
    EXPECT_EQ(screen->choice().year, 2025);
    EXPECT_EQ(textOf(QStringLiteral("eesh-pick-chosen")), QString::fromUtf8("2025 · A"));
    EXPECT_EQ(textOf(QStringLiteral("eesh-pick-before")), QString::fromUtf8("Өмнөх оноо: 64/100"));
    EXPECT_FALSE(shown(QStringLiteral("eesh-pick-forecast-note")));
    auto* chosen = qobject_cast<EeshPickChip*>(shown(QStringLiteral("eesh-pick-2025-A")));
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(chosen->selected());
    // Chips never under 32, never over 44.
    EXPECT_GE(chosen->side(), 32);
    EXPECT_LE(chosen->side(), 44);
}

TEST_F(EeshPickScreenTest, StartNeedsAVariantAndStaysOffWhileAStartRuns)
{
    EeshYearInfo empty;
    empty.year = 2025;  // every year done or empty: the newest year, without a variant
    EeshYearInfo done;
    done.year = 2024;
    done.variants = {variant("A", 2)};
    catalog.years = {empty, done};
    auto* screen = open();
    EXPECT_EQ(screen->choice().year, 2025);
    EXPECT_FALSE(screen->choice().variant);
    EXPECT_EQ(textOf(QStringLiteral("eesh-pick-chosen")), QString::fromUtf8("2025 · "));
    EXPECT_EQ(textOf(QStringLiteral("eesh-pick-before")), QString::fromUtf8("Хараахан өгөөгүй"));
    QGraphicsWidget* start = shown(QStringLiteral("eesh-pick-start"));
    ASSERT_TRUE(start);
    EXPECT_FALSE(start->isEnabled());
    screen->startConfirmed();
    EXPECT_TRUE(starts.empty());

    tap(shown(QStringLiteral("eesh-pick-2024-A")));
    ASSERT_TRUE(shown(QStringLiteral("eesh-pick-start")));
    EXPECT_TRUE(shown(QStringLiteral("eesh-pick-start"))->isEnabled());
    screen->startConfirmed();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0], (EeshStartRequest{.mode = EeshMode::full, .year = 2024, .variant = QStringLiteral("A")}));
    // Busy: the pill is off and a second start does nothing; after a failed start it is on again.
    EXPECT_FALSE(shown(QStringLiteral("eesh-pick-start"))->isEnabled());
    screen->startConfirmed();
    EXPECT_EQ(starts.size(), 1u);
    busy(false);
    EXPECT_TRUE(shown(QStringLiteral("eesh-pick-start"))->isEnabled());
    EXPECT_EQ(screen->choice().variant, QStringLiteral("A"));
}

TEST_F(EeshPickScreenTest, NoYearsShowTheComingSoonMessage)
{
    auto* screen = open(QSizeF(854, 480));
    EXPECT_FALSE(screen->choice().year);
    EXPECT_EQ(textOf(QStringLiteral("eesh-pick-chosen")), QStringLiteral("—"));
    EXPECT_FALSE(shown(QStringLiteral("eesh-pick-start"))->isEnabled());
    bool message = false;
    for (QGraphicsItem* item : scene->items())
        if (auto* t = qobject_cast<FitText*>(item->toGraphicsObject()))
            message |= t->isVisible() && t->text() == QString::fromUtf8("Шалгалтын материал удахгүй нэмэгдэнэ.");
    EXPECT_TRUE(message);
}

}  // namespace
}  // namespace zirvel::test

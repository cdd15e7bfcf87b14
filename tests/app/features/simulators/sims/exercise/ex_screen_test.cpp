#include "../sim_screen_host.h"
#include "app/features/simulators/sims/exercise/model/ex_screen_texts.h"
#include "app/features/simulators/sims/exercise/view/ex_screen.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "platform/ui/text/paragraph.h"

#include <QBackingStore>
#include <algorithm>

using namespace zirvel;
using namespace zirvel::exercise;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct ExScreen : SimScreenOf<BioExerciseSimulator> {
    ExController& c() { return screen->controller(); }
    void openSlug(const char* slug, QSizeF size)
    {
        open(size, [slug] {
            Simulator record;
            record.slug = QString::fromLatin1(slug);
            return new BioExerciseSimulator(record, [](LabSound) {});
        });
    }
    void frames(int ms)
    {
        for (int t = 0; t < ms; t += 50) {
            run(50);
            QCoreApplication::processEvents();
        }
    }
    // The shown texts that ran out of lines at their smallest size.
    QStringList cutTexts() const
    {
        QStringList cut;
        for (QGraphicsItem* item : scene.items()) {
            const auto* text = dynamic_cast<const platform::ui::Paragraph*>(item);
            if (text && item->isVisible() && text->paragraphExceeded())
                cut << text->paragraphText();
        }
        return cut;
    }
};

QImage windowPixels(QGraphicsView& view)
{
    QBackingStore* store = view.backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return {};
    return static_cast<QImage*>(device)->copy();
}

int largestDifference(const QImage& a, const QImage& b)
{
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb u = a.pixel(x, y), v = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(u) - qRed(v)), std::abs(qGreen(u) - qGreen(v)),
                             std::abs(qBlue(u) - qBlue(v))});
        }
    return most;
}

}  // namespace

// Each shipped record opens its mode, and every mode at both window sizes shows its stage,
// its controls and its main button with no text cut short.
TEST(ExScreenTest, EveryModeOpensWholeAtBothSizes)
{
    struct Case {
        const char* slug;
        ExMode mode;
        const char* picture;  // the stage's picture
        const char* control;  // a control only that mode has
    };
    const Case cases[] = {
        {"bio-dasgal", ExMode::exercise, "ex-chart", "ex-act-jog"},
        {"bio-dasgal-energi", ExMode::exercise, "ex-chart", "ex-act-sprint"},
        {"bio-dasgal-bulchin", ExMode::muscle, "ex-picture", "ex-cell-reset"},
        {"bio-dasgal-tsohilt", ExMode::pulse, "ex-recovery", "ex-who-a"},
    };
    {
        test_support::TestEnv env;
        const std::vector<Simulator> records = shippedBioSimulators("bio_exercise");
        ASSERT_EQ(records.size(), std::size(cases));
        for (const Case& k : cases)
            EXPECT_TRUE(std::any_of(records.begin(), records.end(),
                                    [&](const Simulator& r) { return r.slug == QLatin1String(k.slug); }))
                << k.slug;
    }
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.slug) + " at " + std::to_string(int(size.width())));
            ExScreen x;
            x.openSlug(k.slug, size);
            EXPECT_EQ(x.c().mode(), k.mode);
            EXPECT_TRUE(x.shown(QString::fromLatin1(k.picture)));
            EXPECT_TRUE(x.shown(QString::fromLatin1(k.control)));
            EXPECT_EQ(x.textOf(QStringLiteral("ex-action")), exActionLabel(x.c()));
            EXPECT_EQ(x.textOf(QStringLiteral("ex-hint")), exInfoText(x.c()));
            EXPECT_EQ(x.cutTexts(), QStringList());
        }
    }
    ExScreen x;
    x.openSlug("bio-dasgal-energi", {1280, 720});
    EXPECT_EQ(x.c().activity(), ExActivity::sprint);
    EXPECT_EQ(x.c().duration(), 30);
}

// A sprint played to its end renews the screen in place every frame, and the window it leaves
// looks as the window painted anew.
TEST(ExScreenTest, ARunRenewsInPlaceAndLooksAsTheWindowPaintedAnew)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(int(size.width()));
        ExScreen x;
        x.openSlug("bio-dasgal-energi", size);
        x.tap(QStringLiteral("ex-which-breathing"));
        x.tap(QStringLiteral("ex-why-repay"));
        const int builds = x.screen->buildCount();
        x.tap(QStringLiteral("ex-action"));
        ASSERT_TRUE(x.c().playing());
        EXPECT_EQ(x.textOf(QStringLiteral("ex-action")), s("Түр зогсоох"));
        x.frames(2000);
        EXPECT_EQ(x.c().run().phase, ExPhase::exercise);
        EXPECT_EQ(x.textOf(QStringLiteral("ex-step")), exStepLabel(x.c()));
        EXPECT_EQ(x.screen->buildCount(), builds) << "laid out again during the run";
        EXPECT_GT(x.screen->refreshCount(), 20);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QImage during = windowPixels(x.view);
        ASSERT_FALSE(during.isNull());
        x.view.viewport()->repaint();
        const QImage full = windowPixels(x.view);
        EXPECT_LE(largestDifference(during, full), 1);

        // Recovery at 30 simulated seconds a second: the run ends well within a minute.
        for (int i = 0; i < 60 && x.c().playing(); ++i)
            x.frames(1000);
        EXPECT_EQ(x.c().run().phase, ExPhase::done);
        EXPECT_EQ(x.textOf(QStringLiteral("ex-action")), s("Дахин"));
        EXPECT_EQ(x.textOf(QStringLiteral("ex-hint")), exInfoText(x.c()));
        EXPECT_EQ(x.screen->buildCount(), builds);
        EXPECT_EQ(x.cutTexts(), QStringList());
    }
}

// The pulse lab's buttons follow the lab: "+1" counts a beat only while the lab counts, and
// the values show the count.
TEST(ExScreenTest, ThePulseLabCountsTapsAndShowsTheCount)
{
    ExScreen x;
    x.openSlug("bio-dasgal-tsohilt", {1280, 720});
    x.tap(QStringLiteral("ex-plus"));
    EXPECT_EQ(x.c().lab().taps, 0);
    x.tap(QStringLiteral("ex-action"));
    ASSERT_TRUE(x.c().lab().counting);
    x.tap(QStringLiteral("ex-plus"));
    x.tap(QStringLiteral("ex-plus"));
    EXPECT_EQ(x.c().lab().taps, 2);
    for (int i = 0; i < 20 && x.c().lab().counting; ++i)
        x.frames(1000);
    ASSERT_FALSE(x.c().lab().counting);
    ASSERT_TRUE(x.c().lab().lastCount);
    EXPECT_EQ(x.textOf(QStringLiteral("ex-pulse-values-0")),
              QStringLiteral("%1 × 4 = %2").arg(x.c().lab().lastCount->counted).arg(x.c().lab().lastCount->counted * 4));
    x.tap(QStringLiteral("ex-auto"));
    EXPECT_EQ(x.textOf(QStringLiteral("ex-hint")), exInfoText(x.c()));
    EXPECT_EQ(x.cutTexts(), QStringList());
}

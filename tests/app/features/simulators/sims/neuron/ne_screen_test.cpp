#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/neuron/view/ne_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "support/run_task.h"

#include <QCoreApplication>

using namespace zirvel;
using namespace zirvel::neuron;

namespace {

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct NeScreen : SimScreenOf<BioNeuronSimulator> {
    std::vector<LabSound> sounds;
    NeController& c() { return screen->controller(); }
    void openSlug(const char* slug, QSizeF size = {1280, 720})
    {
        open(size, [this, slug] {
            Simulator record;
            record.slug = QString::fromLatin1(slug);
            return new BioNeuronSimulator(record, [this](LabSound s) { sounds.push_back(s); });
        });
    }
    // Real time in frames of 10 ms, each frame's events handled.
    void frames(int ms)
    {
        for (int t = 0; t < ms; t += 10) {
            run(10);
            QCoreApplication::processEvents();
        }
    }
    bool under(const QString& key, const QString& ancestor) const
    {
        const QGraphicsItem* item = find(key);
        const QGraphicsItem* above = find(ancestor);
        return item && above && above->isAncestorOf(item);
    }
};

TEST(NeScreenTest, ANarrowWindowMovesTheToggleAndDropsTheWideChips)
{
    const struct {
        double width;
        bool compact;
    } cases[] = {{791, true}, {792, false}};
    for (const auto& w : cases) {
        NeScreen x;
        x.openSlug("bio-uildliin-potentsial", {w.width, 560});
        SCOPED_TRACE(w.width);
        EXPECT_EQ(x.screen->compact(), w.compact);
        EXPECT_EQ(x.under(QStringLiteral("ne-task"), QStringLiteral("ne-controls")), w.compact);
        EXPECT_EQ(x.shown(QStringLiteral("ne-scale")), !w.compact);
        EXPECT_EQ(x.textOf(QStringLiteral("ne-inside")), w.compact ? u("Дотор тал") : u("Дотор тал · аксон"));
        EXPECT_EQ(x.textOf(QStringLiteral("ne-readout")), u("−70 мВ"));
        EXPECT_EQ(x.textOf(QStringLiteral("ne-phase")), u("Тайван үе"));
    }
}

TEST(NeScreenTest, EveryShippedRecordOpensAtItsTask)
{
    const std::vector<Simulator> records = shippedBioSimulators("bio_neuron");
    ASSERT_EQ(records.size(), 5u);
    const struct {
        const char* ending;
        std::optional<NeTask> task;
    } cases[] = {{"-bosgo", NeTask::weak},
                 {"-refrakter", NeTask::refractory},
                 {"-davtamj", NeTask::allOrNone},
                 {"-shahuurga", NeTask::pump},
                 {"-potentsial", std::nullopt}};
    for (const auto& c : cases) {
        const auto record = std::find_if(records.begin(), records.end(), [&](const Simulator& r) {
            return r.slug.endsWith(QLatin1String(c.ending));
        });
        ASSERT_NE(record, records.end()) << c.ending;
        NeScreen x;
        x.open({1280, 720}, [&] { return new BioNeuronSimulator(*record, [](LabSound) {}); });
        ASSERT_TRUE(x.screen) << c.ending;
        const BioTaskCycle& tasks = x.c().tasks();
        EXPECT_EQ(tasks.tasksOn(), c.task.has_value()) << c.ending;
        EXPECT_EQ(tasks.current(), c.task ? std::optional<int>(int(*c.task)) : std::nullopt) << c.ending;
        EXPECT_EQ(x.shown(QStringLiteral("ne-task-open")) || x.shown(QStringLiteral("ne-task-text")),
                  c.task.has_value())
            << c.ending;
        EXPECT_EQ(x.shown(QStringLiteral("ne-hint")), !c.task) << c.ending;
    }
    NeScreen pump;
    pump.openSlug("bio-uildliin-potentsial-shahuurga");
    EXPECT_EQ(pump.textOf(QStringLiteral("ne-task")), u("Даалгавар 5/5"));
    EXPECT_EQ(pump.c().lab().strength, 20);
}

// A spike is renewed in place frame by frame: the chips, the hint and the trials follow the lab
// without a new layout, and the window then looks as it does painted anew.
TEST(NeScreenTest, ASpikeIsRenewedInPlaceAndLooksAsTheWindowPaintedAnew)
{
    for (QSizeF size : {QSizeF(1280, 720), QSizeF(700, 480)}) {
        NeScreen x;
        x.openSlug("bio-uildliin-potentsial", size);
        SCOPED_TRACE(size.width());
        const int builds = x.screen->buildCount();
        x.tap(QStringLiteral("ne-stim"));
        EXPECT_EQ(x.sounds.size(), 1u);
        bool sawNaIn = false, sawPositive = false;
        for (int ms = 0; ms < 9000 && x.c().lab().trials.empty(); ms += 20) {
            x.frames(20);
            sawNaIn |= x.textOf(QStringLiteral("ne-phase")) == u("Na⁺ дотогш");
            sawPositive |= x.textOf(QStringLiteral("ne-readout")).startsWith(QLatin1Char('+'));
            EXPECT_EQ(x.textOf(QStringLiteral("ne-readout")), x.c().readout());
        }
        EXPECT_TRUE(sawNaIn);
        EXPECT_TRUE(sawPositive);
        ASSERT_EQ(x.c().lab().trials.size(), 1u);
        EXPECT_EQ(x.textOf(QStringLiteral("ne-trial-0")), neTrialText(x.c().lab().trials.back()));
        EXPECT_EQ(x.screen->buildCount(), builds) << "nothing was laid out anew";
        EXPECT_EQ(x.textOf(QStringLiteral("ne-hint")), x.c().hint().text);
        EXPECT_LE(x.levelsFromRepaint(), 1);
    }
}

// A second press in the refractory period pops, is ignored and warns for 3.2 s; the warning goes
// by itself.
TEST(NeScreenTest, APressInTheRefractoryPeriodWarnsForThreeSeconds)
{
    NeScreen x;
    x.openSlug("bio-uildliin-potentsial");
    x.tap(QStringLiteral("ne-stim"));
    for (int ms = 0; ms < 3000 && !(x.c().lab().sweep && !x.c().lab().sweep->spikes.empty()); ms += 10)
        x.frames(10);
    ASSERT_TRUE(x.c().lab().sweep && !x.c().lab().sweep->spikes.empty());
    x.tap(QStringLiteral("ne-stim"));
    EXPECT_EQ(x.sounds.size(), 2u);
    EXPECT_EQ(x.c().lab().sweep->ignoredCount(), 1);
    EXPECT_EQ(x.textOf(QStringLiteral("ne-notice")), u("Хариугүй — рефрактер үе"));
    x.frames(3000);
    EXPECT_TRUE(x.shown(QStringLiteral("ne-notice")));
    x.frames(300);
    EXPECT_FALSE(x.shown(QStringLiteral("ne-notice")));
}

// With the pump stopped two spikes use up the ions; the pump's stroke then shows its ATP chip
// while it is between 0.3 and 0.9 through, and the pump task is met once the ions are back.
TEST(NeScreenTest, ThePumpTaskRunsThroughTheScreen)
{
    NeScreen x;
    x.openSlug("bio-uildliin-potentsial-shahuurga");
    x.tap(QStringLiteral("ne-pump-off"));
    EXPECT_FALSE(x.c().lab().pumpOn);
    for (int spike = 0; spike < 2; ++spike) {
        x.tap(QStringLiteral("ne-stim"));
        for (int ms = 0; ms < 12000 && x.c().lab().sweepRunning(); ms += 50)
            x.frames(50);
    }
    EXPECT_EQ(x.c().lab().spikesWhilePumpOff, 2);
    EXPECT_EQ(x.c().tasks().check()->hint, u("Одоо шахуургыг ажиллуул."));
    x.tap(QStringLiteral("ne-pump-on"));
    bool atpSeen = false;
    for (int ms = 0; ms < 10000 && !x.c().tasks().taskDone(); ms += 10) {
        x.frames(10);
        const bool shown = x.shown(QStringLiteral("ne-atp"));
        EXPECT_EQ(shown, x.c().showsAtp());
        atpSeen |= shown;
    }
    EXPECT_TRUE(atpSeen);
    EXPECT_TRUE(x.c().tasks().taskDone());
    EXPECT_TRUE(x.shown(QStringLiteral("ne-task-success")));
    EXPECT_TRUE(x.shown(QStringLiteral("ne-task-next")));
}

// In the smallest frame (a window at double zoom) a task with a hint takes more of the column:
// the task and its hint stay inside the strip.
TEST(NeScreenTest, ATaskAndItsHintStayInsideTheStripInTheSmallestFrame)
{
    for (const char* slug : {"bio-uildliin-potentsial-davtamj", "bio-uildliin-potentsial-shahuurga"}) {
        NeScreen x;
        x.openSlug(slug, {667, 375});
        SCOPED_TRACE(slug);
        const QGraphicsItem* hint = x.find(QStringLiteral("ne-task-hint"));
        ASSERT_TRUE(hint);
        const QGraphicsItem* strip = hint->parentItem();
        while (strip && strip->boundingRect().height() < 40)
            strip = strip->parentItem();
        ASSERT_TRUE(strip);
        const QRectF inner = strip->sceneBoundingRect().adjusted(-0.5, -0.5, 0.5, 0.5);
        EXPECT_TRUE(inner.contains(hint->sceneBoundingRect()))
            << hint->sceneBoundingRect().bottom() << " below " << inner.bottom();
    }
}

// In a small frame the trial rows keep a readable size and their whole text.
TEST(NeScreenTest, TrialRowsStayReadableInSmallFrames)
{
    for (const char* language : {"mn", "en"})
    for (QSizeF size : {QSizeF(854, 480), QSizeF(792, 420), QSizeF(667, 375)}) {
        test::runTask(L10n::current().load(QString::fromLatin1(language)));
        NeScreen x;
        x.openSlug("bio-uildliin-potentsial", size);
        SCOPED_TRACE(language);
        SCOPED_TRACE(size.width());
        for (int trial = 1; trial <= 3; ++trial) {
            x.tap(QStringLiteral("ne-stim"));
            for (int ms = 0; ms < 12000 && int(x.c().lab().trials.size()) < trial; ms += 50)
                x.frames(50);
            ASSERT_EQ(int(x.c().lab().trials.size()), trial);
        }
        x.frames(50);
        int shown = 0;
        for (int i = 0; i < kNeTrialsKept; ++i) {
            const QString key = QStringLiteral("ne-trial-%1").arg(i);
            if (!x.shown(key))
                continue;
            ++shown;
            const auto* text = dynamic_cast<const FitText*>(x.find(key));
            ASSERT_TRUE(text) << i;
            EXPECT_GE(text->paragraphFontPx() * text->sceneTransform().m22(), 8.0) << i;
            EXPECT_FALSE(text->paragraphExceeded()) << i;
        }
        EXPECT_GE(shown, 1);
    }
    test::runTask(L10n::current().load(QStringLiteral("mn")));
}

// In a small window and at double zoom (a 854×480 window zoomed in twice lays the screen out in
// 667×375) every trial row the list shows lies whole inside the controls' scroll area, and no
// text of the screen is cut, in every language. The list asked for a row's height and made the
// controls outgrow their area, the row cut at its foot.
TEST(NeScreenTest, TrialRowsStayInsideTheControlsInEveryLanguage)
{
    for (const char* language : kShippedLanguageCodes) {
        ShippedLanguage shipped(language);
        for (QSizeF size : {QSizeF(854, 480), QSizeF(667, 375)}) {
            SCOPED_TRACE(testing::Message() << language << " " << size.width() << "×" << size.height());
            NeScreen x;
            x.openSlug("bio-uildliin-potentsial", size);
            for (int trial = 1; trial <= 3; ++trial) {
                x.tap(QStringLiteral("ne-stim"));
                for (int ms = 0; ms < 12000 && int(x.c().lab().trials.size()) < trial; ms += 100)
                    x.frames(100);
                ASSERT_EQ(int(x.c().lab().trials.size()), trial);
            }
            x.frames(50);
            const QGraphicsItem* controls = x.find(QStringLiteral("ne-controls"));
            ASSERT_TRUE(controls);
            const QRectF area = controls->sceneBoundingRect().adjusted(-0.5, -0.5, 0.5, 0.5);
            int shown = 0;
            for (int i = 0; i < kNeTrialsKept; ++i) {
                const QGraphicsItem* text = x.find(QStringLiteral("ne-trial-%1").arg(i));
                if (!text)
                    continue;
                ++shown;
                const QGraphicsItem* row = text->parentItem();
                EXPECT_TRUE(area.contains(row->sceneBoundingRect()))
                    << "row " << i << " ends at " << row->sceneBoundingRect().bottom() << ", the controls at "
                    << area.bottom();
            }
            // The wider window has room for every row; the zoomed one for one in most languages,
            // and where it has none the list's title still opens the trials.
            if (size.width() > 800)
                EXPECT_EQ(shown, 3);
            EXPECT_TRUE(x.shown(QStringLiteral("ne-trials")));
            EXPECT_EQ(simTextFaults(x.screen), QStringList());
        }
    }
}

// The legend's items keep their whole words inside the stage card in every language, in the wide
// layout and in the zoomed small one: they wrap to a second line where one does not hold them.
// The last item («шахуурга») was cut at the card's right edge.
TEST(NeScreenTest, TheLegendReadsWholeInEveryLanguage)
{
    for (const char* language : kShippedLanguageCodes) {
        ShippedLanguage shipped(language);
        for (QSizeF size : {QSizeF(1280, 720), QSizeF(1088, 612), QSizeF(854, 480), QSizeF(667, 375)}) {
            SCOPED_TRACE(testing::Message() << language << " " << size.width() << "×" << size.height());
            NeScreen x;
            x.openSlug("bio-uildliin-potentsial", size);
            const QGraphicsItem* stage = x.find(QStringLiteral("ne-stage"));
            ASSERT_TRUE(stage);
            const QGraphicsItem* card = stage->parentItem();
            while (card && !dynamic_cast<const zirvel::BioCard*>(card))
                card = card->parentItem();
            ASSERT_TRUE(card);
            const QRectF inside = card->sceneBoundingRect().adjusted(-0.5, -0.5, 0.5, 0.5);
            int items = 0;
            for (int i = 0; i < 6; ++i) {
                const auto* text = x.find<FitText>(QStringLiteral("ne-legend-%1").arg(i));
                if (!text)
                    continue;
                ++items;
                EXPECT_FALSE(text->paragraphExceeded()) << text->text().toStdString();
                EXPECT_TRUE(inside.contains(text->sceneBoundingRect())) << text->text().toStdString();
                EXPECT_FALSE(text->sceneBoundingRect().intersects(stage->sceneBoundingRect()))
                    << text->text().toStdString() << " over the stage";
            }
            EXPECT_GE(items, 5);
            EXPECT_EQ(simTextFaults(x.screen), QStringList());
        }
    }
}

}  // namespace

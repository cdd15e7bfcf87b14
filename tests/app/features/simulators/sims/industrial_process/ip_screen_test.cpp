#include "app/features/simulators/sims/industrial_process/view/ip_flow_painter.h"
#include "app/features/simulators/sims/industrial_process/view/ip_gauge_painter.h"
#include "app/features/simulators/sims/industrial_process/view/ip_screen.h"
#include "app/features/simulators/sims/sim_screen_host.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "platform/ui/paint/painter_view.h"
#include "support/run_task.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::ip;
namespace ui = platform::ui;

namespace {

Simulator recordWithSlug(const QString& slug)
{
    Simulator s;
    s.slug = slug;
    s.title = QStringLiteral("Үйлдвэрийн процессууд");
    s.kind = QStringLiteral("industrial_process");
    return s;
}

struct IpHost : SimScreenHost {
    IndustrialProcessSimulator* screen = nullptr;

    void open(const QString& slug, QSizeF size = QSizeF(1280, 720))
    {
        screen = new IndustrialProcessSimulator(recordWithSlug(slug));
        show(screen, size);
    }
    QString textOf(const QString& key) const { return firstTextIn(find(key)); }
    template <class P>
    std::shared_ptr<const P> painterOf(const QString& key) const
    {
        auto* view = find<ui::PainterView>(key);
        return view ? std::dynamic_pointer_cast<const P>(view->painter()) : nullptr;
    }
};

}  // namespace

// The lesson's slug decides the list; the caption counts it; picking a row or a mode that is
// already chosen rebuilds nothing.
TEST(IpScreen, TheLessonChoosesTheProcessesAndRepeatedPicksChangeNothing)
{
    const struct {
        const char* slug;
        int count;
        const char* first;
    } cases[] = {{"chem-industry", 8, "contact"}, {"huher-acid", 2, "contact"}, {"azot-fertilizer", 2, "haber"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slug);
        IpHost host;
        host.open(QString::fromUtf8(c.slug));
        EXPECT_EQ(host.textOf(QStringLiteral("ip-process-caption")),
                  QStringLiteral("Үйлдвэрлэл (%1)").arg(c.count));
        int rows = 0;
        for (const IpProcess& p : ipProcesses())
            rows += host.shown(QStringLiteral("ip-proc-") + p.id) ? 1 : 0;
        EXPECT_EQ(rows, c.count);
        EXPECT_EQ(host.screen->state().process().id, QString::fromUtf8(c.first));
        const int builds = host.screen->builds();
        host.tap(QStringLiteral("ip-proc-") + QString::fromUtf8(c.first));
        host.tap(QStringLiteral("ip-mode-study"));
        EXPECT_EQ(host.screen->builds(), builds);
    }
}

// The stepper reads 1/6 on the contact process's first stage; a faded arrow takes no tap.
TEST(IpScreen, TheStepperStopsAtBothEnds)
{
    IpHost host;
    host.open(QStringLiteral("sulfur"));
    EXPECT_EQ(host.textOf(QStringLiteral("ip-stage-counter")), QStringLiteral("1/6"));
    EXPECT_LT(host.find(QStringLiteral("ip-prev"))->opacity(), 1);
    host.tap(QStringLiteral("ip-prev"));
    EXPECT_EQ(host.screen->state().stageIndex(), 0);
    for (int i = 0; i < 7; ++i)
        host.tap(QStringLiteral("ip-next"));
    EXPECT_EQ(host.textOf(QStringLiteral("ip-stage-counter")), QStringLiteral("6/6"));
    EXPECT_LT(host.find(QStringLiteral("ip-next"))->opacity(), 1);
    EXPECT_EQ(host.textOf(QStringLiteral("ip-stage-title")), QStringLiteral("6. Шингэлэх"));
    // The stage survives a change of mode.
    host.tap(QStringLiteral("ip-mode-tune"));
    EXPECT_EQ(host.textOf(QStringLiteral("ip-stage-counter")), QStringLiteral("6/6"));
}

// Study: the equation card splits at the arrow, a physical stage says so, the table toggle is
// offered for the two reversible processes only and the first nitric caption carries its note.
TEST(IpScreen, StudyShowsEquationsCaptionsAndTheTableOfTheReversibleProcesses)
{
    IpHost host;
    host.open(QString());
    EXPECT_EQ(host.textOf(QStringLiteral("ip-equation")), QStringLiteral("S + O₂  →  SO₂"));
    host.tap(QStringLiteral("ip-next"));
    EXPECT_EQ(host.textOf(QStringLiteral("ip-equation")), QStringLiteral("Физик үе шат"));
    host.tap(QStringLiteral("ip-next"));
    host.tap(QStringLiteral("ip-next"));
    EXPECT_EQ(host.textOf(QStringLiteral("ip-equation")), QStringLiteral("2SO₂ + O₂  ⇌  2SO₃"));
    ASSERT_TRUE(host.shown(QStringLiteral("ip-table")));
    host.tap(QStringLiteral("ip-table"));
    EXPECT_TRUE(host.shown(QStringLiteral("ip-table-rows")));
    for (const char* id : {"haber", "nitric", "lime", "cement", "blast", "zinc", "frasch"}) {
        host.tap(QStringLiteral("ip-proc-") + QString::fromUtf8(id));
        const bool reversible = QString::fromUtf8(id) == QStringLiteral("haber");
        EXPECT_EQ(host.shown(QStringLiteral("ip-table")), reversible) << id;
        // The flag survives the pick, but only a process with a table shows one.
        EXPECT_EQ(host.shown(QStringLiteral("ip-table-rows")), reversible) << id;
    }
}

// Tune: the contact process at its reset point, the catalyst leaving the yield alone, ammonia at
// its coldest and highest setting, and a process without an equilibrium.
TEST(IpScreen, TuneReadsYieldRateAndTheComparison)
{
    IpHost host;
    host.open(QStringLiteral("sulfur"));
    host.tap(QStringLiteral("ip-mode-tune"));
    EXPECT_EQ(host.textOf(QStringLiteral("ip-yield")), QStringLiteral("99.5 %"));
    auto bar = host.painterOf<IpYieldBarPainter>(QStringLiteral("ip-yield-bar"));
    ASSERT_TRUE(bar);
    EXPECT_DOUBLE_EQ(bar->optimum, 0.995);
    EXPECT_TRUE(host.textOf(QStringLiteral("ip-compare"))
                    .endsWith(QStringLiteral("Одоогийн нөхцөл оновчтой цэгтэй ижил.")));
    auto gauge = host.painterOf<IpGaugePainter>(QStringLiteral("ip-gauge"));
    EXPECT_NEAR(gauge->value, 0.35395, 1e-4);
    host.tap(QStringLiteral("ip-cat"));
    EXPECT_EQ(host.textOf(QStringLiteral("ip-yield")), QStringLiteral("99.5 %"));
    gauge = host.painterOf<IpGaugePainter>(QStringLiteral("ip-gauge"));
    EXPECT_NEAR(gauge->value, 0.024777, 1e-5);
    EXPECT_EQ(gauge->colour, ipGaugeColor(gauge->value));
    EXPECT_EQ(host.textOf(QStringLiteral("ip-cat")), QStringLiteral("Катализаторгүй"));

    host.tap(QStringLiteral("ip-proc-frasch"));
    EXPECT_TRUE(host.shown(QStringLiteral("ip-tune-none")));
    EXPECT_FALSE(host.shown(QStringLiteral("ip-compare")));

    IpHost ammonia;
    ammonia.open(QStringLiteral("ammonia"));
    ammonia.tap(QStringLiteral("ip-mode-tune"));
    EXPECT_EQ(ammonia.textOf(QStringLiteral("ip-yield")), QStringLiteral("36.3 %"));
    ammonia.screen->state().setTemperature(200);
    ammonia.screen->state().setPressure(400);
    EXPECT_EQ(ammonia.textOf(QStringLiteral("ip-yield")), QStringLiteral("93.5 %"));
    EXPECT_TRUE(ammonia.textOf(QStringLiteral("ip-compare"))
                    .endsWith(QStringLiteral("Гарц оновчтойгоос 57.2 нэгжээр их — үнэтэй нөхцөл.")));
    ammonia.tap(QStringLiteral("ip-optimum"));
    EXPECT_EQ(ammonia.textOf(QStringLiteral("ip-yield")), QStringLiteral("36.3 %"));
    EXPECT_EQ(ammonia.screen->state().temperature(), 450);
}

// A quiz taken by taps: a wrong order tap shakes the card (its key counts the shakes), the
// advance waits on the clock, and the end shows the result card, whose button starts again.
TEST(IpScreen, AQuizTakenByTapsEndsOnTheResultCard)
{
    IpHost host;
    host.open(QStringLiteral("huher"));
    host.tap(QStringLiteral("ip-mode-quiz"));
    ASSERT_TRUE(host.shown(QStringLiteral("ip-shake-0")));
    // The bar's count is named as the score, apart from the order question's count of stages.
    EXPECT_EQ(host.textOf(QStringLiteral("ip-quiz-score")), QStringLiteral("Оноо: 0 / 6"));
    const IpQuestion* q = host.screen->state().question();
    host.tap(QStringLiteral("ip-order-stage-%1").arg(q->process->stages.size() - 1));
    EXPECT_TRUE(host.shown(QStringLiteral("ip-shake-1")));
    EXPECT_EQ(host.textOf(QStringLiteral("ip-quiz-line")), QStringLiteral("Энэ шат хараахан болоогүй байна."));
    for (int i = 0; i < 6; ++i) {
        const IpQuestion* now = host.screen->state().question();
        ASSERT_TRUE(now);
        if (now->kind == IpQKind::order) {
            for (size_t s = 0; s < now->process->stages.size(); ++s)
                host.tap(QStringLiteral("ip-order-stage-%1").arg(s));
        } else {
            host.tap(QStringLiteral("ip-opt-%1").arg(now->answer));
        }
        EXPECT_TRUE(host.screen->state().answered());
        host.time.advanceMs(1500);
    }
    ASSERT_TRUE(host.shown(QStringLiteral("sim-quiz-result")));
    EXPECT_EQ(host.textOf(QStringLiteral("ip-quiz-score")), QStringLiteral("Оноо: 5 / 6"));
    host.tap(QStringLiteral("ip-quiz-restart"));
    EXPECT_FALSE(host.shown(QStringLiteral("sim-quiz-result")));
    EXPECT_EQ(host.screen->state().score(), 0);
}

// The flow loop repaints only the diagram: time passing rebuilds no control, and the phase shown
// at a moment is the same whatever the screen's frame rate.
TEST(IpScreen, TheFlowLoopRepaintsOnlyTheDiagramAtAnyFrameRate)
{
    std::vector<double> phases;
    for (const int hz : {30, 60, 144}) {
        SCOPED_TRACE(hz);
        IpHost host;
        host.time->setFrameRate(hz);
        host.open(QString());
        const int builds = host.screen->builds();
        // Five seconds in, a frame is due at every rate.
        host.time.advanceMs(1000);
        host.time.advanceMs(4000);
        EXPECT_EQ(host.screen->builds(), builds);
        auto painter = std::dynamic_pointer_cast<const IpFlowPainter>(host.screen->flowView()->painter());
        ASSERT_TRUE(painter);
        EXPECT_EQ(painter->stage(), &host.screen->state().stage());
        phases.push_back(painter->t());
    }
    EXPECT_NEAR(phases[0], 5000.0 / 2600 - 1, 1e-9);
    EXPECT_NEAR(phases[1], phases[0], 1e-9);
    EXPECT_NEAR(phases[2], phases[0], 1e-9);
}

TEST(IpGauge, DrawsNothingOnATinyCanvasAndTheBarKeepsAStub)
{
    const struct {
        QSizeF size;
        bool drawn;
    } cases[] = {{{68, 8}, false}, {{16, 38}, false}, {{17, 9}, true}, {{68, 38}, true}, {{30, 12}, true}};
    for (const auto& c : cases) {
        ui::RecordingDevice device(QSize(100, 100));
        QPainter painter(&device);
        IpGaugePainter(0.5, Qt::red).paint(painter, c.size);
        painter.end();
        EXPECT_EQ(!device.records().empty(), c.drawn) << c.size.width() << "×" << c.size.height();
    }
    EXPECT_DOUBLE_EQ(IpYieldBarPainter::fillWidth(0, 104), 2);
    EXPECT_DOUBLE_EQ(IpYieldBarPainter::fillWidth(0.5, 104), 50);
    EXPECT_DOUBLE_EQ(IpYieldBarPainter::markLeft(0.995, 200), 198);
    EXPECT_DOUBLE_EQ(IpYieldBarPainter::markLeft(1, 200), 198);
    EXPECT_DOUBLE_EQ(IpYieldBarPainter::markLeft(0, 200), 0);
    EXPECT_FALSE(IpGaugePainter(0.5, Qt::red).shouldRepaint(IpGaugePainter(0.5, Qt::red)));
    EXPECT_TRUE(IpGaugePainter(0.5, Qt::red).shouldRepaint(IpGaugePainter(0.4, Qt::red)));
}

// In English every text of the readout is English: the caption, the note of a caption beyond the
// textbook, the reasons in the tune view and the summary at the bottom.
TEST(IpScreen, TheReadoutSpeaksTheLanguageOfTheApp)
{
    IpHost host;
    test::runTask(L10n::current().load(QStringLiteral("en")));
    host.open(QString());
    // The whole text of the readable text under a key.
    const std::function<QString(const QGraphicsItem*)> whole = [&](const QGraphicsItem* item) {
        if (auto* t = dynamic_cast<const SimFullText*>(item))
            return t->fullText();
        for (const QGraphicsItem* child : item->childItems())
            if (QString found = whole(child); !found.isEmpty())
                return found;
        return QString();
    };
    auto fullText = [&](const QString& key) {
        const QGraphicsItem* item = host.find(key);
        return item ? whole(item) : QString();
    };
    const IpProcess& contact = *ipProcessById(QStringLiteral("contact"));
    EXPECT_EQ(fullText(QStringLiteral("ip-caption-text")), contact.stages[0].caption.shown());
    EXPECT_TRUE(fullText(QStringLiteral("ip-caption-text")).startsWith(QStringLiteral("Molten sulfur")));
    host.tap(QStringLiteral("ip-proc-nitric"));
    const IpProcess& nitric = *ipProcessById(QStringLiteral("nitric"));
    EXPECT_EQ(fullText(QStringLiteral("ip-caption-text")), nitric.stages[0].caption.shown());
    host.tap(QStringLiteral("ip-proc-contact"));
    host.tap(QStringLiteral("ip-mode-tune"));
    EXPECT_TRUE(fullText(QStringLiteral("ip-why")).startsWith(QStringLiteral("At low temperature")));
    test::runTask(L10n::current().load(QStringLiteral("mn")));
}

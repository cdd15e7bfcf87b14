#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/ion_test/ion_quiz_fixture.h"
#include "app/features/simulators/sims/ion_test/model/ion_tube.h"
#include "app/features/simulators/sims/ion_test/view/ion_lab_parts.h"
#include "app/features/simulators/sims/ion_test/view/ion_test_screen.h"
#include "app/features/simulators/sims/ion_test/view/ion_tube_painter.h"
#include "app/features/simulators/sims/small_windows.h"
#include "platform/app/random.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/paint/painter_view.h"
#include "support/run_task.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::ion;
namespace ui = platform::ui;

namespace {

// A stand-in quiz: a body and a score pill of its own, counting its starts.
class FakeQuiz final : public IonQuizMode {
public:
    explicit FakeQuiz(int& starts) : m_starts(starts) {}
    void start() override { ++m_starts; }
    QGraphicsWidget* body() override
    {
        auto* w = new ui::SizedBox(QSizeF(-1, -1));
        w->setObjectName(QStringLiteral("fake-quiz-body"));
        return w;
    }
    QGraphicsWidget* scorePill(bool) override
    {
        auto* w = new ui::SizedBox(QSizeF(60, 20));
        w->setObjectName(QStringLiteral("fake-quiz-score"));
        return w;
    }

private:
    int& m_starts;
};

struct Screen : IonScreenHost {
    int quizStarts = 0;

    explicit Screen(QSizeF size = {1280, 720}, bool withQuiz = true)
    {
        IonQuizFactory quiz;
        if (withQuiz)
            quiz = [this](IonTestSimulator&) { return std::make_unique<FakeQuiz>(quizStarts); };
        open(size, std::move(quiz));
    }
    QString text(const QString& key) const
    {
        auto* t = find<FitText>(key);
        return t ? t->text() : QString();
    }
    const IonTubePainter* painter() const
    {
        auto* stage = find<ui::PainterView>(QStringLiteral("ion-stage"));
        return stage ? dynamic_cast<const IonTubePainter*>(stage->painter().get()) : nullptr;
    }
    int indexOf(const char* formula) const
    {
        for (int i = 0; i < 10; ++i)
            if (screen->lab().bag()[size_t(i)].formula == QString::fromUtf8(formula))
                return i;
        return -1;
    }
    void selectSample(const char* formula) { tap(QStringLiteral("ion-sample-%1").arg(indexOf(formula))); }
};

}  // namespace

// The stage shows the step: its liquid, precipitate, gas bubbles in the gas's colour, and the
// side chips of the litmus, the gas and the flame's name; the chips change with the step.
TEST(IonTestScreen, TheStageAndItsChipsFollowTheStep)
{
    Screen s;
    s.selectSample("NH₄Cl");
    ASSERT_NE(s.painter(), nullptr);
    EXPECT_EQ(s.painter()->look().scene.liquid, kIonPaleLiquid);
    EXPECT_EQ(s.text(QStringLiteral("ion-step-title")), QStringLiteral("урвалж сонго"));

    s.tap(QStringLiteral("ion-naoh"));
    EXPECT_FALSE(s.shown(QStringLiteral("ion-gas-chip")));
    s.tap(QStringLiteral("ion-follow-heat"));
    const IonTubeScene heated = s.painter()->look().scene;
    EXPECT_EQ(heated.bubbles, kIonGasBubbles);
    EXPECT_EQ(heated.gasColor, chemColor(QStringLiteral("NH3")));
    EXPECT_EQ(heated.precipitate, std::nullopt);
    EXPECT_TRUE(s.shown(QStringLiteral("ion-gas-chip")));
    EXPECT_EQ(s.text(QStringLiteral("ion-equation")), QStringLiteral("NH₄⁺ + OH⁻ →(t°) NH₃↑ + H₂O"));

    s.tap(QStringLiteral("ion-flame"));
    EXPECT_FALSE(s.shown(QStringLiteral("ion-gas-chip")));
    EXPECT_FALSE(s.shown(QStringLiteral("ion-flame-chip")));  // ammonium colours no flame
    EXPECT_EQ(s.painter()->look().scene.flameColor, kIonBurnerFlame);
    EXPECT_FALSE(s.shown(QStringLiteral("ion-follow-heat")));

    s.selectSample("CuSO₄");
    s.tap(QStringLiteral("ion-flame"));
    EXPECT_TRUE(s.shown(QStringLiteral("ion-flame-chip")));
    s.tap(QStringLiteral("ion-naoh"));
    EXPECT_EQ(s.painter()->look().scene.precipitate, 0xFF64B5F6u);
    EXPECT_EQ(s.painter()->look().scene.bubbles, 0);
    s.tap(QStringLiteral("ion-follow-exNH3"));
    EXPECT_EQ(s.painter()->look().scene.liquid, ionDeepAmmine());
    // The chips stay while a follow-up runs; the one that ran is marked, the reagent stays active.
    EXPECT_TRUE(s.shown(QStringLiteral("ion-follow-exNaOH")));
    EXPECT_EQ(ui::semanticsOf(s.find(QStringLiteral("ion-follow-exNH3")))->selected, true);
    EXPECT_EQ(ui::semanticsOf(s.find(QStringLiteral("ion-naoh")))->selected, true);
}

// A run replays the reveal from 0 to 1 over 700 ms; selecting a sample shows its tube finished.
TEST(IonTestScreen, ARunRevealsItsResultAndASelectionShowsItFinished)
{
    Screen s;
    s.selectSample("CuSO₄");
    EXPECT_EQ(s.screen->reveal().value(), 1);
    s.tap(QStringLiteral("ion-naoh"));
    EXPECT_LT(s.screen->reveal().value(), 0.05);
    s.time.advanceMs(350);
    const double mid = s.screen->reveal().value();
    EXPECT_GT(mid, 0.3);
    EXPECT_LT(mid, 0.8);
    s.time.advanceMs(400);
    EXPECT_EQ(s.screen->reveal().value(), 1);
    s.tap(QStringLiteral("ion-bacl2"));
    s.time.advanceMs(100);
    s.selectSample("KI");
    EXPECT_EQ(s.screen->reveal().value(), 1);
    EXPECT_FALSE(s.screen->reveal().isAnimating());
}

// Identification through the panel: a wrong pair counts, the right one closes the panel, marks
// the sample's row, turns the stage label green and disables the log's button.
TEST(IonTestScreen, IdentifyingASampleThroughThePanel)
{
    Screen s;
    s.selectSample("ZnBr₂");
    s.tap(QStringLiteral("ion-open-identify"));
    EXPECT_TRUE(s.shown(QStringLiteral("ion-identify-panel")));
    s.tap(QStringLiteral("ion-pick-Al³⁺"));
    s.tap(QStringLiteral("ion-confirm"));
    EXPECT_EQ(s.screen->lab().mistakes(), 0);
    EXPECT_EQ(s.text(QStringLiteral("ion-feedback")), QStringLiteral("Катион ба анионоо хоёуланг нь сонгоно уу."));
    s.tap(QStringLiteral("ion-pick-Br⁻"));
    s.tap(QStringLiteral("ion-confirm"));
    EXPECT_EQ(s.screen->lab().mistakes(), 1);
    EXPECT_EQ(s.text(QStringLiteral("ion-score")), QStringLiteral("Таньсан 0/10 · алдаа 1"));
    // "Болих" keeps the picks and the feedback.
    s.tap(QStringLiteral("ion-cancel"));
    EXPECT_FALSE(s.shown(QStringLiteral("ion-identify-panel")));
    EXPECT_TRUE(s.shown(QStringLiteral("ion-feedback")));
    s.tap(QStringLiteral("ion-identify"));
    EXPECT_EQ(s.screen->lab().pickedAnion(), QStringLiteral("Br⁻"));
    s.tap(QStringLiteral("ion-pick-Zn²⁺"));
    s.tap(QStringLiteral("ion-confirm"));
    EXPECT_FALSE(s.shown(QStringLiteral("ion-identify-panel")));
    EXPECT_TRUE(s.text(QStringLiteral("ion-feedback")).startsWith(QStringLiteral("Зөв! Дээж ")));
    EXPECT_TRUE(s.text(QStringLiteral("ion-stage-label")).endsWith(QStringLiteral(" · ZnBr₂")));
    EXPECT_EQ(ui::semanticsOf(s.find(QStringLiteral("ion-open-identify")))->enabled, false);
    EXPECT_EQ(s.text(QStringLiteral("ion-score")), QStringLiteral("Таньсан 1/10 · алдаа 1"));
}

// The tenth identification shows the finish card and stops the reagents; a new set starts over.
TEST(IonTestScreen, TheFinishedSetStopsTheReagentsUntilANewSet)
{
    Screen s;
    for (int i = 0; i < 10; ++i) {
        s.screen->select(i);
        const IonSample sample = s.screen->lab().current();
        s.screen->openIdentifying();
        s.screen->pickCation(sample.cation);
        s.screen->pickAnion(sample.anion);
        s.screen->confirm();
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(s.shown(QStringLiteral("ion-finish")));
    EXPECT_EQ(s.text(QStringLiteral("ion-finish-title")), QStringLiteral("Бүх 10 дээжийг таньлаа!"));
    EXPECT_EQ(ui::semanticsOf(s.find(QStringLiteral("ion-flame")))->enabled, false);
    const auto step = s.screen->lab().step();
    s.tap(QStringLiteral("ion-flame"));
    EXPECT_EQ(s.screen->lab().step(), step);
    s.tap(QStringLiteral("ion-again"));
    EXPECT_FALSE(s.shown(QStringLiteral("ion-finish")));
    EXPECT_EQ(s.text(QStringLiteral("ion-score")), QStringLiteral("Таньсан 0/10 · алдаа 0"));
    s.tap(QStringLiteral("ion-flame"));
    EXPECT_TRUE(s.screen->lab().step().has_value());
}

// Entering the quiz starts a new one and replays the reveal; leaving it shows the lab exactly as
// it was left, an open identification panel and its picks included.
TEST(IonTestScreen, TheQuizRoundTripKeepsTheLab)
{
    Screen s;
    s.selectSample("FeCl₃");
    s.tap(QStringLiteral("ion-naoh"));
    s.tap(QStringLiteral("ion-follow-exNaOH"));
    s.tap(QStringLiteral("ion-identify"));
    s.tap(QStringLiteral("ion-pick-Fe²⁺"));
    const int index = s.screen->lab().index();
    const auto step = s.screen->lab().step();
    const auto log = s.screen->lab().currentLog();
    s.time.advanceMs(800);

    s.tap(QStringLiteral("ion-quiz"));
    EXPECT_TRUE(s.screen->quizOn());
    EXPECT_EQ(s.quizStarts, 1);
    EXPECT_TRUE(s.shown(QStringLiteral("fake-quiz-body")));
    EXPECT_TRUE(s.shown(QStringLiteral("fake-quiz-score")));
    EXPECT_FALSE(s.shown(QStringLiteral("ion-flame")));
    EXPECT_FALSE(s.shown(QStringLiteral("ion-identify-panel")));
    EXPECT_LT(s.screen->reveal().value(), 0.05);

    s.tap(QStringLiteral("ion-quiz-exit"));
    EXPECT_FALSE(s.screen->quizOn());
    EXPECT_TRUE(s.shown(QStringLiteral("ion-identify-panel")));
    EXPECT_EQ(s.screen->lab().index(), index);
    EXPECT_EQ(s.screen->lab().step(), step);
    EXPECT_EQ(s.screen->lab().currentLog(), log);
    EXPECT_EQ(s.screen->lab().pickedCation(), QStringLiteral("Fe²⁺"));
    EXPECT_EQ(ui::semanticsOf(s.find(QStringLiteral("ion-pick-Fe²⁺")))->selected, true);
    EXPECT_TRUE(s.shown(QStringLiteral("ion-follow-exNaOH")));
    // A second visit starts a new quiz again.
    s.tap(QStringLiteral("ion-quiz"));
    EXPECT_EQ(s.quizStarts, 2);
}

// The header: the title shows when it fits at 11/17 of its size, and a compact window (below
// 700 px) drops it and lets the score pill take two lines.
TEST(IonTestScreen, TheHeaderDropsItsTitleInACompactWindow)
{
    for (const auto& [size, title] : {std::pair{QSizeF(1280, 720), true}, {QSizeF(854, 480), true},
                                      {QSizeF(690, 420), false}}) {
        Screen s(size);
        SCOPED_TRACE(size.width());
        EXPECT_EQ(s.shown(QStringLiteral("ion-title")), title);
        EXPECT_TRUE(s.shown(QStringLiteral("ion-score")));
        EXPECT_TRUE(s.shown(QStringLiteral("ion-quiz")));
    }
    // Without a quiz there is no pill to enter one.
    Screen bare({1280, 720}, false);
    EXPECT_FALSE(bare.shown(QStringLiteral("ion-quiz")));
}

// A language picked while the lab is open tells the step and the log again in it, rows in the
// same order; going back tells them in Mongolian again.
TEST(IonTestScreen, ALanguageChangeRetellsTheStepAndTheLog)
{
    Screen s;
    s.selectSample("KI");
    s.tap(QStringLiteral("ion-agno3"));
    s.tap(QStringLiteral("ion-flame"));
    s.tap(QStringLiteral("ion-bacl2"));
    s.tap(QStringLiteral("ion-agno3"));
    s.tap(QStringLiteral("ion-follow-nh3"));
    test::runTask(L10n::current().load(QStringLiteral("en")));
    s.time.advanceMs(50);
    QCoreApplication::processEvents();
    QStringList titles;
    for (const IonObs& row : s.screen->lab().currentLog())
        titles << row.title;
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Flame colour"), QStringLiteral("Add BaCl₂"),
                                   QStringLiteral("Add AgNO₃"), QStringLiteral("Ammonia solution")}));
    EXPECT_EQ(s.screen->lab().currentLog()[0].text, QStringLiteral("Flame: purple."));
    EXPECT_EQ(s.text(QStringLiteral("ion-step-title")), QStringLiteral("Ammonia solution"));
    test::runTask(L10n::current().load(QStringLiteral("mn")));
    s.time.advanceMs(50);
    EXPECT_EQ(s.screen->lab().currentLog()[0].text, QStringLiteral("Дөл нил ягаан өнгөтэй."));
}

// In every language, at the small window and zoomed in twice, each sample's row shows its letter
// whole, the picked one with its thicker edge too.
TEST(IonTestScreen, TheSampleRowsShowTheirLettersWholeOnTheSmallWindows)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const SmallWindow& window : kSmallWindows) {
            SCOPED_TRACE(std::string(code) + " at " + window.name());
            Screen x(QSizeF(window.size) / window.zoom);
            x.zoom(x.screen, window.size, window.zoom);
            x.frames(100);
            const QStringList hidden = hiddenLines(x);
            EXPECT_TRUE(hidden.isEmpty()) << hidden.join(QLatin1Char('\n')).toStdString();
        }
    }
}

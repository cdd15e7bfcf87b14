#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/ion_test/model/ion_model.h"
#include "app/features/simulators/sims/ion_test/view/ion_quiz_screen.h"
#include "app/features/simulators/sims/ion_test/view/ion_test_screen.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <QGraphicsObject>
#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// The walk through the ion lab in small steps, each usable on its own by a later walk.

const ion::IonTestSimulator* ionLab(const JourneyApp& app)
{
    return qobject_cast<const ion::IonTestSimulator*>(app.find(QStringLiteral("ion-test")));
}

bool inView(const JourneyApp& app, const QString& key)
{
    const QRectF r = app.rectInView(key);
    return !r.isEmpty() && QRectF(app.view()->viewport()->rect()).contains(r);
}

// From home to the lab through the simulator list; the lab's controls are all in the window.
bool openIonLab(JourneyApp& app)
{
    if (!app.openSimulator(QStringLiteral("sim-ion-test"), QStringLiteral("ion-test"), QStringLiteral("reaction")))
        return false;
    app.run(300);
    bool all = true;
    for (const char* key : {"sim-back", "ion-identify", "ion-reset", "ion-sample-0", "ion-sample-9", "ion-flame",
                            "ion-naoh", "ion-bacl2", "ion-agno3", "ion-open-identify"}) {
        const bool ok = inView(app, QString::fromUtf8(key));
        EXPECT_TRUE(ok) << key;
        all &= ok;
    }
    return all;
}

// Selects the sample of the dealt set with this formula; its index, or -1.
int selectSample(JourneyApp& app, const QString& formula)
{
    const ion::IonTestSimulator* lab = ionLab(app);
    if (!lab)
        return -1;
    for (int i = 0; i < int(lab->lab().bag().size()); ++i)
        if (lab->lab().bag()[size_t(i)].formula == formula) {
            if (!app.click(QStringLiteral("ion-sample-%1").arg(i)))
                return -1;
            app.run(100);
            return i;
        }
    return -1;
}

// A run (reagent button or follow-up chip) and its reveal to the end.
bool runTest(JourneyApp& app, const QString& key)
{
    if (!app.waitFor(key, 3000) || !app.click(key))
        return false;
    app.run(800);
    return true;
}

// The flame test, NaOH and excess ammonia on copper (II) sulfate: the flame's name chip, the
// precipitation equation, the deep blue complex, and three rows in the log.
void runCopperTests(JourneyApp& app)
{
    ASSERT_GE(selectSample(app, QStringLiteral("CuSO₄")), 0);
    ASSERT_TRUE(runTest(app, QStringLiteral("ion-flame")));
    EXPECT_TRUE(app.shown(QStringLiteral("ion-flame-chip")));
    EXPECT_EQ(shownText(app, QStringLiteral("ion-step-title")), tr(QStringLiteral("Дөлний өнгө")));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the copper flame")));
    ASSERT_TRUE(runTest(app, QStringLiteral("ion-naoh")));
    EXPECT_EQ(shownText(app, QStringLiteral("ion-equation")), QStringLiteral("Cu²⁺ + 2OH⁻ → Cu(OH)₂↓"));
    ASSERT_TRUE(runTest(app, QStringLiteral("ion-follow-exNH3")));
    EXPECT_EQ(shownText(app, QStringLiteral("ion-equation")),
              QStringLiteral("Cu(OH)₂ + 4NH₃ → [Cu(NH₃)₄]²⁺ + 2OH⁻"));
    EXPECT_EQ(ionLab(app)->lab().currentLog().size(), 3u);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the ammonia follow-up and its log"), true));
}

// Names the selected sample's ions in the identification panel and confirms: right, the panel
// closes and the score counts it.
void identifyCurrentSample(JourneyApp& app)
{
    const ion::IonTestSimulator* lab = ionLab(app);
    ASSERT_TRUE(lab);
    const ion::IonSample sample = lab->lab().current();
    const int before = lab->lab().solvedCount();
    ASSERT_TRUE(app.click(QStringLiteral("ion-open-identify")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("ion-identify-panel")));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the identification panel"), true));
    ASSERT_TRUE(app.click(QStringLiteral("ion-pick-") + sample.cation));
    ASSERT_TRUE(app.click(QStringLiteral("ion-pick-") + sample.anion));
    ASSERT_TRUE(app.click(QStringLiteral("ion-confirm")));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(QStringLiteral("ion-identify-panel")); }, 3000));
    EXPECT_EQ(lab->lab().solvedCount(), before + 1);
    EXPECT_TRUE(lab->lab().feedbackOk());
    EXPECT_TRUE(app.shown(QStringLiteral("ion-feedback")));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("a right identification")));
}

// Starts the quiz from the header, answers its first question wrong and returns to the lab by
// the header's pill: the lab shows the sample, its log and its score as before.
void answerAQuizItem(JourneyApp& app)
{
    const ion::IonTestSimulator* lab = ionLab(app);
    ASSERT_TRUE(lab);
    const int index = lab->lab().index();
    const auto log = lab->lab().currentLog();
    const int solved = lab->lab().solvedCount();
    ASSERT_TRUE(app.click(QStringLiteral("ion-quiz")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("ion-q-body")));
    const auto* quiz = dynamic_cast<const ion::IonQuizScreenMode*>(lab->quiz());
    ASSERT_TRUE(quiz);
    const ion::QItem item = quiz->round().current();
    for (const char* key : {"sim-back", "ion-q-score", "ion-quiz-exit", "ion-q-ask", "ion-q-feedback"})
        EXPECT_TRUE(inView(app, QString::fromUtf8(key))) << key;
    for (const QString& token : item.choices)
        EXPECT_TRUE(inView(app, QStringLiteral("ion-q-choice-") + token)) << token.toStdString();
    EXPECT_FALSE(app.shown(QStringLiteral("ion-naoh")));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("a quiz question"), true));
    QString wrong;
    for (const QString& token : item.choices)
        if (token != item.question.answer)
            wrong = token;
    ASSERT_TRUE(app.click(QStringLiteral("ion-q-choice-") + wrong));
    ASSERT_TRUE(app.waitFor(QStringLiteral("ion-q-next")));
    EXPECT_EQ(quiz->round().mistakes().size(), 1u);
    EXPECT_TRUE(app.shown(QStringLiteral("ion-q-explain")));
    EXPECT_TRUE(inView(app, QStringLiteral("ion-q-next")));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("an answered quiz question"), true));
    ASSERT_TRUE(app.click(QStringLiteral("ion-quiz-exit")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("ion-naoh")));
    EXPECT_FALSE(app.shown(QStringLiteral("ion-q-body")));
    EXPECT_EQ(lab->lab().index(), index);
    EXPECT_EQ(lab->lab().currentLog(), log);
    EXPECT_EQ(lab->lab().solvedCount(), solved);
}

bool toHome(JourneyApp& app)
{
    for (int i = 0; i < 4 && !app.shown(QStringLiteral("home")); ++i) {
        app.pressKey(Qt::Key_Escape);
        app.run(300);
    }
    return app.waitFor(QStringLiteral("home"), 3000);
}

// Leaves the lab by its back button, opens it again and leaves by Escape.
void leaveByButtonAndEscape(JourneyApp& app)
{
    ASSERT_TRUE(app.click(QStringLiteral("sim-back")));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(QStringLiteral("ion-test")); }, 3000));
    ASSERT_TRUE(toHome(app));
    ASSERT_TRUE(app.openSimulator(QStringLiteral("sim-ion-test"), QStringLiteral("ion-test"), QStringLiteral("reaction")));
    app.run(200);
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(QStringLiteral("ion-test")); }, 3000));
    ASSERT_TRUE(toHome(app));
}

// A learner opens the lab from the list, tests copper sulfate with the flame, NaOH and excess
// ammonia, identifies it, answers a quiz question and comes back to the lab as it was, and
// leaves by the back button and by Escape; in both window sizes, with every text readable.
void ionTestJourney(const QString& language)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(language));
    for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
        SCOPED_TRACE(QStringLiteral("%1 %2×%3").arg(language).arg(size.width()).arg(size.height()).toStdString());
        app.resizeView(size);
        app.run(200);
        ASSERT_TRUE(openIonLab(app));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the lab before any test"), true));
        runCopperTests(app);
        identifyCurrentSample(app);
        answerAQuizItem(app);
        leaveByButtonAndEscape(app);
    }
}

TEST(JourneyIonTest, MongolianLearnerTestsAndIdentifiesASample)
{
    ionTestJourney(QStringLiteral("mn"));
}

TEST(JourneyIonTest, EnglishLearnerTestsAndIdentifiesASample)
{
    ionTestJourney(QStringLiteral("en"));
}

}  // namespace
}  // namespace zirvel::journey

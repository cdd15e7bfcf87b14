#include "app/core/widgets/exam_attempt.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_done_flow.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_entry.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_frame.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_numbers.h"
#include "app/features/activities/content/content_dispatch.h"

#include "support/ui/pointer_scene_fixture.h"

#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::biokit {
namespace {

// A game of typed answers, one per step, that checks on DONE the way the structured games do.
class StepGame : public ActivityGame {
public:
    StepGame(ActivityGameInputs inputs, std::vector<double> answers, bool explained)
        : ActivityGame(std::move(inputs))
        , m_answers(std::move(answers))
        , m_explained(explained)
        , m_flow({[this] { refresh(); }, [this] { wrongMarked = false; }})
    {
        m_frame = new BioActivityFrame;
        adopt(m_frame);
        refresh();
    }

    void typeKey(const QString& key)
    {
        entry = applyKeypadKey(entry, key);
        m_flow.clearWrong();
        refresh();
    }

    void pressDone()
    {
        const auto typed = parseEntry(entry);
        const bool right = typed && withinTol(*typed, m_answers[step], 0);
        const int steps = int(m_answers.size());
        if (ExamAttempt::isActive(this)) {
            correctSteps += right ? 1 : 0;
            if (typed && step + 1 < steps) {
                ++step;
                entry.clear();
                refresh();
                return;
            }
            ExamAttempt::report(this, correctSteps, steps);
            return;
        }
        if (m_flow.solved())
            return;
        if (!right) {
            wrongMarked = true;
            m_flow.showWrong();
            return;
        }
        if (step + 1 < steps) {
            ++step;
            entry.clear();
            m_flow.flashCorrect(bioStepCorrect());
            return;
        }
        if (m_explained)
            m_flow.finishWithReview();
        else
            m_flow.finishCorrect([this] { finish(); }, [this] { return inputs().completing; });
    }

    void refresh()
    {
        BioActivityFrame::Inputs in;
        in.title = QStringLiteral("Тоо");             // l10n: source only
        in.instruction = QStringLiteral("Бодоорой");  // l10n: source only
        in.stage = [](const BioLayout&) { return buildBioPromptCard("1 / 2", "2 + 2", {}, true); };
        in.tray = [this](const BioLayout& l) {
            auto* pad = new BioKeypad([this](const QString& k) { typeKey(k); }, false);
            pad->setMinimumHeight(l.wide ? 56 : 46);
            return buildBioTray(pad);
        };
        in.feedback = m_flow.feedback();
        in.feedbackText = m_flow.feedbackText();
        in.successLabel = QStringLiteral("Болсон");  // l10n: source only
        in.alreadyDone = inputs().alreadyDone;
        in.completing = inputs().completing;
        in.onDoneTap = [this] { pressDone(); };
        if (m_flow.reviewing())
            in.review =
                BioReview{in.successLabel,
                          {{"2 + 2", "4", "Хоёр дээр хоёр"}, {{}, {}, {}}},  // l10n: source only
                          inputs().completing,
                          [this] {
                              if (!inputs().completing)
                                  finish();
                          }};
        m_frame->setInputs(std::move(in));
    }

    BioActivityFrame* frame() const { return m_frame; }
    const BioDoneFlow& flow() const { return m_flow; }

    QString entry;
    int step = 0;
    int correctSteps = 0;
    bool wrongMarked = false;

protected:
    void inputsChanged() override { refresh(); }
    QSizeF measureContent(QSizeF c) const override { return c; }
    void arrange(const QRectF& content) override { place(m_frame, content); }

private:
    std::vector<double> m_answers;
    bool m_explained;
    BioDoneFlow m_flow;
    BioActivityFrame* m_frame;
};

class BioFrameTest : public test_support::ui::PointerSceneTest {
protected:
    ~BioFrameTest() override { delete m_root; }

    void open(bool explained = false, bool inExam = false, QSizeF size = {1280, 720})
    {
        scene.setSceneRect(0, 0, size.width(), size.height());
        view.resize(size.toSize());
        game = new StepGame({false, false, [this] { ++doneCalls; }}, {4, 6}, explained);
        QGraphicsWidget* root = game;
        if (inExam)
            root = new ExamAttempt(game, [this](int c, int t) -> QCoro::Task<void> {
                reports.emplace_back(c, t);
                co_return;
            });
        m_root = root;
        scene.addItem(root);
        root->setGeometry(QRectF(QPointF(), size));
        settle();
    }
    void settle(int ms = 100)
    {
        for (int i = 0; i < ms / 20; ++i) {
            time.advanceMs(20);
            QCoreApplication::processEvents();
        }
    }
    QPointF centreOf(const QString& name)
    {
        for (QGraphicsItem* item : scene.items()) {
            auto* w = item->isWidget() ? static_cast<QGraphicsWidget*>(item) : nullptr;
            if (w && w->objectName() == name && w->isVisible())
                return w->mapToScene(w->rect().center());
        }
        ADD_FAILURE() << "no " << name.toStdString();
        return {};
    }
    void tapKeys(const QStringList& keys)
    {
        for (const QString& k : keys)
            click(centreOf(QStringLiteral("bio-key-") + k));
    }
    void tapDone() { click(centreOf(QStringLiteral("bio-done"))); }

    StepGame* game = nullptr;
    QGraphicsWidget* m_root = nullptr;
    int doneCalls = 0;
    std::vector<std::pair<int, int>> reports;
};

TEST_F(BioFrameTest, StepsWrongAndRightThroughTheKeypad)
{
    open();
    auto* frame = game->frame();
    EXPECT_TRUE(frame->geometry().wide);
    EXPECT_EQ(frame->trayView()->geometry(), frame->geometry().tray);

    tapKeys({"5"});
    tapDone();
    EXPECT_EQ(frame->banner()->state(), FeedbackState::wrong);
    EXPECT_TRUE(game->wrongMarked);
    // The first correction clears the banner and the marks at once.
    tapKeys({"⌫"});
    EXPECT_EQ(frame->banner()->state(), FeedbackState::none);
    EXPECT_FALSE(game->wrongMarked);

    tapKeys({"4"});
    tapDone();
    EXPECT_EQ(game->step, 1);
    EXPECT_EQ(frame->banner()->state(), FeedbackState::correct);
    EXPECT_EQ(frame->banner()->shownText(), bioStepCorrect());
    settle(1200);
    EXPECT_EQ(frame->banner()->state(), FeedbackState::none);

    tapKeys({"6"});
    tapDone();
    EXPECT_TRUE(game->flow().solved());
    tapDone();  // ignored during the final banner
    settle(2900);
    EXPECT_EQ(doneCalls, 0);
    settle(200);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(BioFrameTest, ReviewCoversStageAndTrayAndContinues)
{
    open(true);
    tapKeys({"4"});
    tapDone();
    settle(1200);
    tapKeys({"6"});
    tapDone();
    auto* frame = game->frame();
    ASSERT_TRUE(frame->reviewView());
    EXPECT_EQ(frame->trayView(), nullptr);
    EXPECT_EQ(frame->reviewView()->geometry(), frame->geometry().review);
    EXPECT_EQ(frame->banner()->state(), FeedbackState::none);
    click(centreOf(QStringLiteral("bio-review-continue")));
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(BioFrameTest, ExamReportsStepsWithoutBannersOrReview)
{
    open(true, true);
    tapKeys({"9"});
    tapDone();  // a wrong but answered step moves on
    EXPECT_EQ(game->step, 1);
    EXPECT_EQ(game->frame()->banner()->state(), FeedbackState::none);
    tapKeys({"6"});
    tapDone();
    settle(200);
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(game->frame()->reviewView(), nullptr);
}

TEST_F(BioFrameTest, CompactLayoutAndNoRebuildOnASecondLayout)
{
    open(false, false, {854, 480});
    auto* frame = game->frame();
    EXPECT_FALSE(frame->geometry().wide);
    EXPECT_EQ(frame->trayView()->geometry(), QRectF(84, 480 - 14 - 64, 854 - 104, 64));
    const int builds = frame->stageBuilds();
    frame->setGeometry(QRectF(0, 0, 854, 480));
    game->setGeometry(QRectF(0, 0, 860, 480));
    settle();
    EXPECT_EQ(frame->stageBuilds(), builds);
}

TEST_F(BioFrameTest, KeypadShowsACommaButSendsAPoint)
{
    QStringList sent;
    auto* pad = new BioKeypad([&](const QString& k) { sent << k; }, true);
    scene.addItem(pad);
    pad->setGeometry(QRectF(0, 0, 400, 46));
    click(pad->key(".")->mapToScene(pad->key(".")->rect().center()));
    click(pad->key("⌫")->mapToScene(pad->key("⌫")->rect().center()));
    EXPECT_EQ(sent, (QStringList{".", "⌫"}));
    EXPECT_NEAR(pad->key("1")->geometry().width(), 400.0 / 13 - 5, 1e-9);
    delete pad;
}

TEST_F(BioFrameTest, DisabledPillIgnoresTaps)
{
    int taps = 0;
    auto* on = new BioPillButton(nullptr, QStringLiteral("ЦААШ"), true, [&] { ++taps; });
    auto* off = new BioPillButton(nullptr, QStringLiteral("ЦААШ"), false, [&] { ++taps; });
    scene.addItem(on);
    scene.addItem(off);
    on->setGeometry(QRectF(0, 0, 120, 40));
    off->setGeometry(QRectF(0, 60, 120, 40));
    click({60, 80});
    EXPECT_EQ(taps, 0);
    click({60, 20});
    EXPECT_EQ(taps, 1);
    delete on;
    delete off;
}

}  // namespace
}  // namespace zirvel::biokit

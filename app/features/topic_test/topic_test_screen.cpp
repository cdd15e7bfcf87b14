#include "app/features/topic_test/topic_test_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/analytics.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/data/repositories/progress_repository.h"
#include "app/features/activities/content/quiz/quiz_game.h"
#include "app/features/activities/content/quiz/quiz_image.h"
#include "app/features/topic_test/topic_test_result.h"
#include "app/features/topic_test/topic_test_review.h"
#include "app/state/auth_controller.h"
#include "app/state/repository_providers.h"
#include "app/state/topic_providers.h"
#include "platform/router/location.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/stack.h"

namespace zirvel {

using namespace platform::ui;

TopicTestScreen::TopicTestScreen(platform::state::ProviderContainer& container,
                                 platform::router::Router* router, QString topicSlug,
                                 std::optional<QString> phase, QGraphicsItem* parent)
    : TestPage(AppColors::purple, AppColors::purple, parent)
    , m_container(&container)
    , m_router(router)
    , m_slug(std::move(topicSlug))
    , m_phase(topicTestPhaseOf(phase))
{
    setObjectName(QStringLiteral("topic-test-screen"));
    startPage(container, m_router, [this] { back(); },
              [this](platform::state::Consumer& c) { build(c); });
}

TopicTestScreen::~TopicTestScreen()
{
    stopPage();
}

QGraphicsWidget* TopicTestScreen::notice(const QString& text)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Center);
    column->setSpacing(18);
    auto* heading = pageText(text, AppText::display(22, {.color = AppColors::ink, .weight = 900}),
                             3, 14, Qt::AlignCenter);
    heading->setObjectName(QStringLiteral("topic-test-notice"));
    column->add(heading);
    column->add(pillButton(QStringLiteral("БУЦАХ"), AppColors::white, false,
                           QStringLiteral("topic-test-notice-back"), [this] { pop(); }));
    auto* card = new PaperCard(column);
    card->setPadding(QMarginsF(24, 22, 24, 22));
    return centredCard(card, 600, true);
}

void TopicTestScreen::build(platform::state::Consumer& consumer)
{
    const auto topics = consumer.watch(allTopicsProvider);
    const auto groups = consumer.watch(allGroupsProvider);
    const auto questions = consumer.watch(topicTestQuestionsProvider(m_slug));
    const auto progress = consumer.watch(userProgressProvider);

    std::optional<Topic> topic;
    if (const auto* list = topics.valueOrNull())
        for (const Topic& t : *list)
            if (t.slug == m_slug) {
                topic = t;
                break;
            }
    quint32 accent = AppColors::purple;
    if (topic)
        if (const auto* list = groups.valueOrNull())
            for (const Group& g : *list)
                if (g.id == topic->groupId) {
                    accent = g.accent();
                    break;
                }

    // The back button sits over every stage but the quiz, which draws it itself.
    if (m_stage != Stage::quiz && !backButton())
        setBack(roundBackButton(QStringLiteral("topic-test-back"), [this] { back(); }));

    if (!topic) {
        if (topics.isLoading() && !topics.hasValue())
            showBody(QStringLiteral("loading"), [] { return pageSpinner(); });
        else
            showBody(QStringLiteral("no-topic"),
                     [this] { return notice(QStringLiteral("Сэдэв олдсонгүй")); });
        return;
    }
    if (m_stage == Stage::intro) {
        if (questions.isLoading() && !questions.hasValue() && !questions.hasError()) {
            showBody(QStringLiteral("loading"), [] { return pageSpinner(); });
            return;
        }
        const std::vector<QuizQuestion>* qs = questions.hasError() ? nullptr
                                                                   : questions.valueOrNull();
        if (!qs || qs->empty()) {
            showBody(QStringLiteral("no-test"),
                     [this] { return notice(QStringLiteral("Энэ сэдэвт сорил алга")); });
            return;
        }
        const UserProgress* p = progress.valueOrNull();
        const TopicTestResult* stored = p ? p->topicTestFor(topic->id) : nullptr;
        const TopicTestText intro = topicTestIntroText(m_phase, stored, int(qs->size()));
        const QString text = trArgs(intro.source, intro.args);
        showBody(
            QStringLiteral("intro:") + text + QLatin1Char(':') + topic->title,
            [this, text, accent, title = topic->title] {
                auto* column = new Column;
                column->setCrossAlign(CrossAlign::Stretch);
                column->setSpacing(12);
                column->add(pageText(
                    m_phase == QLatin1String("post") ? QStringLiteral("ЭЦСИЙН СОРИЛ")
                                                     : QStringLiteral("ЭХНИЙ СОРИЛ"),
                    AppText::body(12, {.color = accent, .letterSpacing = 2, .weight = 900}), 1, 9));
                auto* heading = pageText(
                    title, AppText::display(27, {.color = AppColors::ink, .weight = 900}), 2, 16);
                heading->setObjectName(QStringLiteral("topic-test-title"));
                column->add(heading);
                auto* explain = pageText(
                    text, AppText::body(15, {.color = AppColors::inkSoft, .height = 1.35}), 8, 11);
                explain->setObjectName(QStringLiteral("topic-test-intro"));
                column->add(explain);
                auto* row = new Row;
                row->setCrossAlign(CrossAlign::Center);
                row->setSpacing(8);
                row->add(pillButton(QStringLiteral("ЭХЛЭХ"), accent, true,
                                    QStringLiteral("topic-test-start"), [this] { start(); }));
                auto* later = tapArea(
                    new Padding(
                        14, pageText(QStringLiteral("Дараа"),
                                     AppText::body(14, {.color = AppColors::muted, .weight = 700}),
                                     1, 10)),
                    [this] { skipAndPop(); }, QStringLiteral("topic-test-skip"));
                row->add(later);
                column->addSpacing(6);
                column->add(row);
                auto* card = new PaperCard(column);
                card->setPadding(QMarginsF(24, 22, 24, 22));
                card->setObjectName(QStringLiteral("topic-test-intro-card"));
                return centredCard(card, 600, true);
            });
        return;
    }
    if (m_stage == Stage::quiz) {
        const std::vector<QuizQuestion> qs =
            questions.valueOrNull() ? *questions.valueOrNull() : std::vector<QuizQuestion>{};
        showBody(QStringLiteral("quiz"), [this, qs, t = *topic] {
            setBack(nullptr);
            auto* overlay =
                roundBackButton(QStringLiteral("topic-test-back"), [this] { this->back(); });
            auto* game = new QuizGame(
                m_phase == QLatin1String("post") ? QStringLiteral("Эцсийн сорил")
                                                 : QStringLiteral("Эхний сорил"),
                QString(), qs, ActivityGameInputs{false, false, [] {}}, overlay,
                [this, t, guard = m_alive.guard()](int right, int total, QList<int> answers) {
                    if (guard)
                        onScored(t, right, total, std::move(answers));
                },
                {}, eeshImageLoaderFrom(m_container->handle()));
            game->setObjectName(QStringLiteral("topic-test-quiz"));
            return game;
        });
        return;
    }
    if (m_stage == Stage::result) {
        const std::vector<int> wrong = topicTestWrongIndexes(m_questions, m_answers);
        const TopicTestOutcome outcome =
            topicTestOutcome(m_phase, m_score, m_total, m_before, int(wrong.size()));
        showBody(QStringLiteral("result:%1").arg(m_saveFailed), [this, wrong, outcome, accent] {
            TopicTestResultInputs in;
            in.phase = m_phase;
            in.accent = accent;
            in.outcome = outcome;
            in.wrong = wrong;
            in.questionCount = int(m_questions.size());
            in.saveFailed = m_saveFailed;
            in.onDone = [this] { pop(); };
            in.onReview = [this](std::optional<int> q) { openReview(q); };
            return centredCard(makeTopicTestResultCard(in), 600, true);
        });
        return;
    }
    showBody(QStringLiteral("review:%1:%2").arg(m_reviewIndex).arg(m_reviewOnlyWrong), [this] {
        return new TopicTestReview(zirvel::tr(m_phase == QLatin1String("post")
                                                  ? QStringLiteral("Эцсийн сорил")
                                                  : QStringLiteral("Эхний сорил")),
                                   m_questions, m_answers, m_reviewIndex, m_reviewOnlyWrong);
    });
}

void TopicTestScreen::start()
{
    if (m_stage != Stage::intro)
        return;
    const auto topics = m_container->read(allTopicsProvider);
    QString topicId;
    if (const auto* list = topics.valueOrNull())
        for (const Topic& t : *list)
            if (t.slug == m_slug)
                topicId = t.id;
    service(analyticsProvider).topicTestStart(topicId, m_phase);
    m_stopwatch.start();
    m_stage = Stage::quiz;
    rebuild();
}

void TopicTestScreen::onScored(const Topic& topic, int correct, int total, QList<int> answers)
{
    if (m_stage != Stage::quiz)
        return;
    m_stopwatch.stop();
    const auto progress = m_container->read(userProgressProvider);
    const UserProgress current =
        progress.valueOrNull() ? *progress.valueOrNull() : UserProgress::empty();
    m_before.reset();
    if (const TopicTestResult* r = current.topicTestFor(topic.id))
        m_before = *r;
    m_score = correct;
    m_total = total;
    const auto qs = m_container->read(topicTestQuestionsProvider(m_slug));
    m_questions = qs.valueOrNull() ? *qs.valueOrNull() : std::vector<QuizQuestion>{};
    m_answers = answers;
    m_stage = Stage::result;
    const int seconds = m_stopwatch.elapsedSeconds();
    service(analyticsProvider).topicTestDone(topic.id, m_phase, correct, total - correct, seconds);
    launch([this, guard = m_alive.guard(), handle = m_container->handle(), id = topic.id, correct,
            total, seconds]() -> QCoro::Task<void> {
        co_await submit(handle, id, correct, total, seconds);
        (void)guard;
    });
    // The quiz game is still on the stack of this call: swap it out afterwards.
    QMetaObject::invokeMethod(
        this,
        [this, guard = m_alive.guard()] {
            if (guard)
                rebuild();
        },
        Qt::QueuedConnection);
}

QCoro::Task<void> TopicTestScreen::submit(platform::state::ContainerHandle container,
                                          QString topicId, int score, int total, int seconds)
{
    auto guard = m_alive.guard();
    const QString phase = m_phase;
    std::shared_ptr<ProgressRepository> repo;
    if (auto* c = container.get())
        repo = c->read(progressRepoProvider);
    bool failed = false;
    if (repo) {
        try {
            co_await repo->submitTopicTest(topicId, phase, score, total, seconds);
        } catch (...) {
            failed = true;
        }
    }
    if (failed && guard) {
        m_saveFailed = true;
        rebuild();
    }
    // Through the handle taken at scoring: the progress below learns the result even when this
    // page has closed meanwhile.
    if (auto* c = container.get())
        c->invalidate(userProgressProvider);
}

void TopicTestScreen::openReview(std::optional<int> question)
{
    const TopicReviewStart at =
        topicReviewStart(question, topicTestWrongIndexes(m_questions, m_answers));
    m_reviewIndex = at.index;
    m_reviewOnlyWrong = at.onlyWrong;
    m_stage = Stage::review;
    rebuild();
}

void TopicTestScreen::back()
{
    switch (m_stage) {
    case Stage::result:
        pop();
        return;
    case Stage::review:
        m_stage = Stage::result;
        rebuild();
        return;
    case Stage::intro:
    case Stage::quiz:
        skipAndPop();
        return;
    }
}

void TopicTestScreen::skipAndPop()
{
    skipTopicTest(*m_container, topicTestSkipKey(m_slug, m_phase));
    pop();
}

void TopicTestScreen::pop()
{
    if (!m_router || !m_router->holdsOnTop(this))
        return;
    m_router->popOrGo(QStringLiteral("/topic/") + platform::router::encodeSegment(m_slug));
}

QGraphicsWidget* makeTopicTestScreen(platform::state::ProviderContainer& container,
                                     platform::router::Router* router, const QString& topicSlug,
                                     const std::optional<QString>& phase)
{
    return new TopicTestScreen(container, router, topicSlug, phase);
}

}  // namespace zirvel

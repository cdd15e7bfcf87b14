#include "app/features/teacher_exam/exam_quiz_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/analytics.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/data/repositories/exam_repository.h"
#include "app/features/activities/content/quiz/quiz_game.h"
#include "app/features/activities/content/quiz/quiz_image.h"
#include "app/state/repository_providers.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/scene/messenger.h"

#include <boost/json/array.hpp>

namespace zirvel {

using namespace platform::ui;

ExamQuizScreen::ExamQuizScreen(platform::state::ProviderContainer& container,
                               platform::router::Router* router, QString examId, QString itemId,
                               QGraphicsItem* parent)
    : TestPage(AppColors::purple, AppColors::purple, parent)
    , m_container(&container)
    , m_router(router)
    , m_examId(std::move(examId))
    , m_itemId(std::move(itemId))
{
    setObjectName(QStringLiteral("exam-quiz-screen"));
    m_stopwatch.start();
    startPage(container, m_router, [this] { pop(); },
              [this](platform::state::Consumer& c) { build(c); });
}

ExamQuizScreen::~ExamQuizScreen()
{
    stopPage();
}

QGraphicsWidget* ExamQuizScreen::card(QGraphicsWidget* content, const QString& key)
{
    auto* paper = new PaperCard(content);
    paper->setPadding(QMarginsF(24, 22, 24, 22));
    paper->setObjectName(key);
    return centredCard(paper, 560);
}

void ExamQuizScreen::build(platform::state::Consumer& consumer)
{
    const auto value = consumer.watch(examByIdProvider(m_examId));
    if (m_stage == Stage::result) {
        setBack(backButton() ? backButton()
                             : roundBackButton(QStringLiteral("exam-quiz-back"), [this] { pop(); }));
        if (m_previewScore) {
            const QString text =
                trArgs(QStringLiteral("Туршилтын дүн · {0} / {1} зөв"),
                       {QString::number(m_previewScore->first), QString::number(m_previewScore->second)});
            showBody(QStringLiteral("preview:") + text, [this, text] {
                auto* column = new Column;
                column->setCrossAlign(CrossAlign::Center);
                column->setSpacing(16);
                auto* t = pageText(text, AppText::display(21, {.color = AppColors::ink, .weight = 900}),
                                   2, 13, Qt::AlignCenter);
                t->setObjectName(QStringLiteral("exam-quiz-preview-text"));
                column->add(t);
                column->add(pillButton(zirvel::tr(QStringLiteral("ЦААШ")) + QStringLiteral(" →"),
                                       AppColors::orange, true,
                                       QStringLiteral("exam-quiz-preview-next"), [this] { finish(); }));
                return card(column, QStringLiteral("exam-quiz-preview-score"));
            });
            return;
        }
        if (m_sending || !m_failed) {
            showBody(QStringLiteral("sending"), [this] {
                auto* row = new Row;
                row->setCrossAlign(CrossAlign::Center);
                row->setSpacing(12);
                row->add(new Spinner(QColor::fromRgba(AppColors::orange), 22));
                row->addFlex(pageText(QStringLiteral("Хариултаа илгээж байна…"),
                                      AppText::body(15, {.color = AppColors::ink, .weight = 800}), 2,
                                      11));
                return card(row, QStringLiteral("exam-quiz-result"));
            });
            return;
        }
        showBody(QStringLiteral("failed"), [this] {
            auto* column = new Column;
            column->setCrossAlign(CrossAlign::Stretch);
            column->setSpacing(10);
            auto* m = pageText(QStringLiteral("Хадгалж чадсангүй"),
                               AppText::display(21, {.color = AppColors::ink, .weight = 900}), 2, 13);
            m->setObjectName(QStringLiteral("exam-quiz-failed"));
            column->add(m);
            column->add(pageText(QStringLiteral("Сүлжээгээ шалгаад дахин илгээгээрэй — хариулт тань "
                                                "энд байна."),
                                 AppText::body(12, {.color = AppColors::muted, .weight = 700}), 3, 9));
            column->addSpacing(4);
            column->add(pillButton(QStringLiteral("ДАХИН ИЛГЭЭХ"), AppColors::orange, true,
                                   QStringLiteral("exam-quiz-retry"), [this] { retry(); }));
            column->add(pillButton(QStringLiteral("БОЛЛОО"), AppColors::purple, true,
                                   QStringLiteral("exam-quiz-done"), [this] { pop(); }));
            return card(column, QStringLiteral("exam-quiz-result"));
        });
        return;
    }
    const TeacherExam* exam = value.valueOrNull();
    const ExamQuizGate gate = examQuizGate(exam, value.isLoading(), m_itemId);
    if (gate == ExamQuizGate::spinner) {
        setBack(nullptr);
        showBody(QStringLiteral("loading"), [] { return pageSpinner(); });
        return;
    }
    if (gate != ExamQuizGate::quiz) {
        const QString text = examQuizNotice(gate);
        setBack(nullptr);
        showBody(QStringLiteral("notice:") + text, [this, text] {
            auto* column = new Column;
            column->setCrossAlign(CrossAlign::Center);
            column->setSpacing(16);
            auto* t = pageText(text, AppText::display(22, {.color = AppColors::ink, .weight = 900}),
                               3, 14, Qt::AlignCenter);
            t->setObjectName(QStringLiteral("exam-quiz-notice"));
            column->add(t);
            column->add(pillButton(QStringLiteral("БУЦАХ"), AppColors::white, false,
                                   QStringLiteral("exam-quiz-notice-back"), [this] { pop(); }));
            return card(column, QStringLiteral("exam-quiz-notice-card"));
        });
        return;
    }
    m_preview = exam->preview;
    const ExamItem* item = examItemById(*exam, m_itemId);
    const QString title = item->title.isEmpty() ? zirvel::tr(QStringLiteral("Шалгалт")) : item->shownTitle();
    const std::vector<QuizQuestion> questions = examQuizQuestions(*item);
    setBack(nullptr);
    showBody(QStringLiteral("quiz"), [this, title, questions] {
        auto* overlay = roundBackButton(QStringLiteral("exam-quiz-back"), [this] { pop(); });
        auto* game = new QuizGame(title, QString(), questions, ActivityGameInputs{false, false, [] {}},
                                  overlay, {},
                                  [this, guard = m_alive.guard()](QList<int> answers) {
                                      if (guard)
                                          onAnswered(std::move(answers));
                                  },
                                  eeshImageLoaderFrom(m_container->handle()));
        game->setObjectName(QStringLiteral("exam-quiz-game"));
        return game;
    });
}

void ExamQuizScreen::onAnswered(QList<int> answers)
{
    if (m_stage != Stage::quiz)
        return;
    m_stopwatch.stop();
    auto handle = m_container->handle();
    m_answers = std::move(answers);
    m_stage = Stage::result;
    m_sending = true;
    launch([this, guard = m_alive.guard(), handle]() -> QCoro::Task<void> {
        if (guard)
            co_await submit(handle);
    });
    QMetaObject::invokeMethod(
        this,
        [this, guard = m_alive.guard()] {
            if (guard)
                rebuild();
        },
        Qt::QueuedConnection);
}

void ExamQuizScreen::retry()
{
    if (m_sending)
        return;
    auto handle = m_container->handle();
    m_sending = true;
    m_failed = false;
    rebuild();
    launch([this, guard = m_alive.guard(), handle]() -> QCoro::Task<void> {
        if (guard)
            co_await submit(handle);
    });
}

QCoro::Task<void> ExamQuizScreen::submit(platform::state::ContainerHandle container)
{
    auto guard = m_alive.guard();
    const int seconds = m_stopwatch.elapsedSeconds();
    const bool preview = m_preview;
    const QString examId = m_examId;
    const QString itemId = m_itemId;
    boost::json::array answers;
    for (int a : m_answers)
        answers.push_back(a);
    std::shared_ptr<ExamRepository> repo;
    if (auto* c = container.get())
        repo = c->read(examRepoProvider);
    enum class Outcome { sent, answered, closed, failed } outcome = Outcome::failed;
    std::pair<int, int> score{0, 0};
    QString closedText;
    if (repo) {
        try {
            score = co_await repo->submitAnswers(examId, itemId, std::move(answers), seconds);
            outcome = Outcome::sent;
        } catch (const ExamAlreadyAnsweredException&) {
            outcome = Outcome::answered;
        } catch (const ExamClosedException& e) {
            closedText = e.error();
            outcome = Outcome::closed;
        } catch (...) {
            outcome = Outcome::failed;
        }
    }
    if (outcome == Outcome::sent && preview) {
        if (guard) {
            m_sending = false;
            m_previewScore = score;
            rebuild();
        }
        co_return;
    }
    if (outcome == Outcome::sent)
        service(analyticsProvider)
            .examQuizDone(examId, score.first, examQuizWrong(score.first, score.second), seconds);
    if (guard) {
        switch (outcome) {
        case Outcome::sent:
        case Outcome::answered:
            finish();
            break;
        case Outcome::closed:
            // Nothing was recorded: say why and leave without counting the part as sent.
            if (auto* messenger = Messenger::of(this)) {
                SnackBarOptions options;
                options.text = closedText.isEmpty()
                                   ? zirvel::tr(QStringLiteral("Шалгалтын хугацаа дууссан"))
                                   : closedText;
                options.background = QColor::fromRgba(AppColors::ink);
                options.durationMs = 3000;
                options.key = QStringLiteral("exam-quiz-closed-snack");
                messenger->showSnackBar(options);
            }
            pop();
            break;
        case Outcome::failed:
            m_sending = false;
            m_failed = true;
            rebuild();
            break;
        }
    }
    if (auto* c = container.get()) {
        c->invalidate(examByIdProvider(examId));
        c->invalidate(myExamsProvider);
    }
}

void ExamQuizScreen::finish()
{
    if (!m_router || !m_router->holdsOnTop(this))
        return;
    m_router->popOrGo(examLocation(m_examId), QVariant(true));
}

void ExamQuizScreen::pop()
{
    if (!m_router || !m_router->holdsOnTop(this))
        return;
    m_router->popOrGo(examLocation(m_examId));
}

QGraphicsWidget* makeExamQuizScreen(platform::state::ProviderContainer& container,
                                    platform::router::Router* router, const QString& examId,
                                    const QString& itemId)
{
    return new ExamQuizScreen(container, router, examId, itemId);
}

}  // namespace zirvel

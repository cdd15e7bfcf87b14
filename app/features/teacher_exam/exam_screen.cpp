#include "app/features/teacher_exam/exam_screen.h"

#include "app/core/format/formatting.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/analytics.h"
#include "app/core/widgets/bounded_panel.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/data/eesh/eesh_image_cache.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/eesh_providers.h"
#include "app/state/repository_providers.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/stack.h"

namespace zirvel {

using namespace platform::ui;

namespace {
constexpr quint32 kCream = 0xFFFFF1DD;

QString textOf(const ExamText& t)
{
    return trArgs(t.source, t.args);
}
}  // namespace

ExamScreen::ExamScreen(platform::state::ProviderContainer& container,
                       platform::router::Router* router, QString examId, QGraphicsItem* parent)
    : TestPage(AppColors::purple, AppColors::tangerine, parent)
    , m_container(&container)
    , m_router(router)
    , m_examId(std::move(examId))
{
    setObjectName(QStringLiteral("exam-screen"));
    service(analyticsProvider).examOpen(m_examId);
    if (m_router)
        m_router->addBackHandler(
            [self = QPointer<ExamScreen>(this)] {
                if (self)
                    self->pop();
                return true;
            },
            this);
    setBack(roundBackButton(QStringLiteral("exam-back"), [this] { pop(); }));
    m_consumer = std::make_unique<platform::state::Consumer>(
        container, [this](platform::state::Consumer& c) { build(c); });
    m_consumer->rebuild();
}

ExamScreen::~ExamScreen()
{
    m_consumer.reset();
}

QGraphicsWidget* ExamScreen::framed(const TeacherExam& exam, QGraphicsWidget* below)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(8);
    auto* kicker = new Row;
    kicker->setCrossAlign(CrossAlign::Center);
    kicker->setSpacing(10);
    auto* state = pageText(exam.open ? QStringLiteral("БАГШИЙН ШАЛГАЛТ")
                                     : QStringLiteral("ХААГДСАН ШАЛГАЛТ"),
                           AppText::body(11, {.color = exam.open ? AppColors::purple
                                                                 : AppColors::muted,
                                              .letterSpacing = 2.2, .weight = 900}),
                           1, 8);
    state->setObjectName(QStringLiteral("exam-kicker"));
    kicker->add(state);
    auto* count = new DecoratedBox(pageText(
        QStringLiteral("%1/%2").arg(examShownDone(exam, m_doneHere)).arg(exam.totalCount),
        AppText::body(11, {.color = AppColors::ink, .weight = 900}), 1, 8));
    BoxStyle pill;
    pill.fill = QColor::fromRgba(kCream);
    pill.borderColor = QColor::fromRgba(AppColors::ink);
    pill.borderWidth = 2;
    pill.radius = 999;
    count->setBoxStyle(pill);
    count->setPadding(QMarginsF(8, 2, 8, 2));
    count->setObjectName(QStringLiteral("exam-count"));
    kicker->add(count);
    column->add(kicker);
    auto* title = pageText(exam.shownTitle(), AppText::display(26, {.color = AppColors::ink, .weight = 900}),
                           2, 16);
    title->setObjectName(QStringLiteral("exam-title"));
    column->add(title);
    QStringList meta;
    if (const QString line = exam.classTeacherLine(); !line.isEmpty())
        meta << line;
    if (exam.endsAt)
        meta << trArgs(QStringLiteral("{0} хүртэл"), {dateShort(exam.endsAt->toLocalTime())});
    if (!meta.isEmpty()) {
        auto* line = pageText(meta.join(QStringLiteral(" · ")),
                              AppText::body(12, {.color = AppColors::muted, .weight = 700}), 2, 9);
        line->setObjectName(QStringLiteral("exam-meta"));
        column->add(line);
    }
    column->addSpacing(14);
    column->addFlex(below);
    auto* scroll = new ScrollView(Qt::Vertical);
    scroll->setFillViewport(true);
    scroll->setContent(new Padding(QMarginsF(86, 18, 24, 22),
                                   new Align(Qt::AlignHCenter | Qt::AlignTop,
                                             new BoundedPanel(860, column))));
    return scroll;
}

void ExamScreen::build(platform::state::Consumer& consumer)
{
    const auto examValue = consumer.watch(examByIdProvider(m_examId));
    const auto viewer = consumer.watch(minAgeViewerProvider);
    std::optional<MinAgeHidden> hidden;
    std::optional<QString> hiddenError;
    if (!viewer) {
        hidden = MinAgeHidden{};
    } else {
        const auto h = consumer.watch(minAgeHiddenProvider);
        if (const MinAgeHidden* value = h.valueOrNull(); value && !h.hasError())
            hidden = *value;
        else if (h.hasError() && !h.isLoading())
            hiddenError = h.error()->message;
    }
    const TeacherExam* exam = examValue.valueOrNull();
    if (exam && !m_imagesPrefetched) {
        m_imagesPrefetched = true;
        const QStringList urls = examImageUrls(*exam);
        if (!urls.isEmpty())
            if (const auto loader = m_container->read(eeshImageLoaderProvider))
                loader->prefetch(urls);
    }
    if (!exam) {
        if (examValue.isLoading()) {
            showBody(QStringLiteral("loading"), [] { return pageSpinner(); });
            return;
        }
        const std::optional<QDateTime> startsAt =
            examValue.hasError() ? examNotStartedAt(examValue.error()->exception) : std::nullopt;
        const QString message = startsAt ? QStringLiteral("Шалгалт хараахан эхлээгүй байна")
                                         : QStringLiteral("Шалгалт олдсонгүй");
        const QString detail =
            startsAt ? trArgs(QStringLiteral("Эхлэх: {0}"), {dateTimeShort(startsAt->toLocalTime())})
                     : QString();
        showBody(QStringLiteral("notice:") + message + detail, [this, message, detail] {
            auto* column = new Column;
            column->setCrossAlign(CrossAlign::Center);
            column->setSpacing(12);
            auto* m = pageText(message, AppText::display(22, {.color = AppColors::ink, .weight = 900}),
                               3, 14, Qt::AlignCenter);
            m->setObjectName(QStringLiteral("exam-notice"));
            column->add(m);
            if (!detail.isEmpty()) {
                auto* d = pageText(detail, AppText::body(14, {.color = AppColors::tangerine,
                                                              .weight = 800}),
                                   2, 10, Qt::AlignCenter);
                d->setObjectName(QStringLiteral("exam-notice-detail"));
                column->add(d);
            }
            column->addSpacing(6);
            column->add(pillButton(QStringLiteral("БУЦАХ"), AppColors::white, false,
                                   QStringLiteral("exam-notice-back"), [this] { pop(); }));
            auto* card = new PaperCard(column);
            card->setPadding(QMarginsF(24, 22, 24, 22));
            return centredCard(card, 520);
        });
        return;
    }
    const TeacherExam shown = *exam;
    const QString countKey = QStringLiteral("%1/%2:%3:%4")
                                 .arg(examShownDone(shown, m_doneHere))
                                 .arg(shown.totalCount)
                                 .arg(shown.open)
                                 .arg(shown.title);
    if (hiddenError) {
        showBody(QStringLiteral("hidden-error:") + *hiddenError + countKey, [this, shown,
                                                                             e = *hiddenError] {
            auto* column = new Column;
            column->setCrossAlign(CrossAlign::Center);
            column->setSpacing(12);
            auto* m = pageText(trArgs(QStringLiteral("Алдаа: {0}"), {e}),
                               AppText::body(15, {.color = AppColors::ink, .weight = 800}), 4, 11,
                               Qt::AlignCenter);
            m->setObjectName(QStringLiteral("exam-error"));
            column->add(m);
            column->add(pillButton(QStringLiteral("Дахин оролдох"), AppColors::orange, true,
                                   QStringLiteral("exam-retry"), [this] {
                                       m_container->invalidate(minAgeHiddenProvider);
                                   }));
            auto* card = new PaperCard(column);
            card->setPadding(QMarginsF(24, 22, 24, 22));
            return framed(shown, new Align(Qt::AlignHCenter | Qt::AlignTop, new BoundedPanel(480, card)));
        });
        return;
    }
    if (!hidden) {
        showBody(QStringLiteral("progress:") + countKey,
                 [this, shown] { return framed(shown, pageSpinner()); });
        return;
    }
    const ExamItem* next = examNextItem(shown, m_doneHere, hidden->activityIds);
    if (next && !m_opening && !m_paused && !examValue.isLoading()) {
        m_opening = true;
        QMetaObject::invokeMethod(
            this,
            [this, guard = m_alive.guard(), item = *next] {
                if (guard)
                    launch([this, guard, item]() -> QCoro::Task<void> {
                        if (guard)
                            co_await openItem(item);
                    });
            },
            Qt::QueuedConnection);
    }
    if (!next) {
        const ExamFinished f = examFinished(shown, m_doneHere);
        QString resultsKey;
        for (const ExamPartResult& r : f.parts)
            resultsKey += r.title + textOf(r.counts);
        if (f.total)
            resultsKey += textOf(*f.total);
        showBody(
            QStringLiteral("finished:") + textOf(f.message) + (f.line ? textOf(*f.line) : QString())
                + resultsKey + countKey,
            [this, shown, f] {
                auto* column = new Column;
                column->setCrossAlign(CrossAlign::Center);
                column->setSpacing(12);
                auto* m = pageText(textOf(f.message),
                                   AppText::display(22, {.color = AppColors::ink, .weight = 900}),
                                   2, 14, Qt::AlignCenter);
                m->setObjectName(QStringLiteral("exam-finished-message"));
                column->add(m);
                if (f.line) {
                    auto* l =
                        pageText(textOf(*f.line),
                                 AppText::body(14, {.color = AppColors::muted, .weight = 700}), 3,
                                 10, Qt::AlignCenter);
                    l->setObjectName(QStringLiteral("exam-finished-line"));
                    column->add(l);
                }
                // Each scored part: its title on the left, its right and wrong answers on the right.
                for (const ExamPartResult& r : f.parts) {
                    auto* row = new Row;
                    row->setSpacing(12);
                    row->setObjectName(QStringLiteral("exam-finished-part"));
                    row->addFlex(pageText(r.title,
                                          AppText::body(15, {.color = AppColors::ink, .weight = 800}), 2,
                                          11, Qt::AlignLeft));
                    row->add(pageText(textOf(r.counts),
                                      AppText::body(15, {.color = AppColors::inkSoft, .weight = 800}), 1,
                                      11, Qt::AlignRight));
                    column->add(row, CrossAlign::Stretch);
                }
                if (f.total) {
                    auto* t = pageText(textOf(*f.total),
                                       AppText::display(20, {.color = AppColors::orange, .weight = 900}),
                                       1, 14, Qt::AlignCenter);
                    t->setObjectName(QStringLiteral("exam-finished-total"));
                    column->add(t);
                }
                column->add(pillButton(QStringLiteral("БУЦАХ"), AppColors::white, false,
                                       QStringLiteral("exam-finished-back"), [this] { pop(); }));
                auto* card = new PaperCard(column);
                card->setPadding(QMarginsF(24, 22, 24, 22));
                card->setObjectName(QStringLiteral("exam-finished"));
                return framed(
                    shown, new Align(Qt::AlignHCenter | Qt::AlignTop, new BoundedPanel(520, card)));
            });
        return;
    }
    if (m_paused) {
        showBody(QStringLiteral("paused:") + countKey, [this, shown] {
            auto* column = new Column;
            column->setCrossAlign(CrossAlign::Stretch);
            column->setSpacing(12);
            auto* title = pageText(textOf(examPausedTitle(shown, m_doneHere)),
                                   AppText::display(22, {.color = AppColors::ink, .weight = 900}), 1,
                                   14);
            title->setObjectName(QStringLiteral("exam-paused-title"));
            column->add(title);
            auto* line = pageText(textOf(examPausedLine(shown, m_doneHere)),
                                  AppText::body(14, {.color = AppColors::inkSoft, .weight = 700}), 3,
                                  10);
            line->setObjectName(QStringLiteral("exam-paused-line"));
            column->add(line);
            auto* row = new Row;
            row->setSpacing(10);
            row->addFlex(pillButton(QStringLiteral("ҮРГЭЛЖЛҮҮЛЭХ"), AppColors::orange, true,
                                    QStringLiteral("exam-paused-continue"), [this] { resume(); }));
            row->add(pillButton(QStringLiteral("ГАРАХ"), AppColors::white, false,
                                QStringLiteral("exam-paused-leave"), [this] { pop(); }));
            column->add(row);
            auto* card = new PaperCard(column);
            card->setPadding(QMarginsF(24, 22, 24, 22));
            card->setObjectName(QStringLiteral("exam-paused"));
            return framed(shown, new Align(Qt::AlignHCenter | Qt::AlignTop,
                                           new BoundedPanel(480, card)));
        });
        return;
    }
    showBody(QStringLiteral("progress:") + countKey,
             [this, shown] { return framed(shown, pageSpinner()); });
}

QCoro::Task<void> ExamScreen::openItem(ExamItem item)
{
    auto guard = m_alive.guard();
    if (!m_router || !m_router->holdsOnTop(this)) {
        m_opening = false;
        co_return;
    }
    const QVariant result = co_await m_router->push(examItemLocation(m_examId, item));
    if (!guard)
        co_return;
    m_container->invalidate(examByIdProvider(m_examId));
    m_container->invalidate(myExamsProvider);
    if (result.typeId() == QMetaType::Bool && result.toBool())
        m_doneHere.insert(item.id);
    else
        m_paused = true;
    m_opening = false;
    m_consumer->rebuild();
}

void ExamScreen::resume()
{
    m_paused = false;
    m_consumer->rebuild();
}

void ExamScreen::pop()
{
    if (!m_router || !m_router->holdsOnTop(this))
        return;
    m_router->popOrGo(QStringLiteral("/daily"));
}

QGraphicsWidget* makeExamScreen(platform::state::ProviderContainer& container,
                                platform::router::Router* router, const QString& examId)
{
    return new ExamScreen(container, router, examId);
}

}  // namespace zirvel

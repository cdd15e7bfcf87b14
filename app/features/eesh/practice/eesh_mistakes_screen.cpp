#include "app/features/eesh/practice/eesh_mistakes_screen.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_styles.h"
#include "app/features/eesh/common/eesh_texts.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "app/features/eesh/practice/eesh_notebook_rules.h"
#include "app/features/eesh/review/eesh_solve_view.h"
#include "app/data/repositories/eesh_repository.h"
#include "app/features/eesh/task/eesh_task_image.h"
#include "app/state/eesh_providers.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/state/providers.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/motion/guarded_task.h"

#include <algorithm>

namespace zirvel {

using platform::ui::Column;
using platform::ui::CrossAlign;
using platform::ui::Row;
using platform::ui::SizedBox;
using namespace eesh_look;

namespace {

struct Bucket {
    const char* wire;
    const char* label;
    const char* empty;
};
constexpr Bucket kBuckets[] = {
    {"today", "Өнөөдөр", "Өнөөдөр давтах даалгавар алга."},
    {"soon", "Удахгүй", "Удахгүй давтах даалгавар алга."},
    {"learned", "Сурсан", "Сурсан даалгавар хараахан алга."},
};

QString sourceOf(const EeshMistake& m)
{
    QStringList parts;
    if (m.year)
        parts << QString::number(*m.year);
    if (m.variant && !m.variant->isEmpty())
        parts << *m.variant;
    return parts.join(QLatin1Char(' '));
}

int countOf(const EeshMistakes& m, int tab)
{
    return tab == 0 ? m.today : tab == 1 ? m.soon : m.learned;
}

}  // namespace

EeshMistakesScreen::EeshMistakesScreen(platform::state::ProviderContainer& container,
                                       platform::router::Router* router, QGraphicsItem* parent)
    : EeshScreen(container, router, parent)
{
    setObjectName(QStringLiteral("eesh-mistakes-screen"));
    watchProviders();
    // A system back (Escape) ends a running review first, as the header's back control does.
    if (m_router)
        m_router->addBackHandler(
            [self = QPointer<EeshMistakesScreen>(this)] {
                if (!self || !self->reviewing())
                    return false;
                self->endReview();
                return true;
            },
            this);
}

void EeshMistakesScreen::build(platform::state::Consumer& c)
{
    const auto today = c.watch(eeshMistakesProvider(QStringLiteral("today")));
    m_today = today.valueOrNull() ? std::optional(*today.valueOrNull()) : std::nullopt;
    const auto groups = c.watch(eeshGroupsProvider);
    m_groups = groups.valueOrNull() ? *groups.valueOrNull() : std::vector<Group>{};
    m_selectedError = nullptr;
    if (m_tab == 0) {
        m_selected = m_today;
        if (!m_today && today.error())
            m_selectedError = today.error()->exception;
    } else {
        const auto sel = c.watch(eeshMistakesProvider(QString::fromLatin1(kBuckets[m_tab].wire)));
        m_selected = sel.valueOrNull() ? std::optional(*sel.valueOrNull()) : std::nullopt;
        if (!m_selected && sel.error())
            m_selectedError = sel.error()->exception;
    }
    rebuild();
}

void EeshMistakesScreen::selectTab(int tab)
{
    if (tab < 0 || tab > 2 || tab == m_tab)
        return;
    m_tab = tab;
    m_consumer->rebuild();
}

void EeshMistakesScreen::startReview(const std::vector<EeshMistake>& entries, std::size_t start)
{
    std::vector<EeshMistake> queue = eeshReviewQueue(entries, start);
    if (queue.empty())
        return;
    m_queue = std::move(queue);
    m_position = 0;
    m_correct = 0;
    rebuild();
}

void EeshMistakesScreen::endReview()
{
    if (!m_queue)
        return;
    m_queue.reset();
    m_position = 0;
    if (auto* c = m_container.get())
        invalidateEesh(*c);
    rebuild();
}

void EeshMistakesScreen::next()
{
    if (!m_queue || m_position >= m_queue->size())
        return;
    ++m_position;
    rebuild();
}

void EeshMistakesScreen::counted(bool correct)
{
    if (correct)
        ++m_correct;
}

QGraphicsWidget* EeshMistakesScreen::buildContent(QSizeF size)
{
    const double inner = std::max(0.0, size.width() - 28);
    return new EeshPage(m_queue ? buildReview(inner) : buildBrowse(inner));
}

QGraphicsWidget* EeshMistakesScreen::buildBrowse(double width)
{
    const double layoutWidth = std::min(width, 1100.0);
    const double side = std::clamp(layoutWidth * 0.3, 200.0, 280.0);

    auto* left = new Column;
    left->setCrossAlign(CrossAlign::Stretch);
    left->add(eeshBackRow(eeshBack({}, QStringLiteral("/eesh"), m_router)));
    left->addSpacing(8);
    left->add(eeshLabel(QStringLiteral("Алдааны дэвтэр"), eeshHead(24), 2));
    left->addSpacing(10);

    const int due = m_today ? m_today->today : 0;
    auto* todayCol = new Column;
    todayCol->setCrossAlign(CrossAlign::Stretch);
    todayCol->add(eeshLabel(QStringLiteral("Өнөөдөр давтах"), eeshText(14, kMuted, std::nullopt, 800)));
    auto* count = eeshLabel(m_today ? QString::number(due) : QStringLiteral("…"), eeshHead(40));
    count->setObjectName(QStringLiteral("eesh-mistakes-count"));
    todayCol->add(count);
    // The tasks' word takes the form of the big count above it; {0} is the minutes.
    todayCol->add(eeshLabel(trCount(QStringLiteral("даалгавар · {0} минут орчим"), due,
                                    {QString::number(eeshReviewMinutes(due))}),
                        eeshText(13, kMuted, std::nullopt, 800), 2));
    auto* todayCard = eeshCard(todayCol, kCream);
    todayCard->setObjectName(QStringLiteral("eesh-mistakes-today"));
    left->add(todayCard);
    left->addSpacing(10);
    std::function<void()> start;
    if (m_today && !m_today->items.empty())
        start = [this] {
            if (m_today)
                startReview(m_today->items, 0);
        };
    left->add(eeshPill({.label = QStringLiteral("Давтаж эхлэх"), .onTap = start, .color = kOrange,
                        .textColor = kWhite, .primary = true, .key = QStringLiteral("eesh-mistakes-start")}));
    left->addStretch();

    auto* right = new Column;
    right->setCrossAlign(CrossAlign::Stretch);
    auto* tabs = new Row;
    const EeshMistakes* counts = m_selected ? &*m_selected : m_today ? &*m_today : nullptr;
    for (int i = 0; i < 3; ++i) {
        QString text = zirvel::tr(QString::fromUtf8(kBuckets[i].label));
        if (counts)
            text += QStringLiteral(" (") + QString::number(countOf(*counts, i)) + QLatin1Char(')');
        if (i > 0)
            tabs->addSpacing(6);
        tabs->add(eeshTab(text, i == m_tab, [this, i] { selectTab(i); },
                          QStringLiteral("eesh-mistakes-tab-") + QString::number(i)));
    }
    tabs->addStretch();
    right->add(tabs);
    right->addSpacing(10);

    QGraphicsWidget* list = nullptr;
    if (m_selected && !m_selected->items.empty()) {
        auto* rows = new Column;
        rows->setCrossAlign(CrossAlign::Stretch);
        const QString bucket = QString::fromLatin1(kBuckets[m_tab].wire);
        for (std::size_t i = 0; i < m_selected->items.size(); ++i) {
            if (i > 0)
                rows->add(new SizedBox(QSizeF(-1, 6)));
            rows->add(buildRow(m_selected->items[i], bucket, i));
        }
        auto* scroll = new platform::ui::ScrollView;
        scroll->setContent(rows);
        list = scroll;
    } else if (m_selected) {
        list = eeshMessage(zirvel::tr(QString::fromUtf8(kBuckets[m_tab].empty)), EeshIcon::info);
    } else {
        list = eeshLoadFace(m_selectedError, reloading(eeshMistakesProvider(QString::fromLatin1(kBuckets[m_tab].wire))));
    }
    right->addFlex(eeshCard(list, std::nullopt, {}, 5, QMarginsF(10, 10, 10, 10)));

    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Stretch);
    row->add(new SizedBox(QSizeF(side, -1), left));
    row->addSpacing(14);
    row->addFlex(right);
    auto* box = new SizedBox;
    box->setMaxSize(QSizeF(1100, -1));
    box->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    box->setChild(row);
    return box;
}

QGraphicsWidget* EeshMistakesScreen::buildRow(const EeshMistake& m, const QString& bucket,
                                              std::size_t index)
{
    auto* text = new Column;
    text->setCrossAlign(CrossAlign::Stretch);
    text->add(eeshLabel(trArgs(QStringLiteral("{0} · {1}-р даалгавар"), {sourceOf(m), m.no}),
                    eeshHead(15)));
    if (m.chapter)
        text->add(eeshLabel(eeshChapterName(m.chapter, m_groups), eeshText(12, kMuted, std::nullopt, 800)));
    auto* line = new Row;
    line->setCrossAlign(CrossAlign::Center);
    line->addFlex(text);
    line->addSpacing(8);
    const QDateTime now = [&] {
        if (auto* c = m_container.get())
            if (const auto clock = c->read(eeshClockProvider))
                return clock();
        return QDateTime::currentDateTimeUtc();
    }();
    const EeshDueChip chip = eeshDueChip(bucket, m.dueAt, now);
    const quint32 colour = chip.tone == EeshDueTone::learned ? kLightGreen
                           : chip.tone == EeshDueTone::today ? kYellow
                                                             : kCream;
    line->add(eeshChip(chip.text, colour));
    std::function<void()> tap;
    if (m_tab == 0) {
        tap = [this, index] {
            if (m_selected)
                startReview(m_selected->items, index);
        };
    } else {
        const EeshTask task = m.taskOrFallback();
        if (!task.imgs.empty())
            tap = [this, task] {
                QPointer<EeshMistakesScreen> self(this);
                platform::ui::launch([self, task] {
                    return showEeshImageViewer(self.data(), task.imgs, eeshTaskLabel(task));
                });
            };
    }
    auto* card = eeshCard(line, kWhite, tap, 0, QMarginsF(10, 6, 10, 6));
    card->setObjectName(QStringLiteral("eesh-mistake-") + m.taskId);
    card->setMinimumHeight(50);
    return card;
}

QGraphicsWidget* EeshMistakesScreen::buildReview(double width)
{
    const std::vector<EeshMistake>& queue = *m_queue;
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    auto* header = new Row;
    header->setCrossAlign(CrossAlign::Center);
    header->add(eeshBack([this] { endReview(); }, QStringLiteral("/eesh"), m_router));
    header->addSpacing(8);
    const bool done = m_position >= queue.size();
    auto* title = eeshLabel(done ? zirvel::tr(QStringLiteral("Алдааны дэвтэр"))
                             : trArgs(QStringLiteral("Давталт · {0}/{1}"),
                                      {QString::number(m_position + 1), QString::number(queue.size())}),
                        eeshHead(20));
    title->setObjectName(QStringLiteral("eesh-review-title"));
    header->addFlex(title);
    column->add(header);
    column->addSpacing(8);
    auto* container = m_container.get();
    if (!done && container) {
        const EeshMistake& m = queue[m_position];
        QStringList parts;
        if (m.year)
            parts << QString::number(*m.year);
        if (m.variant && !m.variant->isEmpty())
            parts << *m.variant;
        parts << trArgs(QStringLiteral("{0}-р даалгавар"), {m.no});
        if (m.chapter)
            parts << eeshChapterName(m.chapter, m_groups);
        const bool last = m_position + 1 >= queue.size();
        QPointer<EeshMistakesScreen> self(this);
        auto* solve = new EeshSolveView(
            {.task = m.taskOrFallback(),
             .onCheck = [h = m_container, id = m.taskId](EeshAnswer a) -> QCoro::Task<EeshTaskResult> {
                 auto* c = h.get();
                 if (!c)
                     throw std::runtime_error("gone");
                 auto repo = c->read(eeshRepoProvider);
                 co_return co_await repo->reviewMistake(id, std::move(a));
             },
             .onNext = [self] {
                 if (self)
                     self->next();
             },
             .nextLabel = last ? zirvel::tr(QStringLiteral("Дуусгах"))
                               : zirvel::tr(QStringLiteral("Дараагийн даалгавар")),
             .title = parts.join(QStringLiteral(" · ")),
             .onResult = [self](const EeshTaskResult& r) {
                 if (self)
                     self->counted(r.correct);
             }},
            *container, m_router);
        solve->setObjectName(QStringLiteral("eesh-mistake-solve-") + QString::number(m_position));
        column->addFlex(solve);
    } else {
        auto* doneCol = new Column;
        doneCol->setCrossAlign(CrossAlign::Center);
        doneCol->add(eeshLabel(QStringLiteral("Өнөөдрийн давталт дууслаа"), eeshHead(22), 2, Qt::AlignHCenter));
        doneCol->addSpacing(8);
        auto* score = eeshLabel(trArgs(QStringLiteral("Зөв: {0}/{1}"),
                                   {QString::number(m_correct), QString::number(queue.size())}),
                            eeshHead(18), 1, Qt::AlignHCenter);
        score->setObjectName(QStringLiteral("eesh-review-score"));
        doneCol->add(score);
        doneCol->addSpacing(12);
        doneCol->add(eeshPill({.label = QStringLiteral("Дэвтэр рүү буцах"), .onTap = [this] { endReview(); },
                               .color = kOrange, .textColor = kWhite, .primary = true,
                               .key = QStringLiteral("eesh-review-back")}));
        auto* card = eeshCard(doneCol);
        card->setObjectName(QStringLiteral("eesh-review-done"));
        auto* centre = new SizedBox;
        centre->setMaxSize(QSizeF(420, -1));
        centre->setAlignment(Qt::AlignCenter);
        centre->setChild(card);
        column->addFlex(centre);
    }
    auto* box = new SizedBox;
    box->setMaxSize(QSizeF(std::min(width, 1240.0), -1));
    box->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    box->setChild(column);
    return box;
}

QGraphicsWidget* makeEeshMistakesScreen(platform::state::ProviderContainer& container,
                                        platform::router::Router* router)
{
    return new EeshMistakesScreen(container, router);
}

}  // namespace zirvel

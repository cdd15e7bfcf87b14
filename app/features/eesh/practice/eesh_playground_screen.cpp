#include "app/features/eesh/practice/eesh_playground_screen.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/data/repositories/eesh_repository.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_styles.h"
#include "app/features/eesh/common/eesh_texts.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "app/features/eesh/practice/eesh_choice_dialog.h"
#include "app/features/eesh/review/eesh_solve_view.h"
#include "app/state/eesh_providers.h"
#include "platform/router/router.h"
#include "platform/state/providers.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/motion/guarded_task.h"

#include <algorithm>

namespace zirvel {

namespace {

FitText* firstTextIn(QGraphicsItem* item)
{
    if (auto* text = qobject_cast<FitText*>(item->toGraphicsObject()))
        return text;
    for (QGraphicsItem* child : item->childItems())
        if (FitText* text = firstTextIn(child))
            return text;
    return nullptr;
}

}  // namespace

using platform::ui::Column;
using platform::ui::CrossAlign;
using platform::ui::Row;
using platform::ui::SizedBox;
using namespace eesh_look;

EeshPlaygroundScreen::EeshPlaygroundScreen(std::optional<int> year, std::optional<QString> chapter,
                                           platform::state::ProviderContainer& container,
                                           platform::router::Router* router, QGraphicsItem* parent)
    : EeshScreen(container, router, parent), m_year(year),
      m_chapter(std::move(chapter))
{
    setObjectName(QStringLiteral("eesh-playground-screen"));
    // The chapter pill names its group once the groups are in (before that it can show only the id).
    m_groupsKeep = container.listen(eeshGroupsProvider, [this](auto&&...) {
        if (m_chapter && m_shownChapterLabel != chapterPillLabel())
            rebuild();
    });
    m_catalogKeep = container.listen(eeshCatalogProvider, [](auto&&...) {});
    m_loading = false;
    next();
}

void EeshPlaygroundScreen::chooseYear(int year)
{
    m_year = year > 0 ? std::optional(year) : std::nullopt;
    m_loading = false;  // a new filter fetches even while an older fetch runs
    next();
}

void EeshPlaygroundScreen::chooseChapter(const QString& chapter)
{
    m_chapter = chapter.isEmpty() ? std::nullopt : std::optional(chapter);
    m_loading = false;
    next();
}

void EeshPlaygroundScreen::pickYear()
{
    auto* c = m_container.get();
    if (!c)
        return;
    const auto catalog = c->read(eeshCatalogProvider);
    std::vector<EeshChoice> options = eeshYearChoices(catalog.valueOrNull());
    const QString current = QString::number(m_year.value_or(0));
    QPointer<EeshPlaygroundScreen> self(this);
    platform::ui::launch([self, options = std::move(options), current]() -> QCoro::Task<void> {
        if (!self)
            co_return;
        const auto chosen = co_await eeshChoose(self.data(), zirvel::tr(QStringLiteral("Он")), options, current);
        if (chosen && self)
            self->chooseYear(chosen->toInt());
    });
}

void EeshPlaygroundScreen::pickChapter()
{
    auto* c = m_container.get();
    if (!c)
        return;
    const auto groups = c->read(eeshGroupsProvider);
    std::vector<EeshChoice> options =
        eeshChapterChoices(groups.valueOrNull() ? *groups.valueOrNull() : std::vector<Group>{});
    const QString current = m_chapter.value_or(QString());
    QPointer<EeshPlaygroundScreen> self(this);
    platform::ui::launch([self, options = std::move(options), current]() -> QCoro::Task<void> {
        if (!self)
            co_return;
        const auto chosen = co_await eeshChoose(self.data(), zirvel::tr(QStringLiteral("Сэдэв")), options, current);
        if (chosen && self)
            self->chooseChapter(*chosen);
    });
}

void EeshPlaygroundScreen::next()
{
    if (m_loading)
        return;
    m_loading = true;
    m_error = nullptr;
    QPointer<EeshPlaygroundScreen> self(this);
    platform::ui::launch([self]() -> QCoro::Task<void> {
        if (self)
            co_await self->fetch();
    });
}

QCoro::Task<void> EeshPlaygroundScreen::fetch()
{
    QPointer<EeshPlaygroundScreen> self(this);
    auto* c = m_container.get();
    if (!c)
        co_return;
    const auto repo = c->read(eeshRepoProvider);
    const std::optional<QString> chapter = m_chapter;
    const std::optional<int> year = m_year;
    // A reply to an older filter that arrives after a newer fetch began is dropped.
    const int fetchNo = ++m_fetches;
    rebuild();
    try {
        EeshPlaygroundNext reply = co_await repo->playgroundNext(chapter, year);
        if (!self || fetchNo != self->m_fetches)
            co_return;
        m_task = reply.task;
        ++m_served;
        m_empty = !reply.task;
        if (reply.today)
            m_today = *reply.today;
        m_loading = false;
    } catch (...) {
        if (!self || fetchNo != self->m_fetches)
            co_return;
        m_error = std::current_exception();
        m_loading = false;
    }
    rebuild();
}

QString EeshPlaygroundScreen::todayText() const
{
    return trCount(QStringLiteral("Өнөөдөр {0} даалгавар"), m_today);
}

QString EeshPlaygroundScreen::chapterPillLabel() const
{
    // "All" names what it is about, as a chosen chapter does, so it is never read as the year's.
    if (!m_chapter)
        return trArgs(QStringLiteral("Сэдэв: {0}"), {zirvel::tr(QStringLiteral("Бүгд"))});
    std::vector<Group> groups;
    if (auto* container = m_container.get())
        if (const auto g = container->read(eeshGroupsProvider); g.valueOrNull())
            groups = *g.valueOrNull();
    return trArgs(QStringLiteral("Сэдэв: {0}"), {eeshChapterName(m_chapter, groups)});
}

QGraphicsWidget* EeshPlaygroundScreen::buildContent(QSizeF size)
{
    const double width = std::max(0.0, size.width() - 28);
    const bool compact = width < 640;

    auto* title = kitText(QStringLiteral("Дасгалын талбай"), eeshHead(22));
    title->setMinFontSize(14);
    auto* header = eeshHeader(eeshBack({}, QStringLiteral("/eesh"), m_router), title, 8);
    header->addSpacing(6);
    const QString yearLabel = compact ? (m_year ? QString::number(*m_year) : zirvel::tr(QStringLiteral("Он")))
                              : trArgs(QStringLiteral("Он: {0}"),
                                       {m_year ? QString::number(*m_year) : zirvel::tr(QStringLiteral("Бүгд"))});
    QPointer<EeshPlaygroundScreen> me(this);
    header->add(eeshPill({.label = yearLabel,
                          .onTap = [me] {
                              if (me)
                                  me->pickYear();
                          },
                          .color = m_year ? kYellow : kWhite, .height = 40,
                          .key = QStringLiteral("eesh-filter-year")}));
    header->addSpacing(6);
    auto* container = m_container.get();
    const QString chapterLabel = chapterPillLabel();
    m_shownChapterLabel = chapterLabel;
    auto* chapterBox = new SizedBox;
    chapterBox->setMaxSize(QSizeF(compact ? 150 : 230, -1));
    chapterBox->setChild(eeshPill({.label = chapterLabel,
                                   .onTap = [me] {
                                       if (me)
                                           me->pickChapter();
                                   },
                                   .color = m_chapter ? kYellow : kWhite, .height = 40,
                                   .key = QStringLiteral("eesh-filter-chapter")}));
    header->add(chapterBox);
    if (!compact) {
        header->addSpacing(6);
        auto* chip = eeshChip(todayText(), kCream);
        chip->setObjectName(QStringLiteral("eesh-playground-today"));
        m_todayText = firstTextIn(chip);
        header->add(chip);
    }

    QGraphicsWidget* body;
    if (m_loading && !m_task) {
        body = new EeshLoading;
    } else if (m_error) {
        QPointer<EeshPlaygroundScreen> self(this);
        body = eeshErrorMessage(m_error, [self] {
            if (self)
                self->next();
        });
    } else if (m_empty || !m_task || !container) {
        body = eeshMessage(
            zirvel::tr(QStringLiteral("Энэ шүүлтэд даалгавар алга. Он, сэдвээ өөрчилж үзээрэй.")), EeshIcon::info);
    } else {
        QPointer<EeshPlaygroundScreen> self(this);
        auto* solve = new EeshSolveView(
            {.task = *m_task,
             .onCheck = [h = m_container, id = m_task->id](EeshAnswer a) -> QCoro::Task<EeshTaskResult> {
                 auto* c = h.get();
                 if (!c)
                     throw std::runtime_error("gone");
                 auto repo = c->read(eeshRepoProvider);
                 co_return co_await repo->playgroundAnswer(id, std::move(a));
             },
             .onNext = [self] {
                 if (self)
                     self->next();
             },
             .nextLabel = zirvel::tr(QStringLiteral("Дараагийн даалгавар")),
             .title = eeshTaskLabel(*m_task),
             .onResult = [self](const EeshTaskResult&) {
                 if (!self)
                     return;
                 // The count changes in place: building the page again would give a fresh solve
                 // view and lose the result it shows.
                 ++self->m_today;
                 if (self->m_todayText)
                     self->m_todayText->setText(self->todayText());
             }},
            *container, m_router);
        solve->setObjectName(QStringLiteral("eesh-playground-solve-") + QString::number(m_served));
        body = solve;
    }
    return eeshFramedPage(header, body, QSizeF(1240, -1), 8);
}

QGraphicsWidget* makeEeshPlaygroundScreen(std::optional<int> year, std::optional<QString> chapter,
                                          platform::state::ProviderContainer& container,
                                          platform::router::Router* router)
{
    return new EeshPlaygroundScreen(year, std::move(chapter), container, router);
}

}  // namespace zirvel

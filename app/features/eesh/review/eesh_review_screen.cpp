#include "app/features/eesh/review/eesh_review_screen.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/eesh/common/eesh_styles.h"
#include "app/features/eesh/common/eesh_texts.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "app/features/eesh/review/eesh_solution.h"
#include "app/features/eesh/task/eesh_scroll_image.h"
#include "app/state/eesh_providers.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/state/providers.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"

#include <algorithm>

namespace zirvel {

using platform::ui::Column;
using platform::ui::CrossAlign;
using platform::ui::Row;
using platform::ui::SizedBox;
using namespace eesh_look;

namespace {

EeshIcon iconOf(eesh_review::ChipIcon icon)
{
    switch (icon) {
    case eesh_review::ChipIcon::check: return EeshIcon::check;
    case eesh_review::ChipIcon::cross: return EeshIcon::cross;
    case eesh_review::ChipIcon::minus: return EeshIcon::minus;
    case eesh_review::ChipIcon::none: break;
    }
    return EeshIcon::none;
}

}  // namespace

EeshReviewScreen::EeshReviewScreen(QString attemptId, std::optional<QString> taskId,
                                   platform::state::ProviderContainer& container,
                                   platform::router::Router* router, QGraphicsItem* parent)
    : EeshScreen(container, router, parent)
    , m_id(std::move(attemptId))
    , m_taskId(std::move(taskId))
{
    setObjectName(QStringLiteral("eesh-review-screen"));
    watchProviders();
}

void EeshReviewScreen::build(platform::state::Consumer& c)
{
    const auto attempt = c.watch(eeshAttemptProvider(m_id));
    m_attempt.reset();
    m_error = nullptr;
    if (const EeshAttempt* a = attempt.valueOrNull())
        m_attempt = *a;
    else if (const auto* e = attempt.error())
        m_error = e->exception;
    if (m_attempt && m_attempt->finished)
        eesh_review::applyTask(m_state, *m_attempt, m_taskId);
    rebuild();
}

void EeshReviewScreen::later(std::function<void()> step)
{
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}

void EeshReviewScreen::showFilter(int segment)
{
    if (!m_attempt)
        return;
    eesh_review::chooseFilter(m_state, *m_attempt, segment);
    rebuild();
}

void EeshReviewScreen::step(int delta)
{
    if (!m_attempt)
        return;
    const auto w = eesh_review::walk(m_state, *m_attempt);
    m_state.index = std::clamp(w.current + delta, 0, std::max(0, static_cast<int>(w.list.size()) - 1));
    rebuild();
}

QGraphicsWidget* EeshReviewScreen::buildContent(QSizeF size)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(10);
    const QSizeF inner(std::max(0.0, size.width() - 28), std::max(0.0, size.height() - 18));
    std::optional<eesh_review::Walk> walk;
    if (m_attempt && m_attempt->finished)
        walk = eesh_review::walk(m_state, *m_attempt);
    if (walk && !walk->empty()) {
        column->addFlex(buildReview(*m_attempt, *walk, inner));
    } else {
        column->add(eeshBackRow(eeshBack({}, QStringLiteral("/eesh"), m_router)));
        if (m_attempt && m_attempt->finished)
            column->addFlex(eeshMessage(zirvel::tr(QStringLiteral("Даалгавар алга")), EeshIcon::info));
        else if (m_attempt)
            column->addFlex(eeshMessage(zirvel::tr(QStringLiteral("Шалгалт дуусаагүй байна")), EeshIcon::info));
        else
            column->addFlex(eeshLoadFace(m_error, reloading(eeshAttemptProvider(m_id))));
    }
    return new EeshPage(column);
}

QGraphicsWidget* EeshReviewScreen::buildReview(const EeshAttempt& a, const eesh_review::Walk& w,
                                               QSizeF size)
{
    auto* container = m_container.get();
    const EeshTask& task = a.tasks[static_cast<size_t>(w.taskIndex())];
    const EeshTaskResult* result = a.resultFor(task.id);
    const std::optional<EeshAnswer> given = eesh_review::givenAnswer(a, task);
    const double width = std::min(size.width(), 1240.0);
    const double side = std::clamp(width * 0.3, 190.0, 280.0);
    const double leftWidth = std::max(0.0, width - side - 12);

    // Header: back, title (wide headers only), chips. The title has its room first: the chips
    // take their short texts, then move under the title, before the title is cut.
    const bool compact = eesh_review::compactHeader(leftWidth);
    auto makeChips = [&](bool shortTexts) {
        auto* chips = new Row;
        chips->setSpacing(6);
        chips->setCrossAlign(CrossAlign::Center);
        for (const auto& chip : eesh_review::headerChips(task, result, given, shortTexts)) {
            auto* view = eeshChip(chip.text, chip.color, iconOf(chip.icon));
            view->setObjectName(chip.key);
            chips->add(view);
        }
        return chips;
    };
    auto naturalWidth = [](const platform::ui::LayoutBox* box) {
        return box->preferredSizeFor(QSizeF(-1, -1)).width();
    };
    auto* header = new Row;
    header->setCrossAlign(CrossAlign::Center);
    auto* back = eeshBack({}, QStringLiteral("/eesh"), m_router);
    header->add(back);
    header->addSpacing(8);
    Row* chips = makeChips(compact);
    QGraphicsWidget* top = header;
    if (!compact) {
        const QString source = a.isMix() ? eeshTaskSource(task) : QString();
        auto* title = new FitText(QString(), eeshHead(17));
        title->setText(source.isEmpty() ? eeshTaskLabel(task, false) : source);
        title->setMinFontSize(12);
        title->setObjectName(QStringLiteral("eesh-review-title"));
        header->addFlex(title);
        header->addSpacing(6);
        const double room = leftWidth - back->effectiveSizeHint(Qt::PreferredSize).width() - 14;
        const double titleWidth = naturalWidth(title);
        if (titleWidth + naturalWidth(chips) > room) {
            delete chips;
            chips = makeChips(true);
        }
        if (titleWidth + naturalWidth(chips) > room) {
            // Still too wide: the chips go on a line of their own under the title.
            auto* below = new Row;
            below->addStretch();
            below->add(chips);
            auto* both = new Column;
            both->setCrossAlign(CrossAlign::Stretch);
            both->setSpacing(6);
            both->add(header);
            both->add(below);
            top = both;
            chips = nullptr;
        }
    } else {
        header->addStretch();
    }
    if (chips)
        header->add(chips);

    // Task card, read-only, the solution under the task.
    EeshTaskMarks marks;
    marks.correct = eesh_review::correctLetter(task, result);
    if (given)
        marks.given = given->choice();
    QGraphicsWidget* footer = makeEeshSolution(task, result, given);
    QGraphicsWidget* cardBody = nullptr;
    if (container) {
        auto* body = makeEeshTaskBody(task, std::move(marks), footer, *container, eeshTaskLabel(task, false));
        body->setObjectName(QStringLiteral("eesh-review-scroll-") + task.id);
        cardBody = body;
    } else {
        cardBody = footer;
    }
    auto* card = eeshCard(cardBody, std::nullopt, {}, 5, QMarginsF(4, 4, 4, 4));
    card->setObjectName(QStringLiteral("eesh-review-") + task.id);

    auto* left = new Column;
    left->setCrossAlign(CrossAlign::Stretch);
    left->add(top);
    left->addSpacing(8);
    left->addFlex(card);
    left->addSpacing(8);
    left->add(new SizedBox(QSizeF(-1, 50), buildBar(a, w, leftWidth)));

    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Stretch);
    row->addFlex(left);
    row->addSpacing(12);
    QGraphicsWidget* links = container ? makeEeshLinksColumn(result ? result->links : std::vector<EeshLink>{},
                                                             *container, m_router)
                                       : new SizedBox;
    row->add(new SizedBox(QSizeF(side, -1), links));
    auto* box = new SizedBox;
    box->setMaxSize(QSizeF(1240, -1));
    box->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    box->setChild(row);
    return box;
}

QGraphicsWidget* EeshReviewScreen::buildBar(const EeshAttempt& a, const eesh_review::Walk& w, double width)
{
    const EeshTask& task = a.tasks[static_cast<size_t>(w.taskIndex())];
    const EeshTaskResult* result = a.resultFor(task.id);
    const eesh_review::Bar bar = eesh_review::bottomBar(width, result);
    const QString all = QString::number(a.tasks.size());
    const QString missed = QString::number(w.missed.size());
    EeshSegmentedParams filter;
    filter.labels = bar.shortLabels
                        ? QStringList{zirvel::tr(QStringLiteral("Бүгд")), zirvel::tr(QStringLiteral("Алдсан"))}
                        : QStringList{trArgs(QStringLiteral("Бүгд {0}"), {all}),
                                      trArgs(QStringLiteral("Алдсан {0}"), {missed})};
    filter.semanticLabels = {trCount(QStringLiteral("Бүгд, {0} даалгавар"), qint64(a.tasks.size())),
                             trCount(QStringLiteral("Алдсан, {0} даалгавар"), qint64(w.missed.size()))};
    filter.keys = {QStringLiteral("eesh-review-all"), QStringLiteral("eesh-review-wrong")};
    filter.enabled = QList<bool>{true, !w.missed.empty()};
    filter.selected = w.missedShown ? 1 : 0;
    filter.onChanged = [this](int k) { later([this, k] { showFilter(k); }); };
    filter.height = 44;
    filter.fontSize = 13;
    filter.segmentInset = bar.segmentInset;
    auto* segmented = new EeshSegmented(std::move(filter));
    segmented->setObjectName(QStringLiteral("eesh-review-filter"));
    auto* filterBox = new SizedBox;
    filterBox->setMaxSize(QSizeF(bar.filterMaxWidth, 44));
    filterBox->setMinSize(QSizeF(-1, 44));
    filterBox->setChild(segmented);

    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->add(filterBox);
    row->addSpacing(8);
    auto* prev = eeshPill({.icon = EeshIcon::chevronLeft,
                           .onTap = w.hasPrev() ? std::function<void()>([this] { later([this] { step(-1); }); })
                                                : std::function<void()>(),
                           .height = 44,
                           .key = QStringLiteral("eesh-review-prev")});
    platform::ui::setSemantics(prev, {.label = zirvel::tr(QStringLiteral("Өмнөх")),
                                      .role = platform::ui::SemanticsRole::Button,
                                      .enabled = w.hasPrev()});
    row->add(prev);
    auto* position = new FitText(QString(), eeshHead(15));
    position->setText(QString::number(w.current + 1) + QStringLiteral(" / ") + QString::number(w.list.size()));
    position->setTextAlign(Qt::AlignCenter);
    position->setMinFontSize(9);
    position->setObjectName(QStringLiteral("eesh-review-pos"));
    row->add(new SizedBox(QSizeF(bar.positionWidth, -1), position));
    auto* next = eeshPill({.icon = EeshIcon::chevronRight,
                           .onTap = w.hasNext() ? std::function<void()>([this] { later([this] { step(1); }); })
                                                : std::function<void()>(),
                           .height = 44,
                           .key = QStringLiteral("eesh-review-next")});
    platform::ui::setSemantics(next, {.label = zirvel::tr(QStringLiteral("Дараах")),
                                      .role = platform::ui::SemanticsRole::Button,
                                      .enabled = w.hasNext()});
    row->add(next);
    row->addSpacing(8);
    row->addStretch();
    if (bar.notebook) {
        auto* notebook = eeshPill({.label = bar.notebookText,
                                   .icon = EeshIcon::book,
                                   .onTap = [r = m_router] {
                                       if (r)
                                           (void)r->push(QStringLiteral("/eesh/mistakes"));
                                   },
                                   .color = kYellow,
                                   .height = 44,
                                   .key = QStringLiteral("eesh-review-notebook")});
        platform::ui::setSemantics(notebook, {.label = zirvel::tr(QStringLiteral("Дэвтэрт нэмэгдсэн")),
                                              .role = platform::ui::SemanticsRole::Button});
        row->add(new SizedBox(QSizeF(bar.notebookWidth, -1), notebook));
    }
    return row;
}

QGraphicsWidget* makeEeshReviewScreen(const QString& attemptId, std::optional<QString> taskId,
                                      platform::state::ProviderContainer& container,
                                      platform::router::Router* router)
{
    return new EeshReviewScreen(attemptId, std::move(taskId), container, router);
}

}  // namespace zirvel

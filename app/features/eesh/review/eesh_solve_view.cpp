#include "app/features/eesh/review/eesh_solve_view.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/item_context.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_styles.h"
#include "app/features/eesh/common/eesh_texts.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "app/features/eesh/review/eesh_solution.h"
#include "app/features/eesh/review/eesh_solve_rules.h"
#include "app/features/eesh/task/eesh_answer_controls.h"
#include "app/features/eesh/task/eesh_pad_layout.h"
#include "app/features/eesh/task/eesh_scroll_image.h"
#include "platform/router/router.h"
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

EeshSolveView::EeshSolveView(EeshSolveParams params, platform::state::ProviderContainer& container,
                             platform::router::Router* router, QGraphicsItem* parent)
    : LayoutBox(parent), m_params(std::move(params)), m_container(container.handle()), m_router(router)
{
    setObjectName(QStringLiteral("eesh-solve-view"));
}

EeshSolveView::~EeshSolveView() = default;

void EeshSolveView::setParams(EeshSolveParams params)
{
    if (params.task.id != m_params.task.id) {
        m_answer.reset();
        m_slot.reset();
        m_result.reset();
        m_busy = false;
        m_struck.clear();
        ++m_generation;
    }
    m_params = std::move(params);
    rebuild();
}

void EeshSolveView::later(std::function<void()> step)
{
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}

void EeshSolveView::submit(EeshAnswer answer)
{
    if (m_busy || m_result || !m_params.onCheck)
        return;
    m_answer = answer;
    m_busy = true;
    rebuild();
    const QPointer<EeshSolveView> self(this);
    const int generation = m_generation;
    platform::ui::launch([self, generation, check = m_params.onCheck, answer]() -> QCoro::Task<void> {
        std::optional<EeshTaskResult> result;
        std::exception_ptr error;
        try {
            result = co_await check(answer);
        } catch (...) {
            error = std::current_exception();
        }
        // The view went away, or shows another task by now: the reply is dropped.
        if (!self || self->m_generation != generation)
            co_return;
        self->finished(std::move(result), error);
    });
}

void EeshSolveView::finished(std::optional<EeshTaskResult> result, std::exception_ptr error)
{
    m_busy = false;
    if (result) {
        m_result = *result;
        rebuild();
        if (m_params.onResult)
            m_params.onResult(*m_result);
        return;
    }
    m_notice = isNetworkError(error) ? zirvel::tr(QStringLiteral("Сүлжээ алга байна. Дахин оролдоно уу."))
                                     : zirvel::tr(QStringLiteral("Хариуг шалгаж чадсангүй."));
    showSnack(this, m_notice);
    if (!m_params.task.isOpen())
        m_answer.reset();
    rebuild();
}

void EeshSolveView::digit(int value)
{
    if (m_busy || m_result)
        return;
    if (auto step = eesh_solve::enterDigit(m_params.task.slotKeys(), m_answer, m_slot, value)) {
        m_answer = std::move(step->answer);
        m_slot = step->slot;
        rebuild();
    }
}

void EeshSolveView::chooseSlot(const QString& slot)
{
    if (m_busy)
        return;
    m_slot = slot;
    rebuild();
}

void EeshSolveView::toggleStrike(const QString& letter)
{
    if (m_result)
        return;
    if (!m_struck.erase(letter))
        m_struck.insert(letter);
    rebuild();
}

QGraphicsWidget* EeshSolveView::buildCard()
{
    const EeshTask& task = m_params.task;
    const EeshTaskResult* r = m_result ? &*m_result : nullptr;
    EeshTaskMarks marks;
    if (m_answer)
        marks.chosen = m_answer->choice();
    marks.struck = m_struck;
    if (!task.isOpen() && !r && !m_busy)
        marks.onChoose = [this](const QString& l) { later([this, l] { submit(EeshAnswer::ofChoice(l)); }); };
    marks.correct = eesh_solve::markedCorrect(task, r, m_answer);
    if (m_answer)
        marks.given = m_answer->choice();
    // The same task keeps its card, and so its scroll position; only the marks change.
    if (m_card && m_body && m_cardTask == task.id) {
        m_body->setMarks(std::move(marks));
        m_card->setParentItem(nullptr);
        return m_card;
    }
    if (m_card)
        delete m_card.data();
    auto* container = m_container.get();
    QGraphicsWidget* body = nullptr;
    if (container) {
        auto* scroll = makeEeshTaskBody(task, std::move(marks), nullptr, *container, eeshTaskLabel(task),
                                        m_params.title);
        scroll->setObjectName(QStringLiteral("eesh-solve-scroll-") + task.id);
        m_body = scroll;
        body = scroll;
    } else {
        body = new SizedBox;
    }
    auto* card = eeshCard(body, std::nullopt, {}, 5, QMarginsF(4, 4, 4, 4));
    card->setObjectName(QStringLiteral("eesh-solve-") + task.id);
    m_card = card;
    m_cardTask = task.id;
    return card;
}

QGraphicsWidget* EeshSolveView::buildReveal(double width)
{
    const EeshTask& task = m_params.task;
    const EeshTaskResult& r = *m_result;
    auto* verdictRow = new Row;
    verdictRow->setCrossAlign(CrossAlign::Center);
    verdictRow->add(new EeshIconView(r.correct ? EeshIcon::checkCircle : EeshIcon::cancel, 22,
                                     r.correct ? kGreen : kRed));
    verdictRow->addSpacing(8);
    auto* verdict = new FitText(QString(), eeshHead(17));
    verdict->setText(eesh_solve::verdictText(task, r));
    verdict->setMaxLines(2);
    verdict->setMinFontSize(11);
    verdict->setObjectName(QStringLiteral("eesh-verdict"));
    verdictRow->addFlex(verdict);
    auto* verdictCard = eeshCard(verdictRow, r.correct ? kLightGreen : kLightRed, {}, 3, QMarginsF(12, 8, 12, 8));
    verdictCard->setObjectName(QStringLiteral("eesh-verdict-card"));

    auto* list = new Column;
    list->setCrossAlign(CrossAlign::Stretch);
    list->add(eeshCard(makeEeshSolution(task, &r, m_answer), std::nullopt, {}, 3, QMarginsF(10, 0, 10, 10)));
    if (auto* container = m_container.get())
        for (const EeshLink& link : r.links) {
            list->addSpacing(7);
            list->add(new EeshLinkTile(link, true, *container, m_router));
        }
    auto* scroll = new platform::ui::ScrollView(Qt::Vertical);
    scroll->setScrollBarPolicy(platform::ui::ScrollBarPolicy::AlwaysOn);
    scroll->setContent(list);

    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setObjectName(QStringLiteral("eesh-reveal"));
    column->add(verdictCard);
    column->addSpacing(7);
    column->addFlex(scroll);
    column->addSpacing(7);
    auto* next = eeshPill({.label = m_params.nextLabel,
                           .onTap = m_params.onNext,
                           .height = 46,
                           .primary = true,
                           .key = QStringLiteral("eesh-next-task")});
    column->add(next);
    return new SizedBox(QSizeF(width, -1), column);
}

void EeshSolveView::rebuild()
{
    const QSizeF size = rect().size();
    m_builtFor = size;
    QGraphicsWidget* card = buildCard();
    if (m_content)
        delete m_content.data();
    const EeshTask& task = m_params.task;
    const double W = size.width();
    const double H = size.height();
    const bool open = task.isOpen();

    auto* left = new Column;
    left->setCrossAlign(CrossAlign::Stretch);
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Stretch);
    QGraphicsWidget* checkButton = nullptr;
    if (open && !m_result)
        checkButton = eeshPill({.label = zirvel::tr(QStringLiteral("Шалгах")),
                                .onTap = eesh_solve::canCheck(m_answer, m_busy)
                                             ? std::function<void()>([this] {
                                                   later([this] {
                                                       if (m_answer)
                                                           submit(*m_answer);
                                                   });
                                               })
                                             : std::function<void()>(),
                                .height = 44,
                                .primary = true,
                                .key = QStringLiteral("eesh-solve-check")});
    if (open && !m_result) {
        const QStringList keys = task.slotKeys();
        EeshPadParams pad;
        pad.slots = keys;
        if (m_answer)
            for (const auto& [key, d] : m_answer->slots())
                pad.values.insert(key, d);
        pad.activeSlot = m_slot ? m_slot : (keys.isEmpty() ? std::nullopt : std::optional<QString>(keys.front()));
        pad.groups = eeshPadGroups(task);
        pad.notation = eeshSlotNotation(task);
        if (!m_busy) {
            pad.onSlot = [this](const QString& s) { later([this, s] { chooseSlot(s); }); };
            pad.onDigit = [this](int d) { later([this, d] { digit(d); }); };
        }
        auto* padView = new EeshOpenPad(std::move(pad));
        padView->setObjectName(QStringLiteral("eesh-solve-pad"));
        const double pw = eesh_solve::padWidth(W);
        const auto fit = eesh_pad::fit(eeshPadGroups(task), keys, H - 8 - 44, H, pw);
        if (fit.tall) {
            left->addFlex(card);
            left->addSpacing(8);
            auto* bar = new Row;
            bar->addStretch();
            bar->add(checkButton);
            left->add(bar);
            row->addFlex(left);
            row->addSpacing(10);
            row->add(new SizedBox(QSizeF(fit.width, -1), padView));
        } else {
            left->addFlex(card);
            row->addFlex(left);
            row->addSpacing(10);
            auto* side = new Column;
            side->setCrossAlign(CrossAlign::Stretch);
            side->addFlex(padView);
            side->addSpacing(8);
            side->add(checkButton);
            row->add(new SizedBox(QSizeF(pw, -1), side));
        }
    } else {
        left->addFlex(card);
        if (!open) {
            EeshChoiceParams choice;
            if (m_answer)
                choice.chosen = m_answer->choice();
            choice.struck = m_struck;
            if (!m_result && !m_busy)
                choice.onChoose = [this](const QString& l) { later([this, l] { submit(EeshAnswer::ofChoice(l)); }); };
            if (!m_result)
                choice.onStrike = [this](const QString& l) { later([this, l] { toggleStrike(l); }); };
            choice.correct = eesh_solve::markedCorrect(task, m_result ? &*m_result : nullptr, m_answer);
            auto* choices = new EeshChoiceRow(std::move(choice));
            choices->setObjectName(QStringLiteral("eesh-solve-choices"));
            auto* box = new SizedBox;
            box->setMaxSize(QSizeF(560, 51));
            box->setMinSize(QSizeF(-1, 51));
            box->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            box->setChild(choices);
            left->addSpacing(8);
            left->add(box);
        }
        row->addFlex(left);
        if (m_result) {
            row->addSpacing(12);
            row->add(buildReveal(eesh_solve::verdictWidth(W)));
        }
    }
    row->setParentItem(this);
    m_content = row;
    place(row, QRectF(QPointF(0, 0), size));
}

QSizeF EeshSolveView::measureContent(QSizeF constraint) const
{
    return {constraint.width() > 0 ? constraint.width() : 900,
            constraint.height() > 0 ? constraint.height() : 600};
}

void EeshSolveView::arrange(const QRectF& content)
{
    if (content.size() != m_builtFor) {
        rebuild();
        return;
    }
    if (m_content)
        place(m_content, content);
}

}  // namespace zirvel

#include "app/features/duel/areas/duel_elements_gate.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/stack.h"

#include <QPointer>

namespace zirvel {

namespace {

namespace ui = platform::ui;

QGraphicsWidget* centredBox(QGraphicsWidget* child)
{
    return new ui::Align(Qt::AlignCenter, child);
}

}  // namespace

DuelElementsGate::DuelElementsGate(const DuelState& state, QuizElementsLoader load,
                                   DuelAreaOnElements build)
    : m_load(std::move(load))
    , m_build(std::move(build))
    , m_state(state)
{
    setObjectName(QStringLiteral("duel-elements-gate"));
    retry();
}

void DuelElementsGate::setState(const DuelState& state)
{
    m_state = state;
    if (m_area)
        m_area->setState(state);
}

void DuelElementsGate::retry()
{
    m_phase = Phase::loading;
    m_area = nullptr;
    auto* wait = kitText(QStringLiteral("…"), AppText::display(28, {.color = AppColors::muted, .weight = 900}));
    wait->setObjectName(QStringLiteral("duel-elements-loading"));
    setChild(centredBox(wait));
    const int generation = ++m_generation;
    const platform::state::SharedFuture<QuizElements> future = m_load();
    QPointer<DuelElementsGate> self(this);
    future.then([self, generation, future] {
        if (self)
            self->loaded(generation, future);
    });
}

void DuelElementsGate::loaded(int generation, const platform::state::SharedFuture<QuizElements>& future)
{
    if (generation != m_generation)
        return;
    if (future.hasValue() && !future.value().empty()) {
        m_phase = Phase::ready;
        m_area = m_build(future.value(), m_state);
        setChild(m_area);
        return;
    }
    m_phase = Phase::failed;
    auto* column = new ui::Column;
    column->setSpacing(14);
    column->setCrossAlign(ui::CrossAlign::Center);
    auto* message = kitText(QStringLiteral("Ачаалж чадсангүй. Дахин оролдоно уу."),
                            AppText::body(17, {.color = AppColors::ink, .weight = 800}), 2);
    message->setTextAlign(Qt::AlignHCenter);
    message->setObjectName(QStringLiteral("duel-elements-error"));
    column->add(message);
    auto* label = kitText(QStringLiteral("Дахин оролдох"),
                          AppText::body(16, {.color = AppColors::white, .weight = 900}));
    // Later, not inside the button's own press: the retry replaces the button.
    auto* button = new StickerButton(label, [this] {
        QMetaObject::invokeMethod(this, [this] { retry(); }, Qt::QueuedConnection);
    });
    button->setObjectName(QStringLiteral("duel-elements-retry"));
    button->setBackground(AppColors::orange);
    button->setForeground(AppColors::white);
    button->setPadding(QMarginsF(22, 11, 22, 11));
    column->add(button);
    setChild(centredBox(column));
}

}  // namespace zirvel

#include "app/core/widgets/form_dialog.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/bounded_panel.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_panel.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/winter/winter_theme.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/scene/messenger.h"
#include "platform/ui/scene/overlay_host.h"
#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace zirvel {

platform::ui::LineInput* FormDialog::field() const
{
    return m_field;
}

void FormDialog::watchField(platform::ui::LineInput* field)
{
    m_field = field;
    connect(field, &platform::ui::LineInput::textChanged, this, [this] {
        if (!m_error)
            return;
        m_error.reset();
        showState();
    });
    connect(field, &platform::ui::LineInput::submitted, this, [this] {
        if (!m_busy)
            save();
    });
}

void FormDialog::fail(const QString& error)
{
    m_error = error;
    showState();
}

QCoro::Task<bool> FormDialog::submit(std::function<QCoro::Task<std::optional<QString>>()> start)
{
    m_busy = true;
    m_error.reset();
    showState();
    const QPointer<FormDialog> self(this);
    QCoro::Task<std::optional<QString>> request = start();
    const std::optional<QString> failure = co_await std::move(request);
    if (!self)
        co_return false;
    if (!failure)
        co_return true;
    m_busy = false;
    fail(*failure);
    co_return false;
}

QGraphicsWidget* dialogCard(QGraphicsWidget* content)
{
    auto* card = new PaperCard(content);
    card->setRadius(28);
    card->setColor(AppColors::white);
    card->setPadding(QMarginsF(22, 18, 22, 18));
    return new BoundedPanel(420, card);
}

QCoro::Task<bool> showFormDialog(QGraphicsItem* context, std::function<KitPanel*()> make)
{
    auto* host = platform::ui::OverlayHost::of(context);
    if (!host)
        co_return false;
    platform::ui::DialogOptions options;
    options.barrierValue = false;
    options.insets = QMarginsF(16, 16, 16, 16);
    options.opener = context;
    const platform::ui::OverlayValue value = co_await host->showDialog(make(), options);
    const bool yes = value && value->toBool();
    co_return yes;
}

}  // namespace zirvel

#include "app/features/simulators/sims/diffusion_rate/view/ink_race_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/diffusion_mini/view/dye_drop_screen.h"
#include "platform/time/ticker.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace zirvel::dr {

namespace ui = platform::ui;

namespace {

void paintBox(QPainter& painter, const QRectF& rect, const std::vector<QPointF>& dots, quint32 fill,
              const QString& caption, const QString& emoji)
{
    QPainterPath outline;
    outline.addRoundedRect(rect, 16, 16);
    painter.fillPath(outline, QColor::fromRgba(fill));
    painter.setPen(QPen(QColor::fromRgba(AppColors::ink), 3));
    painter.drawPath(outline);
    painter.save();
    painter.setClipPath(outline);
    dm::paintDyeDots(painter, dots, rect, 0.03 * std::min(rect.width(), rect.height()));
    painter.restore();
    const QFont font =
        AppText::display(std::max(1.0, 0.09 * rect.height()), {.weight = 900}).font();
    const QString label = emoji + u' ' + zirvel::tr(caption);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(AppColors::ink));
    painter.drawText(QPointF(rect.center().x() - metrics.horizontalAdvance(label) / 2,
                             rect.top() + 6 + metrics.ascent()),
                     label);
}

}  // namespace

void InkRacePainter::paint(QPainter& painter, QSizeF size) const
{
    const double w = size.width(), h = size.height();
    const double gap = 0.04 * w, b = (w - gap) / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintBox(painter, QRectF(0, 0, b, h).adjusted(1.5, 1.5, -1.5, -1.5), m_cold, 0xFFE3F0FB,
             QStringLiteral("Хүйтэн"), QStringLiteral("\u2744\uFE0F"));
    paintBox(painter, QRectF(b + gap, 0, b, h).adjusted(1.5, 1.5, -1.5, -1.5), m_hot, 0xFFFBE4DC,
             QStringLiteral("Халуун"), QStringLiteral("🔥"));
    painter.restore();
}

DiffusionRateSimulator::DiffusionRateSimulator(QGraphicsItem* parent)
    : SimModelScreen(parent, 14, QStringLiteral("dr-stage"))
{
    setObjectName(QStringLiteral("diffusion-rate"));
    auto* title = simText(QStringLiteral("Диффузийн хурд — температур"),
                          AppText::display(20, {.color = AppColors::ink, .weight = 900}), 1, 12.0);
    auto* caption = simText(QStringLiteral("Халуун усанд бэх хамаагүй хурдан тархана."),
                            AppText::body(12, {.color = 0xFF7A6B63}), 2, 9.0);
    auto* buttons = new ui::Row;
    buttons->setMainAlign(ui::MainAlign::Center);
    buttons->add(dm::dyeButton(QStringLiteral("dr-drop"), KitIcon::refresh,
                               QStringLiteral("Дахин дусаах"), 0xFFFFD166,
                               [this] { dropAgain(); }));

    setColumnBody({{title}, {caption, 6}, {m_stage, 6, 2}, {buttons, 6}});
    start();
}

void DiffusionRateSimulator::dropAgain()
{
    m_model.drop();
    showFrame();
}

void DiffusionRateSimulator::showFrame()
{
    m_stage->setPainter(std::make_shared<InkRacePainter>(m_model));
}

}  // namespace zirvel::dr

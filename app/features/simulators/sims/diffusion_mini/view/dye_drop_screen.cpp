#include "app/features/simulators/sims/diffusion_mini/view/dye_drop_screen.h"

#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "platform/time/ticker.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace zirvel::dm {

namespace ui = platform::ui;

void paintDyeDots(QPainter& painter, const std::vector<QPointF>& dots, const QRectF& box,
                  double radius)
{
    if (dots.empty() || radius <= 0)
        return;
    const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const int side = int(std::ceil((2 * radius + 2) * dpr));
    QImage sprite(side, side, QImage::Format_ARGB32_Premultiplied);
    sprite.setDevicePixelRatio(dpr);
    sprite.fill(Qt::transparent);
    {
        QPainter p(&sprite);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ui::withAlpha(QColor::fromRgba(kDyeViolet), 0.85));
        p.drawEllipse(QPointF(radius + 1, radius + 1), radius, radius);
    }
    for (const QPointF& d : dots)
        painter.drawImage(QPointF(box.left() + d.x() * box.width() - radius - 1,
                                  box.top() + d.y() * box.height() - radius - 1),
                          sprite);
}

QGraphicsWidget* dyeButton(const QString& key, KitIcon icon, const QString& label,
                           quint32 background, std::function<void()> onTap)
{
    auto* content = new ui::Row;
    content->setSpacing(6);
    content->setCrossAlign(ui::CrossAlign::Center);
    content->add(kitIcon(icon, 20, AppColors::ink));
    content->add(
        simText(label, AppText::display(15, {.color = AppColors::ink, .weight = 900}), 1, 10.0));
    auto* button = new StickerButton(content, std::move(onTap));
    button->setBackground(background);
    button->setPadding(QMarginsF(14, 8, 16, 8));
    button->setDepth(4);
    button->setObjectName(key);
    return button;
}

void DyeDropPainter::paint(QPainter& painter, QSizeF size) const
{
    const QRectF box = QRectF(QPointF(), size).adjusted(2, 2, -2, -2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(box, 18, 18);
    painter.fillPath(outline, ui::withAlpha(QColor::fromRgba(0xFFEAF4FB), 0.7));
    painter.setPen(QPen(QColor::fromRgba(AppColors::ink), 3));
    painter.drawPath(outline);
    painter.setClipPath(outline);
    paintDyeDots(painter, m_dots, QRectF(QPointF(), size),
                 0.028 * std::min(size.width(), size.height()));
    painter.restore();
}

DiffusionMiniSimulator::DiffusionMiniSimulator(QGraphicsItem* parent)
    : SimModelScreen(parent, 14, QStringLiteral("dm-stage"))
{
    setObjectName(QStringLiteral("diffusion-mini"));
    auto* title = simText(QStringLiteral("Диффуз — бөөмс өөрөө тархана"),
                          AppText::display(20, {.color = AppColors::ink, .weight = 900}), 1, 12.0);
    auto* caption = simText(
        QStringLiteral("Будаг ихтэй хэсгээс багатай хэсэг рүү аажим тархаж, бүх зайг дүүргэнэ."),
        AppText::body(12, {.color = 0xFF7A6B63}), 2, 9.0);

    auto* buttons = new ui::Row;
    buttons->setSpacing(12);
    buttons->setMainAlign(ui::MainAlign::Center);
    buttons->add(dyeButton(QStringLiteral("dm-drop"), KitIcon::add, QStringLiteral("Дусал нэм"),
                           0xFFFFD166, [this] { addDrop(); }));
    buttons->add(dyeButton(QStringLiteral("dm-clear"), KitIcon::refresh, QStringLiteral("Дахин"),
                           AppColors::white, [this] { clear(); }));

    setColumnBody({{title}, {caption, 6}, {m_stage, 6, 1.9}, {buttons, 6}});
    start();
}

void DiffusionMiniSimulator::addDrop()
{
    m_model.drop();
    showFrame();
}

void DiffusionMiniSimulator::clear()
{
    m_model.clear();
    showFrame();
}

void DiffusionMiniSimulator::showFrame()
{
    m_stage->setPainter(std::make_shared<DyeDropPainter>(m_model.dots()));
}

}  // namespace zirvel::dm

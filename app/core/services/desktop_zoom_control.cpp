#include "app/core/services/desktop_zoom_control.h"

#include "app/core/gates/overlay_gate.h"
#include "app/core/services/desktop_zoom.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/paint/box_painter.h"

#include <QPainter>
#include <cmath>

namespace zirvel {

using namespace platform::ui;

ZoomGlyph::ZoomGlyph(Kind kind, double size, quint32 color, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_kind(kind)
    , m_size(size)
    , m_color(color)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSizeF ZoomGlyph::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (which == Qt::MaximumSize)
        return QGraphicsWidget::sizeHint(which, constraint);
    return QSizeF(m_size, m_size);
}

void ZoomGlyph::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const double s = m_size;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(
        QPen(AppColors::color(m_color), std::max(1.5, s * 0.12), Qt::SolidLine, Qt::RoundCap));
    painter->setBrush(Qt::NoBrush);
    const auto cross = [&](QPointF c, double half, bool vertical) {
        painter->drawLine(c - QPointF(half, 0), c + QPointF(half, 0));
        if (vertical)
            painter->drawLine(c - QPointF(0, half), c + QPointF(0, half));
    };
    switch (m_kind) {
    case Kind::minus:
    case Kind::plus:
        cross(QPointF(s / 2, s / 2), s * 0.3, m_kind == Kind::plus);
        break;
    case Kind::zoomIn:
    case Kind::zoomOut: {
        const QPointF c(s * 0.42, s * 0.42);
        const double r = s * 0.28;
        painter->drawEllipse(c, r, r);
        painter->drawLine(c + QPointF(r * 0.72, r * 0.72), QPointF(s * 0.88, s * 0.88));
        cross(c, r * 0.5, m_kind == Kind::zoomIn);
        break;
    }
    }
}

StickerButton* makeZoomButton(ZoomGlyph::Kind icon, bool enabled, std::function<void()> onTap)
{
    auto* glyph = new ZoomGlyph(icon, 46 * 0.45, AppColors::ink);
    auto* button =
        new StickerButton(new SizedBox(QSizeF(46, 46), new Align(Qt::AlignCenter, glyph)),
                          enabled ? std::move(onTap) : std::function<void()>());
    button->setPadding(0);
    button->setRadius(999);
    button->setBorderWidth(3);
    button->setDepth(5);
    button->setBackground(AppColors::white);
    button->setForeground(AppColors::ink);
    button->setOpacity(enabled ? 1.0 : 0.35);
    return button;
}

ZoomControl::ZoomControl(QGraphicsItem* parent)
    : Stack(parent)
{
    setObjectName(QStringLiteral("profile-zoom"));
    m_slot = add(new Slot);
    m_computerWatch = DesktopZoom::isComputer().listen([this](const bool&) { rebuild(); });
    m_levelWatch = DesktopZoom::level().listen([this](const int&) { rebuild(); });
    m_currentWatch = DesktopZoom::current().listen([this](const double&) { rebuild(); });
    rebuild();
}

void ZoomControl::rebuild()
{
    if (!DesktopZoom::isComputer().value()) {
        m_slot->setBody(nullptr);
        return;
    }
    const auto stepButton = [](ZoomGlyph::Kind kind, bool possible, int delta, const char* key) {
        const quint32 fg = possible ? AppColors::white : AppColors::muted;
        auto* button = new StickerButton(
            new Padding(QMarginsF(10, 8, 10, 8), new ZoomGlyph(kind, 24, fg)),
            possible ? std::function<void()>([delta] { DesktopZoom::step(delta); })
                     : std::function<void()>());
        button->setObjectName(QString::fromLatin1(key));
        button->setBackground(possible ? AppColors::purple : AppColors::white);
        button->setForeground(fg);
        button->setPadding(0);
        return button;
    };
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->add(stepButton(ZoomGlyph::Kind::minus, DesktopZoom::canZoomOut(), -1, "profile-zoom-out"));
    row->addSpacing(10);
    auto* inner = new Row;
    inner->setCrossAlign(CrossAlign::Center);
    inner->add(new ZoomGlyph(ZoomGlyph::Kind::zoomIn, 20, AppColors::ink));
    inner->addSpacing(6);
    auto* percent = kitText(QString::number(std::lround(DesktopZoom::current().value() * 100))
                                + QLatin1Char('%'),
                            AppText::body(17, {.color = AppColors::ink, .weight = 900}));
    percent->setObjectName(QStringLiteral("profile-zoom-value"));
    inner->add(percent);
    auto* box = new DecoratedBox(new Padding(QMarginsF(14, 8, 14, 8), inner));
    BoxStyle style;
    style.fill = AppColors::color(AppColors::white);
    style.borderColor = AppColors::color(AppColors::ink);
    style.borderWidth = 3;
    style.radius = 999;
    box->setBoxStyle(style);
    row->addFlex(box);
    row->addSpacing(10);
    row->add(stepButton(ZoomGlyph::Kind::plus, DesktopZoom::canZoomIn(), +1, "profile-zoom-in"));
    m_slot->setBody(new Padding(QMarginsF(0, 0, 0, 10), row));
}

}  // namespace zirvel

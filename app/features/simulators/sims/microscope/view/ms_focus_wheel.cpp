#include "app/features/simulators/sims/microscope/view/ms_focus_wheel.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/microscope/model/ms_drawing.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"

#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdlib>

namespace zirvel::microscope {

namespace ui = platform::ui;

void MsRibsPainter::paint(QPainter& painter, QSizeF size) const
{
    if (size.isEmpty())
        return;
    painter.save();
    const QRectF box(QPointF(0, 0), size);
    QPainterPath clip;
    clip.addRoundedRect(box, m_radius, m_radius);
    painter.setClipPath(clip, Qt::IntersectClip);
    painter.fillRect(box, QColor::fromRgba(0xFFC2C7CC));
    const QColor rib = QColor::fromRgba(0xFF6B7177);
    for (const MsRib& r : msWheelRibs(m_turn, m_gap, size.height()))
        painter.fillRect(QRectF(0, r.y, size.width(), r.thickness), rib);
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, QColor(0, 0, 0, 64));
    shade.setColorAt(0.5, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 64));
    painter.fillRect(box, shade);
    painter.restore();
}

bool MsRibsPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const MsRibsPainter&>(old);
    return o.m_turn != m_turn || o.m_gap != m_gap || o.m_radius != m_radius;
}

MsHoldButton::MsHoldButton(KitIcon icon, std::function<void()> onStep, const QString& key)
{
    m_hold->repeat.setStep(std::move(onStep));
    setObjectName(key);
    auto* face = new ui::SizedBox(
        QSizeF(-1, 24), new ui::SizedBox(QSizeF(22, 22), kitIcon(icon, 22, AppColors::ink)));
    setContent(face);
    setOnHoldStart([hold = m_hold] {
        if (hold->onHeld)
            hold->onHeld(true);
        hold->repeat.press();
    });
    setOnHoldEnd([hold = m_hold](bool) {
        hold->repeat.release();
        if (hold->onHeld)
            hold->onHeld(false);
    });
}

MsHoldButton::~MsHoldButton()
{
    // The step belongs to the control that goes with this button: no tick may reach it.
    m_hold->repeat.release();
    m_hold->repeat.setStep({});
}

MsFocusWheel::MsFocusWheel(Params params)
    : m_params(std::move(params))
{
    const QString prefix = QStringLiteral("ms-") + m_params.id;
    const quint32 colour = m_params.alert ? kAlert : AppColors::ink;

    setFlag(QGraphicsItem::ItemIsFocusable);
    setFocusPolicy(Qt::StrongFocus);
    m_up = new MsHoldButton(
        KitIcon::arrowUpward,
        [this] {
            setFocus(Qt::MouseFocusReason);
            step(1);
        },
        prefix + QStringLiteral("-up"));
    m_down = new MsHoldButton(
        KitIcon::arrowDownward,
        [this] {
            setFocus(Qt::MouseFocusReason);
            step(-1);
        },
        prefix + QStringLiteral("-down"));

    m_ribs = bioPainterView(ribsPainter(), prefix + QStringLiteral("-ribs"), QSizeF(20, 60));
    const QMarginsF inner = m_params.thin ? QMarginsF(4, 8, 4, 8) : QMarginsF(1, 0, 1, 0);
    m_face = static_cast<DecoratedBox*>(bioBoxed(m_ribs, Qt::transparent, bioColour(colour),
                                                 m_params.alert ? 2.6 : 2, m_params.thin ? 8 : 10,
                                                 inner));
    auto* face = m_face;
    m_wheel = new ui::GestureArea;
    m_wheel->setObjectName(prefix + QStringLiteral("-wheel"));
    m_wheel->setContent(face);
    // The wheel follows the pointer from where it went down.
    m_wheel->setPanSlop(0);
    m_wheel->setOnPanStart([this](QPointF) {
        setFocus(Qt::MouseFocusReason);
        if (m_onHeld)
            m_onHeld(true);
    });
    m_wheel->setOnPanUpdate([this](const ui::PanUpdate& u) {
        if (m_params.onDrag && u.delta.y() != 0)
            m_params.onDrag(-u.delta.y());
    });
    m_wheel->setOnPanEnd([this](const ui::PanEnd&) {
        if (m_onHeld)
            m_onHeld(false);
    });

    m_caption = bioKeyed(
        bioFitText(bioText(m_params.label), m_params.fontSize, 900, colour, 1, 7, Qt::AlignCenter),
        prefix + QStringLiteral("-label"));

    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(m_up);
    column->addFlex(m_wheel, 1);
    column->add(m_down);
    column->add(new ui::SizedBox(QSizeF(-1, m_params.fontSize > 10 ? 17 : 14), m_caption));
    m_content = column;
    m_content->setParentItem(this);
}

ui::PainterPtr MsFocusWheel::ribsPainter() const
{
    return std::make_shared<MsRibsPainter>(m_params.turn, m_params.ribGap, m_params.thin ? 6 : 8);
}

void MsFocusWheel::setTurn(double turn)
{
    if (turn == m_params.turn)
        return;
    m_params.turn = turn;
    m_ribs->setPainter(ribsPainter());
}

void MsFocusWheel::setOnStep(std::function<void(int)> onStep)
{
    m_params.onStep = std::move(onStep);
}

void MsFocusWheel::setOnHeld(std::function<void(bool)> onHeld)
{
    m_up->setOnHeld(onHeld);
    m_down->setOnHeld(onHeld);
    m_onHeld = std::move(onHeld);
}

void MsFocusWheel::setAlert(bool alert)
{
    if (alert == m_params.alert)
        return;
    m_params.alert = alert;
    const QColor colour = bioColour(alert ? kAlert : AppColors::ink);
    ui::BoxStyle style = m_face->boxStyle();
    style.borderColor = colour;
    style.borderWidth = alert ? 2.6 : 2;
    m_face->setBoxStyle(style);
    m_caption->setStyle(m_caption->style().withColor(alert ? kAlert : AppColors::ink));
}

bool MsFocusWheel::holding() const
{
    return m_up->holding() || m_down->holding();
}

void MsFocusWheel::step(int s) const
{
    if (m_params.onStep)
        m_params.onStep(s);
}

void MsFocusWheel::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    if (event->orientation() != Qt::Vertical) {
        event->ignore();
        return;
    }
    event->accept();
    // One step per notch of 120; a touchpad's small deltas add up to whole notches.
    m_wheelRest += event->delta();
    const int notches = m_wheelRest / 120;
    m_wheelRest -= notches * 120;
    for (int i = 0; i < std::abs(notches); ++i)
        step(notches > 0 ? 1 : -1);
}

void MsFocusWheel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        step(1);
        break;
    case Qt::Key_Down:
        step(-1);
        break;
    default:
        event->ignore();
        return;
    }
    event->accept();
}

QSizeF MsFocusWheel::measureContent(QSizeF constraint) const
{
    return measure(m_content, constraint);
}

void MsFocusWheel::arrange(const QRectF& content)
{
    place(m_content, content);
}

}  // namespace zirvel::microscope

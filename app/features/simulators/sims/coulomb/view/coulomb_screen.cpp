#include "app/features/simulators/sims/coulomb/view/coulomb_screen.h"

#include "app/core/format/number_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/common/view/sim_paint_text.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/paint/colour.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace zirvel::coul {

namespace ui = platform::ui;

namespace {

constexpr quint32 kOrange = 0xFFEA9A1E;
constexpr quint32 kMutedBrown = 0xFF8A7A70;

// Text centred on x with its top at y.
void topCentredText(QPainter& painter, const QString& text, double x, double top, const TextStyle& style)
{
    const QFontMetricsF fm(style.font());
    simCentredText(painter, text, {x, top + fm.height() / 2}, style);
}

void paintCharge(QPainter& painter, QPointF c, const QString& label, double r, double q)
{
    painter.setBrush(QColor::fromRgba(coulombChargeColor(q)));
    painter.setPen(QPen(ink(), 2.5));
    painter.drawEllipse(c, r, r);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::withAlpha(Qt::white, 0.45));
    painter.drawEllipse(c - QPointF(0.3 * r, 0.3 * r), 0.28 * r, 0.28 * r);
    if (q != 0) {
        painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(c - QPointF(0.35 * r, 0), c + QPointF(0.35 * r, 0));
        if (q > 0)
            painter.drawLine(c - QPointF(0, 0.35 * r), c + QPointF(0, 0.35 * r));
    }
    topCentredText(painter, label, c.x(), c.y() + r + 3,
                   AppText::body(12, {.color = AppColors::ink, .weight = 900}));
}

void paintForceArrow(QPainter& painter, QPointF c, double r, int d, double length)
{
    const QPointF start = c + QPointF((r + 4) * d, 0);
    const QPointF end = start + QPointF((length + 8) * d, 0);
    const QColor orange = QColor::fromRgba(kOrange);
    painter.setPen(QPen(orange, 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(start, end);
    painter.setPen(Qt::NoPen);
    painter.setBrush(orange);
    const QPointF head[] = {end, {end.x() - 13 * d, end.y() - 9.1}, {end.x() - 13 * d, end.y() + 9.1}};
    painter.drawPolygon(head, 3);
}

}  // namespace

void CoulombPainter::paint(QPainter& painter, QSizeF size) const
{
    const double w = size.width(), h = size.height();
    const double left = rulerLeft(size), right = rulerRight(size), yr = 0.74 * h;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setBrush(QColor::fromRgba(0xFFF0E6C8));
    painter.setPen(QPen(ink(), 2));
    const double rulerEnd = right + 6;
    painter.drawRoundedRect(QRectF(QPointF(left - 6, yr), QPointF(rulerEnd, yr + 0.11 * h)), 6, 6);
    // The ruler's numbers keep their size whatever the user's text scale.
    const TextStyle numbers = AppText::body(11, {.color = AppColors::ink, .weight = 800});
    for (int i = 0; i <= 10; ++i) {
        double x = left + i / 10.0 * (right - left);
        const double length = (i % 5 == 0 ? 0.05 : 0.03) * h;
        painter.setPen(QPen(ink(), 1.6));
        painter.drawLine(QPointF(x, yr), QPointF(x, yr + length));
        // The last number carries the unit: the ruler is in centimetres. It stays on the ruler,
        // moved in from the end as far as its unit needs.
        const QString label = i == 10 ? trArgs(QStringLiteral("{0} см"), {QString::number(i)})
                                      : QString::number(i);
        if (i == 10)
            x = std::min(x, rulerEnd - 4 - QFontMetricsF(numbers.font()).horizontalAdvance(label) / 2);
        topCentredText(painter, label, x, yr + 0.055 * h, numbers);
    }

    const double cy = chargeCy(size);
    const QPointF c1(cmToPx(size, m_x1), cy), c2(cmToPx(size, m_x2), cy);
    painter.setPen(QPen(ink(0.3), 1.5));
    painter.drawLine(c1, QPointF(c1.x(), yr));
    painter.drawLine(c2, QPointF(c2.x(), yr));

    const double force = coulombForce(m_q1, m_q2, m_x1, m_x2);
    const int d = coulombDirection(m_q1, m_q2, m_x1, m_x2);
    const double r1 = radiusOf(size, m_q1), r2 = radiusOf(size, m_q2);
    paintCharge(painter, c1, QStringLiteral("q₁"), r1, m_q1);
    paintCharge(painter, c2, QStringLiteral("q₂"), r2, m_q2);
    double length = coulombArrowLength(force, w);
    // Pulling arrows point into the gap between the balls and meet in its middle: one running on
    // through the other ball would read as a push. With no room for them none is drawn.
    if (m_q1 * m_q2 < 0)
        length = std::min(length, (std::abs(c2.x() - c1.x()) - r1 - r2) / 2 - 12);
    if (force > 0.01 && length >= 1) {
        paintForceArrow(painter, c1, r1, d, length);
        paintForceArrow(painter, c2, r2, -d, length);
    }
    topCentredText(painter, trArgs(QStringLiteral("Хүч: {0} Н"), {coulombForceNumber(force)}), w / 2,
                   0.06 * h, AppText::display(18, {.color = AppColors::ink, .weight = 900}));
    painter.restore();
}

bool CoulombPainter::shouldRepaint(const ui::Painter& old) const
{
    const auto& o = static_cast<const CoulombPainter&>(old);
    return o.m_q1 != m_q1 || o.m_q2 != m_q2 || o.m_x1 != m_x1 || o.m_x2 != m_x2;
}

CoulombSimulator::CoulombSimulator(Simulator record, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
{
    setObjectName(QStringLiteral("coulomb"));
    m_scene = new ui::PainterView;
    m_scene->setObjectName(QStringLiteral("coul-scene"));
    auto* area = new ui::GestureArea;
    area->setObjectName(QStringLiteral("coul-stage"));
    area->setContent(m_scene);
    area->setOnPanStart([this](QPointF local) { m_state.startDrag(local.x(), m_scene->size()); });
    area->setOnPanUpdate([this](const ui::PanUpdate& pan) {
        m_state.updateDrag(pan.local.x());
        repaint();
    });
    // A pan the system cancels lets go of the charge as a release does.
    area->setOnPanEnd([this](const ui::PanEnd&) { m_state.endDrag(); });

    auto* sliders = new ui::Row;
    sliders->setSpacing(16);
    sliders->addFlex(chargeSlider(1), 1);
    sliders->addFlex(chargeSlider(2), 1);
    m_controls = simCard(sliders, simBox(Qt::white, ink(), 2.5, 20, 4), QMarginsF(14, 8, 14, 8));

    auto* column = new ui::Column;
    column->setPadding(QMarginsF(18, 12, 18, 12));
    column->setSpacing(10);
    column->add(new SimHeader(m_record, [this] { reset(); }), ui::CrossAlign::Stretch);
    column->addFlex(area, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    column->add(m_controls, ui::CrossAlign::Stretch);
    m_host = column;
    adopt(m_host);
    repaint();
}

QSizeF CoulombSimulator::measureContent(QSizeF constraint) const
{
    return {constraint.width() < 0 ? 592 : constraint.width(),
            constraint.height() < 0 ? 360 : constraint.height()};
}

void CoulombSimulator::arrange(const QRectF& content)
{
    place(m_host, content);
}

void CoulombSimulator::reset()
{
    m_state.reset();
    m_sliders[0]->setValue(m_state.q1());
    m_sliders[1]->setValue(m_state.q2());
    repaint();
}

void CoulombSimulator::repaint()
{
    m_scene->setPainter(
        std::make_shared<CoulombPainter>(m_state.q1(), m_state.q2(), m_state.x1(), m_state.x2()));
    for (int which : {1, 2}) {
        FitText* value = m_values[size_t(which - 1)];
        const double q = which == 1 ? m_state.q1() : m_state.q2();
        value->setText(numTextSigned(q, 0) +
                       QStringLiteral(" µC"));
        value->setStyle(AppText::body(15, {.color = q == 0 ? kMutedBrown : coulombChargeColor(q),
                                           .weight = 900}));
    }
}

QGraphicsWidget* CoulombSimulator::chargeSlider(int which)
{
    const quint32 track = which == 1 ? 0xFF3E6DE0 : 0xFFE23B2E;
    auto* slider = new ui::Slider;
    slider->setObjectName(QStringLiteral("coul-q%1-slider").arg(which));
    slider->setRange(-10, 10);
    slider->setDivisions(20);
    ui::SliderTheme theme;
    theme.activeTrack = QColor::fromRgba(track);
    theme.thumb = QColor::fromRgba(track);
    slider->setTheme(theme);
    slider->setValue(which == 1 ? m_state.q1() : m_state.q2());
    m_sliders[size_t(which - 1)] = slider;
    slider->setOnChanged([this, which](double v) {
        if (which == 1)
            m_state.setQ1(v);
        else
            m_state.setQ2(v);
        repaint();
    });
    auto* labels = new ui::Column;
    // A longer word for the charge («Laddning 2») shrinks a little to the label column.
    labels->add(simText(which == 1 ? QStringLiteral("Цэнэг 1") : QStringLiteral("Цэнэг 2"),
                        AppText::body(12, {.color = AppColors::ink, .weight = 800}), 1, 10.0),
                ui::CrossAlign::Start);
    auto* value = simText(QString(), AppText::body(15, {.weight = 900}));
    value->setObjectName(QStringLiteral("coul-q%1-value").arg(which));
    m_values[size_t(which - 1)] = value;
    labels->add(value, ui::CrossAlign::Start);
    auto* row = new ui::Row;
    row->setSpacing(10);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(new ui::SizedBox(QSizeF(72, -1), labels));
    row->addFlex(slider, 1);
    return row;
}

QGraphicsWidget* coulombPreview()
{
    auto* view = new ui::PainterView(std::make_shared<CoulombPainter>(-4, 8, 3.5, 7));
    view->setObjectName(QStringLiteral("coulomb-preview"));
    return view;
}

}  // namespace zirvel::coul

#include "app/features/simulators/sims/diffusion/view/diffusion_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/disc_box_paint.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "platform/time/ticker.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::df {

namespace ui = platform::ui;

namespace {

// "Зүүн  ● 15   ● 0": a side's name and the count of each kind there.
QGraphicsWidget* chamber(const QString& side, const QString& key, FitText** blue, FitText** red)
{
    const TextStyle style = AppText::display(13, {.color = AppColors::ink, .weight = 900});
    auto* row = new ui::Row;
    row->setSpacing(5);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(simText(side, style));
    row->add(simParticleBall(QColor::fromRgba(DiffusionPainter::blue), 12, 1.4));
    *blue = simText(QStringLiteral("0"), style);
    (*blue)->setObjectName(key + QStringLiteral("-blue"));
    row->add(*blue);
    row->add(new ui::SizedBox(QSizeF(6, 1)));
    row->add(simParticleBall(QColor::fromRgba(DiffusionPainter::red), 12, 1.4));
    *red = simText(QStringLiteral("0"), style);
    (*red)->setObjectName(key + QStringLiteral("-red"));
    row->add(*red);
    return simCard(row, simBox(ui::withAlpha(Qt::white, 0.92), ink(), 2, 16),
                   QMarginsF(12, 5, 12, 5));
}

QString kelvinText(double kelvin)
{
    return QStringLiteral("%1 K").arg(std::lround(kelvin));
}

}  // namespace

QRectF DiffusionPainter::boxRect(QSizeF size)
{
    const double w = size.width(), h = size.height();
    return QRectF(QPointF(0.03 * w, 0.04 * h), QPointF(0.97 * w, 0.96 * h));
}

double DiffusionPainter::discRadius(QSizeF size)
{
    const QRectF box = boxRect(size);
    return kDiffEdge * std::min(box.width(), box.height());
}

QPointF DiffusionPainter::discCentre(QPointF position, QSizeF size)
{
    const QRectF box = boxRect(size);
    const double r = discRadius(size);
    const double inset = discCardInset(r, kCorner, kRim);
    const QPointF p = discCardPoint(
        position, QRectF(QPointF(kDiffEdge, kDiffEdge), QPointF(1 - kDiffEdge, 1 - kDiffEdge)),
        box, inset);
    // Across, the two sides each map onto their own half: a particle held at the wall's limit
    // is drawn touching the wall, not under it.
    const double middle = box.center().x();
    const double clear = kWallWidth / 2 + r + 0.75;
    const double left = box.left() + inset, right = box.right() - inset;
    const double x = position.x();
    double px = p.x();
    if (middle - clear > left && right > middle + clear) {
        if (x <= kDiffBlueLimit)
            px = left + (x - kDiffEdge) / (kDiffBlueLimit - kDiffEdge) * (middle - clear - left);
        else if (x >= kDiffRedLimit)
            px = middle + clear
                 + (x - kDiffRedLimit) / (1 - kDiffEdge - kDiffRedLimit) * (right - middle - clear);
        else
            px = middle - clear
                 + (x - kDiffBlueLimit) / (kDiffRedLimit - kDiffBlueLimit) * 2 * clear;
    }
    return {std::clamp(px, std::min(left, right), std::max(left, right)), p.y()};
}

void DiffusionPainter::paint(QPainter& painter, QSizeF size) const
{
    const QRectF box = boxRect(size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink(), kRim));
    painter.setBrush(QColor::fromRgba(0xFFF3EEE3));
    painter.drawRoundedRect(box, kCorner, kCorner);
    if (m_sim.divided) {
        QPen pen(QColor::fromRgba(wall), kWallWidth);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(box.center().x(), box.top() + 4),
                         QPointF(box.center().x(), box.bottom() - 4));
    }
    const double r = discRadius(size);
    const QBrush blueBrush(QColor::fromRgba(blue)), redBrush(QColor::fromRgba(red));
    painter.setPen(QPen(ink(0.55), 1.4));
    for (const DiffParticle& p : m_sim.particles) {
        painter.setBrush(p.blue ? blueBrush : redBrush);
        painter.drawEllipse(discCentre(p.position, size), r, r);
    }
    painter.restore();
}

DiffusionSimulator::DiffusionSimulator(Simulator record, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
{
    setObjectName(QStringLiteral("diffusion"));
    m_sim.reset(m_blue, m_red);

    m_stage = new ui::PainterView;
    m_stage->setObjectName(QStringLiteral("df-stage"));
    auto* bar = new ui::Row;
    bar->setMainAlign(ui::MainAlign::SpaceEvenly);
    bar->add(
        chamber(QStringLiteral("Зүүн"), QStringLiteral("df-left"), &m_counts[0], &m_counts[1]));
    bar->add(
        chamber(QStringLiteral("Баруун"), QStringLiteral("df-right"), &m_counts[2], &m_counts[3]));
    auto* stage = new ui::Stack;
    stage->add(m_stage);
    stage->add(new ui::Padding(QMarginsF(0, 6, 0, 0), bar), Qt::AlignTop);

    m_controls = new platform::ui::Slot;
    m_body = simHeaderColumn(new SimHeader(m_record, [this] { reset(); }), stage,
                             simControlsPanel(m_controls));
    adopt(m_body);
    rebuildControls();
    showFrame();

    m_ticker = std::make_unique<platform::time::Ticker>(
        [this](platform::time::Micros elapsed) { tick(elapsed); });
    m_ticker->setMuteQuery([this] { return !isVisible() || !scene(); });
    m_ticker->start();
}

DiffusionSimulator::~DiffusionSimulator() = default;

QSizeF DiffusionSimulator::measureContent(QSizeF constraint) const
{
    return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
}

void DiffusionSimulator::arrange(const QRectF& content)
{
    place(m_body, content);
}

void DiffusionSimulator::setBlue(double value)
{
    m_blue = int(std::lround(std::clamp(value, 0.0, 30.0)));
    m_sim.setCount(true, m_blue);
    setValueText(QStringLiteral("df-blue-value"), QString::number(m_blue));
    showFrame();
}

void DiffusionSimulator::setRed(double value)
{
    m_red = int(std::lround(std::clamp(value, 0.0, 30.0)));
    m_sim.setCount(false, m_red);
    setValueText(QStringLiteral("df-red-value"), QString::number(m_red));
    showFrame();
}

void DiffusionSimulator::setTemperature(double kelvin)
{
    m_temp = std::clamp(kelvin, 100.0, 600.0);
    setValueText(QStringLiteral("df-temp-value"), kelvinText(m_temp));
}

// A slider's value line follows its thumb without rebuilding the row under the drag.
void DiffusionSimulator::setValueText(const QString& key, const QString& text)
{
    if (auto* line = ui::findByKey<FitText>(m_controls, key))
        line->setText(text);
}

void DiffusionSimulator::toggleWall()
{
    if (m_sim.divided)
        m_sim.divided = false;
    else
        m_sim.reset(m_blue, m_red);
    rebuildControls();
    showFrame();
}

void DiffusionSimulator::reset()
{
    m_blue = m_red = 15;
    m_temp = 300;
    m_sim.reset(15, 15);
    rebuildControls();
    showFrame();
}

void DiffusionSimulator::tick(platform::time::Micros elapsed)
{
    if (m_frames.tick(m_sim, elapsed, speed()) > 0)
        showFrame();
}

void DiffusionSimulator::showFrame()
{
    m_stage->setPainter(std::make_shared<DiffusionPainter>(m_sim));
    const int counts[] = {m_sim.count(true, true), m_sim.count(false, true),
                          m_sim.count(true, false), m_sim.count(false, false)};
    for (int i = 0; i < 4; ++i) {
        const QString text = QString::number(counts[i]);
        if (m_counts[i]->text() != text)
            m_counts[i]->setText(text);
    }
}

void DiffusionSimulator::rebuildControls()
{
    const QColor accent = SimHeader::accent(m_record);
    auto slider = [&](const QString& key, const QString& label, const QString& value, double v,
                      double lo, double hi, std::function<void(double)> onChanged) {
        return simSliderRow({.key = key,
                             .label = label,
                             .valueLine = value,
                             .value = v,
                             .min = lo,
                             .max = hi,
                             .colour = accent,
                             .onChanged = std::move(onChanged),
                             .labelWidth = 96,
                             .fitValue = true});
    };
    auto* counts = new ui::Row;
    counts->setSpacing(8);
    counts->setCrossAlign(ui::CrossAlign::Center);
    counts->add(simParticleBall(QColor::fromRgba(DiffusionPainter::blue), 14, 1.4));
    counts->addFlex(slider(QStringLiteral("df-blue"), QStringLiteral("Цэнхэр тоо"),
                           QString::number(m_blue), m_blue, 0, 30,
                           [this](double v) { setBlue(v); }),
                    1, ui::FlexFit::Tight, ui::CrossAlign::Center);
    counts->add(simParticleBall(QColor::fromRgba(DiffusionPainter::red), 14, 1.4));
    counts->addFlex(slider(QStringLiteral("df-red"), QStringLiteral("Улаан тоо"),
                           QString::number(m_red), m_red, 0, 30, [this](double v) { setRed(v); }),
                    1, ui::FlexFit::Tight, ui::CrossAlign::Center);

    auto* heat = new ui::Row;
    heat->setSpacing(10);
    heat->setCrossAlign(ui::CrossAlign::Center);
    heat->addFlex(slider(QStringLiteral("df-temp"), QStringLiteral("Температур"),
                         kelvinText(m_temp), m_temp, 100, 600,
                         [this](double v) { setTemperature(v); }),
                  1, ui::FlexFit::Tight, ui::CrossAlign::Center);
    heat->add(simChoiceChip({.key = QStringLiteral("df-wall"),
                             .label = m_sim.divided ? QStringLiteral("🚪  Хана авах")
                                                    : QStringLiteral("↺  Дахин хуваах"),
                             .selected = m_sim.divided,
                             .accent = accent,
                             .onTap = [this] { toggleWall(); }}));

    auto* column = new ui::Column;
    column->setSpacing(6);
    column->add(counts, ui::CrossAlign::Stretch);
    column->add(heat, ui::CrossAlign::Stretch);
    m_controls->setChild(column);
}

QGraphicsWidget* diffusionPreview()
{
    DiffusionSim sim;
    sim.reset(12, 12);
    auto* view = new ui::PainterView(std::make_shared<DiffusionPainter>(sim));
    view->setObjectName(QStringLiteral("diffusion-preview"));
    return view;
}

}  // namespace zirvel::df

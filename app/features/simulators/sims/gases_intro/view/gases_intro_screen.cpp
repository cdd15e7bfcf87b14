#include "app/features/simulators/sims/gases_intro/view/gases_intro_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/gas_properties/view/gas_painter.h"
#include "app/features/simulators/sims/gas_properties/view/gas_screen_parts.h"
#include "platform/time/ticker.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "app/core/widgets/decorated_box.h"
#include "app/features/simulators/sims/common/view/sim_scroll_area.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/colour.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace zirvel::gi {

namespace ui = platform::ui;
using gp::GasHold;

namespace {

constexpr quint32 kGreen = 0xFF2FA84F;
constexpr int kBatch = 6;

void drawCentred(QPainter& painter, const QString& source, QPointF at, const QColor& colour,
                 double size = 12)
{
    const QFont font = AppText::body(size, {.weight = 800}).font();
    const QFontMetricsF metrics(font);
    const QStringList lines = zirvel::tr(source).split(u'\n');
    const double lineHeight = metrics.height();
    double y = at.y() - lineHeight * lines.size() / 2 + metrics.ascent();
    painter.setFont(font);
    painter.setPen(colour);
    for (const QString& line : lines) {
        painter.drawText(QPointF(at.x() - metrics.horizontalAdvance(line) / 2, y), line);
        y += lineHeight;
    }
}

void fill(gp::GasSim& sim)
{
    sim.pump(22, 0.5);
    sim.pump(8, 0.5, true);
}

}  // namespace

void LawGraphPainter::paint(QPainter& painter, QSizeF size) const
{
    const double w = size.width(), h = size.height();
    const double y0 = h - 16, pw = w - 26, ph = y0 - 4;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink(), 1.6));
    painter.drawLine(QPointF(20, y0), QPointF(w - 6, y0));
    painter.drawLine(QPointF(20, y0), QPointF(20, 4));
    drawCentred(painter, QStringLiteral("P"), QPointF(8, 12), QColor::fromRgba(kGreen));
    drawCentred(painter, m_hold == GasHold::volume ? QStringLiteral("T") : QStringLiteral("V"),
                QPointF(w - 6, h - 8), ink());
    if (m_hold == GasHold::nothing) {
        drawCentred(painter, QStringLiteral("Тогтмол\nсонго"), QPointF(20 + pw / 2, y0 - ph / 2),
                    QColor::fromRgba(AppColors::inkSoft), 11);
        painter.restore();
        return;
    }
    auto at = [&](std::pair<double, double> p) {
        return QPointF(20 + p.first * pw, y0 - p.second * ph);
    };
    QPainterPath curve;
    const auto points = gp::gasLawCurve(m_hold, m_k);
    for (size_t i = 0; i < points.size(); ++i) {
        if (i == 0)
            curve.moveTo(at(points[i]));
        else
            curve.lineTo(at(points[i]));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink(0.4), 2));
    painter.drawPath(curve);
    painter.setPen(QPen(ink(), 2));
    painter.setBrush(QColor::fromRgba(kGreen));
    painter.drawEllipse(at(gp::gasLawDot(m_hold, m_k, m_volume, m_atm, m_kelvin)), 5, 5);
    painter.restore();
}

GasesIntroSimulator::GasesIntroSimulator(Simulator record, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
{
    setObjectName(QStringLiteral("gases-intro"));
    fill(m_sim);

    auto* readouts = new ui::Column;
    readouts->setSpacing(6);
    auto* atm = simReadoutChip({}, QColor::fromRgba(kGreen), QStringLiteral("gi-atm"));
    auto* kelvin = simReadoutChip({}, QColor::fromRgba(0xFFE8863F), QStringLiteral("gi-kelvin"));
    readouts->add(atm, ui::CrossAlign::Start);
    readouts->add(kelvin, ui::CrossAlign::Start);
    m_atm = ui::findByKey<FitText>(atm, QStringLiteral("gi-atm-text"));
    m_kelvin = ui::findByKey<FitText>(kelvin, QStringLiteral("gi-kelvin-text"));
    m_stage = new gp::GasStage(readouts);

    m_holds = new platform::ui::Slot;
    m_graph = new ui::PainterView;
    m_graph->setObjectName(QStringLiteral("gi-graph"));
    auto* right = new ui::Column;
    right->setSpacing(8);
    right->add(simText(QStringLiteral("Тогтмол барих:"),
                       AppText::display(14, {.color = AppColors::ink, .weight = 900})),
               ui::CrossAlign::Stretch);
    right->add(m_holds, ui::CrossAlign::Stretch);
    right->add(simCard(new ui::SizedBox(QSizeF(-1, 110), m_graph),
                       simBox(Qt::white, ink(), 2, 14), QMarginsF(2, 4, 2, 4)),
               ui::CrossAlign::Stretch);
    auto* scroll = simScrollArea(right);
    auto* rightBox = new ui::SizedBox(QSizeF(208, -1), scroll);

    auto* main = new ui::Row;
    main->setSpacing(10);
    main->addFlex(m_stage, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    main->add(rightBox, ui::CrossAlign::Stretch);

    m_controls = new platform::ui::Slot;
    m_body = simHeaderColumn(new SimHeader(m_record, [this] { reset(); }), main,
                             simControlsPanel(m_controls));
    adopt(m_body);
    rebuildHolds();
    rebuildControls();
    showFrame();

    m_ticker = std::make_unique<platform::time::Ticker>(
        [this](platform::time::Micros elapsed) { tick(elapsed); });
    m_ticker->setMuteQuery([this] { return !isVisible() || !scene(); });
    m_ticker->start();
}

GasesIntroSimulator::~GasesIntroSimulator() = default;

QSizeF GasesIntroSimulator::measureContent(QSizeF constraint) const
{
    return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
}

void GasesIntroSimulator::arrange(const QRectF& content)
{
    place(m_body, content);
}

void GasesIntroSimulator::pump(bool light)
{
    if (m_sim.count() < gp::kGasPumpLimit)
        m_sim.pump(kBatch, m_heat, light);
    showFrame();
}

void GasesIntroSimulator::removeSome()
{
    m_sim.removeSome(kBatch);
    showFrame();
}

void GasesIntroSimulator::setHeat(double heat)
{
    if (m_hold == GasHold::temperature)
        return;
    m_heat = heat;
    m_sim.setHeat(heat);
    if (auto* word = ui::findByKey<FitText>(m_controls, QStringLiteral("gi-heat-value")))
        word->setText(zirvel::tr(gp::gasHeatWord(heat)));
    showFrame();
}

void GasesIntroSimulator::setVolume(double wall)
{
    if (m_hold == GasHold::volume)
        return;
    m_wall = wall;
    m_sim.setWall(wall);
    showFrame();
}

void GasesIntroSimulator::setHold(GasHold hold)
{
    m_hold = hold;
    m_holdK = gp::gasHoldConstant(hold, m_sim.gaugeReading(), gp::kGasBoxRight - m_sim.wall(),
                                  gp::temperatureK(m_sim));
    rebuildHolds();
    rebuildControls();
    showFrame();
}

void GasesIntroSimulator::reset()
{
    m_sim.clear();
    m_heat = 0.5;
    m_wall = gp::kGasStartWall;
    m_hold = GasHold::nothing;
    fill(m_sim);
    rebuildHolds();
    rebuildControls();
    showFrame();
}

void GasesIntroSimulator::tick(platform::time::Micros elapsed)
{
    m_frames.tick(m_sim, elapsed);
    showFrame();
}

void GasesIntroSimulator::showFrame()
{
    m_stage->show(m_sim);
    const double atm = m_sim.gaugeReading();
    const double kelvin = gp::temperatureK(m_sim);
    const QString atmText = gp::gasPressureText(m_sim.pressureKPa());
    if (m_atm && m_atm->text() != atmText)
        m_atm->setText(atmText);
    const QString kelvinText = gp::gasKelvinText(kelvin);
    if (m_kelvin && m_kelvin->text() != kelvinText)
        m_kelvin->setText(kelvinText);
    m_graph->setPainter(std::make_shared<LawGraphPainter>(
        m_hold, m_holdK, gp::kGasBoxRight - m_sim.wall(), atm, kelvin));
}

void GasesIntroSimulator::rebuildHolds()
{
    const QColor accent = SimHeader::accent(m_record);
    auto* column = new ui::Column;
    column->setSpacing(6);
    const QString labels[] = {QStringLiteral("Юмгүй"), QStringLiteral("Тогтмол T (Бойль)"),
                              QStringLiteral("Тогтмол V (Гей-Люссак)")};
    for (int i = 0; i < 3; ++i) {
        const auto hold = GasHold(i);
        column->add(simChoiceChip({.key = QStringLiteral("gi-hold-%1").arg(i),
                                   .label = labels[i],
                                   .selected = m_hold == hold,
                                   .accent = accent,
                                   .borderAlpha = 0.25,
                                   .onTap = [this, hold] { setHold(hold); }}),
                    ui::CrossAlign::Stretch);
    }
    m_holds->setChild(column);
}

void GasesIntroSimulator::rebuildControls()
{
    const QColor accent = SimHeader::accent(m_record);
    // The value line shrinks rather than being cut: on a wide screen it fits anyway.
    const bool compact = true;
    auto* first = new ui::Row;
    first->setSpacing(8);
    first->setCrossAlign(ui::CrossAlign::Center);
    first->add(gp::gasPumpPill(QStringLiteral("gi-pump-heavy"), QStringLiteral("Хүнд"),
                               QColor::fromRgba(gp::GasPainter::heavyColour),
                               [this] { pump(false); }));
    first->add(gp::gasPumpPill(QStringLiteral("gi-pump-light"), QStringLiteral("Хөнгөн"),
                               QColor::fromRgba(gp::GasPainter::lightColour),
                               [this] { pump(true); }));
    first->add(gp::gasRemoveButton(QStringLiteral("gi-remove"), [this] { removeSome(); }));
    std::function<void(double)> onHeat;
    if (m_hold != GasHold::temperature)
        onHeat = [this](double v) { setHeat(v); };
    first->addFlex(gp::gasHeatRow(QStringLiteral("gi-heat"), m_heat, onHeat, compact), 1,
                   ui::FlexFit::Tight, ui::CrossAlign::Center);
    std::function<void(double)> onVolume;
    if (m_hold != GasHold::volume)
        onVolume = [this](double v) { setVolume(v); };
    auto* volume = simSliderRow({.key = QStringLiteral("gi-volume"),
                                 .label = QStringLiteral("Эзлэхүүн"),
                                 .valueLine = zirvel::tr(QStringLiteral("◄ том · жижиг ►")),
                                 .value = m_wall,
                                 .min = gp::kGasMinWall,
                                 .max = gp::kGasMaxWall,
                                 .colour = accent,
                                 .onChanged = onVolume,
                                 .labelWidth = 150,
                                 .fitValue = compact});
    auto* column = new ui::Column;
    column->setSpacing(6);
    column->add(first, ui::CrossAlign::Stretch);
    column->add(volume, ui::CrossAlign::Stretch);
    m_controls->setChild(column);
}

QGraphicsWidget* gasesIntroPreview()
{
    gp::GasSim sim;
    sim.pump(18, 0.5);
    sim.pump(8, 0.5, true);
    for (int i = 0; i < 40; ++i)
        sim.step(0.03);
    auto* view = new ui::PainterView(std::make_shared<gp::GasPainter>(sim));
    view->setObjectName(QStringLiteral("gases-intro-preview"));
    return view;
}

}  // namespace zirvel::gi

#include "app/features/simulators/sims/rutherford/view/rutherford_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/decorated_box.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/rutherford/view/ras_painter.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/paint/colour.h"

#include <cmath>

namespace zirvel::ras {

namespace ui = platform::ui;

void RasPainter::paint(QPainter& painter, QSizeF size) const
{
    paintRasFlight(painter, size, *m_sim, m_protons, m_neutrons);
}

namespace {

class RasFieldPainter final : public ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override { paintRasField(painter, size); }
    bool shouldRepaint(const ui::Painter&) const override { return false; }
};

}  // namespace

void rasStageViewSetUp(ui::PainterView* view)
{
    // The field is kept as the view's background image; the flight over it changes every frame
    // and draws on a layer of its own, so a still face would only record it to find nothing still.
    view->setBackgroundPainter(std::make_shared<RasFieldPainter>());
    view->setStillFaceCached(false);
}

RutherfordScatteringSimulator::RutherfordScatteringSimulator(Simulator record,
                                                             platform::app::RandomSource& random,
                                                             QGraphicsItem* parent)
    : SimBareScreen(parent)
    , m_record(std::move(record))
    , m_sim(random)
{
    setObjectName(QStringLiteral("rutherford"));
    m_stage = new ui::PainterView;
    m_stage->setObjectName(QStringLiteral("ras-stage"));
    rasStageViewSetUp(m_stage);
    m_controls = new ui::Slot;
    auto* card = simCard(m_controls,
                         simBox(Qt::white, QColor::fromRgba(AppColors::ink), 2.5, 18),
                         QMarginsF(12, 8, 12, 8));
    setHeaderBody(new SimHeader(m_record, [this] { reset(); }), m_stage, card);
    rebuildControls();
    showFrame();
    startTicker([this](platform::time::Micros elapsed) { tick(elapsed); });
}

RutherfordScatteringSimulator::~RutherfordScatteringSimulator() = default;

void RutherfordScatteringSimulator::setProtons(double value)
{
    const int p = std::clamp(int(std::lround(value)), 20, 100);
    if (p == m_protons)
        return;
    m_protons = p;
    rebuildControls();
    showFrame();
}

void RutherfordScatteringSimulator::setEnergy(double value)
{
    m_energy = std::clamp(value, 0.0, 1.0);
    rebuildControls();
}

void RutherfordScatteringSimulator::toggleTraces()
{
    m_traces = !m_traces;
    if (!m_traces)
        m_sim.clearTrails();
    rebuildControls();
    showFrame();
}

void RutherfordScatteringSimulator::reset()
{
    m_protons = kStartProtons;
    m_energy = kStartEnergy;
    m_traces = true;
    m_sim.clear();
    rebuildControls();
    showFrame();
}

void RutherfordScatteringSimulator::tick(platform::time::Micros elapsed)
{
    m_sim.frame(m_protons, m_traces, m_delta.next(elapsed), rasSpeed(m_energy));
    showFrame();
}

void RutherfordScatteringSimulator::rebuildControls()
{
    const QColor accent = SimHeader::accent(m_record);
    auto* row = new ui::Row;
    row->setSpacing(12);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->addFlex(simSliderRow({.key = QStringLiteral("ras-protons"),
                               .label = QStringLiteral("Цөмийн протон"),
                               .valueLine = QString::number(m_protons),
                               .value = double(m_protons),
                               .min = 20,
                               .max = 100,
                               .colour = accent,
                               .onChanged = [this](double v) { setProtons(v); },
                               .labelWidth = 110,
                               .labelLines = 2}),
                 1, ui::FlexFit::Tight, ui::CrossAlign::Center);
    row->addFlex(simSliderRow({.key = QStringLiteral("ras-energy"),
                               .label = QStringLiteral("Альфа энерги"),
                               .valueLine = zirvel::tr(QString::fromUtf8(rasEnergyWord(m_energy))),
                               .value = m_energy,
                               .min = 0,
                               .max = 1,
                               .colour = accent,
                               .onChanged = [this](double v) { setEnergy(v); },
                               .labelWidth = 110,
                               .labelLines = 2}),
                 1, ui::FlexFit::Tight, ui::CrossAlign::Center);
    // The nucleus is drawn larger than the scale of the paths would draw it; the stage says so.
    row->add(simReadoutChip(
        zirvel::trArgs(QStringLiteral("Цөм ×{0} томруулсан"),
                       {QString::number(rasNucleusEnlargement(m_protons + rasNeutrons(m_protons)))}),
        accent, QStringLiteral("ras-nucleus-scale")));
    row->add(simChoiceChip({.key = QStringLiteral("ras-traces"),
                            .label = QStringLiteral("Замнал"),
                            .selected = m_traces,
                            .accent = accent,
                            .borderAlpha = 0.25,
                            .onTap = [this] { toggleTraces(); }}));
    m_controls->setChild(row);
}

void RutherfordScatteringSimulator::showFrame()
{
    m_stage->setPainter(std::make_shared<RasPainter>(m_sim, m_protons, rasNeutrons(m_protons)));
}

QGraphicsWidget* rutherfordPreview()
{
    class Preview final : public ui::Painter {
    public:
        Preview()
            : m_sim(m_random)
        {
            const std::vector<std::vector<QPointF>> trails = {
                {{0.3, 1.0}, {0.3, 0.05}},
                {{0.7, 1.0}, {0.7, 0.12}},
                {{0.82, 1.0}, {0.82, 0.3}},
                {{0.515, 1.0}, {0.515, 0.5}, {0.52, 0.42}, {0.55, 0.3}, {0.62, 0.1}},
                {{0.498, 1.0}, {0.499, 0.6}, {0.5, 0.41}, {0.49, 0.6}, {0.47, 0.85}},
            };
            for (const auto& trail : trails) {
                RasAlpha& a = m_sim.add(trail.back(), {0, 0});
                a.trail.assign(trail.begin(), trail.end());
            }
        }
        void paint(QPainter& painter, QSizeF size) const override
        {
            if (size.width() > 0 && size.height() > 0)
                paintRasStage(painter, size, m_sim, 79, 118);
        }
        bool shouldRepaint(const ui::Painter&) const override { return false; }

    private:
        platform::app::ScriptedRandom m_random{{0.5}};
        RasSim m_sim;
    };
    auto* view = new ui::PainterView(std::make_shared<Preview>());
    view->setObjectName(QStringLiteral("rutherford-preview"));
    return view;
}

}  // namespace zirvel::ras

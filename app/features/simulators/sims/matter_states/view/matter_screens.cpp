#include "app/features/simulators/sims/matter_states/view/matter_screens.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/particle_screen_kit.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <algorithm>

namespace zirvel::ms {

namespace ui = platform::ui;

std::vector<BoxDisc> matterDiscs(const std::vector<MatterParticle>& particles, QSizeF size,
                                 double radiusShare, const QColor& colour)
{
    const double w = size.width(), h = size.height();
    const double r = radiusShare * std::min(w, h);
    std::vector<BoxDisc> discs;
    discs.reserve(particles.size());
    for (const MatterParticle& p : particles)
        discs.push_back({QPointF(p.x * w, p.y * h), r, colour});
    return discs;
}

void MatterPainter::paint(QPainter& painter, QSizeF size) const
{
    paintDiscBox(painter, size, ui::withAlpha(Qt::white, 0.5),
                 matterDiscs(m_ps, size, m_share, m_colour));
}

// --- matter states ---

namespace {

constexpr quint32 kMatterBlue = 0xFF3D84C6;

struct StateButton {
    MatterState state;
    const char* key;
    const char* icon;
};
constexpr StateButton kStateButtons[] = {
    {MatterState::solid, "ms-solid", "🧊"},
    {MatterState::liquid, "ms-liquid", "💧"},
    {MatterState::gas, "ms-gas", "💨"},
};

}  // namespace

MatterStatesSimulator::MatterStatesSimulator(QGraphicsItem* parent)
    : ParticleBoxScreen(parent, 14)
{
    setObjectName(QStringLiteral("matter-states"));
    auto* row = new ui::Row;
    row->setSpacing(10);
    row->setMainAlign(ui::MainAlign::Center);
    for (const StateButton& b : kStateButtons) {
        auto* button = simStateButton(
            QString::fromUtf8(b.key), QString::fromUtf8(b.icon), matterStateName(b.state),
            b.state == m_state, [this, s = b.state] { choose(s); }, 13, 900);
        m_buttons.push_back(button);
        row->add(button);
    }
    setParticleBody(QStringLiteral("ms-stage"), 1.6, row);
}

MatterStatesSimulator::~MatterStatesSimulator() = default;

void MatterStatesSimulator::choose(MatterState s)
{
    m_state = s;
    m_box.scatterVelocities(matterScatterFactor(s));
    for (size_t i = 0; i < m_buttons.size(); ++i)
        setStateButtonChosen(m_buttons[i], kStateButtons[i].state == s);
    showAll();
}

int MatterStatesSimulator::stepBox(platform::time::Micros elapsed)
{
    return m_box.tick(elapsed, [this] { return m_state; });
}

std::pair<QString, QString> MatterStatesSimulator::texts() const
{
    return {trArgs(QStringLiteral("Бодисын төлөв — {0}"), {zirvel::tr(matterStateName(m_state))}),
            matterStateHint(m_state)};
}

std::shared_ptr<ui::Painter> MatterStatesSimulator::framePainter() const
{
    return std::make_shared<MatterPainter>(m_box, m_box.rules().radius,
                                           QColor::fromRgba(kMatterBlue));
}

// --- phase change ---

PhaseChangeSimulator::PhaseChangeSimulator(QGraphicsItem* parent)
    : ParticleBoxScreen(parent, 14)
{
    setObjectName(QStringLiteral("phase-change"));
    m_slider = new ui::Slider;
    m_slider->setObjectName(QStringLiteral("phase-temp-slider"));
    m_slider->setRange(kPhaseMinC, kPhaseMaxC);
    m_slider->setValue(m_celsius);
    m_slider->setOnChanged([this](double v) { setCelsius(v); });
    auto* row = new ui::Row;
    row->setSpacing(8);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(new EmojiIcon(QStringLiteral("❄️"), 20));
    row->addFlex(m_slider, 1, ui::FlexFit::Tight, ui::CrossAlign::Center);
    row->add(new EmojiIcon(QStringLiteral("🔥"), 22));
    setParticleBody(QStringLiteral("phase-stage"), 1.7, row);
    setCelsius(m_celsius);
}

PhaseChangeSimulator::~PhaseChangeSimulator() = default;

void PhaseChangeSimulator::setCelsius(double celsius)
{
    m_celsius = std::clamp(celsius, kPhaseMinC, kPhaseMaxC);
    ui::SliderTheme theme;
    theme.trackHeight = 6;
    theme.thumbRadius = 10;
    theme.haloRadius = 14;
    theme.thumb = iceFireThumb(m_celsius);
    theme.halo = ui::withAlpha(QColor::fromRgba(0xFFD94B3D), 0.12);
    theme.paintTrack = ui::SliderTheme::gradientTrack(
        {{0.0, QColor::fromRgba(0xFF7FB8E6)}, {1.0, QColor::fromRgba(0xFFD94B3D)}});
    m_slider->setTheme(theme);
    m_slider->setValue(m_celsius);
    showAll();
}

int PhaseChangeSimulator::stepBox(platform::time::Micros elapsed)
{
    return m_box.tick(elapsed, [this] { return waterStateAt(m_celsius); });
}

std::pair<QString, QString> PhaseChangeSimulator::texts() const
{
    return {trArgs(QStringLiteral("Төлвийн шилжилт — {0}"),
                   {zirvel::tr(waterStateName(waterStateAt(m_celsius)))}),
            trArgs(QStringLiteral("{0}°C   ·   0°C-т хайлж, 100°C-т буцлана"),
                   {celsiusWhole(m_celsius)})};
}

std::shared_ptr<ui::Painter> PhaseChangeSimulator::framePainter() const
{
    return std::make_shared<MatterPainter>(m_box, m_box.rules().radius,
                                           waterStateColour(waterStateAt(m_celsius)));
}

}  // namespace zirvel::ms

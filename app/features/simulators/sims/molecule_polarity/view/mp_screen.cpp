#include "app/features/simulators/sims/molecule_polarity/view/mp_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

namespace zirvel::mp {

namespace ui = platform::ui;

namespace {

constexpr quint32 kAtomA = 0xFFF2E04C;  // the drawing's atom colours
constexpr quint32 kAtomB = 0xFF46D24A;
constexpr double kMarker = 14;

// The covalent-to-ionic strip: a grey-to-purple bar and a white disc at the polarity.
class ScalePainter final : public ui::Painter {
public:
    explicit ScalePainter(double p)
        : m_p(p)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override
    {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        const double mid = size.height() / 2;
        QLinearGradient bar(0, 0, size.width(), 0);
        bar.setColorAt(0, QColor::fromRgba(0xFF9AA0A6));
        bar.setColorAt(1, QColor::fromRgba(0xFF8E5CD4));
        painter.setPen(Qt::NoPen);
        painter.setBrush(bar);
        painter.drawRoundedRect(QRectF(0, mid - 2.5, size.width(), 5), 2.5, 2.5);
        const double left = std::max(0.0, size.width() - kMarker) * m_p;
        painter.setBrush(Qt::white);
        painter.setPen(QPen(ink(), 2));
        painter.drawEllipse(QRectF(left + 1, mid - kMarker / 2 + 1, kMarker - 2, kMarker - 2));
        painter.restore();
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        return static_cast<const ScalePainter&>(old).m_p != m_p;
    }

private:
    double m_p;
};

struct EnSliderDef {
    QString key;
    QString label;  // a source text
    quint32 dot;
    double value;
    QColor accent;
    std::function<void(double)> onChanged;
};

// The dot in the atom's colour, its name over the low-to-high caption, and the slider.
QGraphicsWidget* enSlider(const EnSliderDef& def)
{
    auto* row = new ui::Row;
    row->setSpacing(8);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(new ui::SizedBox(QSizeF(12, 12), simParticleBall(QColor::fromRgba(def.dot), 12, 0)));
    auto* names = new ui::Column;
    names->add(
        simText(def.label, AppText::display(13, {.color = AppColors::ink, .weight = 900}), 1, 9.0),
        ui::CrossAlign::Stretch);
    // Two lines in the narrow name column rather than scaled down past what a learner reads.
    FitText* caption = simText(QStringLiteral("Ц.С.Ч багатай → ихтэй"),
                               AppText::body(10, {.color = 0xFF7A6B63, .weight = 700}), 2, 9.0);
    caption->setWholeWords(true);
    names->add(caption, ui::CrossAlign::Stretch);
    row->add(new ui::SizedBox(QSizeF(92, -1), names));
    row->addFlex(simSliderRow({.key = def.key,
                               .value = def.value,
                               .min = kMinEn,
                               .max = kMaxEn,
                               .colour = def.accent,
                               .onChanged = def.onChanged,
                               .layout = SimSliderRowDef::Layout::sliderOnly,
                               .thumbRadius = 8}),
                 1, ui::FlexFit::Tight);
    return row;
}

}  // namespace

MoleculePolaritySimulator::MoleculePolaritySimulator(Simulator record, QGraphicsItem* parent)
    : SimModelScreen(parent, 16, QStringLiteral("mp-stage"))
    , m_record(std::move(record))
{
    setObjectName(QStringLiteral("molecule-polarity"));

    auto* area = new ui::GestureArea;
    area->setObjectName(QStringLiteral("mp-drag"));
    area->setContent(m_stage);
    // Only a moving finger turns the molecule; a tap leaves it.
    area->setOnPanUpdate([this](const ui::PanUpdate& pan) {
        if (m_model.rotateTo(pan.local, m_stage->size()))
            showFrame();
    });

    m_scale = new ui::PainterView;
    m_scale->setObjectName(QStringLiteral("mp-scale"));
    auto* scale = new ui::Row;
    scale->setSpacing(10);
    scale->setCrossAlign(ui::CrossAlign::Center);
    const TextStyle end = AppText::body(12, {.color = AppColors::ink, .weight = 800});
    scale->add(simText(QStringLiteral("Ковалент"), end, 1, 9.0));
    scale->addFlex(new ui::SizedBox(QSizeF(-1, 16), m_scale), 1, ui::FlexFit::Tight);
    scale->add(simText(QStringLiteral("Ионы"), end, 1, 9.0));

    auto* middle = new ui::Column;
    middle->setSpacing(8);
    middle->addFlex(area, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    middle->add(new ui::Padding(QMarginsF(8, 0, 8, 0), scale), ui::CrossAlign::Stretch);

    m_sliders = new ui::Slot;
    m_toggles = new ui::Slot;
    auto* panel = new ui::Column;
    panel->setSpacing(10);
    panel->add(m_toggles, ui::CrossAlign::Stretch);
    panel->add(m_sliders, ui::CrossAlign::Stretch);
    auto* controls = new ui::SizedBox;
    controls->setMaxSize(QSizeF(980, -1));
    controls->setChild(
        simCard(panel, simBox(Qt::white, ink(), 2.5, 20, 4), QMarginsF(14, 10, 14, 10)));

    setHeaderBody(new SimHeader(m_record, [this] { reset(); }), middle,
                  new ui::Align(Qt::AlignHCenter | Qt::AlignTop, controls));
    rebuildToggles();
    rebuildSliders();
    showScale();
    start();
}

void MoleculePolaritySimulator::arrange(const QRectF& content)
{
    SimModelScreen::arrange(content);
    // The toggles' labels follow the window's width class.
    if (simCompactWidth(this) != m_compact)
        QTimer::singleShot(0, this, [this] {
            if (simCompactWidth(this) != m_compact)
                rebuildToggles();
        });
}

void MoleculePolaritySimulator::setEnA(double value)
{
    m_model.setEnA(value);
    showScale();
    showFrame();
}

void MoleculePolaritySimulator::setEnB(double value)
{
    m_model.setEnB(value);
    showScale();
    showFrame();
}

void MoleculePolaritySimulator::toggleDipole()
{
    m_look.dipole = !m_look.dipole;
    rebuildToggles();
    showFrame();
}

void MoleculePolaritySimulator::toggleCharges()
{
    m_look.charges = !m_look.charges;
    rebuildToggles();
    showFrame();
}

void MoleculePolaritySimulator::toggleSurface()
{
    m_look.surface = !m_look.surface;
    rebuildToggles();
    showFrame();
}

void MoleculePolaritySimulator::toggleField()
{
    m_look.field = !m_look.field;
    m_model.setFieldOn(m_look.field);
    rebuildToggles();
    showFrame();
}

void MoleculePolaritySimulator::reset()
{
    m_model.reset();
    m_look = MpLook{};
    rebuildToggles();
    // The sliders are built again only here, so a slider being dragged is never taken from under
    // the finger.
    rebuildSliders();
    showScale();
    showFrame();
}

void MoleculePolaritySimulator::rebuildToggles()
{
    m_compact = simCompactWidth(this);
    const QColor accent = SimHeader::accent(m_record);
    struct Toggle {
        const char* key;
        const char* label;
        bool on;
        void (MoleculePolaritySimulator::*flip)();
    };
    const Toggle toggles[] = {
        {"mp-dipole", "Диполь", m_look.dipole, &MoleculePolaritySimulator::toggleDipole},
        {"mp-charges", "Цэнэг", m_look.charges, &MoleculePolaritySimulator::toggleCharges},
        {"mp-surface", "Гадаргуу", m_look.surface, &MoleculePolaritySimulator::toggleSurface},
        {"mp-field", "Цахилгаан орон", m_look.field, &MoleculePolaritySimulator::toggleField},
    };
    const double side = m_compact ? 8 : 12;
    auto* row = new ui::Row;
    row->setSpacing(8);
    for (const Toggle& t : toggles) {
        const auto flip = t.flip;
        row->addFlex(simChoiceChip({.key = QString::fromLatin1(t.key),
                                    .label = QString::fromUtf8(t.label),
                                    .selected = t.on,
                                    .accent = accent,
                                    .selectedAlpha = 1,
                                    .borderAlpha = 0.2,
                                    .padding = QMarginsF(side, 7, side, 7),
                                    .fillsWidth = true,
                                    .onTap = [this, flip] { (this->*flip)(); }}),
                     1, ui::FlexFit::Tight);
    }
    m_toggles->setChild(row);
}

void MoleculePolaritySimulator::rebuildSliders()
{
    const QColor accent = SimHeader::accent(m_record);
    auto* sliders = new ui::Row;
    sliders->setSpacing(18);
    sliders->addFlex(enSlider({.key = QStringLiteral("mp-en-a"),
                               .label = QStringLiteral("Атом A"),
                               .dot = kAtomA,
                               .value = m_model.enA(),
                               .accent = accent,
                               .onChanged = [this](double v) { setEnA(v); }}),
                     1, ui::FlexFit::Tight);
    sliders->addFlex(enSlider({.key = QStringLiteral("mp-en-b"),
                               .label = QStringLiteral("Атом B"),
                               .dot = kAtomB,
                               .value = m_model.enB(),
                               .accent = accent,
                               .onChanged = [this](double v) { setEnB(v); }}),
                     1, ui::FlexFit::Tight);
    m_sliders->setChild(sliders);
}

void MoleculePolaritySimulator::showScale()
{
    m_scale->setPainter(std::make_shared<ScalePainter>(scaleMarker()));
}

void MoleculePolaritySimulator::showFrame()
{
    m_stage->setPainter(
        std::make_shared<MpPainter>(m_model.enA(), m_model.enB(), m_model.angle(), m_look));
}

QGraphicsWidget* moleculePolarityPreview()
{
    auto* view = new ui::PainterView(moleculePolarityPreviewPainter());
    view->setObjectName(QStringLiteral("molecule-polarity-preview"));
    return view;
}

}  // namespace zirvel::mp

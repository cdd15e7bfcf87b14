#include "app/features/simulators/sims/atom_models/view/atom_models_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "platform/time/ticker.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>

namespace zirvel::am {

namespace ui = platform::ui;

namespace {

constexpr quint32 kYellow = 0xFFFFD166;

// The chosen model's picture at its point of the orbit loop.
class AtomModelPainter final : public ui::Painter {
public:
    AtomModelPainter(int model, double phase) : m_model(model), m_phase(phase) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const ui::Painter&) const override { return true; }

private:
    int m_model;
    double m_phase;
};

}  // namespace

void AtomModelPainter::paint(QPainter& painter, QSizeF size) const
{
    const ModelPicture pic = modelPicture(m_model, m_phase, size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen inkLine(ink(), 3);
    const QColor orange(0xFF, 0x92, 0x2B);
    if (m_model == 0) {
        painter.setPen(inkLine);
        painter.setBrush(QColor(0x86, 0x8E, 0x96));
        painter.drawEllipse(pic.centre, pic.radius, pic.radius);
    } else if (m_model == 1) {
        painter.setPen(inkLine);
        painter.setBrush(ui::withAlpha(orange, 0.5));
        painter.drawEllipse(pic.centre, pic.radius, pic.radius);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink(0.5), 2));
    for (const double orbit : pic.orbits)
        painter.drawEllipse(pic.centre, orbit, orbit);
    painter.setPen(QPen(ink(), 1.5));
    painter.setBrush(QColor(0x4D, 0xAB, 0xF7));
    for (const QPointF& e : pic.electrons)
        painter.drawEllipse(e, pic.electron, pic.electron);
    if (pic.nucleus) {
        painter.setPen(inkLine);
        painter.setBrush(orange);
        painter.drawEllipse(pic.centre, 1.6 * pic.electron, 1.6 * pic.electron);
    }
    painter.restore();
}

AtomModelsSimulator::AtomModelsSimulator(QGraphicsItem* parent)
    : SimBareScreen(parent)
{
    setObjectName(QStringLiteral("atom-models"));
    m_view = new ui::PainterView;
    m_view->setObjectName(QStringLiteral("am-picture"));
    m_texts = new platform::ui::Slot;
    m_buttons = new platform::ui::Slot;
    setColumnBody({{m_texts}, {m_view, 8, 1.0}, {m_buttons, 10}});
    rebuild();
    startTicker([this](platform::time::Micros elapsed) { tick(elapsed); });
}

AtomModelsSimulator::~AtomModelsSimulator() = default;

void AtomModelsSimulator::select(int index)
{
    if (index == m_state.selected || index < 0 || index >= int(kAtomModels.size()))
        return;
    m_state.selected = index;
    rebuild();
}

void AtomModelsSimulator::tick(platform::time::Micros elapsed)
{
    m_state.tick(elapsed);
    m_view->setPainter(std::make_shared<AtomModelPainter>(m_state.selected, m_state.phase));
}

void AtomModelsSimulator::rebuild()
{
    const AtomModel& model = kAtomModels[size_t(m_state.selected)];
    auto* texts = new ui::Column;
    auto* title = simText(zirvel::tr(QString::fromUtf8(model.name)) + QStringLiteral(" (")
                              + zirvel::tr(QString::fromUtf8(model.year)) + u')',
                          AppText::display(20, {.color = AppColors::ink, .weight = 900}), 1, 12.0);
    title->setTextAlign(Qt::AlignCenter);
    title->setObjectName(QStringLiteral("am-title"));
    texts->add(title, ui::CrossAlign::Stretch);
    texts->addSpacing(2);
    auto* description = simText(QString::fromUtf8(model.description),
                                AppText::body(12, {.color = AppColors::muted}), 3, 9.0);
    description->setTextAlign(Qt::AlignCenter);
    description->setObjectName(QStringLiteral("am-description"));
    texts->add(description, ui::CrossAlign::Stretch);
    m_texts->setChild(texts);

    auto* buttons = new ui::Flow;
    buttons->setSpacing(8);
    buttons->setRunSpacing(8);
    buttons->setRunAlign(ui::MainAlign::Center);
    for (int i = 0; i < int(kAtomModels.size()); ++i) {
        const bool on = i == m_state.selected;
        auto* text = simText(QString::fromUtf8(kAtomModels[size_t(i)].name),
                             AppText::body(12, {.color = AppColors::ink, .weight = 900}));
        auto* button = new StickerButton(text, [this, i] { select(i); });
        button->setPadding(QMarginsF(12, 8, 12, 8));
        button->setBorderWidth(3);
        button->setBackground(on ? kYellow : AppColors::white);
        button->setDepth(on ? 5 : 3);
        button->setObjectName(QStringLiteral("am-model-%1").arg(i));
        buttons->add(button);
    }
    m_buttons->setChild(buttons);
    m_view->setPainter(std::make_shared<AtomModelPainter>(m_state.selected, m_state.phase));
}

}  // namespace zirvel::am

#include "app/features/simulators/sims/molecules_light/view/ml_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/molecules_light/view/ml_stage_painter.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <QTimer>

namespace zirvel::ml {

namespace ui = platform::ui;

namespace {

constexpr quint32 kNameColour = 0xFF4F3E38;

// The chevron between two band chips: a rounded "›" in faint ink.
class ChevronPainter final : public ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override
    {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ink(0.4), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const double w = size.width();
        const double h = size.height();
        painter.drawPolyline(QPolygonF({QPointF(0.38 * w, 0.25 * h), QPointF(0.64 * w, 0.5 * h),
                                        QPointF(0.38 * w, 0.75 * h)}));
        painter.restore();
    }
    bool shouldRepaint(const ui::Painter&) const override { return false; }
};

// The look of a molecule's box in the list: tinted with the accent when chosen.
platform::ui::BoxStyle moleculeBoxStyle(bool selected, const QColor& accent)
{
    return simBox(selected ? ui::overWhite(accent, 0.16) : QColor(Qt::white),
                  selected ? accent : ink(0.2), 2, 18);
}

// The molecule's box in the list: its formula and name.
DecoratedBox* moleculeBox(int index)
{
    const MlMolecule& molecule = mlMolecules()[std::size_t(index)];
    auto* row = new ui::Row;
    row->setSpacing(6);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(new ui::SizedBox(
        QSizeF(34, -1),
        simText(molecule.formula, AppText::display(15, {.color = AppColors::ink, .weight = 900}), 1,
                10.0)));
    auto* name =
        simText(molecule.name, AppText::body(11, {.color = kNameColour, .weight = 700}), 2, 8.0);
    row->addFlex(name, 1, ui::FlexFit::Tight);
    return simCard(row, moleculeBoxStyle(false, QColor()), QMarginsF(10, 7, 10, 7));
}

QGraphicsWidget* bandChip(Band band, bool selected, bool compact, std::function<void()> onTap)
{
    const QColor colour = QColor::fromRgba(bandColor(band));
    auto* row = new ui::Row;
    row->setSpacing(6);
    row->setCrossAlign(ui::CrossAlign::Center);
    auto* dot = new DecoratedBox(new ui::SizedBox(QSizeF(14, 14)));
    dot->setBoxStyle(simBox(colour, ink(), 1.5, 999));
    row->add(dot);
    const TextStyle style =
        AppText::body(11, {.color = AppColors::ink, .height = 1.1, .weight = 800});
    // A long name of a band («Ko‘rinadigan yorug‘lik») shrinks a little in its chip; the compact
    // strip gives it a second line.
    auto* name = simText(bandSourceName(band), style, compact ? 2 : 1, 9.0);
    if (compact) {
        name->setTextAlign(Qt::AlignCenter);
        name->setWholeWords(true);
    }
    row->addFlex(name, 1, ui::FlexFit::Loose);
    auto* pill = simCard(new ui::Align(Qt::AlignCenter, row),
                         simBox(selected ? ui::overWhite(colour, 0.2) : QColor(Qt::white),
                                selected ? colour : ink(0.2), selected ? 2.5 : 2, 999),
                         QMarginsF(6, compact ? 3 : 8, 6, compact ? 3 : 8));
    auto* area = new ui::GestureArea;
    area->setContent(new ui::Padding(QMarginsF(2, 0, 2, 0), pill));
    area->setOnTap(std::move(onTap));
    area->setObjectName(QStringLiteral("ml-band-%1").arg(int(band)));
    return area;
}

}  // namespace

MoleculesLightSimulator::MoleculesLightSimulator(Simulator record, QGraphicsItem* parent)
    : SimModelScreen(parent, 16, QStringLiteral("ml-stage"))
    , m_record(std::move(record))
{
    setObjectName(QStringLiteral("molecules-light"));
    m_status = new ui::Slot;
    auto* stage = new ui::Stack;
    stage->add(m_stage);
    stage->add(new ui::Padding(QMarginsF(12, 10, 12, 10), m_status), Qt::AlignLeft | Qt::AlignTop);

    // The list is built once, so it stays where it is scrolled; a choice restyles the boxes.
    auto* items = new ui::Column;
    items->setSpacing(5);
    for (int i = 0; i < int(mlMolecules().size()); ++i) {
        auto* area = new ui::GestureArea;
        auto* box = moleculeBox(i);
        area->setContent(box);
        area->setOnTap([this, i] { selectMolecule(i); });
        area->setObjectName(QStringLiteral("ml-mol-%1").arg(i));
        m_molecules.push_back(box);
        items->add(area, ui::CrossAlign::Stretch);
    }
    auto* list = new ui::ScrollView(Qt::Vertical);
    list->setObjectName(QStringLiteral("ml-molecules"));
    list->setScrollBarPolicy(ui::ScrollBarPolicy::AlwaysOn);
    list->setContent(items);
    auto* middle = new ui::Row;
    middle->setSpacing(10);
    middle->addFlex(stage, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    middle->add(new ui::SizedBox(QSizeF(185, -1), list), ui::CrossAlign::Stretch);

    m_bands = new ui::Slot;
    setHeaderBody(new SimHeader(m_record, [this] { reset(); }), middle, m_bands);
    rebuildPanels();
    start();
}

QString MoleculesLightSimulator::statusText() const
{
    return zirvel::tr(mlMolecules()[std::size_t(m_model.molecule())].formula) + QStringLiteral(": ")
           + zirvel::tr(m_model.statusSource());
}

void MoleculesLightSimulator::arrange(const QRectF& content)
{
    SimModelScreen::arrange(content);
    // The band chips' labels follow the window's width class.
    if (simCompactWidth(this) != m_compact)
        QTimer::singleShot(0, this, [this] {
            if (simCompactWidth(this) != m_compact)
                rebuildPanels();
        });
}

void MoleculesLightSimulator::selectBand(Band band)
{
    m_model.setBand(band);
    rebuildPanels();
    showFrame();
}

void MoleculesLightSimulator::selectMolecule(int index)
{
    m_model.setMolecule(index);
    rebuildPanels();
    showFrame();
}

void MoleculesLightSimulator::reset()
{
    m_model.reset();
    rebuildPanels();
    showFrame();
}

void MoleculesLightSimulator::rebuildPanels()
{
    m_compact = simCompactWidth(this);
    const QColor accent = SimHeader::accent(m_record);

    for (std::size_t i = 0; i < m_molecules.size(); ++i)
        m_molecules[i]->setBoxStyle(moleculeBoxStyle(int(i) == m_model.molecule(), accent));

    auto* chips = new ui::Row;
    chips->setCrossAlign(ui::CrossAlign::Center);
    for (Band band : kBands) {
        if (band != kBands[0])
            chips->add(new ui::SizedBox(QSizeF(18, 18),
                                        new ui::PainterView(std::make_shared<ChevronPainter>())));
        chips->addFlex(
            bandChip(band, band == m_model.band(), m_compact, [this, band] { selectBand(band); }),
            1, ui::FlexFit::Tight);
    }
    m_bands->setChild(
        simCard(chips, simBox(Qt::white, ink(), 2.5, 24, 4), QMarginsF(12, 8, 12, 8)));
    m_shownStatus.clear();
}

void MoleculesLightSimulator::showFrame()
{
    m_stage->setPainter(std::make_shared<MlPainter>(MlPainter::of(m_model)));
    // The chip is built again only when its words change.
    if (QString status = statusText(); status != m_shownStatus) {
        m_shownStatus = status;
        m_status->setChild(simReadoutChip(status, ink(), QStringLiteral("ml-status")));
    }
}

QGraphicsWidget* moleculesLightPreview()
{
    auto* view = new ui::PainterView(moleculesLightPreviewPainter());
    view->setObjectName(QStringLiteral("molecules-light-preview"));
    return view;
}

}  // namespace zirvel::ml

#include "app/features/simulators/sims/molecule_models/view/molecule_models_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/mol_struct_paint.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/molecule_models/model/molecule_models.h"
#include "app/features/simulators/sims/common/view/sim_scroll_area.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/scene/scaled_host.h"

#include <algorithm>

namespace zirvel::mm {

namespace ui = platform::ui;

namespace {

constexpr quint32 kChipOrange = 0xFFF0662B;
constexpr quint32 kFactInk = 0xFF4F3E38;

QGraphicsWidget* modeChip(const QString& key, const QString& label, bool selected,
                          std::function<void()> onTap)
{
    return simChoiceChip({.key = key,
                          .label = label,
                          .selected = selected,
                          .accent = QColor::fromRgba(kChipOrange),
                          .selectedAlpha = 1,
                          .accentBorder = false,
                          .textSize = 11,
                          .padding = QMarginsF(12, 7, 12, 7),
                          .onTap = std::move(onTap)});
}

// A labelled line of the panel: the label in capitals over the value.
QGraphicsWidget* infoRow(const QString& key, const QString& label, const QString& value)
{
    auto* column = new ui::Column;
    column->add(
        simText(zirvel::tr(zirvel::tr(label).toUpper()),
                AppText::body(9, {.color = AppColors::muted, .letterSpacing = 1.2, .weight = 900}),
                2, 7.0),
        ui::CrossAlign::Stretch);
    auto* text =
        simText(value, AppText::body(12.5, {.color = AppColors::ink, .weight = 800}), 3, 8.0);
    text->setObjectName(key);
    column->add(text, ui::CrossAlign::Stretch);
    column->addSpacing(6);
    return column;
}

}  // namespace

QString moleculeBondText(const MolDef& def)
{
    if (def.bondType == QStringLiteral("ион"))
        return zirvel::tr(QStringLiteral("ионы холбоо"));
    return trArgs(QStringLiteral("{0} ковалент"), {zirvel::tr(def.bondType)});
}

MoleculeModelsSimulator::MoleculeModelsSimulator(Simulator record, QGraphicsItem* parent)
    : SimBareScreen(parent)
    , m_record(std::move(record))
    , m_mols(moleculeModels())
{
    setObjectName(QStringLiteral("molecule-models"));
    SimPickerDef def{
        .title = trArgs(QStringLiteral("НЭГДЛҮҮД  ({0})"), {QString::number(m_mols.size())}),
        .titleKey = QStringLiteral("mm-picker-title"),
        .accent = SimHeader::accent(m_record)};
    for (int i = 0; i < int(m_mols.size()); ++i) {
        // The bond word follows the formula on its line, or takes the next line of a tile too
        // narrow for both, rather than breaking inside the word.
        auto* row = new ui::Flow;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->setSpacing(6);
        row->setRunSpacing(1);
        row->add(simText(m_mols[size_t(i)]->formula,
                         AppText::display(15, {.color = AppColors::ink, .weight = 900}), 1, 9.0));
        FitText* bond = simText(m_mols[size_t(i)]->bondType,
                                AppText::body(9.5, {.color = AppColors::muted, .weight = 800}), 2, 7.5);
        bond->setWholeWords(true);
        row->add(bond);
        def.items.push_back({row, QStringLiteral("mm-mol-%1").arg(i), [this, i] { select(i); }});
    }
    m_picker = simPicker(def);

    m_chips = new ui::Slot;
    m_model = new ui::PainterView;
    m_model->setObjectName(QStringLiteral("mm-model"));
    m_caption = new ui::Slot;
    auto* modelColumn = new ui::Column;
    modelColumn->add(m_chips, ui::CrossAlign::Stretch);
    modelColumn->addFlex(m_model, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    modelColumn->add(m_caption, ui::CrossAlign::Stretch);
    auto* modelPanel = simCard(modelColumn, simBox(ui::withAlpha(Qt::white, 0.55), ink(), 2.5, 24),
                               QMarginsF(12, 12, 12, 12));

    m_info = new ui::Slot;
    auto* scroll = simScrollArea(m_info);
    auto* infoPanel =
        simCard(scroll, simBox(Qt::white, ink(), 2.5, 24, 4), QMarginsF(12, 12, 12, 12));
    infoPanel->setObjectName(QStringLiteral("mm-info"));

    auto* row = new ui::Row;
    row->setSpacing(12);
    row->addFlex(m_picker.panel, 3, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    row->addFlex(modelPanel, 6, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    row->addFlex(infoPanel, 4, ui::FlexFit::Tight, ui::CrossAlign::Stretch);

    setHeaderBody(
        new SimHeader(m_record, [this] { reset(); }, {.subject = SimHeaderOptions::Subject::none}),
        row, nullptr);
    rebuild();
}

MoleculeModelsSimulator::~MoleculeModelsSimulator() = default;

void MoleculeModelsSimulator::select(int index)
{
    if (m_mols.empty())
        return;
    m_selected = std::clamp(index, 0, int(m_mols.size()) - 1);
    rebuild();
}

void MoleculeModelsSimulator::setSpaceFilling(bool on)
{
    m_spaceFill = on;
    rebuild();
}

void MoleculeModelsSimulator::toggleAngle()
{
    m_showAngle = !m_showAngle;
    rebuild();
}

void MoleculeModelsSimulator::reset()
{
    m_selected = 0;
    m_spaceFill = false;
    m_showAngle = true;
    rebuild();
}

void MoleculeModelsSimulator::rebuild()
{
    m_picker.choose(m_selected, SimHeader::accent(m_record));
    if (m_mols.empty())
        return;
    const MolDef& mol = current();
    m_chips->setChild(chips());
    m_model->setPainter(std::make_shared<MolStructPainter>(&mol, m_spaceFill, m_showAngle, true));
    auto* caption =
        simText(zirvel::tr(mol.name) + QStringLiteral("  ·  ") + zirvel::tr(mol.formula),
                AppText::body(13, {.color = AppColors::ink, .weight = 900}), 2, 9.0);
    caption->setTextAlign(Qt::AlignCenter);
    caption->setObjectName(QStringLiteral("mm-caption"));
    m_caption->setChild(caption);
    m_info->setChild(info());
}

QGraphicsWidget* MoleculeModelsSimulator::chips()
{
    auto* row = new ui::Row;
    row->setSpacing(8);
    row->add(modeChip(QStringLiteral("mm-stick"), QStringLiteral("Савхан"), !m_spaceFill,
                      [this] { setSpaceFilling(false); }));
    row->add(modeChip(QStringLiteral("mm-space"), QStringLiteral("Орон зай дүүргэх"), m_spaceFill,
                      [this] { setSpaceFilling(true); }));
    if (!current().angle.isEmpty() && !m_spaceFill)
        row->add(modeChip(QStringLiteral("mm-angle"),
                          trArgs(QStringLiteral("Өнцөг {0}"),
                                 {m_showAngle ? zirvel::tr(QStringLiteral("✓")) : QString()}),
                          m_showAngle, [this] { toggleAngle(); }));
    // Narrow panels shrink the whole row rather than wrap it.
    auto* host = new ui::ScaledHost(ui::ScaledHost::Mode::FitDown, QSizeF(), row);
    host->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return host;
}

QGraphicsWidget* MoleculeModelsSimulator::info()
{
    const MolDef& mol = current();
    auto* column = new ui::Column;
    auto* name =
        simText(mol.name, AppText::display(17, {.color = AppColors::ink, .weight = 900}), 2, 11.0);
    name->setObjectName(QStringLiteral("mm-name"));
    column->add(name, ui::CrossAlign::Stretch);
    column->addSpacing(8);
    column->add(infoRow(QStringLiteral("mm-bond"), QStringLiteral("Холбоо"), moleculeBondText(mol)),
                ui::CrossAlign::Stretch);
    if (mol.geometry != QStringLiteral("—"))
        column->add(infoRow(QStringLiteral("mm-shape"), QStringLiteral("Хэлбэр"), mol.geometry),
                    ui::CrossAlign::Stretch);
    if (!mol.angle.isEmpty())
        column->add(infoRow(QStringLiteral("mm-angle-row"), QStringLiteral("Өнцөг"), mol.angle),
                    ui::CrossAlign::Stretch);
    column->add(infoRow(QStringLiteral("mm-bond-data"), QStringLiteral("Холбооны урт · хүч"),
                        molBondFactsText(mol)),
                ui::CrossAlign::Stretch);
    column->add(
        infoRow(QStringLiteral("mm-phase"), QStringLiteral("Хайлах / буцлах"), molPhaseText(mol)),
        ui::CrossAlign::Stretch);
    column->addSpacing(8);
    auto* fact = simText(QStringLiteral("💡 ") + zirvel::tr(mol.fact),
                         AppText::body(11.5, {.color = kFactInk, .height = 1.35}), 12, 9.0);
    fact->setObjectName(QStringLiteral("mm-fact"));
    column->add(simCard(fact,
                        simBox(ui::overWhite(SimHeader::accent(m_record), 0.12), ink(0.3), 1.4, 10),
                        QMarginsF(8, 8, 8, 8)),
                ui::CrossAlign::Stretch);
    return column;
}

}  // namespace zirvel::mm

#include "app/features/simulators/sims/electron_transfer/view/electron_transfer_screen.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/common/view/sim_picker.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/electron_transfer/model/electron_transfer.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <algorithm>

namespace zirvel::et {

namespace ui = platform::ui;
using namespace std::chrono_literals;

namespace {

constexpr quint32 kMetal = 0xFF9775FA;
constexpr quint32 kNonMetal = 0xFF69DB7C;
constexpr quint32 kElectron = 0xFF4DABF7;
constexpr quint32 kMetalSide = 0xFFD94B3D;
constexpr quint32 kNonMetalSide = 0xFF3D84C6;
constexpr quint32 kSuccess = 0xFF1A936F;
constexpr quint32 kMuted = 0xFF7A6B63;

TextStyle body(double size, int weight, quint32 colour, double spacing = 0)
{
    return AppText::body(size, {.color = colour, .letterSpacing = spacing, .weight = weight});
}

// The oxidation panel's place: above 480 px of height the panel takes its own height at the
// top, below it fills the slot and its body scrolls.
class PanelSlot final : public ui::LayoutBox {
public:
    explicit PanelSlot(QGraphicsWidget* panel) : m_panel(panel) { adopt(panel); }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
    }
    void arrange(const QRectF& content) override
    {
        double height = content.height();
        if (height > 480)
            height = std::min(height, measure(m_panel, {content.width(), -1}).height());
        place(m_panel, QRectF(content.topLeft(), QSizeF(content.width(), height)));
    }

private:
    QGraphicsWidget* m_panel;
};

// A compound's name inside a sentence: lower-cased after translation, except in German, whose
// nouns keep their capital.
QString nameInSentence(const QString& source)
{
    const QString name = zirvel::tr(source);
    return L10n::current().languageCode() == QStringLiteral("de") ? name : name.toLower();
}

}  // namespace

void EtPainter::paint(QPainter& painter, QSizeF size) const
{
    const EtPairDef& pair = kPairs[size_t(m_pair)];
    const EtFrame f = etFrame(pair, size, m_t);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double R = f.atomRadius, e = f.electronRadius;
    QFont font = AppText::display(std::max(1.0, 0.5 * R), {.weight = 900}).font();
    const auto atom = [&](QPointF c, quint32 colour, const QString& label) {
        painter.setPen(QPen(ink(), 3));
        painter.setBrush(ui::withAlpha(QColor::fromRgba(colour), 0.6));
        painter.drawEllipse(c, R, R);
        painter.setPen(ink());
        painter.setFont(font);
        painter.drawText(QRectF(c - QPointF(2 * R, R), QSizeF(4 * R, 2 * R)), Qt::AlignCenter,
                         label);
    };
    const auto electron = [&](QPointF c) {
        painter.setPen(QPen(ink(), 1.5));
        painter.setBrush(QColor::fromRgba(kElectron));
        painter.drawEllipse(c, e, e);
    };
    const QString metal = zirvel::tr(QString::fromUtf8(pair.metal));
    const QString nonMetal = zirvel::tr(QString::fromUtf8(pair.nonMetal));
    for (size_t i = 0; i < f.metals.size(); ++i)
        atom(f.metals[i], kMetal,
             metal + (f.metalCharged[i] ? canvasCharge(pair.metalCharge, true) : QString()));
    for (size_t i = 0; i < f.nonMetals.size(); ++i) {
        atom(f.nonMetals[i], kNonMetal,
             nonMetal +
                 (f.nonMetalCharged[i] ? canvasCharge(pair.nonMetalCharge(), false) : QString()));
        for (const QPointF& own : f.nonMetalElectrons[i])
            electron(own);
    }
    for (const EtTransfer& t : f.transfers)
        electron(t.electron);
    painter.restore();
}

ElectronTransferSimulator::ElectronTransferSimulator(Simulator record, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
    , m_ctrl(1800ms)
    , m_fade(0.15)
{
    setObjectName(QStringLiteral("electron-transfer"));
    m_fade.setDuration(350ms);
    m_fade.onValue([this](const double& v) {
        if (m_body)
            m_body->setOpacity(v);
    });
    m_ctrl.setMuteQuery([this] { return !isVisible() || !scene(); });
    m_ctrl.addListener([this] {
        m_view->setPainter(std::make_shared<EtPainter>(m_selected, m_ctrl.value()));
    });
    m_ctrl.addStatusListener([this](platform::time::AnimationStatus status) {
        if (status == platform::time::AnimationStatus::Completed && m_started) {
            m_done = true;
            rebuild();
        }
    });

    m_view = new ui::PainterView(std::make_shared<EtPainter>(0, 0.0));
    m_view->setObjectName(QStringLiteral("et-stage"));
    m_caption = new platform::ui::Slot;
    m_button = new platform::ui::Slot;
    auto* stageColumn = new ui::Column;
    stageColumn->add(m_caption, ui::CrossAlign::Stretch);
    stageColumn->addSpacing(4);
    stageColumn->addFlex(m_view, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    stageColumn->addSpacing(8);
    stageColumn->add(m_button, ui::CrossAlign::Center);
    auto* stage = simCard(stageColumn, simBox(ui::withAlpha(Qt::white, 0.55), ink(), 2.5, 24),
                          QMarginsF(12, 12, 12, 12));

    m_panel = new platform::ui::Slot;
    auto* panelColumn = new ui::Column;
    // The column titles are narrow in long languages: they take a second line before cutting.
    auto* panelTitle = simText(QStringLiteral("ИСЭЛДЭХҮЙН ХЭМ"), body(10, 900, kMuted, 1.5), 2, 8.0);
    panelTitle->setTextAlign(Qt::AlignCenter);
    panelTitle->setObjectName(QStringLiteral("et-panel-title"));
    panelColumn->add(panelTitle, ui::CrossAlign::Stretch);
    panelColumn->addSpacing(8);
    auto* scroll = new ui::ScrollView(Qt::Vertical);
    scroll->setContent(m_panel);
    panelColumn->addFlex(scroll, 1, ui::FlexFit::Loose, ui::CrossAlign::Stretch);
    auto* panel = simCard(panelColumn, simBox(Qt::white, ink(), 2.5, 24, 4),
                          QMarginsF(12, 12, 12, 12));
    panel->setObjectName(QStringLiteral("et-panel"));

    auto* row = new ui::Row;
    row->setSpacing(12);
    row->addFlex(picker(), 3, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    row->addFlex(stage, 7, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    row->addFlex(new PanelSlot(panel), 4, ui::FlexFit::Tight, ui::CrossAlign::Stretch);

    auto* column = new ui::Column;
    column->setPadding(QMarginsF(18, 12, 18, 12));
    column->add(new SimHeader(m_record, [this] { reset(); },
                              {.subject = SimHeaderOptions::Subject::none}),
                ui::CrossAlign::Stretch);
    column->addSpacing(8);
    column->addFlex(row, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    m_host = column;
    adopt(m_host);
    rebuild();
}

ElectronTransferSimulator::~ElectronTransferSimulator() = default;

QSizeF ElectronTransferSimulator::measureContent(QSizeF constraint) const
{
    return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
}

void ElectronTransferSimulator::arrange(const QRectF& content)
{
    place(m_host, content);
}

void ElectronTransferSimulator::select(int index)
{
    m_selected = std::clamp(index, 0, int(kPairs.size()) - 1);
    m_started = false;
    m_done = false;
    m_ctrl.reset();
    restyleTiles();
    rebuild();
}

void ElectronTransferSimulator::play()
{
    m_started = true;
    m_done = false;
    rebuild();
    m_ctrl.forward(0.0);
}

void ElectronTransferSimulator::rebuild()
{
    const EtPairDef& pair = kPairs[size_t(m_selected)];
    FitText* caption = nullptr;
    if (m_done) {
        caption = simText(trArgs(QStringLiteral("Электрон шилжив — эсрэг цэнэгүүд татагдаж {0} "
                                                "({1}) үүсэв"),
                                 {nameInSentence(QString::fromUtf8(pair.name)),
                                  zirvel::tr(QString::fromUtf8(pair.formula))}),
                          body(11.5, 800, kSuccess), 2);
    } else {
        caption = simText(trArgs(QStringLiteral("{0} + {1} — электрон шилжилт"),
                                 {zirvel::tr(atomLabel(pair.metal, pair.metalCount)),
                                  zirvel::tr(atomLabel(pair.nonMetal, pair.nonMetalCount))}),
                          body(11.5, 800, 0xFF4F3E38), 2);
    }
    caption->setTextAlign(Qt::AlignCenter);
    caption->setObjectName(QStringLiteral("et-caption"));
    m_caption->setChild(caption);

    auto* label = new ui::Row;
    label->setCrossAlign(ui::CrossAlign::Center);
    label->add(kitIcon(m_started ? KitIcon::refresh : KitIcon::play, 18, AppColors::ink));
    label->addSpacing(6);
    label->add(simText(m_started ? QStringLiteral("Дахин эхлэх") : QStringLiteral("Эхлүүлэх"),
                       body(13, 900, AppColors::ink)));
    auto* start = new StickerButton(label, [this] { play(); });
    start->setBackground(0xFFFFD166);
    start->setPadding(QMarginsF(18, 10, 18, 10));
    start->setBorderWidth(3);
    start->setDepth(6);
    start->setObjectName(QStringLiteral("et-start"));
    m_button->setChild(start);

    m_panel->setChild(panelBody());
    m_view->setPainter(std::make_shared<EtPainter>(m_selected, m_ctrl.value()));
}

QGraphicsWidget* ElectronTransferSimulator::panelBody()
{
    const EtPairDef& pair = kPairs[size_t(m_selected)];
    const auto oxRow = [&](bool metal) {
        const quint32 side = metal ? kMetalSide : kNonMetalSide;
        const int n = metal ? pair.metalCharge : pair.nonMetalCharge();
        auto* column = new ui::Column;
        column->setSpacing(2);
        auto* top = simText(oxidationRow(pair, metal),
                            AppText::display(15, {.color = AppColors::ink, .weight = 900}), 1,
                            9.0);
        top->setObjectName(metal ? QStringLiteral("et-row-metal")
                                 : QStringLiteral("et-row-nonmetal"));
        column->add(top, ui::CrossAlign::Stretch);
        column->add(simText(trCount(metal ? QStringLiteral("{0} электрон АЛДАВ → исэлдэв")  // l10n: count
                                          : QStringLiteral("{0} электрон АВАВ → ангижрав"),  // l10n: count
                                    n),
                            body(10.5, 800, side), 2, 8.0),
                    ui::CrossAlign::Stretch);
        const QColor colour = QColor::fromRgba(side);
        return simCard(column, simBox(ui::overWhite(colour, 0.14), ui::withAlpha(colour, 0.8),
                                      1.8, 12),
                       QMarginsF(10, 10, 10, 10));
    };
    auto* formula = new ui::Column;
    formula->setSpacing(2);
    formula->add(simText(trArgs(QStringLiteral("Томьёо: {0}"),
                                {zirvel::tr(QString::fromUtf8(pair.formula))}),
                         AppText::display(16, {.color = AppColors::ink, .weight = 900}), 1, 9.0),
                 ui::CrossAlign::Stretch);
    formula->add(simText(QStringLiteral("Нийт цэнэг: 0 — тэнцвэртэй ✓"),
                         body(10.5, 800, kSuccess), 2, 8.0),
                 ui::CrossAlign::Stretch);
    const QColor accent = SimHeader::accent(m_record);

    auto* column = new ui::Column;
    column->add(oxRow(true), ui::CrossAlign::Stretch);
    column->addSpacing(8);
    column->add(oxRow(false), ui::CrossAlign::Stretch);
    column->addSpacing(10);
    column->add(simCard(formula, simBox(ui::overWhite(accent, 0.16), ink(0.3), 1.4, 12),
                        QMarginsF(10, 10, 10, 10)),
                ui::CrossAlign::Stretch);
    column->setObjectName(QStringLiteral("et-panel-body"));
    m_body = column;
    const double target = m_done ? 1.0 : 0.15;
    column->setOpacity(m_fade.value());
    if (m_fade.target() != target || m_fade.value() != target)
        m_fade.animateTo(target);
    return column;
}

QGraphicsWidget* ElectronTransferSimulator::picker()
{
    const bool compact = simCompactWidth(this);
    SimPickerDef def{.title = trArgs(QStringLiteral("ХОЛБОО СОНГО  ({0})"),
                                     {QString::number(kPairs.size())}),
                     .titleKey = QStringLiteral("et-picker-title"),
                     .accent = SimHeader::accent(m_record),
                     .tilePadding = QMarginsF(compact ? 5 : 10, 6, compact ? 5 : 10, 6)};
    for (int i = 0; i < int(kPairs.size()); ++i) {
        const EtPairDef& pair = kPairs[size_t(i)];
        auto* lines = new ui::Column;
        lines->add(simText(QString::fromUtf8(pair.formula),
                           AppText::display(14.5, {.color = AppColors::ink, .weight = 900}), 1,
                           9.0),
                   ui::CrossAlign::Stretch);
        lines->add(simText(QString::fromUtf8(pair.name), body(9, 700, kMuted), compact ? 2 : 1,
                           9.0),
                   ui::CrossAlign::Stretch);
        def.items.push_back({lines, QStringLiteral("et-pair-%1").arg(i), [this, i] { select(i); }});
    }
    m_picker = simPicker(def);
    restyleTiles();
    return m_picker.panel;
}

void ElectronTransferSimulator::restyleTiles()
{
    m_picker.choose(m_selected, SimHeader::accent(m_record));
}

}  // namespace zirvel::et

#include "app/features/simulators/sims/acid_base/view/acid_base_screen.h"

#include "app/core/format/number_text.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/acid_base/view/acid_base_lab_painter.h"
#include "app/features/simulators/sims/acid_base/view/molecule_glyph.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "platform/app/random.h"
#include "platform/time/animation_controller.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/scene/scaled_host.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::ab {

namespace ui = platform::ui;

namespace {

constexpr quint32 kBrown = 0xFF4F3E38;
constexpr quint32 kMuted = 0xFF7A6B63;

QGraphicsWidget* abPanel(const QString& key, const QString& title, QGraphicsWidget* child)
{
    auto* column = new ui::Column;
    column->setSpacing(8);
    column->add(simText(title, AppText::body(11, {.color = kMuted, .letterSpacing = 2.4, .weight = 900})),
                ui::CrossAlign::Start);
    column->add(child, ui::CrossAlign::Stretch);
    auto* card = simCard(column, simBox(Qt::white, ink(), 2.5, 24, 5), QMarginsF(14, 12, 14, 12));
    card->setObjectName(key);
    return card;
}

class DotPainter final : public ui::Painter {
public:
    DotPainter(bool selected, QColor accent) : m_selected(selected), m_accent(accent) {}
    void paint(QPainter& p, QSizeF size) const override
    {
        const QPointF c(size.width() / 2, size.height() / 2);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(m_selected ? m_accent : ink(0.45), 2.4));
        p.setBrush(Qt::white);
        p.drawEllipse(c, 10 - 1.2, 10 - 1.2);
        if (m_selected) {
            p.setPen(Qt::NoPen);
            p.setBrush(m_accent);
            p.drawEllipse(c, 4.5, 4.5);
        }
    }
    bool shouldRepaint(const ui::Painter&) const override { return true; }

private:
    bool m_selected;
    QColor m_accent;
};

struct RadioRowDef {
    QString key;
    bool selected = false;
    QColor accent;
    QString label;   // a source text
    QString detail;  // shown as it is; empty for none
    QGraphicsWidget* trailing = nullptr;
    std::function<void()> onTap;
};

QGraphicsWidget* radioRow(const RadioRowDef& def, bool compact)
{
    auto* dot = new ui::PainterView(std::make_shared<DotPainter>(def.selected, def.accent));
    dot->setPreferredPainterSize(QSizeF(20, 20));
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(new ui::SizedBox(QSizeF(20, 20), dot));
    row->add(new ui::SizedBox(QSizeF(10, 0)));
    auto* label = simText(def.label, AppText::body(13.5, {.color = AppColors::ink, .weight = 800}),
                          compact ? 2 : 1, 9.0);
    auto* text = new ui::Row;
    text->setCrossAlign(ui::CrossAlign::Center);
    text->addFlex(label, 1, ui::FlexFit::Loose, ui::CrossAlign::Center);
    if (!def.detail.isEmpty())
        text->add(simText(QStringLiteral("  ") + def.detail,
                          AppText::body(11.5, {.color = kMuted, .weight = 700})));
    row->addFlex(text, 1, ui::FlexFit::Tight, ui::CrossAlign::Center);
    if (def.trailing) {
        row->add(new ui::SizedBox(QSizeF(6, 0)));
        row->add(def.trailing);
    }
    const ui::BoxStyle box = def.selected
                                 ? simBox(ui::overWhite(def.accent, 0.15), def.accent, 2, 18)
                                 : simBox(Qt::transparent, ink(0.12), 2, 18);
    auto* area = new ui::GestureArea;
    area->setObjectName(def.key);
    area->setContent(simCard(row, box, QMarginsF(8, 8, 8, 8)));
    area->setOnTap(def.onTap);
    return new ui::Padding(QMarginsF(0, 3, 0, 3), area);
}

QGraphicsWidget* sliderLabel(const QString& label, const QString& value, FitText** valueOut)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->addFlex(simText(label, AppText::body(12, {.color = kBrown, .weight = 800})), 1,
                 ui::FlexFit::Tight, ui::CrossAlign::Center);
    auto* text = simText(value, AppText::display(14, {.color = AppColors::ink, .weight = 900}));
    row->add(text);
    *valueOut = text;
    return row;
}

QGraphicsWidget* sliderEnds(const QString& left, const QString& right)
{
    auto* row = new ui::Row;
    row->setPadding(QMarginsF(4, 0, 4, 0));
    const TextStyle style = AppText::body(9.5, {.color = kMuted});
    row->add(simText(left, style));
    row->addFlex(new ui::SizedBox(QSizeF(0, 0)), 1, ui::FlexFit::Tight, ui::CrossAlign::Center);
    row->add(simText(right, style));
    return row;
}

QGraphicsWidget* styledSlider(const QString& key, double value, const QColor& accent,
                              std::function<void(double)> onChanged)
{
    return simSliderRow({.key = key,
                         .value = std::clamp(value, 0.0, 1.0),
                         .min = 0,
                         .max = 1,
                         .colour = accent,
                         .onChanged = std::move(onChanged),
                         .layout = SimSliderRowDef::Layout::sliderOnly,
                         .inactiveAlpha = 0.12,
                         .large = true,
                         .disabledLook = SimSliderRowDef::Disabled::grey});
}

SimSegmented* segToggle(const QString& key, const QString& left, const QString& right, bool value,
                        const QColor& accent, std::function<void(bool)> onChanged)
{
    auto* toggle = new SimSegmented({left, right}, value ? 1 : 0, accent,
                                    [onChanged](int i) { onChanged(i == 1); });
    toggle->setObjectName(key);
    toggle->setEqualWidths(true);
    toggle->setReselectCalls(true);
    return toggle;
}

QString equationOf(const AbSolutionData& d)
{
    QStringList left, right;
    for (const EqTerm& t : d.left)
        left << zirvel::tr(t.text);
    for (const EqTerm& t : d.right)
        right << zirvel::tr(t.text);
    return left.join(QStringLiteral(" + ")) + (d.reversible ? QStringLiteral(" ⇌ ") : QStringLiteral(" → ")) +
           right.join(QStringLiteral(" + "));
}

}  // namespace

AcidBaseSimulator::AcidBaseSimulator(Simulator record, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
{
    setObjectName(QStringLiteral("acid-base"));
    const QColor accent = SimHeader::accent(m_record);

    m_stage = new ui::PainterView;
    m_stage->setObjectName(QStringLiteral("ab-stage"));
    m_stage->setClipToBounds(true);  // the lens handle reaches past the beaker
    m_strip = new platform::ui::Slot;
    m_strip->setObjectName(QStringLiteral("ab-equation"));
    auto* left = new ui::Column;
    left->setSpacing(8);
    left->addFlex(m_stage, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    left->add(m_strip, ui::CrossAlign::Stretch);

    m_mode = segToggle(QStringLiteral("ab-mode"), QStringLiteral("Бэлэн"), QStringLiteral("Өөрөө"), false,
                       accent, [this](bool custom) {
                           setMode(custom ? AbLab::Mode::custom : AbLab::Mode::preset);
                       });
    m_mode->setReselectCalls(false);
    m_solutionPanel = new platform::ui::Slot;
    m_views = new platform::ui::Slot;
    m_tools = new platform::ui::Slot;
    auto* controls = new ui::Column;
    controls->setSpacing(12);
    controls->setPadding(QMarginsF(0, 0, 0, 8));
    controls->add(m_mode, ui::CrossAlign::Stretch);
    controls->add(m_solutionPanel, ui::CrossAlign::Stretch);
    controls->add(m_views, ui::CrossAlign::Stretch);
    controls->add(m_tools, ui::CrossAlign::Stretch);
    auto* scroll = new ui::ScrollView;
    scroll->setObjectName(QStringLiteral("ab-controls"));
    scroll->setScrollBarPolicy(ui::ScrollBarPolicy::AlwaysOn);
    scroll->setContent(controls);

    auto* row = new ui::Row;
    row->setSpacing(14);
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(left, 6, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    row->addFlex(scroll, 5, ui::FlexFit::Tight, ui::CrossAlign::Stretch);

    auto* column = new ui::Column;
    column->setPadding(QMarginsF(20, 14, 20, 16));
    column->setSpacing(10);
    column->add(new SimHeader(m_record, [this] { reset(); }, {.titleSize = 24}), ui::CrossAlign::Stretch);
    column->addFlex(row, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    m_body = column;
    adopt(m_body);

    m_jiggle = std::make_unique<platform::time::AnimationController>(std::chrono::seconds(6));
    m_jiggle->setMuteQuery([this] { return !isVisible() || !scene(); });
    m_jiggle->addListener([this] { showStage(); });
    m_jiggle->repeat();

    m_data = m_lab.data();
    rebuildSolutionPanel();
    rebuildViews();
    rebuildTools();
    rebuildEquation();
    showStage();
}

AcidBaseSimulator::~AcidBaseSimulator() = default;

QSizeF AcidBaseSimulator::measureContent(QSizeF constraint) const
{
    return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
}

void AcidBaseSimulator::arrange(const QRectF& content)
{
    place(m_body, content);
}

double AcidBaseSimulator::jiggle() const
{
    return m_jiggle->value();
}

bool AcidBaseSimulator::jiggling() const
{
    return m_jiggle->isAnimating();
}

const AcidBaseLabPainter* AcidBaseSimulator::stagePainter() const
{
    return dynamic_cast<const AcidBaseLabPainter*>(m_stage->painter().get());
}

QString AcidBaseSimulator::equationText() const
{
    return m_equation;
}

void AcidBaseSimulator::setMode(AbLab::Mode mode)
{
    if (!m_lab.setMode(mode))
        return;
    m_data = m_lab.data();
    m_mode->setSelected(mode == AbLab::Mode::custom ? 1 : 0);
    rebuildSolutionPanel();
    rebuildEquation();
    syncJiggle();
    showStage();
}

void AcidBaseSimulator::selectSolution(AbSolution kind)
{
    if (!m_lab.selectSolution(kind))
        return;
    m_data = m_lab.data();
    rebuildSolutionPanel();
    rebuildEquation();
    showStage();
}

void AcidBaseSimulator::updateCustom(const AbCustomChange& change)
{
    const bool strongBefore = m_lab.isStrong();
    m_lab.updateCustom(change);
    m_data = m_lab.data();
    if (m_lab.isStrong() != strongBefore)
        rebuildStrength();
    refreshCustomTexts();
    rebuildEquation();
    showStage();
}

void AcidBaseSimulator::selectView(AbView view)
{
    m_lab.selectView(view);
    rebuildViews();
    syncJiggle();
    showStage();
}

void AcidBaseSimulator::selectTool(AbTool tool)
{
    if (!m_lab.selectTool(tool))
        return;
    rebuildTools();
    showStage();
}

void AcidBaseSimulator::reset()
{
    m_lab.reset();
    m_data = m_lab.data();
    m_mode->setSelected(0);
    rebuildSolutionPanel();
    rebuildViews();
    rebuildTools();
    rebuildEquation();
    syncJiggle();
    showStage();
}

void AcidBaseSimulator::syncJiggle()
{
    // The wobble runs only in the particle view; it resumes from where it stopped.
    if (m_lab.view() == AbView::particles) {
        if (!m_jiggle->isAnimating())
            m_jiggle->repeat();
    } else if (m_jiggle->isAnimating()) {
        m_jiggle->stop();
    }
}

void AcidBaseSimulator::showStage()
{
    m_stage->setPainter(std::make_shared<AcidBaseLabPainter>(m_data, m_lab.view(), m_lab.tool(),
                                                             m_lab.particles(), m_jiggle->value()));
}

void AcidBaseSimulator::rebuildEquation()
{
    const QString text = equationOf(m_data);
    if (text == m_equation && m_strip->child())
        return;
    m_equation = text;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    const TextStyle op = AppText::display(19, {.color = kMuted, .weight = 900});
    auto addTerms = [&](const QVector<EqTerm>& terms) {
        for (int i = 0; i < terms.size(); ++i) {
            if (i > 0)
                row->add(new ui::Padding(QMarginsF(8, 0, 8, 0), simText(QStringLiteral("+"), op)));
            auto* term = new ui::Row;
            term->setPadding(QMarginsF(2, 0, 2, 0));
            term->setSpacing(3);
            term->setCrossAlign(ui::CrossAlign::Center);
            term->add(moleculeGlyph(terms[i].species, 26));
            term->add(simText(terms[i].text, AppText::display(17, {.color = AppColors::ink, .weight = 900})));
            row->add(term);
        }
    };
    addTerms(m_data.left);
    row->add(new ui::Padding(QMarginsF(8, 0, 8, 0),
                             simText(m_data.reversible ? QStringLiteral("⇌") : QStringLiteral("→"), op)));
    addTerms(m_data.right);
    auto* host = new ui::ScaledHost(ui::ScaledHost::Mode::FitDown, QSizeF(), row);
    auto* sized = new ui::SizedBox(QSizeF(-1, 30), host);
    m_strip->setChild(simCard(sized, simBox(ui::withAlpha(Qt::white, 0.55), ink(0.18), 1.6, 999),
                              QMarginsF(16, 8, 16, 8)));
}

void AcidBaseSimulator::rebuildSolutionPanel()
{
    const QColor accent = SimHeader::accent(m_record);
    m_concValue = nullptr;
    m_strengthValue = nullptr;
    m_strength = nullptr;
    if (m_lab.mode() == AbLab::Mode::preset) {
        auto* rows = new ui::Column;
        for (int i = 0; i < kAbSolutionCount; ++i) {
            const auto kind = AbSolution(i);
            const AbSolutionData& ready = readySolution(kind);
            rows->add(radioRow({.key = QStringLiteral("ab-solution-%1").arg(i),
                                .selected = m_lab.solution() == kind,
                                .accent = accent,
                                .label = ready.name,
                                .detail = u'(' + ready.formula + u')',
                                .trailing = moleculeGlyph(ready.species, 24),
                                .onTap = [this, kind] { selectSolution(kind); }},
                               simCompactWidth(this)),
                      ui::CrossAlign::Stretch);
        }
        m_solutionPanel->setChild(abPanel(QStringLiteral("ab-solutions"), QStringLiteral("УУСМАЛ"), rows));
        return;
    }
    auto* column = new ui::Column;
    column->add(segToggle(QStringLiteral("ab-acid-base"), QStringLiteral("Хүчил"), QStringLiteral("Суурь"),
                          m_lab.isBase(), accent,
                          [this](bool base) { updateCustom({.isBase = base}); }),
                ui::CrossAlign::Stretch);
    column->add(new ui::SizedBox(QSizeF(0, 14)));
    column->add(sliderLabel(QStringLiteral("Анхны концентраци"), concText(m_lab.customConc()), &m_concValue),
                ui::CrossAlign::Stretch);
    m_concValue->setObjectName(QStringLiteral("ab-conc-value"));
    column->add(styledSlider(QStringLiteral("ab-conc"), m_lab.concSlider(), accent,
                             [this](double v) { updateCustom({.concSlider = v}); }),
                ui::CrossAlign::Stretch);
    column->add(sliderEnds(QStringLiteral("0.001"), QStringLiteral("1 моль/л")), ui::CrossAlign::Stretch);
    column->add(new ui::SizedBox(QSizeF(0, 14)));
    column->add(sliderLabel(QStringLiteral("Хүч"), m_lab.isStrong() ? QStringLiteral("хүчтэй") : QStringLiteral("сул"),
                            &m_strengthValue),
                ui::CrossAlign::Stretch);
    m_strengthValue->setObjectName(QStringLiteral("ab-strength-value"));
    column->add(new ui::SizedBox(QSizeF(0, 6)));
    column->add(segToggle(QStringLiteral("ab-strong"), QStringLiteral("Сул"), QStringLiteral("Хүчтэй"),
                          m_lab.isStrong(), accent,
                          [this](bool strong) { updateCustom({.isStrong = strong}); }),
                ui::CrossAlign::Stretch);
    column->add(new ui::SizedBox(QSizeF(0, 8)));
    m_strength = new platform::ui::Slot;
    column->add(m_strength, ui::CrossAlign::Stretch);
    column->add(sliderEnds(QStringLiteral("сулхан"), QStringLiteral("хүчтэй")), ui::CrossAlign::Stretch);
    m_solutionPanel->setChild(abPanel(QStringLiteral("ab-own"), QStringLiteral("УУСМАЛ"), column));
    rebuildStrength();
}

void AcidBaseSimulator::rebuildStrength()
{
    if (!m_strength)
        return;
    const QColor accent = SimHeader::accent(m_record);
    std::function<void(double)> onChanged;
    if (!m_lab.isStrong())
        onChanged = [this](double v) { updateCustom({.strengthSlider = v}); };
    m_strength->setChild(styledSlider(QStringLiteral("ab-strength"), m_lab.strengthSlider(), accent,
                                      std::move(onChanged)));
}

void AcidBaseSimulator::refreshCustomTexts()
{
    if (m_concValue)
        m_concValue->setText(concText(m_lab.customConc()));
    if (m_strengthValue)
        m_strengthValue->setText(m_lab.isStrong() ? QStringLiteral("хүчтэй") : QStringLiteral("сул"));
}

void AcidBaseSimulator::rebuildViews()
{
    const QColor accent = SimHeader::accent(m_record);
    struct Item {
        AbView view;
        const char* key;
        QString label;
        QString icon;
    };
    const Item items[] = {
        {AbView::particles, "ab-view-particles", QStringLiteral("Бөөмс"), QStringLiteral("🫧")},
        {AbView::graph, "ab-view-graph", QStringLiteral("График"), QStringLiteral("📊")},
        {AbView::hide, "ab-view-hide", QStringLiteral("Нуух"), QStringLiteral("🙈")},
    };
    auto* rows = new ui::Column;
    for (const Item& item : items) {
        const AbView view = item.view;
        rows->add(radioRow({.key = QString::fromLatin1(item.key),
                            .selected = m_lab.view() == view,
                            .accent = accent,
                            .label = item.label,
                            .trailing = new EmojiIcon(item.icon, 22),
                            .onTap = [this, view] { selectView(view); }},
                           false),
                  ui::CrossAlign::Stretch);
    }
    m_views->setChild(abPanel(QStringLiteral("ab-views"), QStringLiteral("ХАРАХ"), rows));
}

void AcidBaseSimulator::rebuildTools()
{
    const QColor accent = SimHeader::accent(m_record);
    struct Item {
        AbTool tool;
        const char* key;
        QString label;
        QString icon;
    };
    const Item items[] = {
        {AbTool::meter, "ab-tool-meter", QStringLiteral("pH хэмжүүр"), QStringLiteral("⏲️")},
        {AbTool::paper, "ab-tool-paper", QStringLiteral("pH цаас"), QStringLiteral("📄")},
        {AbTool::conductivity, "ab-tool-conductivity", QStringLiteral("Дамжуулалт"), QStringLiteral("💡")},
    };
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    for (const Item& item : items) {
        const AbTool tool = item.tool;
        const bool selected = m_lab.tool() == tool;
        auto* content = new ui::Column;
        content->setCrossAlign(ui::CrossAlign::Center);
        content->add(new EmojiIcon(item.icon, 24), ui::CrossAlign::Center);
        content->add(new ui::SizedBox(QSizeF(0, 5)));
        // Line boxes tall enough for the descenders of the second line.
        auto* label = simText(item.label, AppText::body(9.5, {.color = kBrown, .height = 1.15, .weight = 800}), 2, 7.0);
        label->setTextAlign(Qt::AlignHCenter);
        // A line breaks between words only: «Электропроводность» shrinks rather than splitting.
        label->setWholeWords(true);
        // A tool's share of the row follows its name's length, so one long word keeps its size.
        const double share = std::max(48.0, label->effectiveSizeHint(Qt::PreferredSize).width());
        content->add(label, ui::CrossAlign::Stretch);
        const ui::BoxStyle box = selected ? simBox(ui::overWhite(accent, 0.18), accent, 2.5, 18)
                                          : simBox(Qt::white, ink(), 2, 18);
        auto* area = new ui::GestureArea;
        area->setObjectName(QString::fromLatin1(item.key));
        area->setContent(simCard(content, box, QMarginsF(4, 10, 4, 10)));
        area->setOnTap([this, tool] { selectTool(tool); });
        row->addFlex(new ui::Padding(QMarginsF(3, 0, 3, 0), area), share, ui::FlexFit::Tight,
                     ui::CrossAlign::Stretch);
    }
    m_tools->setChild(abPanel(QStringLiteral("ab-tools"), QStringLiteral("БАГАЖ"), row));
}

// --- preview ---

double AcidBasePreviewPainter::readingSize(QSizeF size)
{
    const double m = 0.08 * std::min(size.width(), size.height());
    const double h = (size.height() - m) - 0.18 * size.height();
    return std::clamp(0.07 * h, 10.0, 22.0);
}

void AcidBasePreviewPainter::paint(QPainter& p, QSizeF size) const
{
    const double W = size.width(), H = size.height();
    if (!(W > 0) || !(H > 0))
        return;
    const double m = 0.08 * std::min(W, H);
    const QRectF b(QPointF(m, 0.18 * H), QPointF(W - m, H - m));
    const double w = b.width(), h = b.height();
    const double s = b.top() + 0.16 * h;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    auto outline = [&](double from) {
        QPainterPath path(QPointF(b.left(), from));
        path.lineTo(b.left(), b.bottom() - 0.06 * w);
        path.quadTo(QPointF(b.left(), b.bottom()), QPointF(b.left() + 0.06 * w, b.bottom()));
        path.lineTo(b.right() - 0.06 * w, b.bottom());
        path.quadTo(QPointF(b.right(), b.bottom()), QPointF(b.right(), b.bottom() - 0.06 * w));
        path.lineTo(b.right(), from);
        return path;
    };
    QPainterPath liquid = outline(s);
    liquid.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ui::withAlpha(QColor::fromRgba(0xFF3D84C6), 0.16));
    p.drawPath(liquid);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink(), 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(outline(b.top()));

    const QPointF c(b.center().x() - 0.04 * w, (s + b.bottom()) / 2);
    const double F = 0.34 * std::min(w, h);
    const QPointF u(std::cos(0.95), std::sin(0.95));
    p.setPen(QPen(QColor::fromRgba(0xFF6B4A2F), 0.2 * F, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + u * 0.92 * F, c + u * 1.7 * F);
    p.save();
    QPainterPath lens;
    lens.addEllipse(c, F, F);
    p.setClipPath(lens);
    p.setPen(Qt::NoPen);
    p.setBrush(ui::withAlpha(QColor::fromRgba(0xFFEAF3F8), 0.7));
    p.drawEllipse(c, F, F);
    platform::app::SeededRandom rng(42);
    for (int i = 0; i < 16; ++i) {
        const double u1 = rng.nextDouble();
        const double u2 = rng.nextDouble();
        const double a = 2 * std::numbers::pi * u2;
        paintMolecule(p, c + QPointF(std::cos(a), std::sin(a)) * std::sqrt(u1) * 0.78 * F,
                      i % 2 == 0 ? Species::h3o : Species::a, 0.092 * F);
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink(), 0.09 * F));
    p.drawEllipse(c, F, F);

    const QRectF box(QPointF(b.right() - 0.2 * w - 0.16 * w, b.top() + 0.02 * h - 0.065 * h),
                     QSizeF(0.32 * w, 0.13 * h));
    p.setPen(QPen(ink(), 2.4));
    p.setBrush(QColor::fromRgba(0xFFF3EEE2));
    p.drawRoundedRect(box, 9, 9);
    QFont font(AppText::displayFamily);
    font.setFamilies(QStringList{AppText::displayFamily} + AppText::fontFallback);
    font.setPixelSize(int(std::lround(readingSize(size))));
    font.setWeight(QFont::Black);
    p.setFont(font);
    p.setPen(ink());
    p.drawText(box, Qt::AlignCenter, QStringLiteral("pH ") + numText(2.0, 2));
    p.restore();
}

QGraphicsWidget* acidBasePreview()
{
    auto* view = new ui::PainterView(std::make_shared<AcidBasePreviewPainter>());
    view->setObjectName(QStringLiteral("acid-base-preview"));
    return view;
}

}  // namespace zirvel::ab

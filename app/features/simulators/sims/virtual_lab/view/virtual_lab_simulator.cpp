#include "app/features/simulators/sims/virtual_lab/view/virtual_lab_simulator.h"

#include "app/core/format/formatting.h"
#include "app/core/format/number_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/labs/lab_new_badge.h"
#include "app/features/simulators/sim_shell.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/model/sim_readable_text.h"
#include "app/features/simulators/sims/common/view/lab_stage.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/common/view/sim_readable_scope.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_data.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_reagent.h"
#include "app/features/simulators/sims/virtual_lab/view/lab_ui_view.h"
#include "app/features/simulators/sims/virtual_lab/view/vl_beaker_painter.h"
#include "app/features/simulators/sims/virtual_lab/view/vl_dish_painter.h"
#include "platform/time/ticker.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/scene/scaled_host.h"
#include "platform/ui/text/number_format.h"

#include <QPainter>
#include <QTimer>
#include <array>
#include <cmath>

namespace zirvel::vl {

namespace ui = platform::ui;

namespace {

constexpr QSizeF kMinSize{592, 360};
constexpr quint32 kInk = AppColors::ink;
constexpr quint32 kOrange = 0xFFF0662B;
constexpr quint32 kTeal = 0xFF0D9D88;
constexpr quint32 kTabBlue = 0xFF3D84C6;
constexpr quint32 kMuted = 0xFF7A6B63;
constexpr quint32 kKindInk = 0xFFE05A24;
constexpr double kPeriodS = 3;

// The learner's groups of the reagent list, in the order of their chips.
const QStringList& groupNames()
{
    static const QStringList names{
        QStringLiteral("Ус"),    QStringLiteral("Хүчил"),   QStringLiteral("Суурь"),
        QStringLiteral("Давс"),  QStringLiteral("Металл"),  QStringLiteral("Металл бус"),
        QStringLiteral("Оксид"), QStringLiteral("Органик"), QStringLiteral("Бусад"),
    };
    return names;
}

QString fixed(double value, int decimals)
{
    return numText(value, decimals);
}

ui::TextBlock* text(const QString& content, double size, quint32 color, int weight = 600,
                    int maxLines = 0)
{
    const TextStyle style = AppText::body(size, {.color = color, .height = 1.2, .weight = weight});
    auto* block = new ui::TextBlock(content);
    block->setFont(style.font());
    block->setColor(QColor::fromRgba(color));
    block->setLineHeight(1.2);
    if (maxLines > 0)
        block->setMaxLines(maxLines);
    return block;
}

// A one-line text shrunk to fit the width it is given.
ui::FitBox* fitted(QGraphicsWidget* child, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* box = new ui::FitBox(ui::FitBox::Fit::ScaleDown, child);
    box->setAlignment(align);
    return box;
}

DecoratedBox* card(QGraphicsWidget* child, const ui::BoxStyle& style, const QMarginsF& padding)
{
    auto* box = new DecoratedBox(child);
    box->setBoxStyle(style);
    box->setPadding(padding);
    return box;
}

// The tap area lies over the face instead of holding it, so a face whose height depends on
// its width (a name on two lines) is measured at the width it gets.
QGraphicsWidget* tappable(QGraphicsWidget* face, const QString& key, const QString& label,
                          std::function<void()> onTap, std::optional<bool> selected = {})
{
    auto* area = new ui::GestureArea;
    area->setObjectName(key);
    ui::setSemantics(area,
                     {.label = label, .role = ui::SemanticsRole::Button, .selected = selected});
    area->setOnTap(std::move(onTap));
    // It takes the face's size and asks for none of its own.
    area->setMinimumSize(0, 0);
    area->setPreferredSize(0, 0);
    auto* stack = new ui::Stack;
    stack->add(face);
    stack->add(area);
    return stack;
}

// A rounded pill of text: filled with `fill` and white text when selected, else 80 % white
// with ink text.
QGraphicsWidget* pill(const QString& label, bool selected, quint32 fill, const QString& key,
                      std::function<void()> onTap, double size = 11)
{
    auto* face = card(text(label, size, selected ? AppColors::white : kInk, 800, 1),
                      {.fill = selected ? QColor::fromRgba(fill) : QColor(255, 255, 255, 204),
                       .borderColor = QColor::fromRgba(kInk),
                       .borderWidth = 1.6,
                       .radius = 99,
                       .shadows = {}},
                      QMarginsF(9, 3, 9, 3));
    return tappable(face, key, label, std::move(onTap), selected);
}

// The round orange button of a stepper with its white sign.
class RoundSignPainter : public ui::Painter {
public:
    explicit RoundSignPainter(bool plus)
        : m_plus(plus)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        p.setRenderHint(QPainter::Antialiasing);
        const double d = std::min(size.width(), size.height());
        const QPointF c(size.width() / 2, size.height() / 2);
        p.setPen(QPen(QColor::fromRgba(kInk), 1.4));
        p.setBrush(QColor::fromRgba(kOrange));
        p.drawEllipse(c, d / 2 - 0.7, d / 2 - 0.7);
        QPen sign(Qt::white, 0.11 * d, Qt::SolidLine, Qt::RoundCap);
        p.setPen(sign);
        const double arm = 0.22 * d;
        p.drawLine(c - QPointF(arm, 0), c + QPointF(arm, 0));
        if (m_plus)
            p.drawLine(c - QPointF(0, arm), c + QPointF(0, arm));
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        return static_cast<const RoundSignPainter&>(old).m_plus != m_plus;
    }

private:
    bool m_plus;
};

QGraphicsWidget* roundBtn(bool plus, const QString& key, std::function<void()> onTap)
{
    auto* face = new ui::PainterView(std::make_shared<RoundSignPainter>(plus));
    face->setPreferredPainterSize({24, 24});
    face->resize(24, 24);
    return tappable(face, key, plus ? QStringLiteral("+") : QStringLiteral("−"), std::move(onTap));
}

// A bar of a flame colour in the strip, outlined in ink or, for the dish metal, in orange.
class FlameBarPainter : public ui::Painter {
public:
    FlameBarPainter(QColor color, bool mine)
        : m_color(color)
        , m_mine(mine)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        p.setRenderHint(QPainter::Antialiasing);
        const double w = m_mine ? 2.4 : 1.2;
        const QRectF r = QRectF(QPointF(), size).adjusted(w / 2, w / 2, -w / 2, -w / 2);
        p.setPen(QPen(QColor::fromRgba(m_mine ? kOrange : kInk), w));
        p.setBrush(m_color);
        p.drawRoundedRect(r, 6, 6);
    }
    bool shouldRepaint(const ui::Painter&) const override { return false; }

private:
    QColor m_color;
    bool m_mine;
};

// A thin line across the panel.
class DividerPainter : public ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override
    {
        p.fillRect(QRectF(0, 0, size.width(), size.height()), QColor(42, 31, 29, 40));
    }
    bool shouldRepaint(const ui::Painter&) const override { return false; }
};

ui::PainterView* divider()
{
    auto* view = new ui::PainterView(std::make_shared<DividerPainter>());
    view->setPreferredPainterSize({1, 1});
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return view;
}

// The stage: as wide as its space and as high as it allows, at most 1.6 times its width.
class StageBox : public ui::LayoutBox {
public:
    explicit StageBox(QGraphicsWidget* child)
        : m_child(child)
    {
        adopt(child);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() < 0 ? 200 : constraint.width(),
                constraint.height() < 0 ? 200 : constraint.height()};
    }
    void arrange(const QRectF& content) override
    {
        const double w = content.width();
        const double h = std::min(content.height(), 1.6 * w);
        place(m_child, QRectF(content.left(), content.top() + (content.height() - h) / 2, w, h));
    }

private:
    QGraphicsWidget* m_child;
};

ui::ScrollView* scrolling(QGraphicsWidget* content)
{
    auto* view = new ui::ScrollView(Qt::Vertical);
    view->setContent(content);
    return view;
}

QGraphicsWidget* centredHint(const QString& hint)
{
    auto* block = text(hint, 11, kMuted, 600);
    block->setAlignment(Qt::AlignHCenter);
    return new ui::Align(Qt::AlignCenter, new ui::Padding(8, block));
}

QGraphicsWidget* outcomeCard(const rl::RlOutcome& outcome, bool heatEstimated = false)
{
    auto* column = new ui::Column;
    column->setSpacing(2);
    column->add(text(outcome.kind, 9.5, kKindInk, 900));
    column->add(text(outcome.wordEquation(), 10.5, kInk, 600));
    column->add(text(outcome.balancedEquation(), 13, kInk, 900));
    if (!outcome.note.isEmpty())
        column->add(text(outcome.note, 9.5, kMuted, 600));
    if (heatEstimated) {
        auto* note = text(zirvel::tr(QStringLiteral(
                              "Энэ урвалын дулааныг хэмжиж тогтоогоогүй тул ойролцоогоор тооцоолсон.")),
                          9.5, kMuted, 600);
        note->setObjectName(QStringLiteral("vl-heat-estimated"));
        column->add(note);
    }
    return card(column,
                {.fill = QColor::fromRgba(AppColors::white),
                 .borderColor = QColor::fromRgba(outcome.reacts ? kOrange : kMuted),
                 .borderWidth = 1.6,
                 .radius = 12,
                 .shadows = {}},
                QMarginsF(9, 7, 9, 7));
}

ui::BoxStyle panelStyle()
{
    return {.fill = QColor(255, 255, 255, 224),
            .borderColor = QColor::fromRgba(kInk),
            .borderWidth = 2,
            .radius = 18,
            .shadows = {}};
}

}  // namespace

// --- the frame: header, then three panels of equal height ---

class VirtualLabSimulator::Body : public ui::LayoutBox {
public:
    explicit Body(VirtualLabSimulator* owner)
        : m_owner(owner)
    {
    }

    void setContent(QGraphicsWidget* header, std::array<QGraphicsWidget*, 3> panels)
    {
        for (QGraphicsWidget* old : {m_header, m_panels[0], m_panels[1], m_panels[2]}) {
            if (!old)
                continue;
            release(old);
            old->setParentItem(nullptr);
            old->deleteLater();
        }
        m_header = header;
        m_panels = panels;
        adopt(m_header);
        for (QGraphicsWidget* p : m_panels)
            adopt(p);
        updateGeometry();
        relayout();
    }

    // The layout flags that the controls depend on at this width.
    Layout layoutAt(double width) const
    {
        Layout l;
        l.compact = simCompactWidth(m_owner);
        const double inner = width - 76 - 14 - 20;
        const double list = inner * 33 / 100 - 16;
        l.compactMetals = m_owner->m_state.burnerBench && list >= 200 && list < 330;
        return l;
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() < 0 ? kMinSize.width() : constraint.width(),
                constraint.height() < 0 ? kMinSize.height() : constraint.height()};
    }

    void arrange(const QRectF& content) override
    {
        if (!m_header)
            return;
        const Layout wanted = layoutAt(content.width());
        if (!(wanted == m_owner->m_layout))
            m_owner->queueRebuild();
        const QRectF inner = content.adjusted(76, 12, -14, -10);
        const double headerH = measure(m_header, {inner.width(), -1}).height();
        place(m_header, QRectF(inner.left(), inner.top(), inner.width(), headerH));
        const double top = inner.top() + headerH + 8;
        const double room = std::max(0.0, inner.bottom() - top);
        const double h = std::min(room, 680.0);
        const double y = top + (room - h) / 2;
        const bool compact = m_owner->m_layout.compact;
        const double shares[3] = {33, compact ? 21.0 : 27.0, compact ? 46.0 : 40.0};
        const double w = std::max(0.0, inner.width() - 20);
        double x = inner.left();
        for (int i = 0; i < 3; ++i) {
            const double pw = w * shares[i] / 100;
            place(m_panels[i], QRectF(x, y, pw, h));
            x += pw + 10;
        }
        // A rebuilt list opens where the learner left the old one.
        if (m_owner->m_reagentScroll && m_owner->m_reagentOffset) {
            m_owner->m_reagentScroll->setOffset(*m_owner->m_reagentOffset);
            m_owner->m_reagentOffset.reset();
        }
    }

private:
    VirtualLabSimulator* m_owner;
    QGraphicsWidget* m_header = nullptr;
    std::array<QGraphicsWidget*, 3> m_panels{};
};

// --- the screen ---

VirtualLabSimulator::VirtualLabSimulator(QGraphicsItem* parent)
    : LayoutBox(parent)
{
    setObjectName(QStringLiteral("virtual-lab"));
    m_body = new Body(this);
    auto* host = minLayoutSize(m_body, kMinSize.width(), kMinSize.height());
    m_host = new SimReadableScope(host);
    adopt(m_host);
    m_back = kitIconButton(
        KitIcon::arrowBack, [this] { leaveSimulator(this); }, AppColors::white, AppColors::ink, 54);
    m_back->setObjectName(QStringLiteral("vl-back"));
    adopt(m_back);
    m_back->setZValue(1);
    rebuild();
    m_ticker = std::make_unique<platform::time::Ticker>([this](platform::time::Micros elapsed) {
        m_now = double(elapsed) / 1e6;
        tick();
    });
    m_ticker->setMuteQuery([this] { return !isVisible() || !scene(); });
    m_ticker->start();
}

VirtualLabSimulator::~VirtualLabSimulator() = default;

QSizeF VirtualLabSimulator::measureContent(QSizeF constraint) const
{
    return {constraint.width() < 0 ? kMinSize.width() : constraint.width(),
            constraint.height() < 0 ? kMinSize.height() : constraint.height()};
}

void VirtualLabSimulator::arrange(const QRectF& content)
{
    place(m_host, content);
    place(m_back, QRectF(content.left() + 14, content.top() + 14, 54, 54));
}

const FlamePaints& VirtualLabSimulator::flamePaintsFor(const QColor& color)
{
    const quint32 key = color.rgba();
    auto it = m_flamePaints.find(key);
    if (it == m_flamePaints.end())
        it = m_flamePaints.insert(key, buildFlamePaints(color));
    return *it;
}

void VirtualLabSimulator::change(const std::function<void()>& action)
{
    m_reagentOffset.reset();
    if (m_reagentScroll)
        m_reagentOffset = m_reagentScroll->offset();
    action();
    rebuild();
}

void VirtualLabSimulator::queueRebuild()
{
    if (m_rebuildQueued)
        return;
    m_rebuildQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_rebuildQueued = false;
        change([] {});
    });
}

void VirtualLabSimulator::rebuild()
{
    m_layout =
        m_body->layoutAt(m_body->size().width() > 0 ? m_body->size().width() : kMinSize.width());
    m_stage = nullptr;
    m_reagentScroll = nullptr;
    m_body->setContent(header(), {reagentPanel(), benchPanel(), infoPanel()});
    simReadableSimRebuilt();
    tick();
}

void VirtualLabSimulator::tick()
{
    if (!m_stage)
        return;
    const double phase = std::fmod(m_now, kPeriodS) / kPeriodS;
    if (m_state.burnerBench) {
        m_stage->setPainter(std::make_shared<VlDishPainter>(
            m_state.dish, m_state.flameLit, phase, flamePaintsFor(m_state.dishFlameColor())));
    } else {
        m_stage->setPainter(std::make_shared<VlBeakerPainter>(
            m_state.frame(m_now), m_now, phase,
            [this](const QColor& c) -> const FlamePaints& { return flamePaintsFor(c); }));
    }
}

// --- header ---

QGraphicsWidget* VirtualLabSimulator::header()
{
    auto* row = new ui::Row;
    row->setSpacing(6);
    row->setCrossAlign(ui::CrossAlign::Center);
    const TextStyle style = AppText::display(18, {.color = kInk, .weight = 900});
    auto* title = new ui::TextBlock(zirvel::tr(QStringLiteral("Виртуал лаборатори")));
    title->setFont(style.font());
    title->setColor(QColor::fromRgba(kInk));
    title->setMaxLines(1);
    row->addFlex(fitted(title), 1);
    row->add(pill(QStringLiteral("🧪 ") + zirvel::tr(QStringLiteral("Аяга")),
                  !m_state.burnerBench, kOrange, QStringLiteral("vl-bench-beaker"),
                  [this] { change([this] { m_state.burnerBench = false; }); }));
    row->add(pill(QStringLiteral("🔥 ") + zirvel::tr(QStringLiteral("Шатаагуур")),
                  m_state.burnerBench, kOrange, QStringLiteral("vl-bench-burner"),
                  [this] { change([this] { m_state.burnerBench = true; }); }));
    row->add(pill(QStringLiteral("🧽 ") + zirvel::tr(QStringLiteral("Хоослох")), false, kOrange,
                  QStringLiteral("vl-empty"), [this] { change([this] { m_state.empty(); }); }));
    return row;
}

// --- reagent panel ---

QGraphicsWidget* VirtualLabSimulator::reagentPanel()
{
    auto* chips = new ui::Flow;
    chips->setSpacing(4);
    chips->setRunSpacing(4);
    for (const QString& group : groupNames()) {
        const bool on = m_state.group == group;
        chips->add(pill(
            zirvel::tr(group), on, kTeal, QStringLiteral("vl-group-") + group,
            [this, group] {
                change([this, group] {
                    m_state.group = group;
                    m_reagentOffset.reset();  // a new list starts at its top
                });
            },
            9.5));
    }
    std::vector<rl::RlSub> subs;
    for (const rl::RlSub& s : vlSubs())
        if (vlGroupOf(s) == m_state.group)
            subs.push_back(s);
    QGraphicsWidget* list = nullptr;
    if (m_state.group == u"Металл") {  // l10n: source only
        list = metalList(subs, m_layout.compactMetals);
    } else {
        auto* column = new ui::Column;
        column->setSpacing(4);
        for (const rl::RlSub& s : subs)
            column->add(reagentRow(s, false), ui::CrossAlign::Stretch);
        list = column;
    }
    m_reagentScroll = scrolling(new ui::Padding(QMarginsF(0, 0, 6, 2), list));

    auto* column = new ui::Column;
    column->setSpacing(8);
    column->add(chips, ui::CrossAlign::Stretch);
    column->addFlex(m_reagentScroll.data(), 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    return card(column, panelStyle(), QMarginsF(8, 8, 6, 8));
}

QGraphicsWidget* VirtualLabSimulator::metalList(const std::vector<rl::RlSub>& subs, bool compact)
{
    auto* column = new ui::Column;
    column->setSpacing(4);
    for (const LabMetalSection& section : labMetalSections(subs)) {
        column->add(new LabSectionLabel(section.title, QMarginsF(2, 4, 2, 0)));
        if (!compact) {
            for (const rl::RlSub& s : section.subs)
                column->add(reagentRow(s, false), ui::CrossAlign::Stretch);
            continue;
        }
        for (size_t i = 0; i < section.subs.size(); i += 2) {
            auto* pair = new ui::Row;
            pair->setSpacing(3);
            pair->addFlex(reagentRow(section.subs[i], true), 1);
            if (i + 1 < section.subs.size())
                pair->addFlex(reagentRow(section.subs[i + 1], true), 1);
            else
                pair->addStretch(1);
            column->add(pair, ui::CrossAlign::Stretch);
        }
    }
    if (m_state.burnerBench)
        column->add(
            simReadableText(zirvel::tr(QStringLiteral(
                                "Мөрийн баруун талын жижиг дөл — тухайн металлын дөлний өнгө.")),
                            AppText::body(9.5, {.color = kMuted, .height = 1.2, .weight = 600})),
            ui::CrossAlign::Stretch);
    return column;
}

QGraphicsWidget* VirtualLabSimulator::reagentRow(const rl::RlSub& sub, bool compact)
{
    const bool metal = sub.kind == u"metal";
    auto* row = new ui::Row;
    row->setSpacing(5);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(new SubstancePhoto(sub, 20));
    auto* formula =
        new ui::SizedBox({-1, -1}, fitted(text(rl::rlSub(sub.formula), 12, kInk, 900, 1)));
    if (metal)
        formula->setFixedSize({24, 18});
    else
        formula->setMaxSize({58, -1});
    row->add(formula);
    if (compact) {
        row->addStretch(1);
    } else {
        // A bench solution names its strength: the amount set comes as that many litres of it.
        QString name = zirvel::tr(sub.name);
        if (reagentFormOf(sub) == ReagentForm::solution)
            if (const std::optional<double> c = benchMolarity(sub.formula)) {
                const int decimals = *c < 0.1 ? 3 : *c < 1 ? 2 : 0;
                // The strength never wraps between its number and its unit.
                name += QStringLiteral(" · ")
                        + trArgs(QStringLiteral("{0} моль/л"), {fixed(*c, decimals)})
                              .replace(QLatin1Char(' '), QChar(0x00A0));
            }
        auto* label = text(name, 9.5, kMuted, 600, 2);
        label->setObjectName(QStringLiteral("vl-name-") + sub.formula);
        row->addFlex(label, 1, ui::FlexFit::Tight);
    }
    if (sub.radioactive())
        row->add(new RadioactiveMark(11));
    if (m_state.burnerBench && metal)
        if (const std::optional<quint32> flame = chemFlameColor(sub.formula))
            row->add(new LabDropSwatch(QColor::fromRgba(*flame), 12));
    const bool current = m_state.burnerBench
                             ? (m_state.dish && m_state.dish->formula == sub.formula)
                             : m_state.lastAdded == sub.formula;
    auto* face = card(row,
                      {.fill = QColor::fromRgba(AppColors::white),
                       .borderColor = QColor::fromRgba(current ? kOrange : kInk),
                       .borderWidth = current ? 2.4 : 1.6,
                       .radius = 10,
                       .shadows = {}},
                      QMarginsF(5, 3, 5, 3));
    return tappable(
        face, QStringLiteral("vl-row-") + sub.formula,
        rl::rlSub(sub.formula) + QStringLiteral(" ") + zirvel::tr(sub.name),
        [this, sub] { change([this, sub] { m_state.add(sub, m_now); }); }, current);
}

// --- bench panel ---

ui::PainterView* VirtualLabSimulator::stage()
{
    auto* view = new ui::PainterView;
    view->setObjectName(m_state.burnerBench ? QStringLiteral("vl-dish")
                                            : QStringLiteral("vl-beaker"));
    m_stage = view;
    return view;
}

QGraphicsWidget* VirtualLabSimulator::stepper(const QString& label, const QString& value,
                                              const QString& key, std::function<void()> minus,
                                              std::function<void()> plus)
{
    // The label takes the panel's width over the buttons, on two lines if it needs them: between
    // the buttons a long one («Добавляемое количество») would shrink past what a learner reads.
    auto* caption = simText(label, AppText::body(9.5, {.color = kMuted, .weight = 700}), 2, 9.0);
    caption->setWholeWords(true);
    caption->setTextAlign(Qt::AlignCenter);
    auto* shown = text(value, 12.5, kInk, 900, 1);
    shown->setObjectName(key + QStringLiteral("-value"));
    auto* row = new ui::Row;
    row->setSpacing(4);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(roundBtn(false, key + QStringLiteral("-minus"), std::move(minus)));
    row->addFlex(fitted(shown, Qt::AlignCenter), 1);
    row->add(roundBtn(true, key + QStringLiteral("-plus"), std::move(plus)));
    auto* column = new ui::Column;
    column->setSpacing(1);
    column->add(caption, ui::CrossAlign::Stretch);
    column->add(row, ui::CrossAlign::Stretch);
    return column;
}

QGraphicsWidget* VirtualLabSimulator::benchPanel()
{
    auto* column = new ui::Column;
    column->setSpacing(6);
    column->addFlex(new StageBox(stage()), 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    if (m_state.burnerBench) {
        const bool lit = m_state.flameLit;
        column->add(new ui::Align(Qt::AlignCenter,
                                  pill(QStringLiteral("🔥 ")
                                           + zirvel::tr(lit ? QStringLiteral("Галыг унтраах")
                                                            : QStringLiteral("Гал асаах")),
                                       lit, kOrange, QStringLiteral("vl-flame"),
                                       [this] { change([this] { m_state.toggleFlame(); }); })),
                    ui::CrossAlign::Stretch);
    } else {
        column->add(stepper(
                        zirvel::tr(QStringLiteral("Нэмэх хэмжээ")),
                        m_state.pouringWater()
                            ? trArgs(QStringLiteral("{0} мл"), {fixed(m_state.waterMl, 0)})
                            : trArgs(QStringLiteral("{0} моль"), {fixed(m_state.amount, 2)}),
                        QStringLiteral("vl-amount"),
                        [this] { change([this] { m_state.stepAmount(-1); }); },
                        [this] { change([this] { m_state.stepAmount(1); }); }),
                    ui::CrossAlign::Stretch);
        const double t = m_state.beaker.tempC;
        column->add(stepper(
                        zirvel::tr(QStringLiteral("Температур")),
                        fixed(t, 0) + QStringLiteral(" °C"), QStringLiteral("vl-temp"),
                        [this, t] { change([this, t] { m_state.setTemp(t - 5, m_now); }); },
                        [this, t] { change([this, t] { m_state.setTemp(t + 5, m_now); }); }),
                    ui::CrossAlign::Stretch);
    }
    return card(column, panelStyle(), QMarginsF(8, 8, 8, 8));
}

// --- info panel ---

QGraphicsWidget* VirtualLabSimulator::tabsRow()
{
    auto* tabs = new ui::Row;
    tabs->setSpacing(4);
    tabs->setCrossAlign(ui::CrossAlign::Center);
    const QString names[2] = {zirvel::tr(QStringLiteral("АГУУЛГА")),
                              zirvel::tr(QStringLiteral("УРВАЛ"))};
    for (int i = 0; i < 2; ++i)
        tabs->add(pill(
            names[i], m_state.infoTab == i, kTabBlue, QStringLiteral("vl-tab-%1").arg(i),
            [this, i] { change([this, i] { m_state.infoTab = i; }); }, 10));
    if (m_layout.compact)
        return fitted(tabs);
    auto* row = new ui::Row;
    row->setSpacing(6);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(tabs);
    if (!m_state.burnerBench) {
        const double t = m_state.beaker.tempC;
        // Beside longer tab names the two readings take two lines rather than shrinking past
        // what a learner reads; each number keeps its unit.
        const QChar tie(0x00A0);
        auto* kelvin = simText(fixed(t + 273.15, 1) + tie + QStringLiteral("K · ") + fixed(t, 1)
                                   + tie + QStringLiteral("°C"),
                               AppText::body(10, {.color = kMuted, .height = 1.2, .weight = 800}), 2,
                               9.0);
        kelvin->setWholeWords(true);
        kelvin->setTextAlign(Qt::AlignRight | Qt::AlignVCenter);
        row->addFlex(kelvin, 1);
    }
    return row;
}

QGraphicsWidget* VirtualLabSimulator::infoPanel()
{
    auto* column = new ui::Column;
    column->setSpacing(6);
    column->add(tabsRow(), ui::CrossAlign::Stretch);
    if (m_state.burnerBench) {
        column->addFlex(burnerInfo(), 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
        if (QGraphicsWidget* strip = flameStrip())
            column->add(strip, ui::CrossAlign::Stretch);
        return card(column, panelStyle(), QMarginsF(10, 8, 10, 8));
    }
    column->add(new LabSignsWrap(m_state.signs(), false), ui::CrossAlign::Stretch);
    column->addFlex(m_state.infoTab == 0 ? contentsTable() : reactionList(), 1, ui::FlexFit::Tight,
                    ui::CrossAlign::Stretch);
    column->add(divider(), ui::CrossAlign::Stretch);

    const bool wet = m_state.beaker.volumeMl() > 0;
    auto* indicator = new ui::Row;
    indicator->setSpacing(6);
    indicator->setCrossAlign(ui::CrossAlign::Center);
    indicator->add(text(zirvel::tr(QStringLiteral("Индикатор")), 9.5, kMuted, 900, 1));
    indicator->addFlex(new IndicatorBar(
                           m_state.indicator,
                           [this](std::optional<VlIndicator> picked) {
                               change([this, picked] { m_state.pickIndicator(picked, m_now); });
                           },
                           wet, m_state.beaker.phClass(), false),
                       1);
    column->add(indicator, ui::CrossAlign::Stretch);

    const QString medium = m_state.beaker.isEmpty()
                               ? QString()
                               : trArgs(QStringLiteral("   ·   Орчин: {0}"), {m_state.phLabel()});
    auto* volume = text(trArgs(QStringLiteral("Уусмалын эзлэхүүн: {0} мл{1}"),
                               {fixed(m_state.beaker.volumeMl(), 1), medium}),
                        10, kInk, 700, 2);
    volume->setObjectName(QStringLiteral("vl-volume"));
    column->add(volume, ui::CrossAlign::Stretch);
    return card(column, panelStyle(), QMarginsF(10, 8, 10, 8));
}

QGraphicsWidget* VirtualLabSimulator::contentsTable()
{
    const LabBeaker& beaker = m_state.beaker;
    if (beaker.isEmpty())
        return centredHint(zirvel::tr(
            QStringLiteral("Аяга хоосон байна.\nЭхлээд ус нэмээд, дараа нь урвалжаа сонгоорой.")));
    constexpr double kShares[4] = {30, 20, 24, 26};
    const auto tableRow = [&](std::array<QGraphicsWidget*, 4> cells) {
        auto* row = new ui::Row;
        row->setSpacing(4);
        row->setCrossAlign(ui::CrossAlign::Center);
        for (int i = 0; i < 4; ++i)
            row->addFlex(cells[i], kShares[i], ui::FlexFit::Tight);
        return row;
    };
    const auto th = [](const QString& s) { return text(s, 8.5, kMuted, 900, 2); };
    const auto td = [](const QString& s) { return fitted(text(s, 10.5, kInk, 700, 1)); };

    auto* rows = new ui::Column;
    rows->setSpacing(3);
    // The water row counts the solutions' water too; a beaker of solutions alone shows it first.
    std::vector<LabPortion> shown = beaker.portions;
    if (beaker.waterMol() > 0 && !beaker.portionOf(QStringLiteral("H2O")))
        shown.insert(shown.begin(), {rl::rlSubOfFormula(QStringLiteral("H2O")), 0});
    for (LabPortion& portion : shown)
        if (portion.sub.formula == u"H2O")
            portion.mol = beaker.waterMol();
    // Chlorine water: the part of the dissolved chlorine that reacted is hydrochloric and
    // hypochlorous acid.
    const std::optional<LabChlorineWater> chlorine = beaker.chlorineWater();
    QStringList madeByChlorine;
    if (chlorine) {
        const auto at = std::find_if(shown.begin(), shown.end(),
                                     [](const LabPortion& p) { return p.sub.formula == u"Cl2"; });
        at->mol -= chlorine->reactedMol;
        int next = int(at - shown.begin()) + 1;
        for (const QString f : {QStringLiteral("HCl"), QStringLiteral("HClO")}) {
            const auto same = std::find_if(shown.begin(), shown.end(),
                                           [&f](const LabPortion& p) { return p.sub.formula == f; });
            if (same != shown.end()) {
                same->mol += chlorine->reactedMol;
                continue;
            }
            shown.insert(shown.begin() + next++, {rl::rlSubOfFormula(f), chlorine->reactedMol});
            madeByChlorine << f;
        }
    }
    for (const LabPortion& portion : shown) {
        const QString& f = portion.sub.formula;
        auto* name = new ui::Row;
        name->setCrossAlign(ui::CrossAlign::Center);
        name->add(text(rl::rlSub(f), 11, kInk, 900, 1));
        if (m_state.isFormed(f) || madeByChlorine.contains(f))
            name->add(new LabNewBadge);
        QString solubility = QStringLiteral("—");
        if (vlSolubility(f))
            solubility = fixed(beaker.solubilityAt(f), 1);
        QString dissolved = zirvel::tr(QStringLiteral("бүрэн"));
        const double d = f == u"Cl2" && chlorine ? chlorine->dissolvedMol - chlorine->reactedMol
                                                 : beaker.dissolvedMol(portion);
        if (portion.sub.phase == u"хатуу" || d < portion.mol * 0.9995) {  // l10n: source only
            const double share = portion.mol > 0 ? d / portion.mol * 100 : 0;
            dissolved = fixed(d, 2) + QStringLiteral(" · ") + fixed(std::round(share), 0)
                        + QStringLiteral("%");
        }
        auto* mol = text(fixed(portion.mol, 2), 10.5, kInk, 700, 1);
        mol->setObjectName(QStringLiteral("vl-content-mol-") + f);
        auto* row = tableRow({fitted(name), fitted(mol), td(solubility), td(dissolved)});
        row->setObjectName(QStringLiteral("vl-content-") + f);
        rows->add(row, ui::CrossAlign::Stretch);
    }
    if (const std::optional<QString> hint = m_state.tableHint())
        rows->add(simReadableText(
                      *hint, AppText::body(9.5, {.color = kMuted, .height = 1.2, .weight = 600})),
                  ui::CrossAlign::Stretch);

    auto* column = new ui::Column;
    column->setSpacing(4);
    column->add(
        tableRow({th(zirvel::tr(QStringLiteral("Бодис"))), th(zirvel::tr(QStringLiteral("моль"))),
                  th(zirvel::tr(QStringLiteral("уусах чанар, г/кг ус"))),
                  th(zirvel::tr(QStringLiteral("ууссан")))}),
        ui::CrossAlign::Stretch);
    column->addFlex(scrolling(rows), 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    return column;
}

QGraphicsWidget* VirtualLabSimulator::reactionList()
{
    const LabBeaker& beaker = m_state.beaker;
    if (beaker.log.empty())
        return centredHint(beaker.portions.size() < 2
                               ? zirvel::tr(QStringLiteral(
                                   "Хоёр ба түүнээс дээш бодис нэмбэл урвал эндээс харагдана."))
                               : zirvel::tr(QStringLiteral(
                                   "Одоогоор урвал явагдаагүй байна — өөр бодис нэмж үзээрэй.")));
    auto* cards = new ui::Column;
    cards->setSpacing(6);
    for (const rl::RlOutcome& o : beaker.log)
        cards->add(outcomeCard(o, beaker.heatEstimated(o)), ui::CrossAlign::Stretch);
    return scrolling(cards);
}

// --- burner views ---

QGraphicsWidget* VirtualLabSimulator::burnerInfo()
{
    if (!m_state.dish)
        return centredHint(m_state.infoTab == 1
                               ? zirvel::tr(QStringLiteral("Бодисоо сонгоод гал асаагаарай."))
                               : zirvel::tr(QStringLiteral(
                                   "Цагийн шилэн дээр тавих бодисоо зүүн талаас сонгоорой.")));
    const rl::RlSub& sub = *m_state.dish;
    auto* head = new ui::Row;
    head->setSpacing(8);
    head->setCrossAlign(ui::CrossAlign::Center);
    head->add(new SubstancePhoto(sub, 34));
    auto* names = new ui::Column;
    names->add(text(rl::rlSub(sub.formula) + QStringLiteral(" · ") + zirvel::tr(sub.name), 12, kInk,
                    900, 2));
    if (const std::optional<QString> colour = chemColorName(sub.formula))
        names->add(text(zirvel::tr(*colour), 9.5, kMuted, 700, 1));
    head->addFlex(names, 1);
    if (sub.radioactive())
        head->add(new RadioactiveMark(14));

    auto* column = new ui::Column;
    column->setSpacing(6);
    column->add(head, ui::CrossAlign::Stretch);
    column->add(new LabSignsWrap(m_state.burnerSigns(), false), ui::CrossAlign::Stretch);
    if (m_state.infoTab == 1) {
        if (const std::optional<rl::RlOutcome> shown = m_state.shownOutcome())
            column->add(outcomeCard(*shown), ui::CrossAlign::Stretch);
    } else {
        auto* about = text(
            trArgs(
                QStringLiteral("{0} ({1}) — молийн масс {2} г/моль.\n«Гал асаах» дарж шатаах "
                               "эсвэл халаах урвалыг ажигла."),
                {zirvel::tr(sub.name), rl::rlSub(sub.formula), fixed(vlMolarMass(sub.formula), 1)}),
            10.5, kInk, 600);
        column->add(about, ui::CrossAlign::Stretch);
    }
    return scrolling(column);
}

QGraphicsWidget* VirtualLabSimulator::flameStrip()
{
    const std::vector<rl::RlSub> metals = m_state.flameStrip();
    if (metals.empty())
        return nullptr;
    const std::optional<rl::RlSub> mine = m_state.dishMetal();
    auto* cells = new ui::Row;
    cells->setSpacing(2);
    for (const rl::RlSub& m : metals) {
        const bool own = mine && mine->formula == m.formula;
        auto* bar = new ui::PainterView(std::make_shared<FlameBarPainter>(
            QColor::fromRgba(chemFlameColor(m.formula).value_or(0xFFFF9E2C)), own));
        bar->setPreferredPainterSize({12, 12});
        auto* cell = new ui::Column;
        cell->setSpacing(2);
        cell->setCrossAlign(ui::CrossAlign::Center);
        cell->add(bar, ui::CrossAlign::Stretch);
        cell->add(fitted(text(m.formula, 9, own ? kKindInk : kInk, 900, 1), Qt::AlignCenter));
        cell->setObjectName(QStringLiteral("vl-strip-") + m.formula);
        cells->addFlex(cell, 1);
    }
    auto* column = new ui::Column;
    column->setSpacing(2);
    column->addSpacing(4);
    column->add(
        new LabSectionLabel(zirvel::tr(QStringLiteral("Дөлний өнгөөр харьцуулах")), QMarginsF()));
    column->add(cells, ui::CrossAlign::Stretch);
    return column;
}

}  // namespace zirvel::vl

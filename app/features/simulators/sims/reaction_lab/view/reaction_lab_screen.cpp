#include "app/features/simulators/sims/reaction_lab/view/reaction_lab_screen.h"

#include "app/core/format/formatting.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sim_shell.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/view/lab_panel_kit.h"
#include "app/features/simulators/sims/common/view/lab_space_builder.h"
#include "app/features/simulators/sims/common/view/lab_stage.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "app/features/simulators/sims/reaction_lab/view/reaction_lab_stage.h"
#include "app/features/simulators/sims/virtual_lab/view/lab_ui_view.h"
#include "app/features/simulators/sims/common/view/sim_scroll_area.h"
#include "platform/time/ticker.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/scene/scaled_host.h"
#include "platform/ui/text/text_scale.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <algorithm>
#include <cmath>

namespace zirvel::rl {

namespace ui = platform::ui;

namespace {

constexpr quint32 kInk = AppColors::ink;
constexpr quint32 kMuted = AppColors::muted;
constexpr quint32 kOrange = AppColors::orange;
constexpr quint32 kTeal = 0xFF0D9D88;
constexpr quint32 kWhite = 0xFFFFFFFF;

QColor argb(quint32 v)
{
    return QColor::fromRgba(v);
}

using lab_panel::box;
using lab_panel::card;
using lab_panel::label;
using lab_panel::tappable;

const QStringList& categories()
{
    static const QStringList list{
        QStringLiteral("Металл"), QStringLiteral("Металл бус"), QStringLiteral("Хүчил"),
        QStringLiteral("Суурь"),  QStringLiteral("Оксид"),      QStringLiteral("Давс"),
        QStringLiteral("Бусад"),
    };
    return list;
}

QFont buttonFont()
{
    return AppText::body(10, {.weight = 900}).font();
}

}  // namespace

ReactionLabSimulator::ReactionLabSimulator(QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_burnerPaints(buildFlamePaints(argb(0xFFFF9E2C), true, 30))
{
    setObjectName(QStringLiteral("reaction-lab"));
    m_stage = new ui::PainterView;
    m_kept.keep(m_stage);
    m_stage->setObjectName(QStringLiteral("rl-stage"));
    m_stage->setPreferredPainterSize({96, 120});
    m_frame = new ui::Stack;
    m_host = minLayoutSize(m_frame, 592, 360);
    m_host->setParentItem(this);
    m_back = simLabBackButton(this);
    m_ticker = platform::time::stepTicker([this](double dt) { tick(dt); });
    refresh();
}

ReactionLabSimulator::~ReactionLabSimulator()
{
    // The ticker and the replaced pages go first; the kept stage goes after them.
    m_ticker.reset();
    m_retired.clear();
}

void ReactionLabSimulator::tick(double dt)
{
    // A long stall moves the phase and the glides on at most a frame's worth of a second.
    m_lab.advance(std::min(dt, 0.25));
    refresh();
    repaintStage();
}

void ReactionLabSimulator::act(const std::function<void()>& change)
{
    change();
    refresh();
    repaintStage();
}

const FlamePaints* ReactionLabSimulator::flamePaintsFor(std::optional<quint32> color)
{
    if (!color)
        return nullptr;
    if (!m_flamePaints || m_flameColor != color) {
        m_flamePaints = std::make_unique<FlamePaints>(buildFlamePaints(argb(*color)));
        m_flameColor = color;
    }
    return m_flamePaints.get();
}

void ReactionLabSimulator::repaintStage()
{
    const RlOutcome& o = m_lab.outcome();
    m_stage->setPainter(std::make_shared<RlStagePainter>(RlStageInputs{
        .outcome = o,
        .subs = m_lab.stageSubs(),
        .heating = m_lab.heating,
        .wet = m_lab.stageWet(),
        .tint = m_lab.tint(),
        .indicator = m_lab.stageIndicator(),
        .drop = m_lab.dropValue(),
        .t = m_lab.phase(),
        .flamePaints = o.reacts ? flamePaintsFor(o.flame) : nullptr,
        .burnerPaints = &m_burnerPaints,
    }));
}

QString ReactionLabSimulator::signature(bool compact) const
{
    const ReactionLabState& l = m_lab;
    return QStringList{QString::number(compact),
                       l.subA ? l.subA->formula : QString(),
                       l.subB ? l.subB->formula : QString(),
                       QString::number(l.heating),
                       l.indicator ? l.indicator->id : QString(),
                       QString::number(l.dropping),
                       l.category,
                       QString::number(l.next)}
        .join(u'|');
}

void ReactionLabSimulator::refresh()
{
    const bool compact = simCompactWidth(this);
    const QString now = signature(compact);
    if (now == m_signature && m_content)
        return;
    m_signature = now;
    m_kept.detach();
    if (m_content) {
        m_frame->remove(m_content);
        m_retired.retire(m_content);
    }
    m_content = buildContent(compact);
    m_frame->add(m_content);
}

QSizeF ReactionLabSimulator::measureContent(QSizeF constraint) const
{
    return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
}

void ReactionLabSimulator::arrange(const QRectF& content)
{
    place(m_host, content);
    place(m_back, QRectF(content.topLeft() + QPointF(12, 12), measure(m_back)));
}

RlIndLayout ReactionLabSimulator::indicatorLayout(double width) const
{
    const double scale = ui::TextScale::at(this);
    QFont font = buttonFont();
    font.setPixelSize(std::max(1, int(std::lround(10 * scale))));
    const QFontMetricsF fm(font);
    RlIndMeasures m;
    for (const VlIndicator& ind : vlIndicators())
        m.buttons.push_back(fm.horizontalAdvance(zirvel::tr(ind.name)) + 32);
    QFont title = AppText::body(9, {.weight = 900}).font();
    title.setPixelSize(std::max(1, int(std::lround(9 * scale))));
    m.title = QFontMetricsF(title).horizontalAdvance(zirvel::tr(QStringLiteral("Индикатор дусаах")).toUpper());
    m.rowHeight = fm.height() + 11;
    return rlIndicatorLayout(width, m, m_lab.indicatorEnabled(), m_lab.heating, m_lab.verdict());
}

QGraphicsWidget* ReactionLabSimulator::buildContent(bool compact)
{
    auto* column = new ui::Column;
    column->setSpacing(8);
    column->setCrossAlign(ui::CrossAlign::Stretch);
    auto* padded = new ui::Padding(QMarginsF(12, 12, 12, 10), column);

    auto* header = new ui::Row;
    header->setSpacing(6);
    header->setCrossAlign(ui::CrossAlign::Center);
    // The room of the back button over the corner, as high as it is: the panels start below it.
    header->add(new ui::SizedBox(QSizeF(52, measure(m_back).height())));
    auto* title = new FitText(QStringLiteral("Урвалын лаборатори"),
                              AppText::display(20, {.color = kInk, .weight = 900}));
    title->setMaxLines(1);
    header->addFlex(title);
    auto pill = [](const QString& icon, const QString& text, bool pressed, const QString& key,
                       std::function<void()> onTap) {
        auto* face = new ui::Row;
        face->setSpacing(4);
        face->setCrossAlign(ui::CrossAlign::Center);
        face->add(label(icon, 12, 400, kInk));
        face->add(label(zirvel::tr(text), 11, 900, pressed ? kWhite : kInk, 1));
        return tappable(card(face, box(pressed ? kOrange : kWhite, kInk, 2, 999), {10, 4, 12, 4}),
                        key, zirvel::tr(text), std::move(onTap), pressed);
    };
    header->add(pill(QString::fromUtf8("🔥"), QStringLiteral("Халаах"), m_lab.heating,
                     QStringLiteral("rl-heat"), [this] { act([this] { m_lab.toggleHeat(); }); }));
    header->add(pill(QString::fromUtf8("🧹"), QStringLiteral("Цэвэрлэх"), false,
                     QStringLiteral("rl-reset"), [this] { act([this] { m_lab.reset(); }); }));
    column->add(header);

    auto* row = new ui::Row;
    row->setSpacing(10);
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(buildPicker(compact), 47);
    // Only the newest controls take the stage: a retired builder may still lay itself out.
    const int generation = ++m_generation;
    row->addFlex(new LabSpaceBuilder([this, generation](QSizeF space) -> QGraphicsWidget* {
                     return generation == m_generation ? buildResult(space)
                                                       : new ui::SizedBox({0, 0});
                 }),
                 53);
    auto* capped = new ui::SizedBox({-1, -1}, row);
    capped->setMaxSize({-1, 680});
    capped->setAlignment(Qt::AlignVCenter);
    column->addFlex(capped);
    return padded;
}

QGraphicsWidget* ReactionLabSimulator::slotCard(int slot, bool compact)
{
    const std::optional<RlSub>& s = slot == 0 ? m_lab.subA : m_lab.subB;
    const bool highlighted = m_lab.next == slot && !m_lab.heating;
    auto* face = new ui::Row;
    face->setSpacing(6);
    face->setCrossAlign(ui::CrossAlign::Center);
    const double photo = compact ? 26 : 34;
    if (s)
        face->add(new SubstancePhoto(*s, photo));
    else
        face->add(new ui::SizedBox({photo, photo}, card(new ui::SizedBox({0, 0}),
                                                         box(0x00000000, kMuted, 1.5, 999), {})));
    auto* text = new ui::Column;
    text->add(label(s ? rlSub(s->formula) : QString::fromUtf8("—"), compact ? 13 : 15, 900, kInk, 1));
    QString second;
    if (!s) {
        second = zirvel::tr(QStringLiteral("бодис сонго"));
    } else {
        second = zirvel::tr(s->name);
        if (const std::optional<QString> colour = chemColorName(s->formula); colour && !compact)
            second += QStringLiteral(" · ") + zirvel::tr(*colour);
    }
    // One line: a second one would not be counted in the card's height.
    text->add(label(second, compact ? 9 : 10, 700, kMuted, 1));
    face->addFlex(text);
    return tappable(card(face, box(kWhite, highlighted ? kOrange : kInk, highlighted ? 3 : 1.5, 14),
                         {8, 6, 8, 6}),
                    QStringLiteral("rl-slot-%1").arg(slot + 1), second,
                    [this, slot] { act([this, slot] { m_lab.setNext(slot); }); }, highlighted);
}

QGraphicsWidget* ReactionLabSimulator::buildPicker(bool compact)
{
    auto* column = new ui::Column;
    column->setSpacing(8);
    column->setCrossAlign(ui::CrossAlign::Stretch);
    auto* slots = new ui::Row;
    slots->setSpacing(6);
    slots->setCrossAlign(ui::CrossAlign::Stretch);
    slots->addFlex(slotCard(0, compact));
    if (!m_lab.heating)
        slots->addFlex(slotCard(1, compact));
    column->add(slots);

    auto* chips = new ui::Flow;
    chips->setSpacing(4);
    chips->setRunSpacing(4);
    for (const QString& c : categories()) {
        const bool on = m_lab.category == c;
        chips->add(tappable(card(label(zirvel::tr(c), 10, 900, on ? kWhite : kInk, 1),
                                 box(on ? kTeal : kWhite, kInk, 1.5, 999), {8, 2, 8, 2}),
                            QStringLiteral("rl-cat-") + c, zirvel::tr(c),
                            [this, c] { act([this, c] { m_lab.setCategory(c); }); }, on));
    }
    column->add(chips);

    std::vector<RlSub> subs;
    for (const RlSub& s : substanceTable())
        if (s.cls == m_lab.category)
            subs.push_back(s);
    auto chip = [this](const RlSub& s) {
        const bool on = (m_lab.subA && m_lab.subA->formula == s.formula)
                        || (m_lab.subB && m_lab.subB->formula == s.formula);
        auto* face = new ui::Row;
        face->setSpacing(4);
        face->setCrossAlign(ui::CrossAlign::Center);
        face->add(new SubstanceSwatch(s, 14));
        face->add(label(rlSub(s.formula), 11, 900, on ? kWhite : kInk, 1));
        if (s.radioactive())
            face->add(new RadioactiveMark(12));
        return tappable(card(face, box(on ? kOrange : kWhite, kInk, 1.5, 999), {6, 2, 8, 2}),
                        QStringLiteral("rl-chip-") + s.formula, zirvel::tr(s.name),
                        [this, s] { act([this, s] { m_lab.pick(s); }); }, on);
    };
    auto* list = new ui::Column;
    list->setSpacing(4);
    list->setCrossAlign(ui::CrossAlign::Stretch);
    auto flowOf = [&](const std::vector<RlSub>& group) {
        auto* f = new ui::Flow;
        f->setSpacing(4);
        f->setRunSpacing(4);
        for (const RlSub& s : group)
            f->add(chip(s));
        return f;
    };
    if (m_lab.category == u"Металл") {  // l10n: source only
        for (const vl::LabMetalSection& section : vl::labMetalSections(subs)) {
            list->add(new vl::LabSectionLabel(section.title, {2, 4, 2, 2}));
            list->add(flowOf(section.subs));
        }
    } else {
        list->add(flowOf(subs));
    }
    auto* scroll = simScrollArea(list);
    column->addFlex(scroll);
    auto* panel = card(column, box(0xFFFFFBF4, kInk, 2, 16), {8, 8, 8, 8});
    panel->setObjectName(QStringLiteral("rl-picker"));
    return panel;
}

QGraphicsWidget* ReactionLabSimulator::buildResult(QSizeF space)
{
    const double W = std::max(0.0, space.width());
    const double H = std::max(0.0, space.height());
    const RlOutcome& o = m_lab.outcome();
    const RlIndLayout ind = indicatorLayout(W);
    m_kept.detach();

    // The indicator row.
    auto* indRow = new ui::Column;
    indRow->setSpacing(3);
    indRow->setCrossAlign(ui::CrossAlign::Stretch);
    QGraphicsWidget* bar = new IndicatorBar(
        ind.enabled ? m_lab.indicator : std::nullopt,
        [this](std::optional<VlIndicator> picked) {
            act([this, picked] { m_lab.pickIndicator(picked); });
        },
        ind.enabled, m_lab.medium().value_or(0), ind.inlineTitle);
    if (ind.fit) {
        auto* fitted = new ui::FitBox(ui::FitBox::Fit::ScaleDown, bar);
        fitted->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        bar = fitted;
    }
    indRow->add(bar);
    QGraphicsWidget* line;
    if (ind.line.isEmpty()) {
        line = new ui::SizedBox({-1, 13});
    } else if (ind.lineIsTitle) {
        line = label(ind.line, 9, 900, kMuted, 1);
    } else {
        line = simReadableText(ind.line, AppText::body(10, {.color = ind.lineColor, .weight = 800}),
                               {.maxLines = 2, .minFontSize = 9});
    }
    line->setObjectName(QStringLiteral("rl-ind-line"));
    indRow->add(line);
    const double indHeight = ui::LayoutBox::measure(indRow, {W, -1}).height();

    const double E = rlEquationsHeight(H, indHeight);
    const double rowHeight = std::max(0.0, H - E - indHeight - 12);
    const QSizeF stageBox = rlStageBox(W, rowHeight);

    auto* column = new ui::Column;
    column->setSpacing(6);
    column->setCrossAlign(ui::CrossAlign::Stretch);
    auto* stageRow = new ui::Row;
    stageRow->setSpacing(6);
    stageRow->setCrossAlign(ui::CrossAlign::Center);
    stageRow->add(new ui::SizedBox(stageBox, m_kept.slot()));

    const double badgeWidth = W - stageBox.width() - 6 - 8;
    auto* badges = new ui::Column;
    badges->setSpacing(5);
    badges->setCrossAlign(ui::CrossAlign::Start);
    badges->add(card(label(o.kind, 10, 900, kWhite, 2), box(o.reacts ? kTeal : kMuted, kInk, 1.5, 999),
                     {8, 2, 8, 2}))
        ->setObjectName(QStringLiteral("rl-kind"));
    auto* flow = new ui::Flow;
    flow->setSpacing(4);
    flow->setRunSpacing(4);
    for (const RlBadge& b : m_lab.badges()) {
        auto* face = new ui::Row;
        face->setSpacing(3);
        face->setCrossAlign(ui::CrossAlign::Center);
        if (b.icon == RlBadgeIcon::drop)
            face->add(new vl::LabDropSwatch(argb(b.color), 12));
        else if (b.icon == RlBadgeIcon::fire)
            face->add(label(QString::fromUtf8("🔥"), 10, 400, b.color));
        else if (b.icon == RlBadgeIcon::flare)
            face->add(label(QString::fromUtf8("✴"), 11, 900, 0xFF4F3E38));
        face->addFlex(label(b.text, 10, 900, kInk, 2), 1, ui::FlexFit::Loose);
        const QColor fill = ui::lerpColor(Qt::white, argb(b.color), 0.22);
        // A badge wider than the panel wraps its text instead of running out of it.
        auto* badge = new ui::SizedBox({-1, -1}, card(face, box(fill.rgba(), kInk, 1.2, 12),
                                                      {7, 2, 8, 2}));
        badge->setMaxSize({std::max(40.0, badgeWidth), -1});
        badge->setObjectName(QStringLiteral("rl-badge"));
        flow->add(badge);
    }
    badges->add(flow, ui::CrossAlign::Stretch);
    auto* note = label(o.note, 10, 700, kMuted);
    note->setObjectName(QStringLiteral("rl-note"));
    badges->add(note, ui::CrossAlign::Stretch);
    auto* badgeScroll = simScrollArea(badges);
    stageRow->addFlex(badgeScroll, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    auto* stageRowBox = new ui::SizedBox({-1, rowHeight}, stageRow);
    column->add(stageRowBox);
    column->add(indRow);

    struct Eq {
        QString title;
        QString text;
        quint32 color;
        double size;
        bool readable;
    };
    const Eq rows[] = {
        {QStringLiteral("1. ҮГЭН ТЭГШИТГЭЛ"), o.wordEquation(), 0xFF4F9E53, 12, true},
        {QStringLiteral("2. ХИМИЙН ТОМЬЁО"), o.formulaEquation(), 0xFF3D84C6, 14, false},
        {QStringLiteral("3. УРВАЛЫН ТЭГШИТГЭЛ (тэнцүүлсэн)"), o.balancedEquation(), 0xFFF0662B, 16,
         false},
    };
    auto* eqs = new ui::Column;
    eqs->setSpacing(4);
    eqs->setCrossAlign(ui::CrossAlign::Stretch);
    int n = 0;
    for (const Eq& e : rows) {
        auto* r = new ui::Column;
        r->setCrossAlign(ui::CrossAlign::Stretch);
        r->add(label(zirvel::tr(e.title), 9, 900, e.color, 1));
        const TextStyle style = AppText::body(e.size, {.color = e.color, .weight = 900});
        QGraphicsWidget* text;
        if (e.text.isEmpty()) {
            text = new FitText(QString::fromUtf8("—"), style);
        } else if (e.readable) {
            text = simReadableText(zirvel::tr(e.text), style, {.maxLines = 1, .minFontSize = 8});
        } else {
            auto* fit = new FitText(zirvel::tr(e.text), style);
            fit->setMaxLines(1);
            fit->setMinFontSize(6);
            text = fit;
        }
        text->setObjectName(QStringLiteral("rl-eq-%1").arg(++n));
        r->addFlex(text);
        eqs->addFlex(card(r, box(kWhite, kInk, 1.5, 12), {8, 3, 8, 3}));
    }
    column->add(new ui::SizedBox({-1, E}, eqs));
    return column;
}

}  // namespace zirvel::rl

#include "app/features/simulators/sims/purity_curve/view/purity_curve_screen.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_quiz.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/purity_curve/view/pc_chart_painter.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

#include <QTimer>

#include <algorithm>

namespace zirvel::pc {

namespace ui = platform::ui;

namespace {

constexpr double kLeft = 76;
constexpr double kRight = 14;
constexpr double kTopBottom = 10;
constexpr double kHeaderHeight = 36;
constexpr quint32 kOrange = 0xFFF0662B;
constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kAccent = 0xFFE05A24;
constexpr quint32 kGrey = 0xFF7A6B63;

QColor argb(quint32 c)
{
    return QColor::fromRgba(c);
}

QColor ink()
{
    return argb(AppColors::ink);
}

QColor tint(quint32 c, double a)
{
    return ui::withAlpha(argb(c), a);
}

ui::GestureArea* tapArea(QGraphicsWidget* face, const QString& key, const QString& name, std::function<void()> onTap,
                         bool selected = false, bool enabled = true)
{
    auto* area = new ui::GestureArea;
    area->setObjectName(key);
    area->setContent(face);
    ui::setSemantics(area, {.label = name, .role = ui::SemanticsRole::Button, .selected = selected, .enabled = enabled});
    if (enabled)
        area->setOnTap(std::move(onTap));
    return area;
}

// A filled disc, with a white letter in it when given one.
class DiscPainter final : public ui::Painter {
public:
    explicit DiscPainter(QColor fill) : m_fill(fill) {}
    void paint(QPainter& p, QSizeF size) const override
    {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_fill);
        p.drawRoundedRect(QRectF(QPointF(0, 0), size), size.height() / 2, size.height() / 2);
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        return static_cast<const DiscPainter&>(old).m_fill != m_fill;
    }

private:
    QColor m_fill;
};

QGraphicsWidget* disc(QColor fill, QSizeF size, QGraphicsWidget* child = nullptr)
{
    auto* stack = new ui::Stack;
    stack->add(new ui::PainterView(std::make_shared<DiscPainter>(fill)));
    if (child)
        stack->add(new ui::Align(Qt::AlignCenter, child));
    return new ui::SizedBox(size, stack);
}

QGraphicsWidget* groupLabel(const QString& source, quint32 colour)
{
    auto* row = new ui::Row;
    row->setSpacing(5);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(disc(argb(colour), QSizeF(8, 8)));
    row->addFlex(simText(source, AppText::display(9, {.color = colour, .letterSpacing = 1.2, .weight = 900}), 1, 7.0), 1,
                 ui::FlexFit::Tight);
    return row;
}

}  // namespace

// The header on top; under it the left panel (list and actions) and the working column (strips,
// chart, notes). Compact below 390 of height, which narrows the panel and lowers the strip and
// note rows.
class PurityCurveSimulator::Body : public ui::LayoutBox {
public:
    Body(QGraphicsWidget* header, QGraphicsWidget* list, QGraphicsWidget* actions, QGraphicsWidget* strips,
         QGraphicsWidget* chart, QGraphicsWidget* notes, std::function<void()> onCompactChange)
        : m_header(header), m_list(list), m_actions(actions), m_strips(strips), m_chart(chart), m_notes(notes),
          m_onChange(std::move(onCompactChange))
    {
        for (QGraphicsWidget* w : {header, list, actions, strips, chart, notes})
            adopt(w);
    }
    bool compact() const { return m_compact; }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() < 0 ? 900 : constraint.width(), constraint.height() < 0 ? 500 : constraint.height()};
    }
    void arrange(const QRectF& c) override
    {
        const bool was = m_compact;
        m_compact = c.height() < 390;
        place(m_header, QRectF(c.left(), c.top(), c.width(), kHeaderHeight));
        const double top = c.top() + kHeaderHeight + 8, h = std::max(0.0, c.bottom() - top);
        const double panel = m_compact ? 196 : 216, actionsH = 42;
        place(m_list, QRectF(c.left(), top, panel, std::max(0.0, h - actionsH - 8)));
        place(m_actions, QRectF(c.left(), c.bottom() - actionsH, panel, actionsH));
        const double x = c.left() + panel + 10, w = std::max(0.0, c.right() - x);
        const double stripH = m_compact ? 52 : 60, noteH = m_compact ? 46 : 54;
        place(m_strips, QRectF(x, top, w, stripH));
        place(m_notes, QRectF(x, c.bottom() - noteH, w, noteH));
        const double chartTop = top + stripH + 8;
        place(m_chart, QRectF(x, chartTop, w, std::max(0.0, c.bottom() - noteH - 8 - chartTop)));
        if (was != m_compact && m_onChange)
            m_onChange();
    }

private:
    QGraphicsWidget* m_header;
    QGraphicsWidget* m_list;
    QGraphicsWidget* m_actions;
    QGraphicsWidget* m_strips;
    QGraphicsWidget* m_chart;
    QGraphicsWidget* m_notes;
    std::function<void()> m_onChange;
    bool m_compact = false;
};

PurityCurveSimulator::PurityCurveSimulator(const Simulator& record, QGraphicsItem* parent)
    : SimBareScreen(parent, kTopBottom)
    , m_record(record)
{
    setObjectName(QStringLiteral("purity-curve"));
    m_header = new ui::Slot;
    m_list = new ui::Slot;
    m_actions = new ui::Slot;
    m_strips = new ui::Slot;
    m_legend = new ui::Slot;
    m_notes = new ui::Slot;
    m_chart = new ui::PainterView;
    m_chart->setObjectName(QStringLiteral("pc-chart"));
    pcChartViewSetUp(m_chart);
    auto* chartColumn = new ui::Column;
    chartColumn->setSpacing(2);
    chartColumn->add(new ui::SizedBox(QSizeF(-1, 18), m_legend), ui::CrossAlign::Stretch);
    chartColumn->addFlex(m_chart, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    auto* chartCard = simCard(chartColumn, simBox(tint(0xFFFFFFFF, 0.55), ink(), 2.5, 18), QMarginsF(10, 8, 10, 6));
    chartCard->setObjectName(QStringLiteral("pc-chart-card"));
    auto* listCard = simCard(new FillOrScroll(m_list), simBox(tint(0xFFFFFFFF, 0.55), ink(), 2.5, 18),
                             QMarginsF(8, 8, 8, 8));
    listCard->setClipInner(true);
    listCard->setObjectName(QStringLiteral("pc-list"));
    auto queue = [this] {
        if (m_rebuildQueued)
            return;
        m_rebuildQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_rebuildQueued = false;
            rebuild();
        });
    };
    m_body = new Body(m_header, listCard, m_actions, m_strips, chartCard, m_notes, queue);
    setBody(minLayoutSize(m_body, 560 - kLeft - kRight, 340 - 2 * kTopBottom));
    rebuild();
    startTicker([this](platform::time::Micros) { tick(); });
}

PurityCurveSimulator::~PurityCurveSimulator() = default;

void PurityCurveSimulator::arrange(const QRectF& content)
{
    if (body())
        place(body(), content.adjusted(kLeft, kTopBottom, -kRight, -kTopBottom));
    if (backButton())
        place(backButton(), QRectF(content.topLeft() + QPointF(12, 12), QSizeF(54, 54)));
    if ((simCompactWidth(this) != m_narrow || L10n::current().generation() != m_textGeneration) && !m_rebuildQueued) {
        m_rebuildQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_rebuildQueued = false;
            rebuild();
        });
    }
}

double PurityCurveSimulator::progress() const
{
    if (!m_state.started())
        return 0;
    return std::clamp(double(platform::time::monotonicUs() - m_startUs) / (kPcRunMs * 1000.0), 0.0, 1.0);
}

void PurityCurveSimulator::tick()
{
    if (L10n::current().generation() != m_textGeneration)
        rebuild();
    refreshRun();
}

void PurityCurveSimulator::select(int i)
{
    m_state.select(i);
    rebuild();
}

void PurityCurveSimulator::toggleCompare()
{
    m_state.toggleCompare();
    rebuild();
}

void PurityCurveSimulator::heat()
{
    if (heating())
        return;
    m_state.start();
    m_startUs = platform::time::monotonicUs();
    refreshRun();
}

void PurityCurveSimulator::reset()
{
    m_state.reset();
    refreshRun();
}

void PurityCurveSimulator::rebuild()
{
    m_textGeneration = L10n::current().generation();
    m_narrow = simCompactWidth(this);
    m_compact = m_body->compact();
    m_header->setChild(buildHeader());
    m_list->setChild(buildList());
    m_legend->setChild(buildLegend());
    m_shownRunKey.clear();
    refreshRun();
    updateGeometry();
}

QString PurityCurveSimulator::runKey() const
{
    const double p = progress();
    QStringList parts;
    const PcHeatButton b = pcHeatButton(m_state.started(), heating());
    parts << b.text;
    for (const PcSub* s : m_state.shown()) {
        const PcNote n = pcNote(*s, m_state.started(), p);
        parts << s->id << pcFormat(pcTemperature(*s, p)) << pcStateLabel(pcState(*s, m_state.started(), p)) << n.title
              << n.body;
    }
    return parts.join(u'|');
}

void PurityCurveSimulator::refreshRun()
{
    const QString key = runKey();
    if (key != m_shownRunKey) {
        m_shownRunKey = key;
        m_actions->setChild(buildActions());
        m_strips->setChild(buildStrips());
        m_notes->setChild(buildNotes());
    }
    showPictures();
}

void PurityCurveSimulator::showPictures()
{
    const double p = progress();
    const double wobble = double((platform::time::monotonicUs() / 1000) % kPcWobbleMs) / kPcWobbleMs;
    m_chart->setPainter(std::make_shared<PcChartPainter>(m_state.axis(), p, m_state.started(), m_state.shown()));
    const auto shown = m_state.shown();
    for (size_t i = 0; i < m_stripViews.size() && i < shown.size(); ++i)
        m_stripViews[i]->setPainter(std::make_shared<PcStripPainter>(*shown[i], p, m_state.started(), wobble));
}

QGraphicsWidget* PurityCurveSimulator::buildHeader()
{
    auto* row = new ui::Row;
    row->setSpacing(10);
    row->setCrossAlign(ui::CrossAlign::Center);
    const QString title = m_record.title.isEmpty() ? QStringLiteral("Цэвэршилтийн муруй") : m_record.title;
    auto* text = simText(title, AppText::display(17, {.color = AppColors::ink, .weight = 900}), 1, 8.0);
    text->setObjectName(QStringLiteral("pc-title"));
    text->setTextAlign(Qt::AlignLeft | Qt::AlignVCenter);
    row->addFlex(text, 1, ui::FlexFit::Tight);
    row->add(simIconPill({.key = QStringLiteral("pc-compare"),
                          .icon = QStringLiteral("pic:ranking-bars"),
                          .label = QStringLiteral("Зэрэгцүүлэх"),
                          .active = m_state.compare(),
                          .onTap = [this] { toggleCompare(); },
                          .height = 32,
                          .activeBorderWidth = 2.5}));
    return row;
}

QGraphicsWidget* PurityCurveSimulator::buildList()
{
    auto* column = new ui::Column;
    column->setSpacing(4);
    auto chip = [this](int i) -> QGraphicsWidget* {
        const PcSub& s = pcSubs()[size_t(i)];
        const bool lit = m_state.highlighted(i);
        auto* row = new ui::Row;
        row->setSpacing(5);
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(new EmojiIcon(s.icon, 18));
        auto* name = simText(s.name, AppText::display(11.5, {.color = AppColors::ink, .height = 1.0, .weight = 900}),
                             m_narrow ? 2 : 1, m_narrow ? 8.0 : 7.0);
        // A one-word name («Bronzelegierung») shrinks rather than break across the two lines.
        name->setWholeWords(true);
        row->addFlex(name, 1, ui::FlexFit::Tight);
        auto* melt = simText(s.meltLabel(), AppText::display(10.5, {.color = s.color, .weight = 900}), 1, 7.0);
        melt->setTextAlign(Qt::AlignRight | Qt::AlignVCenter);
        row->add(new ui::SizedBox(QSizeF(56, -1), melt));
        if (m_state.compare() && lit) {
            auto* letter = simText(i == m_state.selected() ? QStringLiteral("А") : QStringLiteral("Б"),
                                   AppText::display(10, {.color = 0xFFFFFFFF, .weight = 900}), 1, 7.0);
            letter->setTextAlign(Qt::AlignCenter);
            auto* mark = disc(argb(s.color), QSizeF(16, 16), letter);
            mark->setObjectName(QStringLiteral("pc-mark-") + s.id);
            row->add(mark);
        }
        const QColor fill = lit ? tint(s.color, 0.2) : tint(0xFFFFFFFF, 0.7);
        const QColor border = lit ? ink() : ui::withAlpha(ink(), 0.4);
        auto* face = simCard(row, simBox(fill, border, lit ? 2.4 : 1.6, 10), QMarginsF(6, 0, 6, 0));
        auto* area = tapArea(face, QStringLiteral("pc-sub-") + s.id, zirvel::tr(s.name), [this, i] { select(i); }, lit);
        return new ui::SizedBox(QSizeF(-1, m_narrow ? 34 : 30), area);
    };
    column->add(groupLabel(QStringLiteral("ЦЭВЭР БОДИС"), kGreen), ui::CrossAlign::Stretch);
    for (int i = 0; i < int(pcSubs().size()); ++i)
        if (pcSubs()[size_t(i)].pure)
            column->add(chip(i), ui::CrossAlign::Stretch);
    column->addSpacing(6);
    column->add(groupLabel(QStringLiteral("ХОЛЬЦ"), kAccent), ui::CrossAlign::Stretch);
    for (int i = 0; i < int(pcSubs().size()); ++i)
        if (!pcSubs()[size_t(i)].pure)
            column->add(chip(i), ui::CrossAlign::Stretch);
    return column;
}

QGraphicsWidget* PurityCurveSimulator::buildActions()
{
    const PcHeatButton b = pcHeatButton(m_state.started(), heating());
    auto* row = new ui::Row;
    row->setSpacing(8);
    row->setCrossAlign(ui::CrossAlign::Center);
    auto* face = new ui::Row;
    face->setSpacing(6);
    face->setCrossAlign(ui::CrossAlign::Center);
    face->setMainAlign(ui::MainAlign::Center);
    face->add(new EmojiIcon(QStringLiteral("pic:heat-waves"), 18));
    auto* label = simText(b.text, AppText::display(13, {.color = 0xFFFFFFFF, .weight = 900}), 1, 8.0);
    label->setObjectName(QStringLiteral("pc-heat-label"));
    face->addFlex(label, 1, ui::FlexFit::Loose);
    const QColor fill = argb(b.grey ? kGrey : kOrange);
    auto* card = simCard(face, simBox(fill, ink(), 2.4, 19, 3), QMarginsF(10, 4, 10, 4));
    auto* heatArea = tapArea(card, QStringLiteral("pc-heat"), b.text, [this] { heat(); }, false, b.enabled);
    row->addFlex(new ui::SizedBox(QSizeF(-1, 38), heatArea), 1, ui::FlexFit::Tight);
    auto* resetButton = kitIconButton(KitIcon::refresh, [this] { reset(); }, AppColors::white, AppColors::ink, 30);
    resetButton->setObjectName(QStringLiteral("pc-reset"));
    row->add(resetButton);
    return row;
}

QGraphicsWidget* PurityCurveSimulator::buildStrips()
{
    m_stripViews.clear();
    const double p = progress();
    auto* row = new ui::Row;
    row->setSpacing(8);
    row->setCrossAlign(ui::CrossAlign::Stretch);
    for (const PcSub* s : m_state.shown()) {
        auto* card = new ui::Row;
        card->setSpacing(6);
        card->setCrossAlign(ui::CrossAlign::Center);
        card->add(new EmojiIcon(s->icon, 20));
        auto* texts = new ui::Column;
        texts->setMainAlign(ui::MainAlign::Center);
        texts->add(simText(s->name, AppText::display(10.5, {.color = AppColors::ink, .weight = 900}), 1, 7.0),
                   ui::CrossAlign::Stretch);
        auto* state = simText(pcStateLabel(pcState(*s, m_state.started(), p)),
                              AppText::display(8.5, {.color = s->color, .letterSpacing = 0.6, .weight = 900}), 1, 6.0);
        state->setObjectName(QStringLiteral("pc-state-") + s->id);
        texts->add(state, ui::CrossAlign::Stretch);
        card->addFlex(texts, 32, ui::FlexFit::Tight);
        auto* view = new ui::PainterView;
        view->setObjectName(QStringLiteral("pc-strip-") + s->id);
        m_stripViews.push_back(view);
        auto* field = simCard(view, simBox(tint(0xFFFFF1DD, 0.75), ui::withAlpha(ink(), 0.35), 1.4, 8), QMarginsF(1, 1, 1, 1));
        field->setClipInner(true);
        card->addFlex(field, 44, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
        auto* readout = simText(pcFormat(pcTemperature(*s, p)) + QStringLiteral("°C"),
                                AppText::display(12, {.color = AppColors::ink, .weight = 900}), 1, 7.0);
        readout->setTextAlign(Qt::AlignCenter);
        readout->setObjectName(QStringLiteral("pc-temp-") + s->id);
        auto* box = simCard(readout, simBox(tint(s->color, 0.16), argb(s->color), 1.6, 9), QMarginsF(3, 2, 3, 2));
        card->add(new ui::SizedBox(QSizeF(54, 30), box));
        auto* boxed = simCard(card, simBox(tint(0xFFFFFFFF, 0.5), ink(), 2.0, 14), QMarginsF(8, 5, 8, 5));
        row->addFlex(boxed, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    }
    return row;
}

QGraphicsWidget* PurityCurveSimulator::buildLegend()
{
    auto* row = new ui::Row;
    row->setSpacing(12);
    row->setCrossAlign(ui::CrossAlign::Center);
    for (const PcSub* s : m_state.shown()) {
        auto* chip = new ui::Row;
        chip->setSpacing(5);
        chip->setCrossAlign(ui::CrossAlign::Center);
        chip->add(disc(argb(s->color), QSizeF(16, 4)));
        chip->add(simText(s->name, AppText::display(10, {.color = AppColors::ink, .weight = 900}), 1, 7.0));
        const quint32 kind = s->pure ? kGreen : kAccent;
        auto* badge = simText(s->pure ? QStringLiteral("ЦЭВЭР") : QStringLiteral("ХОЛЬЦ"),
                              AppText::display(9, {.color = kind, .weight = 900}), 1, 6.0);
        chip->add(simCard(badge, simBox(tint(kind, 0.14), argb(kind), 1.2, 8), QMarginsF(5, 0, 5, 0)));
        row->add(chip);
    }
    return new ui::FitBox(ui::FitBox::Fit::ScaleDown, row);
}

QGraphicsWidget* PurityCurveSimulator::buildNotes()
{
    const double p = progress();
    auto* row = new ui::Row;
    row->setSpacing(8);
    row->setCrossAlign(ui::CrossAlign::Stretch);
    for (const PcSub* s : m_state.shown()) {
        const PcNote n = pcNote(*s, m_state.started(), p);
        auto* card = new ui::Row;
        card->setSpacing(7);
        card->setCrossAlign(ui::CrossAlign::Center);
        card->add(new EmojiIcon(s->pure ? QStringLiteral("pic:sharp-melting-point") : QStringLiteral("pic:mixture-bowl"), 28));
        auto* texts = new ui::Column;
        texts->setMainAlign(ui::MainAlign::Center);
        auto* title = simText(n.title, AppText::display(11, {.color = s->color, .weight = 900}), 1, 7.0);
        title->setObjectName(QStringLiteral("pc-note-title-") + s->id);
        texts->add(title, ui::CrossAlign::Stretch);
        auto* body = simReadableText(n.body, AppText::body(9.5, {.color = 0xFF4F3E38, .weight = 600}),
                                     {.maxLines = 2, .minFontSize = 8.5, .tapKey = QStringLiteral("pc-note-") + s->id});
        body->setObjectName(QStringLiteral("pc-note-body-") + s->id);
        texts->add(body, ui::CrossAlign::Stretch);
        card->addFlex(texts, 1, ui::FlexFit::Tight);
        auto* boxed = simCard(card, simBox(tint(0xFFFFFFFF, 0.55), ink(), 2.0, 14), QMarginsF(8, 3, 8, 3));
        boxed->setClipInner(true);
        row->addFlex(boxed, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    }
    return row;
}

}  // namespace zirvel::pc

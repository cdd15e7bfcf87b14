#include "app/features/simulators/sim_list_items.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_into_view.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/item_motion.h"
#include "platform/ui/text/text_scale.h"
#include "platform/ui/view/layer.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>

namespace zirvel {

namespace {

using namespace platform::ui;

TextStyle chipLabelStyle(quint32 color)
{
    return AppText::body(13, {.color = color, .height = 1.2, .weight = 900});
}

TextStyle chipCountStyle(quint32 color)
{
    return AppText::body(11, {.color = color, .height = 1.2, .weight = 800});
}

// Deletes a replaced view after the current event (it may be running the caller).
void retire(QGraphicsWidget* widget)
{
    if (!widget)
        return;
    widget->setParentItem(nullptr);
    widget->setVisible(false);
    widget->deleteLater();
}

QColor overWhite(QRgb accent, double alpha)
{
    const auto mix = [alpha](int c) { return int(std::lround(c * alpha + 255 * (1 - alpha))); };
    return QColor(mix(qRed(accent)), mix(qGreen(accent)), mix(qBlue(accent)));
}

// A disc with a play triangle.
class PlayDisc : public QGraphicsWidget {
public:
    PlayDisc(double size, quint32 disc, quint32 glyph)
        : m_disc(disc)
        , m_glyph(glyph)
    {
        setPreferredSize(size, size);
        setMinimumSize(size, size);
        setMaximumSize(size, size);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor::fromRgba(m_disc));
        painter->drawEllipse(rect());
        // The play icon is 18 px; its triangle sits a little right of centre to look centred.
        const QPointF c = rect().center() + QPointF(1.2, 0);
        QPolygonF triangle;
        triangle << c + QPointF(-5, -7) << c + QPointF(7, 0) << c + QPointF(-5, 7);
        painter->setBrush(QColor::fromRgba(m_glyph));
        painter->drawPolygon(triangle);
        painter->restore();
    }

private:
    quint32 m_disc;
    quint32 m_glyph;
};

}  // namespace

// ---- slot ----

SimSlot::SimSlot(QGraphicsItem* parent)
    : LayoutBox(parent)
{
}

void SimSlot::setChild(QGraphicsWidget* child)
{
    if (child == m_child)
        return;
    if (m_child) {
        release(m_child);
        retire(m_child);
    }
    m_child = child;
    if (child)
        adopt(child);
    updateGeometry();
    relayout();
}

QSizeF SimSlot::measureContent(QSizeF constraint) const
{
    if (!m_child)
        return {0, 0};
    return measure(m_child, constraint);
}

void SimSlot::arrange(const QRectF& content)
{
    if (m_child)
        place(m_child, content);
}

// ---- chips ----

SimChipRow::SimChipRow(std::vector<SimChipEntry> chips, std::optional<SimCategory> chosen,
                       std::function<void(std::optional<SimCategory>)> onChoose,
                       QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_chips(std::move(chips))
    , m_chosen(chosen)
    , m_onChoose(std::move(onChoose))
{
    setObjectName(QStringLiteral("sim-categories"));
    m_allBio = true;
    for (const SimChipEntry& entry : m_chips) {
        if (entry.category && !isBioSimCategory(*entry.category))
            m_allBio = false;
    }
}

std::vector<SimChipWidths> SimChipRow::measuredWidths() const
{
    // Measured apart from the row, so the row's own text scale is passed on by hand.
    const double subtrees = TextScale::at(this) / TextScale::app();
    std::vector<SimChipWidths> out;
    for (const SimChipEntry& entry : m_chips) {
        FitText label(entry.label, chipLabelStyle(AppColors::ink));
        FitText count(QString::number(entry.count), chipCountStyle(AppColors::ink));
        label.setTextScale(subtrees);
        count.setTextScale(subtrees);
        out.push_back({measure(&label).width(), measure(&count).width()});
    }
    return out;
}

SimChipRow::Mode SimChipRow::modeFor(double width) const
{
    if (!simChipRowOverflows(measuredWidths(), width))
        return Mode::row;
    return m_allBio ? Mode::fitted : Mode::scrolling;
}

QGraphicsWidget* SimChipRow::chip(std::size_t index, bool fitted)
{
    const SimChipEntry& entry = m_chips[index];
    const bool chosen = entry.category == m_chosen;
    const quint32 face = chosen ? AppColors::ink : AppColors::white;
    const quint32 text = chosen ? AppColors::white : AppColors::ink;
    const quint32 countColor = chosen ? 0xBFFFFFFF : AppColors::muted;

    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    auto* label = new FitText(entry.label, chipLabelStyle(text));
    auto* count = new FitText(QString::number(entry.count), chipCountStyle(countColor));
    if (fitted) {
        label->setMinFontSize(8);
        label->setTextAlign(Qt::AlignCenter);
        row->addFlex(label);
        row->addSpacing(4);
    } else {
        row->add(label);
        row->addSpacing(6);
    }
    row->add(count);

    auto* button = new StickerButton(row, [this, category = entry.category] {
        if (m_onChoose)
            m_onChoose(category);
    });
    button->setBackground(face);
    button->setForeground(text);
    button->setRadius(999);
    button->setBorderWidth(2.5);
    button->setDepth(3);
    button->setPadding(fitted ? QMarginsF(7, 8, 7, 8) : QMarginsF(14, 8, 14, 8));
    button->setObjectName(
        QStringLiteral("sim-cat-")
        + (entry.category ? simCategoryKey(*entry.category) : QStringLiteral("all")));
    return button;
}

QGraphicsWidget* SimChipRow::build(Mode mode, double width)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Start);
    if (mode == Mode::fitted) {
        const SimChipFit fit = fitSimChipRow(measuredWidths(), width);
        for (std::size_t i = 0; i < m_chips.size(); ++i) {
            row->addFlex(chip(i, true), fit.shares[i]);
            if (i + 1 < m_chips.size())
                row->addSpacing(6);
        }
        return new Padding(QMarginsF(28, 0, 18, 12), row);
    }
    m_chosenChip = nullptr;
    for (std::size_t i = 0; i < m_chips.size(); ++i) {
        QGraphicsWidget* made = row->add(chip(i, false));
        if (m_chips[i].category == m_chosen)
            m_chosenChip = made;
        row->addSpacing(10);
    }
    if (mode == Mode::scrolling) {
        // The row goes on past the edge: its ends fade where more chips lie beyond them, an
        // arrow at the far end moves it on, and a thin bar under the chips shows where it is;
        // the wheel moves it too, and the chosen chip is brought into view.
        auto* strip = new ScrollView(Qt::Horizontal);
        strip->setObjectName(QStringLiteral("sim-categories-strip"));
        strip->setScrollBarPolicy(ScrollBarPolicy::AlwaysOn);
        strip->setScrollBarStyle(4, 2, AppColors::color(0x662A1F1D), 1);
        strip->setWheelAcross(true);
        strip->setContent(new Padding(QMarginsF(28, 0, 18, 6), row));
        auto* faded = new ScrollEdgeFade(strip, 48);
        faded->setObjectName(QStringLiteral("sim-categories-fade"));
        auto* cue = new Stack;
        cue->add(faded);
        StickerButton* more = kitIconButton(
            KitIcon::arrowForward,
            [strip] {
                strip->animateTo(std::min(strip->maxOffset(),
                                          strip->offset() + strip->viewportExtent() * 0.7),
                                 260);
            },
            AppColors::white, AppColors::ink, 34);
        more->setObjectName(QStringLiteral("sim-categories-more"));
        // The arrow is an icon only: a screen reader names it by what it does.
        setSemantics(more, {.label = zirvel::tr(QStringLiteral("Дараах")), .role = SemanticsRole::Button,
                            .excludeDescendants = true});
        cue->add(new Padding(QMarginsF(0, 0, 10, 6), more), Qt::AlignRight | Qt::AlignVCenter);
        // The arrow shows while more chips lie past the far end.
        const auto sync = [strip, more] {
            more->setVisible(strip->offset() < strip->maxOffset() - 0.5);
        };
        QObject::connect(strip, &Scrollable::offsetChanged, more, sync);
        QObject::connect(strip, &Scrollable::metricsChanged, more, sync);
        // The strip is as tall as its row; without a height of its own it would collapse.
        auto* box = new SizedBox(QSizeF(-1, measure(row).height() + 6), cue);
        return new Padding(QMarginsF(0, 0, 0, 12), box);
    }
    auto* fit = new FitBox(FitBox::Fit::ScaleDown, row);
    fit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return new Padding(QMarginsF(28, 0, 18, 12), fit);
}

QSizeF SimChipRow::measureContent(QSizeF constraint) const
{
    const double width = constraint.width() >= 0 ? constraint.width() : 0;
    if (m_chipHeight < 0 && !m_chips.empty()) {
        std::unique_ptr<QGraphicsWidget> probe(const_cast<SimChipRow*>(this)->chip(0, false));
        m_chipHeight = measure(probe.get()).height();
    }
    const double below = constraint.width() >= 0 && modeFor(width) == Mode::scrolling ? 18 : 12;
    return {width, std::max(0.0, m_chipHeight) + below};
}

void SimChipRow::arrange(const QRectF& content)
{
    const Mode mode = modeFor(content.width());
    if (!m_content || mode != m_mode || (mode == Mode::fitted && content.width() != m_builtWidth)) {
        if (m_content) {
            release(m_content);
            retire(m_content);
        }
        m_mode = mode;
        m_builtWidth = content.width();
        m_content = build(mode, content.width());
        adopt(m_content);
        place(m_content, content);
        if (mode == Mode::scrolling && m_chosenChip)
            scrollIntoView(m_chosenChip);
        return;
    }
    place(m_content, content);
}

// ---- grid ----

SimGrid::SimGrid(const std::vector<Simulator>& sims, std::function<void(const Simulator&)> onOpen,
                 QGraphicsItem* parent)
    : LayoutBox(parent)
{
    setPadding(QMarginsF(28, 8, 28, 34));
    if (sims.empty()) {
        auto* text = new FitText(QStringLiteral("Симулятор алга"),
                                 AppText::body(14, {.color = AppColors::muted}));
        text->setTextAlign(Qt::AlignCenter);
        text->setObjectName(QStringLiteral("sim-grid-empty"));
        m_empty = text;
        adopt(text);
        return;
    }
    int index = 0;
    for (const Simulator& sim : sims) {
        auto* card = makeSimCard(sim, index++, [onOpen, sim] {
            if (onOpen)
                onOpen(sim);
        });
        m_cards.push_back(card);
        adopt(card);
    }
}

int SimGrid::columnsFor(double width)
{
    return std::max(1, int(std::ceil((width + 20) / (360.0 + 20) - 1e-9)));
}

QSizeF SimGrid::measureContent(QSizeF constraint) const
{
    const double width = std::max<qreal>(0, constraint.width());
    if (m_empty)
        return {width, measure(m_empty, {width, -1}).height() + 40};
    const int columns = columnsFor(width);
    const int rows = (int(m_cards.size()) + columns - 1) / columns;
    return {width, rows * kSimCardHeight + (rows - 1) * 20.0};
}

void SimGrid::arrange(const QRectF& content)
{
    if (m_empty) {
        place(m_empty, content.adjusted(0, 20, 0, -20));
        return;
    }
    const int columns = columnsFor(content.width());
    const double cell = (content.width() - (columns - 1) * 20.0) / columns;
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        const int row = int(i) / columns;
        const int column = int(i) % columns;
        place(m_cards[i], QRectF(content.left() + column * (cell + 20),
                                 content.top() + row * (kSimCardHeight + 20), cell,
                                 kSimCardHeight));
        static_cast<PaperCard*>(m_cards[i])->setTilt(simCardTilt(int(i)));
    }
}

// ---- card ----

PaperCard* makeSimCard(const Simulator& sim, int index, std::function<void()> onOpen)
{
    const QRgb accent = sim.accent();
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);

    auto* top = new Row;
    top->setCrossAlign(CrossAlign::Center);
    auto* iconBox = new DecoratedBox(
        new Align(Qt::AlignCenter, new EntityIcon(sim.iconAsset(), sim.emoji, 44, 28)));
    BoxStyle iconStyle;
    iconStyle.fill = overWhite(accent, 0.22);
    iconStyle.borderColor = QColor::fromRgba(AppColors::ink);
    iconStyle.borderWidth = 2.5;
    iconStyle.radius = 12;
    iconBox->setBoxStyle(iconStyle);
    iconBox->setPadsBorder(false);
    iconBox->setObjectName(QStringLiteral("sim-card-icon"));
    top->add(new SizedBox(QSizeF(52, 52), iconBox));
    top->addSpacing(12);
    auto* pillText = new FitText(
        sim.subjectLabel,
        AppText::body(10, {.color = AppColors::ink, .letterSpacing = 1.2, .weight = 900}));
    // A long one-word subject (German «NATURWISSENSCHAFT») shrinks to fit beside the icon.
    pillText->setMinFontSize(7);
    auto* pill = new DecoratedBox(pillText);
    BoxStyle pillStyle;
    pillStyle.fill = overWhite(accent, 0.20);
    pillStyle.borderColor = QColor::fromRgba(AppColors::ink);
    pillStyle.borderWidth = 2;
    pillStyle.radius = 999;
    pill->setBoxStyle(pillStyle);
    pill->setPadding(QMarginsF(8, 4, 8, 4));
    pill->setObjectName(QStringLiteral("sim-card-subject"));
    // A record may name no subject at all: no blank bubble then.
    pill->setVisible(!sim.subjectLabel.isEmpty());
    top->addFlex(new Align(Qt::AlignLeft | Qt::AlignVCenter, pill), 1, FlexFit::Loose);
    column->add(top);
    column->addSpacing(12);

    auto* title = new FitText(
        sim.title,
        AppText::display(
            21, {.color = AppColors::ink, .height = 1.05, .letterSpacing = -0.5, .weight = 900}));
    title->setMinFontSize(sim.subjectId == QLatin1String("chem") ? 14 : 10);
    // A long title (the redox balance in Russian or Uzbek) takes a second line, never an ellipsis.
    title->setMaxLines(2);
    title->setWholeWords(true);
    title->setObjectName(QStringLiteral("sim-card-title"));
    column->add(title);
    column->addSpacing(5);
    auto* summary =
        new FitText(sim.summary, AppText::body(12.5, {.color = AppColors::muted, .height = 1.3}));
    summary->setMaxLines(4);
    summary->setMinFontSize(10);
    summary->setObjectName(QStringLiteral("sim-card-summary"));
    column->addFlex(summary);
    column->addSpacing(6);

    auto* bottom = new Row;
    bottom->setCrossAlign(CrossAlign::Center);
    bottom->add(new FitText(
        QStringLiteral("Нээх"),
        AppText::body(12, {.color = accent | 0xFF000000u, .letterSpacing = 0.5, .weight = 900})));
    bottom->addStretch();
    bottom->add(new PlayDisc(32, AppColors::ink, AppColors::paper));
    column->add(bottom);

    auto* card = new PaperCard(column, std::move(onOpen));
    card->setColor(AppColors::white);
    card->setRadius(24);
    card->setBorderWidth(2.5);
    card->setShadowOffset({0, 6});
    card->setPadding(QMarginsF(18, 16, 18, 14));
    card->setObjectName(sim.id);
    card->setData(0, index);

    // The entry: from transparent and 20 px lower, easing out.
    setFade(card, 0);
    setMotionOffset(card, QPointF(0, 20));
    const std::chrono::milliseconds duration(simCardEntryMs(index));
    auto* motion = MotionAnimator::of(card);
    motion->fadeTo(1, duration);
    motion->offsetTo(QPointF(0, 0), duration);
    return card;
}

}  // namespace zirvel

#include "app/features/simulators/sims/common/view/sim_controls.h"

#include "app/core/theme/app_theme.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/pointer_area.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/box_painter.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;

namespace {

constexpr quint32 kCream = 0xFFFFF1DD;
constexpr quint32 kYellow = 0xFFFFD166;
constexpr quint32 kBrown = 0xFF4F3E38;

QGraphicsWidget* drawnButton(KitIcon icon, double side, double iconSize, const ui::BoxStyle& style,
                             const QColor& iconColour, bool enabled, std::function<void()> action)
{
    auto* glyph = kitIcon(icon, iconSize, iconColour.rgba());
    glyph->setOpacity(iconColour.alphaF());
    auto* face = new DecoratedBox(
        new ui::SizedBox(QSizeF(side, side), new ui::Align(Qt::AlignCenter, glyph)));
    face->setPadsBorder(false);
    face->setBoxStyle(style);
    auto* area = new ui::GestureArea;
    area->setContent(face);
    if (enabled)
        area->setOnTap(std::move(action));
    area->setEnabled(enabled);
    return area;
}

QGraphicsWidget* counterButton(const SimCounterOptions& def, bool plus)
{
    const bool enabled = plus ? def.value < def.max : def.value > def.min;
    const int delta = plus ? 1 : -1;
    std::function<void()> action = [onStep = def.onStep, delta] {
        if (onStep)
            onStep(delta);
    };
    const KitIcon icon = plus ? KitIcon::add : KitIcon::remove;
    QGraphicsWidget* button = nullptr;
    switch (def.look) {
    case SimCounterLook::square: {
        ui::BoxStyle style;
        style.fill = enabled ? ui::overWhite(QColor::fromRgba(kYellow), 0.35)
                             : QColor::fromRgba(kCream);
        style.borderColor = ink();
        style.borderWidth = 1.8;
        style.radius = 8;
        const QColor glyph = enabled ? ink() : ui::withAlpha(QColor::fromRgba(AppColors::muted), 0.5);
        button = drawnButton(icon, 30, 18, style, glyph, enabled, std::move(action));
        break;
    }
    case SimCounterLook::round: {
        ui::BoxStyle style;
        style.radius = 20;
        style.borderWidth = 2.5;
        if (enabled) {
            style.fill = Qt::white;
            style.borderColor = ink();
            style.shadows = {ui::BoxShadow{ink(), QPointF(0, 3), 0, 0}};
        } else {
            style.fill = ink(0.06);
            style.borderColor = ink(0.25);
        }
        button = drawnButton(icon, 40, 24, style, enabled ? ink() : ink(0.3), enabled,
                             std::move(action));
        break;
    }
    case SimCounterLook::sticker: {
        const bool accented = plus && !def.whitePlus;
        auto* sticker = kitIconButton(icon, std::move(action),
                                      accented ? def.accent : AppColors::white,
                                      accented ? AppColors::white : AppColors::ink,
                                      def.stickerSize);
        if (!enabled) {
            sticker->setOnPressed({});
            sticker->setEnabled(false);
            sticker->setOpacity(def.dimmedOpacity);
        }
        button = sticker;
        break;
    }
    }
    button->setObjectName(def.key + (plus ? QStringLiteral("-plus") : QStringLiteral("-minus")));
    ui::setSemantics(button, {.label = plus ? QStringLiteral("+") : QStringLiteral("−"),
                              .role = ui::SemanticsRole::Button});
    return button;
}

class ParticleBall : public QGraphicsWidget {
public:
    ParticleBall(QColor colour, double diameter, double ring)
        : m_colour(colour), m_diameter(diameter), m_ring(ring)
    {
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const double d = std::min(size().width(), size().height());
        const QRectF box(QPointF((size().width() - d) / 2, (size().height() - d) / 2), QSizeF(d, d));
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(ui::radialGradientIn(
            box, {-0.4, -0.4}, 1.0,
            {{0.0, ui::blendToward(m_colour, Qt::white, 0.55)}, {1.0, m_colour}}));
        painter->setPen(QPen(ink(), m_ring));
        const double inset = m_ring / 2;
        painter->drawEllipse(box.adjusted(inset, inset, -inset, -inset));
    }

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint) const override
    {
        if (which == Qt::MaximumSize)
            return QGraphicsWidget::sizeHint(which, constraint);
        return {m_diameter, m_diameter};
    }

private:
    QColor m_colour;
    double m_diameter, m_ring;
};

}  // namespace

ui::BoxStyle simBox(const QColor& fill, const QColor& border, double borderWidth, double radius,
                    double drop)
{
    ui::BoxStyle style;
    style.fill = fill;
    style.borderColor = border;
    style.borderWidth = borderWidth;
    style.radius = radius;
    if (drop > 0)
        style.shadows = {ui::BoxShadow{ink(), QPointF(0, drop), 0, 0}};
    return style;
}

DecoratedBox* simCard(QGraphicsWidget* child, const ui::BoxStyle& style, const QMarginsF& padding)
{
    auto* box = new DecoratedBox(child);
    box->setBoxStyle(style);
    box->setPadding(padding);
    return box;
}

FitText* simText(const QString& source, const TextStyle& style, int maxLines,
                 std::optional<double> minSize)
{
    auto* text = new FitText(source, style);
    text->setMaxLines(maxLines);
    text->setMinFontSize(minSize.value_or(style.size));
    return text;
}

SimCounterButtons simCounterButtons(const SimCounterOptions& def)
{
    return {counterButton(def, false), counterButton(def, true)};
}

StickerButton* simChoiceSticker(const QString& key, QGraphicsWidget* icon, const QString& name,
                                bool chosen, std::function<void()> onTap)
{
    auto* content = new ui::Row;
    content->setSpacing(6);
    content->setCrossAlign(ui::CrossAlign::Center);
    content->add(icon);
    content->add(simText(name, AppText::display(13, {.color = AppColors::ink, .weight = 900}), 1, 9.0));
    auto* button = new StickerButton(content, std::move(onTap));
    button->setBackground(chosen ? 0xFFFFD166 : AppColors::white);
    button->setDepth(chosen ? 5 : 3);
    button->setRadius(999);
    button->setBorderWidth(3);
    button->setPadding(QMarginsF(14, 8, 16, 8));
    button->setObjectName(key);
    return button;
}

void simPaintStageCard(QPainter& painter, QSizeF size, double radius)
{
    const QRectF frame = QRectF(QPointF(0, 0), size).adjusted(2, 2, -2, -2);
    painter.setPen(QPen(ink(), 3));
    painter.setBrush(ui::withAlpha(Qt::white, 0.5));
    painter.drawRoundedRect(frame, radius, radius);
    QPainterPath clip;
    clip.addRoundedRect(frame, radius, radius);
    painter.setClipPath(clip);
}

QGraphicsWidget* simParticleBall(const QColor& colour, double diameter, double ring)
{
    return new ParticleBall(colour, diameter, ring);
}

// --- segmented control ---

class SimSegmented::Track : public ui::LayoutBox {
public:
    explicit Track(SimSegmented* owner) : m_owner(owner) { setPadding(3); }

    std::vector<ui::GestureArea*> options;
    std::vector<FitText*> labels;

    QRectF fillRect() const
    {
        if (options.empty())
            return {};
        const double at = std::clamp(m_owner->fillPosition(), 0.0, double(options.size() - 1));
        const int low = int(std::floor(at));
        const int high = std::min(low + 1, int(options.size()) - 1);
        return ui::interpolate(options[size_t(low)]->geometry(), options[size_t(high)]->geometry(),
                               at - low);
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        ui::BoxStyle pill;
        pill.fill = QColor::fromRgba(kCream);
        pill.borderColor = ink();
        pill.borderWidth = 2;
        pill.radius = size().height() / 2;
        ui::paintBox(painter, rect(), pill);
        const QRectF fill = fillRect();
        if (!fill.isEmpty()) {
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(Qt::NoPen);
            painter->setBrush(m_owner->m_accent);
            painter->drawRoundedRect(fill, fill.height() / 2, fill.height() / 2);
        }
    }

protected:
    QSizeF measureContent(QSizeF) const override
    {
        double w = 0, widest = 0, h = 0;
        for (ui::GestureArea* o : options) {
            const QSizeF s = measure(o);
            w += s.width();
            widest = std::max(widest, s.width());
            h = std::max(h, s.height());
        }
        return {m_owner->m_equalWidths ? widest * double(options.size()) : w, h};
    }
    void arrange(const QRectF& content) override
    {
        double x = content.left();
        const double share = options.empty() ? 0 : content.width() / double(options.size());
        for (ui::GestureArea* o : options) {
            const double w = m_owner->m_equalWidths ? share : measure(o).width();
            place(o, QRectF(x, content.top(), w, content.height()));
            x += w;
        }
    }

private:
    SimSegmented* m_owner;
};

SimSegmented::SimSegmented(QStringList labels, int selected, QColor accent,
                           std::function<void(int)> onSelect, bool scrolls, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_labels(std::move(labels))
    , m_selected(selected)
    , m_accent(accent)
    , m_onSelect(std::move(onSelect))
    , m_fill(double(selected))
{
    setObjectName(QStringLiteral("sim-segmented"));
    m_fill.setDuration(std::chrono::milliseconds(140));
    m_track = new Track(this);
    for (int i = 0; i < m_labels.size(); ++i) {
        auto* label = new FitText(m_labels[i], AppText::body(12.5, {.weight = 900}));
        label->setMaxLines(1);
        auto* area = new ui::GestureArea;
        area->setObjectName(QStringLiteral("sim-segment-%1").arg(i));
        area->setContent(new ui::Padding(QMarginsF(14, 8, 14, 8), label));
        area->setOnTap([this, i] {
            if (i == m_selected) {
                if (m_reselectCalls && m_onSelect)
                    m_onSelect(i);
                return;
            }
            setSelected(i);
            if (m_onSelect)
                m_onSelect(i);
        });
        area->setParentItem(m_track);
        m_track->options.push_back(area);
        m_track->labels.push_back(label);
    }
    m_fill.onValue([this](const double&) { m_track->update(); });
    relabel();
    if (scrolls) {
        auto* scroll = new ui::ScrollView(Qt::Horizontal);
        scroll->setScrollBarPolicy(ui::ScrollBarPolicy::AlwaysOn);
        scroll->setContent(m_track);
        m_body = scroll;
    } else {
        m_body = m_track;
    }
    m_body->setParentItem(this);
}

SimSegmented::~SimSegmented() = default;

QGraphicsWidget* SimSegmented::option(int index) const
{
    return index >= 0 && index < int(m_track->options.size()) ? m_track->options[size_t(index)]
                                                              : nullptr;
}

void SimSegmented::setSelected(int index)
{
    if (index == m_selected || index < 0 || index >= m_labels.size())
        return;
    m_selected = index;
    relabel();
    m_fill.animateTo(double(index));
}

void SimSegmented::setEqualWidths(bool equal)
{
    m_equalWidths = equal;
    for (FitText* label : m_track->labels)
        label->setTextAlign(equal ? Qt::AlignHCenter : Qt::AlignLeft);
    m_track->updateGeometry();
    relayout();
}

void SimSegmented::relabel()
{
    for (int i = 0; i < int(m_track->labels.size()); ++i) {
        FitText* label = m_track->labels[size_t(i)];
        label->setStyle(label->style().withColor(i == m_selected ? AppColors::white : kBrown));
        ui::setSemantics(m_track->options[size_t(i)],
                         {.label = label->shownText(), .role = ui::SemanticsRole::Button,
                          .selected = i == m_selected});
    }
}

QSizeF SimSegmented::measureContent(QSizeF constraint) const
{
    const QSizeF natural = measure(m_track);
    if (m_body != m_track && constraint.width() >= 0)
        return {std::min(natural.width(), constraint.width()), natural.height()};
    return natural;
}

void SimSegmented::arrange(const QRectF& content)
{
    place(m_body, content);
}

// --- slider row, choice chip, readout chip ---

QGraphicsWidget* simSliderRow(const SimSliderRowDef& def)
{
    auto* slider = new ui::Slider;
    slider->setObjectName(def.key + QStringLiteral("-slider"));
    slider->setRange(def.min, def.max);
    slider->setDivisions(std::max(0, def.divisions));
    ui::SliderTheme theme;
    theme.trackHeight = def.large ? 5 : 4;
    theme.thumbRadius = def.thumbRadius.value_or(def.large ? 9 : 7);
    theme.haloRadius = def.large ? 16 : 12;
    theme.activeTrack = def.colour;
    theme.thumb = def.colour;
    theme.inactiveTrack = ink(def.inactiveAlpha);
    if (def.disabledLook == SimSliderRowDef::Disabled::grey) {
        const QColor grey = QColor::fromRgba(AppColors::muted);
        theme.disabledActiveTrack = grey;
        theme.disabledThumb = grey;
        theme.disabledInactiveTrack = ui::withAlpha(grey, def.inactiveAlpha);
    } else {
        theme.disabledActiveTrack = theme.activeTrack;
        theme.disabledThumb = theme.thumb;
        theme.disabledInactiveTrack = theme.inactiveTrack;
    }
    slider->setTheme(theme);
    slider->setValue(std::clamp(def.value, std::min(def.min, def.max), std::max(def.min, def.max)));
    if (def.onChanged) {
        slider->setOnChanged(def.onChanged);
    } else {
        slider->setEnabled(false);
        if (def.disabledLook == SimSliderRowDef::Disabled::faded)
            slider->setOpacity(0.4);
    }

    auto labelText = [&] {
        auto* text = simText(def.label, AppText::body(11, {.color = kBrown, .weight = 800}),
                             std::max(1, def.labelLines));
        text->setObjectName(def.key + QStringLiteral("-label"));
        return text;
    };
    auto valueText = [&] {
        auto* text = simText(def.valueLine,
                             AppText::display(13, {.color = AppColors::ink, .weight = 900}), 1,
                             def.fitValue ? std::optional<double>(10) : std::nullopt);
        text->setObjectName(def.key + QStringLiteral("-value"));
        return text;
    };

    QGraphicsWidget* row = nullptr;
    switch (def.layout) {
    case SimSliderRowDef::Layout::labelColumn: {
        auto* line = new ui::Row;
        line->setCrossAlign(ui::CrossAlign::Center);
        if (!def.label.isEmpty() || !def.valueLine.isEmpty()) {
            auto* column = new ui::Column;
            if (!def.label.isEmpty())
                column->add(labelText(), ui::CrossAlign::Stretch);
            if (!def.valueLine.isEmpty())
                column->add(valueText(), ui::CrossAlign::Stretch);
            line->add(new ui::SizedBox(QSizeF(def.labelWidth, -1), column));
        }
        line->addFlex(slider, 1, ui::FlexFit::Tight, ui::CrossAlign::Center);
        row = line;
        break;
    }
    case SimSliderRowDef::Layout::nameAbove: {
        auto* top = new ui::Row;
        top->setSpacing(8);
        top->addFlex(labelText(), 1, ui::FlexFit::Tight);
        if (!def.valueLine.isEmpty())
            top->add(valueText());
        auto* column = new ui::Column;
        column->add(top, ui::CrossAlign::Stretch);
        column->add(slider, ui::CrossAlign::Stretch);
        row = column;
        break;
    }
    case SimSliderRowDef::Layout::sliderOnly: {
        auto* line = new ui::Row;
        line->addFlex(slider, 1, ui::FlexFit::Tight, ui::CrossAlign::Center);
        row = line;
        break;
    }
    }
    row->setObjectName(def.key);
    return row;
}

platform::ui::ScrollView* simChipStrip(QGraphicsWidget* chips)
{
    auto* strip = new platform::ui::ScrollView(Qt::Horizontal);
    strip->setScrollBarPolicy(platform::ui::ScrollBarPolicy::AlwaysOn);
    strip->setScrollBarStyle(4, 2, AppColors::color(0x662A1F1D), 1);
    strip->setWheelAcross(true);
    // Room under the chips for the bar, so it never runs over their rims.
    strip->setContent(new platform::ui::Padding(QMarginsF(0, 0, 0, 7), chips));
    return strip;
}

QGraphicsWidget* simChoiceChip(const SimChipDef& def)
{
    const QColor white = QColor::fromRgba(AppColors::white);
    auto* content = new ui::Row;
    content->setSpacing(6);
    content->setCrossAlign(ui::CrossAlign::Center);
    if (def.dot) {
        auto* dot = new DecoratedBox(new ui::SizedBox(QSizeF(12, 12)));
        dot->setBoxStyle(simBox(*def.dot, ink(), 1.5, 6));
        content->add(dot);
    }
    const quint32 textColour = def.selected && def.whiteOnSelected ? AppColors::white : AppColors::ink;
    auto* text = simText(def.label, AppText::display(def.textSize, {.color = textColour, .weight = 900}),
                         1, std::max(9.0, def.textSize - 3));
    text->setObjectName(def.key + QStringLiteral("-text"));
    if (def.fillsWidth) {
        text->setTextAlign(Qt::AlignCenter);
        content->addFlex(text, 1, ui::FlexFit::Tight);
    } else {
        // At its natural width where the chip has room; in a narrower chip (a long name in a
        // list column) it shrinks to the chip rather than running past its rim.
        content->addFlex(text, 1, ui::FlexFit::Loose);
    }

    QColor fill = white;
    if (def.selected)
        fill = ui::overWhite(def.accent, def.selectedAlpha);
    else if (def.unselectedFillAlpha > 0)
        fill = ui::overWhite(def.accent, def.unselectedFillAlpha);
    const QColor border = def.selected ? (def.accentBorder ? def.accent : ink())
                                       : ink(def.borderAlpha);
    auto* pill = new DecoratedBox(content);
    pill->setBoxStyle(simBox(fill, border, def.selected ? def.selectedBorderWidth : def.borderWidth,
                             999));
    pill->setPadding(def.padding);

    auto* area = new ui::GestureArea;
    area->setContent(pill);
    if (def.onTap)
        area->setOnTap(def.onTap);
    area->setObjectName(def.key);
    ui::setSemantics(area, {.label = def.label, .role = ui::SemanticsRole::Button});
    return area;
}

QGraphicsWidget* simHeaderModes(QColor accent, const std::vector<SimModeChip>& modes)
{
    auto* row = new ui::Row;
    row->setSpacing(6);
    row->setCrossAlign(ui::CrossAlign::Center);
    for (const SimModeChip& mode : modes)
        row->add(simChoiceChip({.key = mode.key,
                                .label = QString::fromUtf8(mode.label),
                                .selected = mode.selected,
                                .accent = accent,
                                .selectedAlpha = 1,
                                .borderWidth = 3,
                                .selectedBorderWidth = 3,
                                .accentBorder = false,
                                .textSize = 12,
                                .padding = QMarginsF(12, 6, 12, 6),
                                .onTap = mode.onTap}));
    return new ui::FitBox(ui::FitBox::Fit::ScaleDown, row);
}

QGraphicsWidget* simReadoutChip(const QString& text, const QColor& colour, const QString& key)
{
    auto* label = simText(text, AppText::display(13, {.color = colour.rgba(), .weight = 900}));
    if (!key.isEmpty())
        label->setObjectName(key + QStringLiteral("-text"));
    auto* pill = simCard(label, simBox(ui::withAlpha(Qt::white, 0.92), ink(), 2, 999),
                         QMarginsF(10, 4, 10, 4));
    pill->setObjectName(key);
    return pill;
}

QGraphicsWidget* simHoldButton(const QString& key, const QString& label, quint32 colour,
                               double textSize, std::function<void(bool held)> onHold)
{
    auto* area = new ui::PointerArea;
    area->setObjectName(key);
    area->setContent(simCard(simText(label, AppText::display(textSize, {.color = AppColors::white, .weight = 900})),
                             simBox(QColor::fromRgba(colour), ink(), 2.5, 999, 3),
                             QMarginsF(16, 8, 16, 8)));
    area->setOnHoldStart([onHold] { onHold(true); });
    area->setOnHoldEnd([onHold](bool) { onHold(false); });
    return area;
}

DecoratedBox* simControlsPanel(QGraphicsWidget* controls)
{
    return simCard(controls, simBox(Qt::white, ink(), 2.5, 18), QMarginsF(12, 8, 12, 8));
}

}  // namespace zirvel

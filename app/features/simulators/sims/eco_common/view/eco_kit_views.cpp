#include "app/features/simulators/sims/eco_common/view/eco_kit_views.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/eco_common/model/eco_kit.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/drag_drop.h"
#include "platform/ui/motion/item_motion.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/subtree_cache.h"
#include "platform/ui/text/text_scale.h"

#include <QPainter>
#include <algorithm>

namespace zirvel::eco {

namespace ui = platform::ui;
using namespace std::chrono_literals;

namespace {

QColor argb(quint32 c) { return QColor::fromRgba(c); }

// The smallest text size the kit lets a caption shrink to.
constexpr double kEcoMinReadable = 8.5;

TextStyle chipLabelStyle()
{
    return AppText::body(kEcoChipLabelSize, {.color = kEcoInk, .height = 1.1, .weight = 800});
}

// The meter's bar: a cream track and, from the left, the fill in the meter's colour.
class MeterBar final : public ui::Painter {
public:
    MeterBar(double fill, QColor colour) : m_fill(fill), m_colour(colour) {}
    void paint(QPainter& p, QSizeF size) const override
    {
        if (size.width() <= 0 || size.height() <= 0)
            return;
        const double r = size.height() / 2;
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(argb(0xFFFFF1DD));
        p.drawRoundedRect(QRectF(QPointF(0, 0), size), r, r);
        p.setBrush(m_colour);
        p.drawRoundedRect(QRectF(0, 0, std::max(size.height(), m_fill * size.width()), size.height()),
                          r, r);
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        const auto& o = static_cast<const MeterBar&>(old);
        return o.m_fill != m_fill || o.m_colour != m_colour;
    }

private:
    double m_fill;
    QColor m_colour;
};

}  // namespace

QString ecoNoteText(const EcoNote& note)
{
    if (note.args.isEmpty())
        return zirvel::tr(note.source);
    QStringList args;
    for (const QString& a : note.args)
        args << zirvel::tr(a);
    return trArgs(note.source, args);
}

QGraphicsWidget* ecoChipBody(const EcoChipOptions& o, bool ghost)
{
    const double side = o.compact ? 1 : 3;
    // The chip takes the room its label needs to read whole at the label's size: a long word
    // («Dieselgenerator») widens it rather than shrinking or breaking.
    const double width = ecoChipWidth(o);
    auto* column = new ui::Column;
    column->setSpacing(1);
    column->setCrossAlign(ui::CrossAlign::Center);
    const double box = ecoChipEmojiBox(o.size, o.emojiSize);
    column->add(new EmojiIcon(o.item.emoji, box, 0.5 * o.size));
    auto* label = simText(o.item.label, chipLabelStyle(), 2, kEcoChipLabelSize);
    label->setTextAlign(Qt::AlignCenter);
    label->setWholeWords(true);
    column->add(label, ui::CrossAlign::Stretch);
    ui::BoxStyle style = simBox(ui::withAlpha(Qt::white, 0.92), argb(kEcoInk), 2, 12);
    style.shadows = {ui::BoxShadow{ui::withAlpha(Qt::black, 0.12), QPointF(0, 2), 4, 0}};
    auto* card = simCard(column, style, QMarginsF(side, 4, side, 4));
    auto* sized = new ui::SizedBox(QSizeF(width, -1), card);
    sized->setOpacity(ghost ? 0.35 : 1.0);
    return sized;
}

double ecoChipWidth(const EcoChipOptions& o)
{
    return ecoChipWidthFor(o.size, zirvel::tr(o.item.label), chipLabelStyle().toUi(Qt::AlignCenter),
                           o.compact ? 1 : 3, ui::TextScale::app());
}

QGraphicsWidget* ecoChip(const EcoChipOptions& o)
{
    const auto body = [&o] {
        QGraphicsWidget* card = ecoChipBody(o);
        if (o.turning)
            ui::TurningSubtreeCache::install(card);
        return card;
    };
    if (!o.draggable) {
        auto* area = new ui::GestureArea;
        area->setContent(body());
        if (o.onTap)
            area->setOnTap(o.onTap);
        area->setObjectName(o.key);
        return area;
    }
    auto* source = new ui::DragSource;
    source->setContent(body());
    source->setPayload(QVariant::fromValue(o.item));
    source->setDraggingOpacity(0.35);
    if (o.onTap)
        source->setOnTap(o.onTap);
    source->setFeedback([o] {
        QGraphicsWidget* body = ecoChipBody(o);
        body->resize(body->effectiveSizeHint(Qt::PreferredSize));
        return body;
    });
    source->setObjectName(o.key);
    return source;
}

EcoSlot::EcoSlot(EcoSlotInputs inputs, Accepts accepts, OnAccept onAccept, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_in(std::move(inputs))
    , m_target(new ui::DropTarget)
    , m_face(new DecoratedBox)
    , m_content(new ui::Slot)
    , m_hover(0.0, 160ms)
{
    m_hover.onChanged([this] { applyLook(); });
    m_face->setChild(new ui::Padding(QMarginsF(4, 5, 4, 5), m_content));
    m_target->setContent(m_face);
    m_target->setShakeOnRefuse(true);
    m_target->setWillAccept([accepts = std::move(accepts)](const ui::DragInfo& info) {
        return info.payload.canConvert<EcoItem>() && accepts(info.payload.value<EcoItem>());
    });
    m_target->setOnAccept([this, onAccept = std::move(onAccept)](const ui::DragInfo& info) {
        const EcoItem item = info.payload.value<EcoItem>();
        // After the drag has finished with this slot: the drop may rebuild the screen.
        QMetaObject::invokeMethod(this, [onAccept, item] { onAccept(item); }, Qt::QueuedConnection);
    });
    connect(m_target, &ui::DropTarget::hoveredChanged, this, [this] { restyle(); });
    adopt(m_target);
    rebuild();
}

bool EcoSlot::isHovered() const
{
    return m_target->isHovered();
}

EcoSlotLook EcoSlot::look() const
{
    const EcoSlotLook rest = ecoSlotLook(m_in.accent, false);
    const EcoSlotLook held = ecoSlotLook(m_in.accent, true);
    const double v = m_hover.value();
    if (v <= 0)
        return rest;
    if (v >= 1)
        return held;
    return {ui::interpolate(rest.background, held.background, v),
            ui::interpolate(rest.frame, held.frame, v),
            ui::interpolate(rest.frameWidth, held.frameWidth, v)};
}

void EcoSlot::setInputs(const EcoSlotInputs& inputs)
{
    m_in = inputs;
    rebuild();
}

void EcoSlot::restyle()
{
    m_hover.animateTo(m_target->isHovered() ? 1.0 : 0.0);
    applyLook();
}

void EcoSlot::applyLook()
{
    const EcoSlotLook shown = look();
    m_face->setBoxStyle(simBox(shown.background, shown.frame, shown.frameWidth, 13));
}

void EcoSlot::rebuild()
{
    restyle();
    const QString emoji = m_in.placed ? m_in.placed->emoji : m_in.emptyEmoji;
    const QString caption = m_in.placed ? m_in.placed->label : m_in.label;
    auto* column = new ui::Column;
    column->setSpacing(2);
    column->setCrossAlign(ui::CrossAlign::Center);
    auto* icon = new ui::FitBox(ui::FitBox::Fit::ScaleDown, new EmojiIcon(emoji, 30, 22.0));
    column->addFlex(icon, 1, ui::FlexFit::Loose, ui::CrossAlign::Center);
    const TextStyle style = AppText::body(9, {.color = kEcoInk, .height = 1.1, .weight = 900});
    QGraphicsWidget* text = nullptr;
    // Captions shrink no further than 8.5 px, where they still read; a compact slot gives them
    // a third line instead.
    const int lines = m_in.compact ? 3 : 2;
    if (m_in.readable) {
        text = simReadableFit(zirvel::tr(caption), lines, style, kEcoMinReadable);
    } else {
        auto* fit = simText(caption, style, lines, kEcoMinReadable);
        fit->setTextAlign(Qt::AlignCenter);
        text = fit;
    }
    column->add(text, ui::CrossAlign::Stretch);
    m_content->setChild(column);
    updateGeometry();
}

QSizeF EcoSlot::measureContent(QSizeF constraint) const
{
    return m_target->effectiveSizeHint(Qt::PreferredSize, constraint);
}

void EcoSlot::arrange(const QRectF& content)
{
    place(m_target, content);
}

EcoMeter::EcoMeter(QString title, double value, std::optional<QString> valueText,
                   QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_title(std::move(title))
    , m_value(value)
    , m_valueText(std::move(valueText))
    , m_box(nullptr)
    , m_text(nullptr)
    , m_bar(new ui::PainterView)
    , m_fill(ecoMeterFill(value), 500ms, platform::time::curves::easeOut)
{
    auto* row = new ui::Row;
    row->setSpacing(6);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->addFlex(simText(m_title, AppText::body(10, {.color = 0xFF7A6B63, .weight = 900}), 1, 7.0), 1,
                 ui::FlexFit::Loose);
    m_text = simText(QString(), AppText::display(13, {.weight = 900}), 1, 8.0);
    row->add(m_text);
    auto* column = new ui::Column;
    column->setSpacing(3);
    column->add(row, ui::CrossAlign::Stretch);
    column->add(new ui::SizedBox(QSizeF(120, 10), m_bar));
    m_box = simCard(column, simBox(ui::withAlpha(Qt::white, 0.8), argb(kEcoInk), 2, 12),
                    QMarginsF(10, 6, 10, 6));
    adopt(m_box);
    m_fill.onChanged([this] { refresh(); });
    refresh();
}

void EcoMeter::setValue(double value, std::optional<QString> valueText)
{
    m_value = value;
    m_valueText = std::move(valueText);
    m_fill.animateTo(ecoMeterFill(value));
    refresh();
}

QString EcoMeter::shownText() const
{
    return m_valueText ? zirvel::tr(*m_valueText) : ecoMeterPercent(m_value);
}

QColor EcoMeter::colour() const
{
    return ecoMeterColour(m_value);
}

void EcoMeter::refresh()
{
    m_text->setText(shownText());
    m_text->setStyle(AppText::display(13, {.color = colour().rgba(), .weight = 900}));
    m_bar->setPainter(std::make_shared<MeterBar>(m_fill.value(), colour()));
}

QSizeF EcoMeter::measureContent(QSizeF constraint) const
{
    return m_box->effectiveSizeHint(Qt::PreferredSize, constraint);
}

void EcoMeter::arrange(const QRectF& content)
{
    place(m_box, content);
}

EcoDoneBanner::EcoDoneBanner(QString title, bool show, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_show(show)
{
    ui::BoxStyle style = simBox(argb(kEcoGreen), argb(kEcoInk), 2.5, 999);
    style.shadows = {ui::BoxShadow{ui::withAlpha(Qt::black, 0.26), QPointF(0, 3), 8, 0}};
    auto* text = simText(title, AppText::display(15, {.color = 0xFFFFFFFF, .weight = 900}), 1, 9.0);
    m_pill = simCard(text, style, QMarginsF(16, 8, 16, 8));
    adopt(m_pill);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    ui::setPointerIgnored(this, true);
    setOpacity(show ? 1 : 0);
}

void EcoDoneBanner::setShow(bool show)
{
    if (show == m_show)
        return;
    m_show = show;
    ui::MotionAnimator::of(this)->fadeTo(show ? 1 : 0, 400ms);
}

QSizeF EcoDoneBanner::measureContent(QSizeF constraint) const
{
    return m_pill->effectiveSizeHint(Qt::PreferredSize, constraint);
}

void EcoDoneBanner::arrange(const QRectF& content)
{
    place(m_pill, content);
}

}  // namespace zirvel::eco

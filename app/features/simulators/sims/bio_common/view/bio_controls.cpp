#include "app/features/simulators/sims/bio_common/view/bio_controls.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/interactive.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/steady_box.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/paint/box_painter.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>

namespace zirvel {

namespace ui = platform::ui;

namespace {

QColor alpha(quint32 argb, double a)
{
    QColor c = AppColors::color(argb);
    c.setAlphaF(float(c.alphaF() * a));
    return c;
}

FitText* fitted(const QString& label, const TextStyle& style, int maxLines, double minFont,
                bool wholeWords, bool hyphens, Qt::Alignment align)
{
    auto* text = new FitText(label, style);
    text->setMaxLines(maxLines);
    text->setMinFontSize(minFont);
    text->setWholeWords(wholeWords);
    text->setBreakAfterHyphen(hyphens);
    text->setTextAlign(align);
    return text;
}

ui::TextBlock* plain(const QString& text, const TextStyle& style)
{
    auto* block = new ui::TextBlock(text);
    block->setFont(style.font());
    block->setColor(AppColors::color(style.color));
    return block;
}

}  // namespace

// --- base ---

BioControl::BioControl(QGraphicsItem* parent)
    : LayoutBox(parent)
{
}

void BioControl::rebuild()
{
    QGraphicsWidget* next = build();
    if (m_content && m_content != next) {
        // Taken out of the scene, not only out of the control: a content built before the
        // control reached its frame is already in the scene, and let go there it would stand
        // at the scene's origin, shown, until it is deleted.
        release(m_content);
        m_retired.retire(m_content);
    }
    m_content = next;
    if (m_content)
        adopt(m_content);
    updateGeometry();
    relayout();
    update();
}

void BioControl::compactChanged(double scale)
{
    const double f = bioFloorAt(scale);
    if (f == m_floor && m_content)
        return;
    m_floor = f;
    rebuild();
}

QVariant BioControl::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // A control taken out of its parent, or in a replaced part, builds nothing more: out of its
    // frame it would read a scale of 1 and build again for a part that is about to go.
    if (change == ItemParentHasChanged && parentItem() && !ui::isInRetiredPart(this))
        compactChanged(BioCompact::scaleOf(this));
    return LayoutBox::itemChange(change, value);
}

QSizeF BioControl::measureContent(QSizeF constraint) const
{
    return m_content ? measure(m_content, constraint) : QSizeF(0, 0);
}

void BioControl::arrange(const QRectF& content)
{
    if (m_content)
        place(m_content, content);
}

// --- card ---

BioCard::BioCard(QGraphicsWidget* child, const QMarginsF& inset, std::optional<quint32> color,
                 quint32 borderColor)
    : m_child(child)
    , m_color(color.value_or(0x99FFFFFF))
    , m_border(borderColor)
{
    setPadding(inset + QMarginsF(2.5, 2.5, 2.5, 2.5));
    if (m_child)
        adopt(m_child);
}

QSizeF BioCard::measureContent(QSizeF constraint) const
{
    return m_child ? measure(m_child, constraint) : QSizeF(0, 0);
}

void BioCard::arrange(const QRectF& content)
{
    if (m_child)
        place(m_child, content);
}

void BioCard::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    ui::paintBox(painter, rect(),
                 {.fill = AppColors::color(m_color),
                  .borderColor = AppColors::color(m_border),
                  .borderWidth = 2.5,
                  .radius = 16,
                  .shadows = {}});
}

// --- button ---

BioButton::Params BioButton::choice(const QString& label, bool selected,
                                    std::function<void()> onTap, const QString& key,
                                    double fontSize, int maxLines)
{
    Params params;
    params.label = label;
    params.onTap = std::move(onTap);
    params.background = selected ? AppColors::ink : AppColors::white;
    params.foreground = selected ? AppColors::white : AppColors::ink;
    params.fontSize = fontSize;
    params.maxLines = maxLines;
    params.key = key;
    params.wholeWords = true;
    return params;
}

BioButton::BioButton(Params params)
    : m_params(std::move(params))
{
    ui::markInteractive(this);
    setAcceptedMouseButtons(Qt::LeftButton);
    if (!m_params.key.isEmpty())
        setObjectName(m_params.key);
    if (!m_params.accessibleName.isEmpty())
        ui::setSemantics(this, {.label = zirvel::tr(m_params.accessibleName),
                                .role = ui::SemanticsRole::Button,
                                .enabled = isEnabled(),
                                .excludeDescendants = true});
    // A little room above and below the label keeps its glyphs off the border.
    // An icon alone (a narrow skip button) keeps only the border's width at its sides, so the
    // icon stands in the middle instead of running out past the right edge.
    const double side = iconOnly() ? 2.5 + 1 : m_params.sideRoom ? *m_params.sideRoom + m_params.borderWidth : 8 + 2.5;
    // A figure stands in the rounded end, and the label then keeps only a little more than
    // the curve's room on the other side.
    const double leading = m_params.figure ? 2.5 + 3 : side;
    const double trailing = m_params.figure ? 2.5 + 4.5 : side;
    // The shadow takes the lowest 3 under the box.
    const double end = m_params.endRoom ? *m_params.endRoom + m_params.borderWidth : 2.5 + 3;
    setPadding(QMarginsF(leading, end, trailing, end + 3));
    rebuild();
}

double BioButton::figureSide() const
{
    return m_params.figureSize > 0 ? m_params.figureSize : 4 + textSize();
}

double BioButton::wordRoom() const
{
    const QFontMetricsF metrics(labelStyle().font());
    double longest = 0;
    // The label is the source text; its words are those of the language shown.
    for (const QString& word : zirvel::tr(m_params.label).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        longest = std::max(longest, metrics.horizontalAdvance(word));
    return frameRoom() + std::ceil(longest);
}

double BioButton::frameRoom() const
{
    const QMarginsF pad = padding();
    const double mark = m_params.icon ? 8 + textSize() : m_params.figure ? figureSide() + kFigureGap : 0;
    return pad.left() + pad.right() + mark;
}

double BioButton::textSize() const
{
    return std::max(m_params.fontSize, floor());
}

int BioButton::labelMaxLines() const
{
    return compact() ? std::max(m_params.maxLines, 2) : m_params.maxLines;
}

QGraphicsWidget* BioButton::build()
{
    const bool enabled = isEnabled();
    const quint32 fg = enabled || m_params.settled ? m_params.foreground : AppColors::muted;
    const double t = textSize();
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->setMainAlign(ui::MainAlign::Center);
    if (iconOnly()) {
        m_label = nullptr;
        row->add(kitIcon(*m_params.icon, 4 + t, fg));
        return new ui::Align(Qt::AlignCenter, row);
    }
    if (m_params.icon) {
        row->add(kitIcon(*m_params.icon, 4 + t, fg));
        row->addSpacing(4);
    } else if (m_params.figure) {
        auto* figure = new platform::ui::PainterView(m_params.figure);
        row->add(new ui::SizedBox(QSizeF(figureSide(), figureSide()), figure));
        row->addSpacing(kFigureGap);
    }
    m_label = fitted(m_params.label, labelStyle(),
                     labelMaxLines(), compact() ? floor() : m_params.leastSize > 0 ? m_params.leastSize : 7, compact() || m_params.wholeWords, false,
                     Qt::AlignCenter);
    row->addFlex(m_label, 1, ui::FlexFit::Loose);
    auto* centred = new ui::Align(Qt::AlignCenter, row);
    return centred;
}

TextStyle BioButton::labelStyle() const
{
    const quint32 fg = isEnabled() || m_params.settled ? m_params.foreground : AppColors::muted;
    return AppText::body(textSize(), {.color = fg, .height = 1.05, .weight = 900});
}

quint32 BioButton::borderColour() const
{
    if (!isEnabled() && !m_params.settled)
        return AppColors::muted;
    return m_params.border.value_or(AppColors::ink);
}

void BioButton::restyle()
{
    if (m_params.icon) {
        rebuild();  // the icon is drawn in the label's colour
        return;
    }
    if (m_label)
        m_label->setStyle(labelStyle());
    update();
}

void BioButton::setColours(quint32 background, quint32 foreground)
{
    if (background == m_params.background && foreground == m_params.foreground)
        return;
    m_params.background = background;
    m_params.foreground = foreground;
    restyle();
}

void BioButton::setLabel(const QString& label, int maxLines)
{
    if (label == m_params.label && maxLines == m_params.maxLines)
        return;
    const bool hadLabel = !m_params.label.isEmpty();
    m_params.label = label;
    m_params.maxLines = maxLines;
    if (!m_label || !hadLabel || label.isEmpty()) {
        rebuild();
        return;
    }
    m_label->setMaxLines(labelMaxLines());
    m_label->setText(label);
}

void BioButton::setOnTap(std::function<void()> onTap)
{
    const bool was = isEnabled();
    m_params.onTap = std::move(onTap);
    if (was == isEnabled())
        return;
    m_pressed = false;
    if (!m_params.accessibleName.isEmpty())
        ui::setSemantics(this, {.label = zirvel::tr(m_params.accessibleName),
                                .role = ui::SemanticsRole::Button,
                                .enabled = isEnabled(),
                                .excludeDescendants = true});
    restyle();
}

QSizeF BioButton::labelBoxAt(QSizeF size) const
{
    const QMarginsF pad = padding();
    const double w = size.width() - pad.left() - pad.right() - (m_params.icon ? 8 + textSize() : m_params.figure ? figureSide() + kFigureGap : 0);
    // The label's line box may reach into the room kept under it, not onto the border.
    const double h = size.height() - pad.top() - 3.5;
    return {w, h};
}

bool BioButton::labelFitsAt(QSizeF size) const
{
    if (!m_label)
        return true;
    const QSizeF box = labelBoxAt(size);
    if (box.width() <= 0 || box.height() <= 0)
        return false;
    return !m_label->exceedsAt(box) && !m_label->breaksAWordAt(box)
           && measure(m_label, QSizeF(box.width(), -1)).height() <= box.height();
}

bool BioButton::labelBreaksWordAt(QSizeF size) const
{
    if (!m_label)
        return false;
    const QSizeF box = labelBoxAt(size);
    return box.width() <= 0 || box.height() <= 0 || m_label->breaksWordAt(box);
}

void BioButton::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF box = rect().adjusted(0, 0, 0, -3);
    const QColor border = AppColors::color(borderColour());
    if (isEnabled()) {
        ui::paintBox(painter, box.translated(0, m_pressed ? 2 : 0),
                     {.fill = AppColors::color(m_params.background),
                      .borderColor = border,
                      .borderWidth = m_params.borderWidth,
                      .radius = m_params.radius,
                      .shadows = {ui::BoxShadow{border, QPointF(0, m_pressed ? 1 : 3)}}});
    } else if (m_params.settled) {
        ui::paintBox(painter, box,
                     {.fill = AppColors::color(m_params.background),
                      .borderColor = border,
                      .borderWidth = m_params.borderWidth,
                      .radius = m_params.radius,
                      .shadows = {}});
    } else {
        ui::paintBox(painter, box,
                     {.fill = AppColors::color(AppColors::cream),
                      .borderColor = border,
                      .borderWidth = m_params.borderWidth,
                      .radius = m_params.radius,
                      .shadows = {}});
    }
}

void BioButton::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    m_pressed = true;
    update();
    event->accept();
}

void BioButton::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const bool tap = m_pressed && rect().contains(event->pos());
    m_pressed = false;
    update();
    if (tap && m_params.onTap) {
        auto action = m_params.onTap;  // the action may rebuild or delete this button
        action();
    }
}

// --- panel title ---

BioPanelTitle::BioPanelTitle(const QString& text, std::optional<double> height, int lines)
    : m_text(text)
    , m_height(height)
    , m_lines(std::max(1, lines))
{
    rebuild();
}

QGraphicsWidget* BioPanelTitle::build()
{
    const double t = std::max(10.0, floor());
    const TextStyle style = AppText::body(
        t, {.color = AppColors::muted, .height = 1.0, .letterSpacing = 0.8, .weight = 900});
    // At the small window the frame is drawn 480/450 larger than its layout: 8.45 is read there at
    // no less than 9 px. A one-line title that does not stand whole at that size takes a second
    // line where its box holds one, rather than shrinking further.
    const double least = compact() ? floor() : 8.45;
    const Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    QGraphicsWidget* text = nullptr;
    m_pair = nullptr;
    if (compact() || m_lines > 1) {
        m_label = fitted(m_text, style, compact() ? 3 : m_lines, least, true, false, align);
        text = m_label;
    } else {
        m_label = nullptr;
        m_pair = new FitTextOneOrTwo(fitted(m_text, style, 1, least, false, false, align),
                                     fitted(m_text, style, 2, least, true, false, align));
        // A row of fixed height drawn smaller than its layout (zoomed in, the frame shrunk)
        // reads a title at 7 on one line.
        m_pair->setLowBoxFallback(fitted(m_text, style, 1, 7, false, false, align));
        text = m_pair;
    }
    if (!m_height)
        return text;
    auto* box = new ui::SizedBox(QSizeF(-1, -1), text);
    if (compact())
        box->setMinSize(QSizeF(-1, *m_height));
    else
        box->setFixedSize(QSizeF(-1, *m_height));
    return box;
}

void BioPanelTitle::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    if (m_label)
        m_label->setText(text);
    else if (m_pair)
        m_pair->setText(text);
    else
        rebuild();
}

// --- mode pills ---

namespace {
class Pill : public ui::LayoutBox {
public:
    Pill(QGraphicsWidget* label, bool selected, std::function<void()> onTap)
        : m_label(label)
        , m_selected(selected)
        , m_onTap(std::move(onTap))
    {
        ui::markInteractive(this);
        setAcceptedMouseButtons(Qt::LeftButton);
        setPadding(QMarginsF(12, 0, 12, 0));
        adopt(m_label);
    }
    bool isSelected() const { return m_selected; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        // Round ends of the pill's own height: a larger radius would draw an ellipse.
        if (m_selected)
            ui::paintBox(painter, rect(),
                         {.fill = AppColors::color(AppColors::ink),
                          .radius = rect().height() / 2,
                          .shadows = {}});
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const QSizeF s = measure(m_label, constraint);
        return {s.width(), std::max(28.0, s.height())};
    }
    void arrange(const QRectF& content) override
    {
        const QSizeF s = measure(m_label, {content.width(), -1});
        place(m_label,
              QRectF(content.left() + (content.width() - s.width()) / 2,
                     content.top() + (content.height() - s.height()) / 2, s.width(), s.height()));
    }
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override
    {
        if (rect().contains(event->pos()) && m_onTap) {
            auto tap = m_onTap;
            tap();
        }
    }

private:
    QGraphicsWidget* m_label;
    bool m_selected;
    std::function<void()> m_onTap;
};
}  // namespace

BioModePills::BioModePills(QStringList labels, int selected, std::function<void(int)> onChanged,
                           const QString& keyPrefix)
    : m_labels(std::move(labels))
    , m_selected(selected)
    , m_onChanged(std::move(onChanged))
    , m_keyPrefix(keyPrefix)
{
    setPadding(QMarginsF(2 + 2.5, 2 + 2.5, 2 + 2.5, 2 + 2.5));
    rebuild();
}

QGraphicsWidget* BioModePills::build()
{
    const double size = std::max(12.0, floor());
    auto* row = new ui::Row;
    for (int i = 0; i < m_labels.size(); ++i) {
        const bool selected = i == m_selected;
        auto* label =
            plain(zirvel::tr(m_labels[i]),
                  AppText::body(size, {.color = selected ? AppColors::white : AppColors::inkSoft,
                                       .weight = 900}));
        auto* pill = new Pill(label, selected, [this, i] {
            if (m_onChanged)
                m_onChanged(i);
        });
        pill->setObjectName(m_keyPrefix + QStringLiteral("-%1").arg(i));
        row->add(pill);
    }
    return row;
}

void BioModePills::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    ui::paintBox(painter, rect(),
                 {.fill = AppColors::color(AppColors::cream),
                  .borderColor = AppColors::color(AppColors::ink),
                  .borderWidth = 2,
                  .radius = rect().height() / 2,
                  .shadows = {}});
}

// --- slider ---

BioSlider::BioSlider(Params params)
    : m_params(std::move(params))
{
    rebuild();
}

std::pair<double, double> BioSlider::range() const
{
    return std::minmax(m_params.min, m_params.max);
}

void BioSlider::setValueText(const QString& text)
{
    // Screens renew the value on every change of their page; the same words need nothing.
    if (m_valueText && text == m_params.valueText)
        return;
    m_params.valueText = text;
    if (!m_valueText)
        return;
    m_valueText->setText(zirvel::tr(text));
    // A number of another width lays its line out again at once, not only after this event: a
    // frame painted before then would wrap a wider one in the old width ("70" over "%") and leave
    // the "%" under the line, outside what the next frame repaints.
    if (auto* line = qobject_cast<ui::LayoutBox*>(m_valueText->parentWidget());
        line && m_valueText->naturalWidth() != m_valueText->size().width())
        line->setGeometry(line->geometry());
}

void BioSlider::setValue(double value, const QString& text)
{
    m_params.value = value;
    if (m_slider) {
        const auto [lo, hi] = range();
        m_slider->setValue(std::clamp(value, lo, hi));
    }
    if (text != m_params.valueText)
        setValueText(text);
}

QGraphicsWidget* BioSlider::valueBox(const TextStyle& style)
{
    if (m_params.valueTexts.isEmpty())
        return m_valueText.data();
    // The value right-aligned in a box as wide as the widest value: a new value keeps the box's
    // size, so the request it makes stays in the box and only the value is repainted.
    std::unique_ptr<ui::TextBlock> probe(plain({}, style));
    double widest = 0;
    for (const QString& text : m_params.valueTexts) {
        probe->setText(text);
        widest = std::max(widest, std::ceil(ui::LayoutBox::measure(probe.get(), {-1, -1}).width()));
    }
    m_valueText->setAlignment(Qt::AlignRight);
    auto* sized = new ui::SizedBox(QSizeF(-1, -1), m_valueText.data());
    sized->setMinSize(QSizeF(widest, -1));
    sized->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return new ui::SteadyBox(sized);
}

QGraphicsWidget* BioSlider::build()
{
    const double t = std::max(11.0, floor());
    const TextStyle style = AppText::body(t, {.color = AppColors::ink, .weight = 900});
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    if (compact()) {
        auto* line = new ui::Flow;
        line->setSpacing(4);
        line->setRunAlign(ui::MainAlign::SpaceBetween);
        line->setCrossAlign(ui::CrossAlign::Center);
        line->add(plain(zirvel::tr(m_params.label), style));
        m_valueText = plain(zirvel::tr(m_params.valueText), style);
        line->add(valueBox(style));
        column->add(line);
    } else {
        auto* line = new ui::Row;
        line->setCrossAlign(ui::CrossAlign::Center);
        line->addFlex(fitted(m_params.label, style, 1, 7, false, false, Qt::AlignLeft));
        line->addSpacing(4);
        m_valueText = plain(zirvel::tr(m_params.valueText), style);
        line->add(valueBox(style));
        column->add(line);
    }
    auto* slider = new ui::Slider;
    const auto [lo, hi] = range();
    slider->setRange(lo, hi);
    if (m_params.divisions && *m_params.divisions > 0)
        slider->setDivisions(*m_params.divisions);
    slider->setValue(std::clamp(m_params.value, lo, hi));
    slider->setOnChanged(m_params.onChanged);
    // A slider that can change nothing now (the lab holds its value) looks so and takes no drag.
    slider->setEnabled(bool(m_params.onChanged));
    if (m_params.onChangeStart)
        slider->setOnChangeStart(m_params.onChangeStart);
    if (m_params.onChangeEnd)
        slider->setOnChangeEnd(m_params.onChangeEnd);
    slider->setObjectName(m_params.keyText);
    m_slider = slider;
    column->add(new ui::SizedBox(QSizeF(-1, 24), slider));
    return column;
}

// --- badge ---

BioBadge::BioBadge(const QString& label, quint32 color, double fontSize, int maxLines)
    : m_label(label)
    , m_color(color)
    , m_fontSize(fontSize)
    , m_maxLines(maxLines)
{
    setPadding(QMarginsF(12 + 2.2, 5 + 2.2, 12 + 2.2, 5 + 2.2 + 2.5));
    rebuild();
}

void BioBadge::setLabel(const QString& label, quint32 color)
{
    if (color != m_color) {
        m_color = color;
        update();
    }
    if (label == m_label)
        return;
    m_label = label;
    rebuild();
}

int BioBadge::shownMaxLines() const
{
    if (!compact())
        return m_maxLines;
    return m_maxLines >= 3 ? m_maxLines + 2 : std::max(m_maxLines + 1, 2);
}

QGraphicsWidget* BioBadge::build()
{
    const double t = std::max(m_fontSize, floor());
    return fitted(m_label,
                  AppText::display(t, {.color = AppColors::white, .height = 1.15, .weight = 800}),
                  shownMaxLines(), compact() ? floor() : 8, compact(), false, Qt::AlignCenter);
}

void BioBadge::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    ui::paintBox(painter, rect().adjusted(0, 0, 0, -2.5),
                 {.fill = AppColors::color(m_color),
                  .borderColor = AppColors::color(AppColors::ink),
                  .borderWidth = 2.2,
                  .radius = 12,
                  .shadows = {ui::BoxShadow{AppColors::color(AppColors::ink), QPointF(0, 2.5)}}});
}

// --- pick row ---

BioPickRow::BioPickRow(const QString& label, quint32 swatch, bool roundSwatch, bool selected,
                       std::function<void()> onTap, double fontSize)
    : m_label(label)
    , m_swatch(swatch)
    , m_round(roundSwatch)
    , m_selected(selected)
    , m_onTap(std::move(onTap))
    , m_fontSize(fontSize)
{
    ui::markInteractive(this);
    setAcceptedMouseButtons(Qt::LeftButton);
    setPadding(QMarginsF(6 + 6 + 11, 4, 6, 4));
    rebuild();
}

QGraphicsWidget* BioPickRow::build()
{
    const double t = std::max(m_fontSize, floor());
    return fitted(
        m_label,
        AppText::body(t,
                      {.color = AppColors::ink, .height = 1.05, .weight = m_selected ? 900 : 700}),
        compact() ? 2 : 1, compact() ? floor() : 7, compact(), false,
        Qt::AlignLeft | Qt::AlignVCenter);
}

void BioPickRow::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    ui::paintBox(
        painter, rect(),
        {.fill = m_selected ? alpha(AppColors::orange, 0.22) : alpha(AppColors::white, 0.55),
         .borderColor = m_selected ? AppColors::color(AppColors::ink) : alpha(AppColors::ink, 0.3),
         .borderWidth = m_selected ? 2.0 : 1.3,
         .radius = 9,
         .shadows = {}});
    const QRectF sw(6, (rect().height() - 11) / 2, 11, 11);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(AppColors::color(AppColors::ink), 1.4));
    painter->setBrush(AppColors::color(m_swatch));
    if (m_round)
        painter->drawEllipse(sw);
    else
        painter->drawRoundedRect(sw, 3, 3);
    painter->restore();
}

void BioPickRow::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
}

void BioPickRow::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (rect().contains(event->pos()) && m_onTap) {
        auto tap = m_onTap;
        tap();
    }
}

// --- chip ---

BioChip::BioChip(const QString& label, bool strong, std::optional<quint32> textColor,
                 std::optional<quint32> background)
    : m_label(label)
    , m_strong(strong)
    , m_textColor(textColor.value_or(AppColors::ink))
    , m_background(background)
{
    setPadding(QMarginsF(8, 3, 8, 3));
    rebuild();
}

QGraphicsWidget* BioChip::build()
{
    const double t = std::max(m_textSize, floor());
    m_text = fitted(
        m_label,
        AppText::body(t, {.color = m_textColor, .height = 1.05, .weight = m_strong ? 900 : 700}),
        compact() ? 2 : 1, compact() ? floor() : 7, compact(), compact(),
        Qt::AlignLeft | Qt::AlignVCenter);
    return m_text;
}

FitText* BioChip::textBox() const
{
    return m_text;
}

void BioChip::setLabel(const QString& label)
{
    if (label == m_label)
        return;
    m_label = label;
    if (m_text)
        m_text->setText(label);
    else
        rebuild();
}

void BioChip::setColours(quint32 textColor, std::optional<quint32> background)
{
    if (textColor == m_textColor && background == m_background)
        return;
    m_textColor = textColor;
    m_background = background;
    if (m_text)
        m_text->setStyle(m_text->style().withColor(textColor));
    update();
}

void BioChip::setBorder(std::optional<quint32> colour, double width)
{
    if (colour == m_border && m_borderWidth == width)
        return;
    m_border = colour;
    m_borderWidth = width;
    update();
}

void BioChip::setTextSize(double size)
{
    if (size == m_textSize)
        return;
    m_textSize = size;
    rebuild();
}

quint32 BioChip::borderColour() const
{
    if (m_dashed)
        return 0xFF7A6B63;
    if (m_border)
        return *m_border;
    return alpha(AppColors::ink, m_strong ? 0.9 : 0.4).rgba();
}

double BioChip::borderWidth() const
{
    return m_borderWidth.value_or(m_strong ? 1.8 : 1.2);
}

void BioChip::setDashed(bool dashed)
{
    if (m_dashed == dashed)
        return;
    m_dashed = dashed;
    update();
}

void BioChip::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QColor fill = m_background ? AppColors::color(*m_background)
                                     : alpha(AppColors::white, m_strong ? 0.94 : 0.85);
    // Dashes of 4 with gaps of 3 read as a dashed line on a pill some 20 high; a dashed
    // outline is grey and at least 1.2 wide, so the gaps do not make it fade.
    ui::paintBox(painter, rect(),
                 {.fill = fill,
                  .borderColor = QColor::fromRgba(borderColour()),
                  .borderWidth = m_dashed ? std::max(1.2, borderWidth()) : borderWidth(),
                  .radius = rect().height() / 2,
                  .shadows = {},
                  .borderDash = m_dashed ? 4.0 : 0.0,
                  .borderGap = m_dashed ? 3.0 : 0.0});
}

// --- slot ---

BioSlot::BioSlot(double height, QGraphicsWidget* child)
    : m_height(height)
    , m_child(child)
{
    rebuild();
}

QGraphicsWidget* BioSlot::build()
{
    return m_child;
}

QSizeF BioSlot::measureContent(QSizeF constraint) const
{
    const QSizeF inner = BioControl::measureContent(QSizeF(constraint.width(), -1));
    return {inner.width(), compact() ? std::max(m_height, inner.height()) : m_height};
}

}  // namespace zirvel

#include "app/core/widgets/panels.h"

#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/winter/winter_theme.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/scene/messenger.h"
#include "platform/ui/scene/overlay_host.h"

#include <QCoreApplication>

#include <QCursor>
#include <QGraphicsScene>

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace zirvel {

using platform::ui::LayoutBox;

QSizeF windowSizeOf(const QGraphicsItem* item)
{
    if (auto* host = platform::ui::OverlayHost::of(item))
        return host->size();
    if (item && item->scene())
        return item->scene()->sceneRect().size();
    return {};
}

platform::ui::BoxStyle sheetBoxStyle()
{
    platform::ui::BoxStyle style;
    style.fill = AppColors::color(AppColors::white);
    style.borderColor = AppColors::color(AppColors::ink);
    style.borderWidth = 2.5;
    style.radius = 22;
    style.shadows = {
        platform::ui::BoxShadow{AppColors::color(AppColors::ink), QPointF(0, 6), 0, 0}};
    return style;
}

FitText* kitText(const QString& source, const TextStyle& style, int maxLines)
{
    auto* text = new FitText(source, style);
    text->setMaxLines(maxLines);
    return text;
}

// --- DecoratedBox ---

DecoratedBox::DecoratedBox(QGraphicsWidget* child, QGraphicsItem* parent)
    : LayoutBox(parent)
{
    setChild(child);
}

void DecoratedBox::setChild(QGraphicsWidget* child)
{
    if (m_child == child)
        return;
    if (m_child) {
        release(m_child);
        delete m_child;
    }
    m_child = child;
    if (m_child)
        adopt(m_child);
    updateGeometry();
}

void DecoratedBox::setBoxStyle(const platform::ui::BoxStyle& style)
{
    prepareGeometryChange();
    m_style = style;
    updateGeometry();
    update();
}

void DecoratedBox::setClipInner(bool clip)
{
    m_clip = clip;
    setFlag(ItemClipsChildrenToShape, clip);
    update();
}

void DecoratedBox::setPadsBorder(bool on)
{
    m_padsBorder = on;
    updateGeometry();
}

QMarginsF DecoratedBox::borderInsets() const
{
    const double w = m_padsBorder ? m_style.borderWidth : 0;
    return {w, w, w, w};
}

QSizeF DecoratedBox::measureContent(QSizeF constraint) const
{
    const QMarginsF b = borderInsets();
    QSizeF inner(
        constraint.width() < 0 ? -1 : std::max(0.0, constraint.width() - b.left() - b.right()),
        constraint.height() < 0 ? -1 : std::max(0.0, constraint.height() - b.top() - b.bottom()));
    const QSizeF child = m_child ? measure(m_child, inner) : QSizeF(0, 0);
    return {child.width() + b.left() + b.right(), child.height() + b.top() + b.bottom()};
}

void DecoratedBox::arrange(const QRectF& content)
{
    if (m_child)
        place(m_child, content.marginsRemoved(borderInsets()));
}

QRectF DecoratedBox::boundingRect() const
{
    QRectF r = rect();
    for (const auto& s : m_style.shadows) {
        const double grow = s.blurRadius * 2 + std::max(0.0, s.spreadRadius) + 1;
        r |= rect().translated(s.offset).adjusted(-grow, -grow, grow, grow);
    }
    return r;
}

QPainterPath DecoratedBox::shape() const
{
    QPainterPath path;
    const double w = m_style.borderWidth;
    const QRectF inner = rect().adjusted(w, w, -w, -w);
    const double radius =
        std::max(0.0, std::min(m_style.radius, std::min(rect().width(), rect().height()) / 2) - w);
    path.addRoundedRect(inner, radius, radius);
    return path;
}

void DecoratedBox::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    auto style = m_style;
    style.radius = std::min(style.radius, std::min(rect().width(), rect().height()) / 2);
    platform::ui::paintBox(painter, rect(), style);
}

// --- BoundedPanel ---

BoundedPanel::BoundedPanel(double maxWidth, QGraphicsWidget* child, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_maxWidth(maxWidth)
{
    setChild(child);
}

void BoundedPanel::setChild(QGraphicsWidget* child)
{
    if (m_child) {
        release(m_child);
        delete m_child;
    }
    m_child = child;
    if (m_child)
        adopt(m_child);
    updateGeometry();
}

void BoundedPanel::setMaxWidth(double width)
{
    m_maxWidth = width;
    updateGeometry();
}

QSizeF BoundedPanel::measureContent(QSizeF constraint) const
{
    const double width =
        constraint.width() < 0 ? m_maxWidth : std::min(m_maxWidth, constraint.width());
    const double height = m_child ? measure(m_child, {width, -1}).height() : 0;
    return {width, constraint.height() < 0 ? height : std::min(height, constraint.height())};
}

void BoundedPanel::arrange(const QRectF& content)
{
    if (!m_child)
        return;
    const double width = std::min(m_maxWidth, content.width());
    place(m_child, QRectF(content.left() + (content.width() - width) / 2, content.top(), width,
                          content.height()));
}

// --- KitPanel ---

KitPanel::KitPanel(QGraphicsItem* parent)
    : LayoutBox(parent)
{
}

KitPanel::~KitPanel()
{
    setParentLayoutItem(nullptr);
}

void KitPanel::setBody(QGraphicsWidget* body)
{
    if (m_body) {
        release(m_body);
        m_body->hide();
        m_body->setParentItem(nullptr);
        m_body->deleteLater();
    }
    m_body = body;
    if (m_body)
        adopt(m_body);
    updateGeometry();
}

void KitPanel::closeOverlay(const QVariant& value)
{
    if (auto* overlay = platform::ui::Overlay::of(this))
        overlay->close(value);
}

platform::ui::LineInput* FormDialog::field() const
{
    return m_field;
}

void FormDialog::watchField(platform::ui::LineInput* field)
{
    m_field = field;
    connect(field, &platform::ui::LineInput::textChanged, this, [this] {
        if (!m_error)
            return;
        m_error.reset();
        showState();
    });
    connect(field, &platform::ui::LineInput::submitted, this, [this] {
        if (!m_busy)
            save();
    });
}

void FormDialog::fail(const QString& error)
{
    m_error = error;
    showState();
}

QCoro::Task<bool> FormDialog::submit(std::function<QCoro::Task<std::optional<QString>>()> start)
{
    m_busy = true;
    m_error.reset();
    showState();
    const QPointer<FormDialog> self(this);
    QCoro::Task<std::optional<QString>> request = start();
    const std::optional<QString> failure = co_await std::move(request);
    if (!self)
        co_return false;
    if (!failure)
        co_return true;
    m_busy = false;
    fail(*failure);
    co_return false;
}

QGraphicsWidget* dialogCard(QGraphicsWidget* content)
{
    auto* card = new PaperCard(content);
    card->setRadius(28);
    card->setColor(AppColors::white);
    card->setPadding(QMarginsF(22, 18, 22, 18));
    return new BoundedPanel(420, card);
}

QCoro::Task<bool> showFormDialog(QGraphicsItem* context, std::function<KitPanel*()> make)
{
    auto* host = platform::ui::OverlayHost::of(context);
    if (!host)
        co_return false;
    platform::ui::DialogOptions options;
    options.barrierValue = false;
    options.insets = QMarginsF(16, 16, 16, 16);
    options.opener = context;
    const platform::ui::OverlayValue value = co_await host->showDialog(make(), options);
    const bool yes = value && value->toBool();
    co_return yes;
}

void showSnack(const QGraphicsItem* context, const QString& text)
{
    auto* messenger = platform::ui::Messenger::of(context);
    if (!messenger)
        return;
    platform::ui::SnackBarOptions options;
    options.text = text;
    options.background = QColor::fromRgba(AppColors::ink);
    messenger->showSnackBar(std::move(options));
}

QSizeF KitPanel::measureContent(QSizeF constraint) const
{
    return m_body ? measure(m_body, constraint) : QSizeF(0, 0);
}

void KitPanel::arrange(const QRectF& content)
{
    if (m_body)
        place(m_body, content);
}

// --- TextButtonBox ---

TextButtonBox::TextButtonBox(const QString& key, QGraphicsWidget* label,
                             std::function<void()> onPressed, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_label(label)
    , m_action(std::move(onPressed))
{
    setObjectName(key);
    adopt(m_label);
    setPadding(QMarginsF(12, 8, 12, 8));
    setAcceptedMouseButtons(m_action ? Qt::LeftButton : Qt::NoButton);
    setCursor(QCursor(Qt::PointingHandCursor));
}

void TextButtonBox::setMinHeight(double height)
{
    m_minHeight = height;
    updateGeometry();
}

QSizeF TextButtonBox::measureContent(QSizeF constraint) const
{
    QSizeF size = measure(m_label, constraint);
    const QMarginsF p = padding();
    size.setHeight(std::max(size.height(), m_minHeight - p.top() - p.bottom()));
    return size;
}

void TextButtonBox::arrange(const QRectF& content)
{
    const QSizeF label = measure(m_label, {content.width(), -1});
    place(m_label, QRectF(content.left() + std::max(0.0, content.width() - label.width()) / 2,
                          content.top() + std::max(0.0, content.height() - label.height()) / 2,
                          std::min(label.width(), content.width()),
                          std::min(label.height(), content.height())));
}

void TextButtonBox::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!m_pressed)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor::fromRgba(0x142A1F1D));
    const double r = std::min(20.0, rect().height() / 2);
    painter->drawRoundedRect(rect(), r, r);
}

void TextButtonBox::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_pressed = true;
    update();
    event->accept();
}

void TextButtonBox::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const bool tap = m_pressed && rect().contains(event->pos());
    m_pressed = false;
    update();
    if (tap && m_action) {
        auto action = m_action;  // the action may delete this button
        action();
    }
}

// --- Icons ---

KitIconView::KitIconView(KitIcon icon, double size, quint32 color, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_icon(icon)
    , m_size(size)
    , m_color(color)
{
}

void KitIconView::setColor(quint32 color)
{
    m_color = color;
    update();
}

QSizeF KitIconView::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (which == Qt::MinimumSize)
        return {0, 0};
    if (which == Qt::MaximumSize)
        return QGraphicsWidget::sizeHint(which, constraint);
    return {m_size, m_size};
}

void KitIconView::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Drawn in a 24-unit design box, centred in the item.
    const double side = std::min(rect().width(), rect().height());
    if (side <= 0)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect().center() - QPointF(side / 2, side / 2));
    painter->scale(side / 24, side / 24);
    const QColor c = AppColors::color(m_color);
    QPen pen(c, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    switch (m_icon) {
    case KitIcon::close:
        painter->drawLine(QPointF(6, 6), QPointF(18, 18));
        painter->drawLine(QPointF(18, 6), QPointF(6, 18));
        break;
    case KitIcon::check:
        painter->drawPolyline(QPolygonF({QPointF(5, 12.5), QPointF(10, 17.5), QPointF(19, 7)}));
        break;
    case KitIcon::arrowForward:
        painter->drawLine(QPointF(4, 12), QPointF(19, 12));
        painter->drawPolyline(QPolygonF({QPointF(13, 6), QPointF(19, 12), QPointF(13, 18)}));
        break;
    case KitIcon::trendingUp:
        painter->drawPolyline(
            QPolygonF({QPointF(3, 17), QPointF(9, 11), QPointF(13, 15), QPointF(21, 7)}));
        painter->drawPolyline(QPolygonF({QPointF(15, 7), QPointF(21, 7), QPointF(21, 13)}));
        break;
    case KitIcon::trendingFlat:
        painter->drawLine(QPointF(3, 12), QPointF(20, 12));
        painter->drawPolyline(QPolygonF({QPointF(16, 8), QPointF(20, 12), QPointF(16, 16)}));
        break;
    case KitIcon::trendingDown:
        painter->drawPolyline(
            QPolygonF({QPointF(3, 7), QPointF(9, 13), QPointF(13, 9), QPointF(21, 17)}));
        painter->drawPolyline(QPolygonF({QPointF(15, 17), QPointF(21, 17), QPointF(21, 11)}));
        break;
    case KitIcon::blocked:
        painter->drawEllipse(QPointF(12, 12), 8.5, 8.5);
        painter->drawLine(QPointF(6, 6), QPointF(18, 18));
        break;
    case KitIcon::exclamation:
        pen.setWidthF(3.2);
        painter->setPen(pen);
        painter->drawLine(QPointF(12, 4.5), QPointF(12, 14));
        painter->setPen(Qt::NoPen);
        painter->setBrush(c);
        painter->drawEllipse(QPointF(12, 19.5), 2, 2);
        break;
    case KitIcon::ballot:
        pen.setWidthF(2);
        painter->setPen(pen);
        painter->drawRoundedRect(QRectF(3, 12, 18, 9), 1.5, 1.5);
        painter->drawLine(QPointF(3, 15.5), QPointF(21, 15.5));
        painter->drawRect(QRectF(8, 3.5, 8, 9));
        painter->drawPolyline(QPolygonF({QPointF(9.8, 8), QPointF(11.5, 9.8), QPointF(14.2, 6.2)}));
        break;
    case KitIcon::assignmentDone:
        pen.setWidthF(2);
        painter->setPen(pen);
        painter->drawRoundedRect(QRectF(4.5, 4, 15, 17.5), 2, 2);
        painter->drawLine(QPointF(9, 4), QPointF(15, 4));
        painter->drawPolyline(QPolygonF({QPointF(8, 13), QPointF(11, 16), QPointF(16.5, 10)}));
        break;
    case KitIcon::openInFull:
        painter->drawLine(QPointF(5, 19), QPointF(11, 13));
        painter->drawPolyline(QPolygonF({QPointF(5, 13), QPointF(5, 19), QPointF(11, 19)}));
        painter->drawLine(QPointF(19, 5), QPointF(13, 11));
        painter->drawPolyline(QPolygonF({QPointF(13, 5), QPointF(19, 5), QPointF(19, 11)}));
        break;
    case KitIcon::infoOutline:
        pen.setWidthF(2);
        painter->setPen(pen);
        painter->drawEllipse(QPointF(12, 12), 9, 9);
        pen.setWidthF(2.4);
        painter->setPen(pen);
        painter->drawLine(QPointF(12, 11), QPointF(12, 16.5));
        painter->setPen(Qt::NoPen);
        painter->setBrush(c);
        painter->drawEllipse(QPointF(12, 7.6), 1.4, 1.4);
        break;
    case KitIcon::arrowBack:
        painter->drawLine(QPointF(5, 12), QPointF(20, 12));
        painter->drawPolyline(QPolygonF({QPointF(11, 6), QPointF(5, 12), QPointF(11, 18)}));
        break;
    }
    painter->restore();
}

QGraphicsWidget* kitIcon(KitIcon icon, double size, quint32 color)
{
    return new KitIconView(icon, size, color);
}

StickerButton* kitIconButton(KitIcon icon, std::function<void()> onPressed, quint32 background,
                             quint32 foreground, double size)
{
    auto* glyph = kitIcon(icon, size * 0.45, foreground);
    auto* box = new platform::ui::SizedBox(QSizeF(size, size),
                                           new platform::ui::Align(Qt::AlignCenter, glyph));
    auto* button = new StickerButton(box, std::move(onPressed));
    NoSnowCap::mark(button);
    button->setPadding(0);
    button->setRadius(999);
    button->setBorderWidth(3);
    button->setDepth(5);
    button->setBackground(background);
    button->setForeground(foreground);
    return button;
}

}  // namespace zirvel

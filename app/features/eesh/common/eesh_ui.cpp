#include "app/features/eesh/common/eesh_ui.h"

#include "app/core/decorations/decorations.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_styles.h"
#include "app/features/eesh/task/eesh_answer_controls.h"
#include "platform/router/router.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/scene/overlay_host.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zirvel {

using namespace eesh_look;
using platform::ui::CrossAlign;
using platform::ui::LinearBox;
using platform::ui::MainAlign;

// ---- icons -----------------------------------------------------------------------------------

EeshIconView::EeshIconView(EeshIcon icon, double size, quint32 color, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_icon(icon)
    , m_size(size)
    , m_color(color)
{
}

QSizeF EeshIconView::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (which == Qt::MaximumSize)
        return QGraphicsWidget::sizeHint(which, constraint);
    return {m_size, m_size};
}

void EeshIconView::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = rect();
    const double s = std::min(r.width(), r.height());
    paintIcon(p, m_icon, QRectF(r.center() - QPointF(s / 2, s / 2), QSizeF(s, s)), m_color);
}

void EeshIconView::paintIcon(QPainter* p, EeshIcon icon, const QRectF& box, quint32 color)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const double s = box.width();
    const QColor c = QColor::fromRgba(color);
    QPen pen(c, std::max(1.5, s * 0.1), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    p->translate(box.topLeft());
    p->scale(s / 24.0, s / 24.0);
    pen.setWidthF(2.2);
    p->setPen(pen);
    switch (icon) {
    case EeshIcon::none:
        break;
    case EeshIcon::back:
        p->drawLine(QPointF(19, 12), QPointF(5, 12));
        p->drawPolyline(QPolygonF({QPointF(11, 6), QPointF(5, 12), QPointF(11, 18)}));
        break;
    case EeshIcon::close:
        p->drawLine(QPointF(6, 6), QPointF(18, 18));
        p->drawLine(QPointF(18, 6), QPointF(6, 18));
        break;
    case EeshIcon::wifiOff:
    case EeshIcon::noImage: {
        p->drawArc(QRectF(2, 6, 20, 20), 40 * 16, 100 * 16);
        p->drawArc(QRectF(6, 10, 12, 12), 40 * 16, 100 * 16);
        p->setBrush(c);
        p->drawEllipse(QPointF(12, 19), 1.2, 1.2);
        p->setBrush(Qt::NoBrush);
        p->drawLine(QPointF(4, 3), QPointF(20, 21));
        break;
    }
    case EeshIcon::errorOutline:
        p->drawEllipse(QRectF(3, 3, 18, 18));
        p->drawLine(QPointF(12, 7.5), QPointF(12, 13));
        p->setBrush(c);
        p->drawEllipse(QPointF(12, 16.5), 0.9, 0.9);
        break;
    case EeshIcon::info:
        p->drawEllipse(QRectF(3, 3, 18, 18));
        p->drawLine(QPointF(12, 11), QPointF(12, 16.5));
        p->setBrush(c);
        p->drawEllipse(QPointF(12, 7.5), 0.9, 0.9);
        break;
    case EeshIcon::trophy: {
        QPainterPath cup;
        cup.moveTo(7, 4);
        cup.lineTo(17, 4);
        cup.lineTo(16, 11);
        cup.quadTo(12, 15, 8, 11);
        cup.closeSubpath();
        p->drawPath(cup);
        p->drawArc(QRectF(3, 5, 5, 5), 90 * 16, 180 * 16);
        p->drawArc(QRectF(16, 5, 5, 5), 90 * 16, -180 * 16);
        p->drawLine(QPointF(12, 14), QPointF(12, 18));
        p->drawLine(QPointF(8, 20), QPointF(16, 20));
        break;
    }
    case EeshIcon::timerOff:
        p->drawEllipse(QRectF(4, 5, 16, 16));
        p->drawLine(QPointF(10, 2.5), QPointF(14, 2.5));
        p->drawLine(QPointF(12, 13), QPointF(12, 9));
        p->drawLine(QPointF(3, 3), QPointF(21, 22));
        break;
    case EeshIcon::zoomIn:
        p->drawEllipse(QRectF(3, 3, 13, 13));
        p->drawLine(QPointF(14.5, 14.5), QPointF(21, 21));
        p->drawLine(QPointF(9.5, 6.5), QPointF(9.5, 12.5));
        p->drawLine(QPointF(6.5, 9.5), QPointF(12.5, 9.5));
        break;
    case EeshIcon::arrowDown:
        p->drawLine(QPointF(12, 5), QPointF(12, 19));
        p->drawPolyline(QPolygonF({QPointF(6, 13), QPointF(12, 19), QPointF(18, 13)}));
        break;
    case EeshIcon::starOutline: {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5;
            const double rad = i % 2 == 0 ? 9.5 : 4.2;
            star << QPointF(12 + rad * std::cos(a), 12.8 + rad * std::sin(a));
        }
        p->drawPolygon(star);
        break;
    }
    case EeshIcon::chevronRight:
        p->drawPolyline(QPolygonF({QPointF(9, 5), QPointF(16, 12), QPointF(9, 19)}));
        break;
    case EeshIcon::chevronLeft:
        p->drawPolyline(QPolygonF({QPointF(15, 5), QPointF(8, 12), QPointF(15, 19)}));
        break;
    case EeshIcon::check:
        p->drawPolyline(QPolygonF({QPointF(5, 12.5), QPointF(10, 17.5), QPointF(19, 7)}));
        break;
    case EeshIcon::cross:
        p->drawLine(QPointF(7, 7), QPointF(17, 17));
        p->drawLine(QPointF(17, 7), QPointF(7, 17));
        break;
    case EeshIcon::minus:
        p->drawLine(QPointF(6, 12), QPointF(18, 12));
        break;
    case EeshIcon::plus:
        p->drawLine(QPointF(6, 12), QPointF(18, 12));
        p->drawLine(QPointF(12, 6), QPointF(12, 18));
        break;
    case EeshIcon::checkCircle:
        p->drawEllipse(QRectF(3, 3, 18, 18));
        p->drawPolyline(QPolygonF({QPointF(8, 12.5), QPointF(11, 15.5), QPointF(16.5, 9)}));
        break;
    case EeshIcon::cancel:
        p->drawEllipse(QRectF(3, 3, 18, 18));
        p->drawLine(QPointF(9, 9), QPointF(15, 15));
        p->drawLine(QPointF(15, 9), QPointF(9, 15));
        break;
    case EeshIcon::book:
        // An open book: two pages meeting at the spine.
        p->drawPolyline(QPolygonF({QPointF(12, 7), QPointF(7, 5), QPointF(3, 5.5), QPointF(3, 18.5),
                                   QPointF(7, 18), QPointF(12, 20), QPointF(17, 18), QPointF(21, 18.5),
                                   QPointF(21, 5.5), QPointF(17, 5), QPointF(12, 7)}));
        p->drawLine(QPointF(12, 7), QPointF(12, 20));
        break;
    case EeshIcon::grid:
        // The periodic table: a grid of cells.
        for (double x : {3.0, 9.0, 15.0})
            for (double y : {3.0, 9.0, 15.0})
                p->drawRect(QRectF(x, y, 6, 6));
        break;
    case EeshIcon::notes:
        p->drawRoundedRect(QRectF(5, 3, 14, 18), 2, 2);
        for (double y : {8.0, 12.0, 16.0})
            p->drawLine(QPointF(8.5, y), QPointF(15.5, y));
        break;
    case EeshIcon::play: {
        p->setBrush(c);
        p->drawPolygon(QPolygonF({QPointF(8, 5), QPointF(19, 12), QPointF(8, 19)}));
        break;
    }
    case EeshIcon::flask: {
        QPainterPath f;
        f.moveTo(9.5, 3);
        f.lineTo(9.5, 9);
        f.lineTo(4, 19);
        f.quadTo(3.5, 21, 6, 21);
        f.lineTo(18, 21);
        f.quadTo(20.5, 21, 20, 19);
        f.lineTo(14.5, 9);
        f.lineTo(14.5, 3);
        p->drawPath(f);
        p->drawLine(QPointF(8, 3), QPointF(16, 3));
        p->drawLine(QPointF(6.5, 15), QPointF(17.5, 15));
        break;
    }
    }
    p->restore();
}

// ---- pills and cards -------------------------------------------------------------------------

FitText* eeshLabel(const QString& text, const TextStyle& style, int lines, Qt::Alignment align,
                   double minSize)
{
    auto* t = kitText(text, style, lines);
    t->setMinFontSize(minSize);
    t->setTextAlign(align);
    return t;
}

StickerButton* eeshPill(const EeshPillParams& params)
{
    const bool enabled = bool(params.onTap);
    const PillStyle style = pillStyle(enabled, params.primary, params.color, params.textColor);
    auto* row = new LinearBox(Qt::Horizontal);
    row->setCrossAlign(CrossAlign::Center);
    row->setMainAlign(MainAlign::Center);
    if (params.icon != EeshIcon::none)
        row->add(new EeshIconView(params.icon, 20, style.foreground));
    if (params.icon != EeshIcon::none && params.label)
        row->addSpacing(6);
    FitText* label = nullptr;
    if (params.label) {
        const TextStyle text = params.primary
                                   ? eeshHead(16, style.foreground)
                                   : eeshText(14, style.foreground, 1.1, 800);
        label = new FitText(*params.label, text);
        label->setMaxLines(std::clamp(params.maxLines, 1, 2));
        label->setMinFontSize(10);
        label->setTextAlign(Qt::AlignCenter);
        row->addFlex(label, 1, platform::ui::FlexFit::Loose);
    }
    // The kit draws the border inside the button's box, so the content box is the full height.
    const double inner = params.height;
    auto* box = new platform::ui::SizedBox(
        QSizeF(params.label ? -1 : inner, inner), row);
    if (!params.label)
        box->setAlignment(Qt::AlignCenter);
    auto* button = new StickerButton(box, params.onTap);
    if (!params.key.isEmpty())
        button->setObjectName(params.key);
    button->setRadius(999);
    button->setBackground(style.background);
    button->setForeground(style.foreground);
    button->setBorderWidth(style.border);
    button->setDepth(style.shadow);
    const double side = params.label ? (params.primary ? 20 : 14) : 0;
    button->setPadding(QMarginsF(side, 0, side, 0));
    button->setEnabled(enabled);
    return button;
}

StickerButton* eeshTab(const QString& label, bool selected, std::function<void()> onTap,
                       const QString& key)
{
    return eeshPill({.label = label,
                     .onTap = std::move(onTap),
                     .color = selected ? kYellow : kWhite,
                     .textColor = kInk,
                     .height = 40,
                     .key = key});
}

void eeshGoBack(const std::function<void()>& onTap, const QString& fallback,
                platform::router::Router* router)
{
    if (onTap) {
        onTap();
        return;
    }
    if (router)
        router->popOrGo(fallback);
}

StickerButton* eeshBack(std::function<void()> onTap, QString fallback,
                        platform::router::Router* router)
{
    QPointer<platform::router::Router> guard(router);
    auto* button = eeshPill({.icon = EeshIcon::back,
                             .onTap = [onTap = std::move(onTap), fallback = std::move(fallback), guard] {
                                 eeshGoBack(onTap, fallback, guard.data());
                             },
                             .height = 44,
                             .key = QStringLiteral("eesh-back")});
    platform::ui::setSemantics(button, {.label = tr("Буцах"), .role = platform::ui::SemanticsRole::Button});
    return button;
}

PaperCard* eeshCard(QGraphicsWidget* body, std::optional<quint32> color,
                    std::function<void()> onTap, double lift, QMarginsF inset)
{
    auto* card = new PaperCard(body, std::move(onTap));
    card->setColor(color.value_or(kWhite));
    card->setRadius(16);
    card->setTilt(0);
    card->setBorderWidth(2.5);
    card->setShadowOffset(QPointF(0, lift));
    card->setPadding(inset);
    return card;
}

// ---- bar and rank badge ----------------------------------------------------------------------

EeshBar::EeshBar(int percent, double height, std::optional<quint32> color, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_percent(percent)
    , m_height(height)
    , m_color(color)
{
}

void EeshBar::setPercent(int percent)
{
    m_percent = percent;
    update();
}

quint32 EeshBar::fillColor() const
{
    return m_color.value_or(bandColor(m_percent));
}

QSizeF EeshBar::measureContent(QSizeF constraint) const
{
    return {constraint.width() >= 0 ? constraint.width() : 120, m_height};
}

void EeshBar::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect().adjusted(1.25, 1.25, -1.25, -1.25);
    const double radius = r.height() / 2;
    QPainterPath shape;
    shape.addRoundedRect(r, radius, radius);
    p->fillPath(shape, QColor::fromRgba(kCream));
    p->save();
    p->setClipPath(shape);
    p->fillRect(QRectF(r.left(), r.top(), r.width() * barFill(m_percent), r.height()),
                QColor::fromRgba(fillColor()));
    p->restore();
    p->setPen(QPen(QColor::fromRgba(kInk), 2.5));
    p->setBrush(Qt::NoBrush);
    p->drawPath(shape);
}

EeshRankBadge::EeshRankBadge(int rank, double size, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_rank(rank)
    , m_size(size)
{
}

QSizeF EeshRankBadge::measureContent(QSizeF) const
{
    return {m_size, m_size};
}

void EeshRankBadge::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect().adjusted(1, 1, -1, -1);
    p->setBrush(QColor::fromRgba(rankFill(m_rank)));
    p->setPen(QPen(QColor::fromRgba(kInk), 2));
    p->drawEllipse(r);
    const QString text = QString::number(m_rank);
    QFont font = eeshHead(13, kInk, 1.0).font();
    const QRectF room = r.adjusted(2, 2, -2, -2);
    const double w = QFontMetricsF(font).horizontalAdvance(text);
    if (w > room.width())
        font.setPixelSize(std::max(1, int(13 * room.width() / w)));
    p->setFont(font);
    p->setPen(QColor::fromRgba(kInk));
    p->drawText(room, Qt::AlignCenter, text);
}

// ---- segmented switch ------------------------------------------------------------------------

EeshSegmented::EeshSegmented(EeshSegmentedParams params, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_params(std::move(params))
{
    for (int i = 0; i < m_params.labels.size(); ++i) {
        const QString key = i < m_params.keys.size() ? m_params.keys[i] : QString();
        auto* segment = new EeshKeyView(key);
        adopt(segment);
        const bool selected = i == m_params.selected;
        const bool enabled = !m_params.enabled || i >= m_params.enabled->size()
                             || (*m_params.enabled)[i];
        EeshKeyView::Look look;
        look.fill = selected ? kInk : 0x00000000;
        look.textColor = selected ? kPage : enabled ? kInk : kDisabled;
        look.border = 0;
        look.radius = (m_params.height - 5) / 2;
        look.fontSize = m_params.fontSize;
        segment->setLook(look);
        // The label is the kit's shrinking text, down to 8 px, inside the key that takes the tap.
        auto* label = new FitText(m_params.labels[i],
                                  eeshText(m_params.fontSize, look.textColor, 1.1, 900), segment);
        label->setMinFontSize(8);
        label->setMaxLines(1);
        label->setTextAlign(Qt::AlignCenter);
        label->setAcceptedMouseButtons(Qt::NoButton);
        m_labels.push_back(label);
        segment->setSpokenLabel(i < m_params.semanticLabels.size() ? m_params.semanticLabels[i]
                                                                   : m_params.labels[i]);
        segment->setSelected(selected);
        if (m_params.onChanged)
            segment->setAction([on = m_params.onChanged, i, selected = m_params.selected, enabled] {
                if (segmentTakesTap(i, selected, enabled))
                    on(i);
            });
        m_segments.push_back(segment);
    }
}

QSizeF EeshSegmented::measureContent(QSizeF constraint) const
{
    const QFont font = eeshText(m_params.fontSize, kInk, 1.1, 900).font();
    const QFontMetricsF fm(font);
    double natural = 5;
    for (const QString& label : m_params.labels)
        natural += fm.horizontalAdvance(label) + 2 * m_params.segmentInset;
    const double w = constraint.width() >= 0 ? std::min(constraint.width(), natural) : natural;
    return {w, m_params.height};
}

void EeshSegmented::arrange(const QRectF& content)
{
    // With room for every label, each segment is as wide as its label; otherwise the width is
    // shared by the labels' lengths and the labels shrink.
    const QFontMetricsF fm(eeshText(m_params.fontSize, kInk, 1.1, 900).font());
    std::vector<double> natural;
    double naturalTotal = 0;
    double weights = 0;
    for (const QString& label : m_params.labels) {
        natural.push_back(fm.horizontalAdvance(label) + 2 * m_params.segmentInset);
        naturalTotal += natural.back();
        weights += std::max<qsizetype>(1, label.size());
    }
    double x = content.left() + 2.5;
    const double free = content.width() - 5;
    const bool roomy = free >= naturalTotal - 0.5;
    for (size_t i = 0; i < m_segments.size(); ++i) {
        const double w = roomy ? natural[i] * free / std::max(1.0, naturalTotal)
                               : free * std::max<qsizetype>(1, m_params.labels[qsizetype(i)].size()) / weights;
        const double h = m_params.height - 5;
        place(m_segments[i], QRectF(x, content.top() + 2.5, w, h));
        const double inset = std::min(m_params.segmentInset, w / 2);
        place(m_labels[i], QRectF(inset, 0, w - 2 * inset, h));
        x += w;
    }
}

void EeshSegmented::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect().adjusted(1.25, 1.25, -1.25, -1.25);
    p->setBrush(QColor::fromRgba(kWhite));
    p->setPen(QPen(QColor::fromRgba(kInk), 2.5));
    p->drawRoundedRect(r, r.height() / 2, r.height() / 2);
}

// ---- chips and row cards ---------------------------------------------------------------------

namespace {

// A box that paints a rounded fill and border behind its row.
class ChipBox : public platform::ui::LayoutBox {
public:
    ChipBox(QGraphicsWidget* row, quint32 fill, double border, double radius, double minHeight)
        : m_row(row)
        , m_fill(fill)
        , m_border(border)
        , m_radius(radius)
        , m_minHeight(minHeight)
    {
        adopt(row);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setBrush(QColor::fromRgba(m_fill));
        p->setPen(QPen(QColor::fromRgba(kInk), m_border));
        const double h = m_border / 2;
        const QRectF r = rect().adjusted(h, h, -h, -h);
        const double radius = std::min(m_radius, r.height() / 2);
        p->drawRoundedRect(r, radius, radius);
    }

protected:
    QSizeF measureContent(QSizeF c) const override
    {
        QSizeF s = measure(m_row, c);
        s.setHeight(std::max(s.height(), m_minHeight - padding().top() - padding().bottom()));
        return s;
    }
    void arrange(const QRectF& content) override
    {
        const double h = std::min(content.height(), measure(m_row, content.size()).height());
        place(m_row, QRectF(content.left(), content.center().y() - h / 2, content.width(), h));
    }

private:
    QGraphicsWidget* m_row;
    quint32 m_fill;
    double m_border, m_radius, m_minHeight;
};

}  // namespace

QGraphicsWidget* eeshChip(const QString& label, quint32 color, EeshIcon icon)
{
    auto* row = new LinearBox(Qt::Horizontal);
    row->setCrossAlign(CrossAlign::Center);
    if (icon != EeshIcon::none) {
        row->add(new EeshIconView(icon, 16, kInk));
        row->addSpacing(4);
    }
    auto* text = new FitText(label, eeshHead(14));
    text->setMaxLines(2);
    row->addFlex(text, 1, platform::ui::FlexFit::Loose);
    auto* chip = new ChipBox(row, color, 2.5, 17, 34);
    chip->setObjectName(QStringLiteral("eesh-chip"));
    chip->setPadding(QMarginsF(12, 4, 12, 4));
    return chip;
}

QGraphicsWidget* eeshForecastPill(const QString& label, bool star)
{
    auto* row = new LinearBox(Qt::Horizontal);
    row->setCrossAlign(CrossAlign::Center);
    if (star) {
        row->add(new EeshIconView(EeshIcon::starOutline, 14, kViolet));
        row->addSpacing(3);
    }
    row->add(new FitText(label, eeshText(12, kViolet, 1.1, 900)));
    auto* pill = new ChipBox(row, kLilac, 2, 12, 24);
    pill->setObjectName(QStringLiteral("eesh-forecast"));
    pill->setPadding(QMarginsF(9, 0, 9, 0));
    return pill;
}

EeshRowCard::EeshRowCard(EeshIcon icon, quint32 iconColor, quint32 color, QString title,
                         QString subtitle, std::function<void()> onTap, QGraphicsItem* parent)
    : LayoutBox(parent)
{
    auto* row = new LinearBox(Qt::Horizontal);
    row->setCrossAlign(CrossAlign::Center);
    auto* iconRow = new LinearBox(Qt::Horizontal);
    iconRow->add(new EeshIconView(icon, 24, iconColor));
    iconRow->addSpacing(10);
    m_icon = row->add(new platform::ui::SizedBox(QSizeF(34, 24), iconRow));
    auto* texts = new LinearBox(Qt::Vertical);
    texts->setCrossAlign(CrossAlign::Start);
    auto* head = new FitText(title, eeshHead(16));
    head->setMinFontSize(11);
    texts->add(head);
    auto* sub = new FitText(subtitle, eeshText(13, kMuted));
    sub->setMinFontSize(10);
    texts->add(sub);
    row->addFlex(texts, 1);
    row->addSpacing(4);
    row->add(new EeshIconView(EeshIcon::chevronRight, 22, kInk));
    m_row = row;
    m_card = eeshCard(row, color, std::move(onTap), 5, QMarginsF(12, 10, 12, 10));
    adopt(m_card);
    platform::ui::setSemantics(this, {.label = title + QStringLiteral(". ") + subtitle,
                                      .role = platform::ui::SemanticsRole::Button});
}

bool EeshRowCard::iconShown() const
{
    return m_icon->isVisible();
}

QSizeF EeshRowCard::measureContent(QSizeF constraint) const
{
    return measure(m_card, constraint);
}

void EeshRowCard::arrange(const QRectF& content)
{
    // Below 190 px of inner width the icon (and its gap) is left out.
    const bool icon = content.width() - 24 >= 190;
    if (m_icon->isVisible() != icon) {
        m_icon->setVisible(icon);
        static_cast<platform::ui::SizedBox*>(m_icon)->setFixedSize(QSizeF(icon ? 34 : 0, 24));
    }
    place(m_card, content);
}

// ---- message and loading ---------------------------------------------------------------------

QGraphicsWidget* eeshMessage(const QString& text, EeshIcon icon, std::function<void()> onRetry)
{
    auto* column = new LinearBox(Qt::Vertical);
    column->setObjectName(QStringLiteral("eesh-message-column"));
    column->setCrossAlign(CrossAlign::Center);
    column->setMainAlign(MainAlign::Center);
    column->setPadding(16);
    column->add(new EeshIconView(icon, 30, kMuted));
    column->addSpacing(8);
    auto* label = new FitText(text, eeshText(15, kMuted));
    label->setMaxLines(4);
    label->setTextAlign(Qt::AlignCenter);
    column->add(label);
    if (onRetry) {
        column->addSpacing(12);
        column->add(eeshPill({.label = tr("Дахин оролдох"),
                              .onTap = std::move(onRetry),
                              .height = 44,
                              .key = QStringLiteral("eesh-retry")}));
    }
    // Centred in its space; scrolls when the space is too low for it.
    auto* scroll = new platform::ui::ScrollView(Qt::Vertical);
    scroll->setObjectName(QStringLiteral("eesh-message"));
    scroll->setFillViewport(true);
    scroll->setContent(column);
    return scroll;
}

QGraphicsWidget* eeshErrorMessage(const std::exception_ptr& error, std::function<void()> onRetry)
{
    return eeshMessage(errorText(error),
                       isNetworkError(error) ? EeshIcon::wifiOff : EeshIcon::errorOutline,
                       std::move(onRetry));
}

EeshLoading::EeshLoading(QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_spinner(new platform::ui::Spinner(QColor::fromRgba(kOrange), 28))
{
    setObjectName(QStringLiteral("eesh-loading"));
    adopt(m_spinner);
}

QSizeF EeshLoading::measureContent(QSizeF constraint) const
{
    return {constraint.width() >= 0 ? constraint.width() : 28,
            constraint.height() >= 0 ? constraint.height() : 28};
}

void EeshLoading::arrange(const QRectF& content)
{
    place(m_spinner, QRectF(content.center() - QPointF(14, 14), QSizeF(28, 28)));
}

// ---- page ------------------------------------------------------------------------------------

EeshPage::EeshPage(QGraphicsWidget* body, QMarginsF inset, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_dots(new DotPaperBackground(kInk, 28, 1.4))
    , m_body(body)
{
    adopt(m_dots);
    if (m_body)
        adopt(m_body);
    setPadding(inset);
}

QSizeF EeshPage::measureContent(QSizeF constraint) const
{
    return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
}

void EeshPage::arrange(const QRectF& content)
{
    place(m_dots, rect());
    if (m_body)
        place(m_body, content);
}

void EeshPage::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    p->fillRect(rect(), QColor::fromRgba(kPage));
}

// ---- confirmation ----------------------------------------------------------------------------

QGraphicsWidget* eeshConfirmPanel(const QString& title, const QString& body,
                                  const QString& confirmLabel, const QString& cancelLabel,
                                  std::function<void(bool)> done)
{
    auto* column = new LinearBox(Qt::Vertical);
    column->setCrossAlign(CrossAlign::Stretch);
    auto* head = new FitText(title, eeshHead(20));
    head->setMaxLines(3);
    column->add(head);
    column->addSpacing(8);
    auto* text = new FitText(body, eeshText(15, kMuted, 1.35));
    text->setMaxLines(1000);
    column->add(text);
    column->addSpacing(16);
    auto* pills = new platform::ui::Flow;
    pills->setSpacing(10);
    pills->setRunSpacing(10);
    pills->setRunAlign(MainAlign::End);
    pills->add(eeshPill({.label = cancelLabel,
                         .onTap = [done] { done(false); },
                         .height = 44,
                         .key = QStringLiteral("eesh-confirm-cancel")}));
    pills->add(eeshPill({.label = confirmLabel,
                         .onTap = [done] { done(true); },
                         .height = 44,
                         .primary = true,
                         .key = QStringLiteral("eesh-confirm-ok")}));
    column->add(pills);
    // A dialog taller than the screen keeps its frame and scrolls its content.
    auto* scroll = new platform::ui::ScrollView(Qt::Vertical);
    scroll->setObjectName(QStringLiteral("eesh-confirm-scroll"));
    scroll->setContent(column);
    auto* card = new PaperCard(scroll);
    card->setObjectName(QStringLiteral("eesh-confirm"));
    card->setColor(kWhite);
    card->setRadius(18);
    card->setBorderWidth(3);
    card->setShadowOffset(QPointF(0, 6));
    card->setPadding(QMarginsF(18, 16, 18, 16));
    auto* box = new platform::ui::SizedBox(QSizeF(-1, -1), card);
    box->setMaxSize(QSizeF(460, -1));
    return box;
}

QCoro::Task<bool> eeshConfirm(QGraphicsItem* context, QString title, QString body,
                              QString confirmLabel, std::optional<QString> cancel)
{
    auto* host = platform::ui::OverlayHost::of(context);
    if (!host)
        co_return false;
    // The pills may be pressed while the dialog fades out, after this frame has gone.
    auto overlay = std::make_shared<QPointer<platform::ui::Overlay>>();
    auto* panel = eeshConfirmPanel(title, body, confirmLabel, cancel.value_or(tr("Болих")),
                                   [overlay](bool yes) {
                                       if (*overlay)
                                           (*overlay)->close(QVariant(yes));
                                   });
    platform::ui::DialogOptions options;
    options.barrierValue = QVariant(false);
    options.insets = QMarginsF(24, 16, 24, 16);
    options.opener = context;
    platform::ui::Overlay* open = host->openDialog(panel, options);
    *overlay = open;
    const platform::ui::OverlayValue value = co_await open->result();
    co_return value && value->isValid() && value->toBool();
}

}  // namespace zirvel

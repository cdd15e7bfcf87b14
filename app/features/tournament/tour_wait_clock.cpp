#include "app/features/tournament/tour_wait_clock.h"

#include "app/core/widgets/fit_text.h"
#include "app/data/models/tour_records.h"
#include "app/features/tournament/tour_rules.h"
#include "platform/ui/paint/box_painter.h"

#include <QGraphicsSceneResizeEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace zirvel {

using namespace tour_colors;

TourTickText::TourTickText(std::function<QString()> text, const TextStyle& style, Qt::Alignment align,
                           double width)
    : TourTicker(DrawsItself{})
    , m_source(std::move(text))
    , m_font(style.font())
    , m_fontKey(m_font.key())
    , m_drawn(m_font)
    , m_color(AppColors::color(style.color))
    , m_align(align)
{
    const QFontMetricsF metrics(m_font);
    const double height = metrics.height() + 2;
    if (width == clockWidth)
        width = std::ceil(metrics.horizontalAdvance(QStringLiteral("00:00"))) + 2;
    if (width < 0) {
        setMinimumHeight(height);
        setPreferredHeight(height);
        setMaximumHeight(height);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setMinimumSize(width, height);
        setPreferredSize(width, height);
        setMaximumSize(width, height);
    }
    refresh();
}

void TourTickText::refresh()
{
    QString next = m_source ? m_source() : QString();
    if (next == m_shown)
        return;
    m_shown = std::move(next);
    fit();
    ++m_repaints;
    if (!clippedAway())
        update();
}

void TourTickText::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    TourTicker::resizeEvent(event);
    fit();
    ++m_repaints;
}

namespace {

// Laid-out texts shared by every ticking text: the clocks of one round show the same time, and a
// feed age shown now comes back on the next entry a few seconds later, so most texts a second
// brings are laid out already.
QStaticText laidOut(const QString& text, const QFont& font, const QString& fontKey)
{
    static QHash<QString, QStaticText> kept;
    const QString key = fontKey + QChar(0x1F) + text;
    if (const auto found = kept.constFind(key); found != kept.constEnd())
        return *found;
    if (kept.size() >= 1024)
        kept.clear();
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    laid.prepare(QTransform(), font);
    kept.insert(key, laid);
    return laid;
}

}  // namespace

// Lays the text out once per new text or size, so a repaint only draws the glyphs.
void TourTickText::fit()
{
    const double width = size().width();
    m_drawn = m_font;
    m_text = laidOut(m_shown, m_drawn, m_fontKey);
    if (width <= 0 || m_text.size().width() <= width)
        return;
    const int pixels = std::max(7, int(std::floor(m_font.pixelSize() * width / m_text.size().width())));
    m_drawn.setPixelSize(pixels);
    m_text = laidOut(QFontMetricsF(m_drawn).elidedText(m_shown, Qt::ElideRight, width), m_drawn, m_drawn.key());
}

void TourTickText::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    p->setRenderHint(QPainter::TextAntialiasing);
    p->setFont(m_drawn);
    p->setPen(m_color);
    const QRectF r = rect();
    const QSizeF text = m_text.size();
    double x = r.left();
    if (m_align & Qt::AlignRight)
        x = r.right() - text.width();
    else if (m_align & Qt::AlignHCenter)
        x = r.center().x() - text.width() / 2;
    p->drawStaticText(QPointF(x, r.center().y() - text.height() / 2), m_text);
}

TourWaitRing::TourWaitRing(std::function<TourRingFace()> face)
    : TourTicker(DrawsItself{})
    , m_source(std::move(face))
    , m_centre(kitText(QString(), AppText::display(30, {.color = ink, .letterSpacing = -1, .weight = 900})))
    , m_caption(kitText(QString(), AppText::body(11, {.color = muted, .letterSpacing = 0.8, .weight = 800})))
{
    setObjectName(QStringLiteral("tour-wait-ring"));
    m_centre->setObjectName(QStringLiteral("tour-wait-clock"));
    m_centre->setTextAlign(Qt::AlignHCenter);
    m_caption->setTextAlign(Qt::AlignHCenter);
    m_centre->setParentItem(this);
    m_caption->setParentItem(this);
    setMinimumSize(128, 134);
    setMaximumSize(128, 134);
    m_face.fraction = -1;
    refresh();
}

void TourWaitRing::refresh()
{
    const TourRingFace next = m_source ? m_source() : TourRingFace{};
    const bool arcChanged = next.fraction != m_face.fraction || next.red != m_face.red;
    m_face = next;
    m_centre->setText(m_face.centre);
    m_caption->setText(m_face.caption);
    if (arcChanged) {
        ++m_repaints;
        update();
    }
}

QSizeF TourWaitRing::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (which == Qt::PreferredSize || which == Qt::MinimumSize)
        return {128, 134};
    return QGraphicsWidget::sizeHint(which, constraint);
}

void TourWaitRing::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    TourTicker::resizeEvent(event);
    const QRectF r(0, 0, 128, 128);
    m_centre->setGeometry(QRectF(r.left() + 16, r.center().y() - 24, r.width() - 32, 34));
    m_caption->setGeometry(QRectF(r.left() + 20, r.center().y() + 12, r.width() - 40, 16));
}

void TourWaitRing::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF box(0, 0, 128, 128);
    platform::ui::BoxStyle style;
    style.fill = Qt::white;
    style.borderColor = QColor::fromRgba(ink);
    style.borderWidth = 3;
    style.radius = box.width() / 2;
    style.shadows = AppShadows::sticker(ink, {0, 6});
    platform::ui::paintBox(p, box, style);
    const double side = std::min(box.width(), box.height());
    const double r = side / 2 - 9;
    const QPointF c = box.center();
    const QRectF circle(c.x() - r, c.y() - r, 2 * r, 2 * r);
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(QColor::fromRgba(cream), 8));
    p->drawEllipse(circle);
    if (m_face.fraction > 0) {
        p->setPen(QPen(QColor::fromRgba(m_face.red ? red : orange), 8, Qt::SolidLine, Qt::RoundCap));
        // Qt's angles run anticlockwise in 1/16 degrees; clockwise from the top is negative.
        p->drawArc(circle, 90 * 16, -int(std::round(m_face.fraction * 360 * 16)));
    }
}

}  // namespace zirvel

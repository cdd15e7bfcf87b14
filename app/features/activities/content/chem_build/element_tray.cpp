#include "app/features/activities/content/chem_build/element_tray.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/chem_build/molecule_view.h"
#include "platform/ui/paint/shadow.h"

#include <QPainter>
#include <QPainterPath>

namespace zirvel {

using namespace platform::ui;

namespace {

constexpr double kGap = 4;
constexpr double kChipPadding = 6;
constexpr double kBorder = 2.5;
constexpr double kRadius = 20;

QList<BoxShadow> trayShadows()
{
    return AppShadows::sticker(AppColors::ink, {0, 4});
}

}  // namespace

QString elementCaption(const QString& symbol)
{
    const auto it = kAtomLegend.constFind(symbol);
    return it == kAtomLegend.cend() ? symbol : it->name;
}

// The chip at rest: the ball and its caption.
class ElementChip::Face : public LayoutBox {
public:
    Face(const QString& symbol, const QColor& color)
    {
        m_ball = new AtomSphere(symbol, color);
        adopt(m_ball);
        m_caption = new FitText(elementCaption(symbol), style(10));
        m_caption->setTextAlign(Qt::AlignHCenter);
        m_caption->setMaxLines(1);
        m_caption->setMinFontSize(7);
        adopt(m_caption);
    }
    void setLook(double side, double captionSize)
    {
        m_side = side;
        m_captionSize = captionSize;
        m_caption->setStyle(style(captionSize));
        updateGeometry();
    }
    QSizeF measureContent(QSizeF) const override
    {
        return {width(), m_side + kGap + lineHeight()};
    }
    void arrange(const QRectF& r) override
    {
        place(m_ball, QRectF(r.center().x() - m_side / 2, r.top(), m_side, m_side));
        place(m_caption, QRectF(r.left(), r.top() + m_side + kGap, r.width(), lineHeight()));
    }
    double width() const { return m_side + 2 * kChipPadding + 24; }

private:
    static TextStyle style(double size)
    {
        return AppText::body(size, {.color = 0xFF7A6B63, .weight = 700});
    }
    double lineHeight() const { return m_captionSize * 1.45; }

    AtomSphere* m_ball;
    FitText* m_caption;
    double m_side = 36;
    double m_captionSize = 10;
};

ElementChip::ElementChip(QString symbol, QColor color, double dragDiameter, QGraphicsItem* parent)
    : DragSource(parent)
    , m_symbol(std::move(symbol))
{
    setObjectName(QStringLiteral("element-chip/") + m_symbol);
    m_face = new Face(m_symbol, color);
    setContent(m_face);
    setPayload(m_symbol);
    setDraggingOpacity(0.35);
    setFeedback([symbol = m_symbol, color, dragDiameter]() -> QGraphicsItem* {
        auto* ball = new AtomSphere(symbol, color);
        ball->resize(dragDiameter, dragDiameter);
        return ball;
    });
    setFeedbackAnchor(QPointF(dragDiameter / 2, dragDiameter / 2));
}

void ElementChip::setLook(double ballSide, double captionSize)
{
    m_face->setLook(ballSide, captionSize);
    resize(chipSize());
}

QSizeF ElementChip::chipSize() const
{
    return LayoutBox::measure(m_face);
}

ElementTray::ElementTray(QColor fill, QGraphicsItem* parent)
    : StickerBounded(parent)
    , m_fill(std::move(fill))
{
    setObjectName(QStringLiteral("element-tray"));
    setFlag(ItemHasNoContents, false);
    setPadding(QMarginsF(12, 10, 12, 10));
    m_row = new QGraphicsWidget(this);
}

void ElementTray::setChips(std::vector<ElementChip*> chips)
{
    for (ElementChip* chip : m_chips)
        delete chip;
    m_chips = std::move(chips);
    for (ElementChip* chip : m_chips)
        chip->setParentItem(m_row);
    updateGeometry();
}

QSizeF ElementTray::measureContent(QSizeF constraint) const
{
    double height = 0;
    for (const ElementChip* chip : m_chips)
        height = std::max(height, chip->chipSize().height());
    return {std::max<qreal>(0, constraint.width()), height};
}

void ElementTray::arrange(const QRectF& content)
{
    double natural = 0;
    double height = 0;
    for (const ElementChip* chip : m_chips) {
        natural += chip->chipSize().width();
        height = std::max(height, chip->chipSize().height());
    }
    // Spread evenly over the width; a row too wide for it is scaled down, never up.
    const double scale = natural > content.width() && natural > 0 ? content.width() / natural : 1;
    const double width = std::max(natural, content.width() / scale);
    const double gap = m_chips.empty() ? 0 : (width - natural) / double(m_chips.size() + 1);
    m_row->setTransform(QTransform::fromScale(scale, scale));
    m_row->setGeometry(QRectF(content.topLeft(), QSizeF(width, height)));
    double x = gap;
    for (ElementChip* chip : m_chips) {
        const QSizeF s = chip->chipSize();
        chip->setGeometry(QRectF(x, (height - s.height()) / 2, s.width(), s.height()));
        x += s.width() + gap;
    }
}

QRectF ElementTray::outlineBox() const
{
    return rect().adjusted(kBorder / 2, kBorder / 2, -kBorder / 2, -kBorder / 2);
}

void ElementTray::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const double border = kBorder;
    const QRectF box = outlineBox();
    QPainterPath outline;
    outline.addRoundedRect(box, kRadius, kRadius);
    painter->save();
    // A see-through fill must not show its own shadow through it.
    if (m_fill.alpha() < 255) {
        QPainterPath outside;
        outside.addRect(box.adjusted(-40, -40, 40, 40));
        painter->setClipPath(outside.subtracted(outline));
    }
    paintShadows(painter, ShadowShape::roundedRect(box, kRadius), trayShadows());
    painter->restore();
    painter->setPen(QPen(QColor::fromRgba(AppColors::ink), border));
    painter->setBrush(m_fill);
    painter->drawRoundedRect(box, kRadius, kRadius);
}

}  // namespace zirvel

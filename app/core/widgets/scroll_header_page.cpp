#include "app/core/widgets/scroll_header_page.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/winter/winter_theme.h"
#include "platform/time/curves.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"

#include <QGraphicsSceneMouseEvent>
#include <QLinearGradient>
#include <QPainter>

namespace zirvel {

namespace {
constexpr double centredMax = 980;

// One child, padded; keeps its height while the child is lent to the pinned overlay.
class Holder : public platform::ui::LayoutBox {
public:
    explicit Holder(QGraphicsWidget* child)
        : m_child(child)
    {
        if (m_child)
            adopt(m_child);
    }
    void lend()
    {
        m_keptHeight = m_child ? m_child->size().height() : 0;
        m_lent = true;
    }
    void takeBack()
    {
        m_lent = false;
        adopt(m_child);
        relayout();
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        if (m_lent)
            return {std::max<qreal>(0, constraint.width()), m_keptHeight};
        return m_child ? measure(m_child, constraint) : QSizeF(0, 0);
    }
    void arrange(const QRectF& content) override
    {
        if (m_child && !m_lent)
            place(m_child, content);
    }

private:
    QGraphicsWidget* m_child;
    double m_keptHeight = 0;
    bool m_lent = false;
};

// It hides what is scrolled under it, so it takes the presses there too: nothing a learner
// cannot see is pressed through it (the wheel still reaches the list).
class FadeBand : public QGraphicsWidget {
public:
    QColor colour;
    FadeBand() { setAcceptedMouseButtons(Qt::LeftButton); }
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override { event->accept(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        QLinearGradient gradient(0, 0, 0, size().height());
        QColor clear = colour;
        clear.setAlpha(0);
        gradient.setColorAt(0, colour);
        gradient.setColorAt(0.82, colour);
        gradient.setColorAt(1, clear);
        painter->fillRect(QRectF(QPointF(), size()), gradient);
    }
};
}  // namespace

// ---------------------------------------------------------------------------------------------

SliverCenteredWidth::SliverCenteredWidth(QGraphicsWidget* sliver, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_sliver(sliver)
{
    if (m_sliver)
        adopt(m_sliver);
}

double SliverCenteredWidth::sidePadding(double width)
{
    return 28 + std::max(0.0, (width - centredMax) / 2);
}

QSizeF SliverCenteredWidth::measureContent(QSizeF constraint) const
{
    if (!m_sliver)
        return {0, 36};
    const double width = constraint.width();
    if (width < 0) {
        const QSizeF natural = measure(m_sliver);
        return {natural.width() + 56, natural.height() + 36};
    }
    const double side = sidePadding(width);
    const QSizeF inner = measure(m_sliver, {std::max(0.0, width - 2 * side), -1});
    return {width, inner.height() + 36};
}

void SliverCenteredWidth::arrange(const QRectF& content)
{
    if (!m_sliver)
        return;
    const double side = sidePadding(content.width());
    place(m_sliver,
          QRectF(content.left() + side, content.top() + 8,
                 std::max(0.0, content.width() - 2 * side), std::max(0.0, content.height() - 36)));
}

SliverPageCenter::SliverPageCenter(QGraphicsWidget* child, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_child(child)
{
    if (m_child)
        adopt(m_child);
}

void SliverPageCenter::setRemaining(double height)
{
    if (qFuzzyCompare(1 + height, 1 + m_remaining))
        return;
    m_remaining = height;
    updateGeometry();
}

QSizeF SliverPageCenter::measureContent(QSizeF constraint) const
{
    const QSizeF child = m_child ? measure(m_child, {constraint.width(), -1}) : QSizeF(0, 0);
    return {constraint.width() >= 0 ? constraint.width() : child.width(),
            std::max(child.height(), m_remaining)};
}

void SliverPageCenter::arrange(const QRectF& content)
{
    if (!m_child)
        return;
    const QSizeF child = measure(m_child, {content.width(), -1});
    QRectF box(QPointF(), QSizeF(std::min(child.width(), content.width()), child.height()));
    box.moveCenter(content.center());
    place(m_child, box);
}

// ---------------------------------------------------------------------------------------------

ScrollHeaderPage::ScrollHeaderPage(ScrollHeaderPageOptions options, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_options(std::move(options))
    , m_indentTicker([this](platform::time::Micros elapsed) {
        const double t = std::min(1.0, double(elapsed) / 160'000.0);
        m_indent = stuckIndent() * platform::time::curves::easeOut(t);
        placeOverlay();
        if (t >= 1)
            m_indentTicker.stop();
    })
{
    m_scroll = new platform::ui::ScrollView(Qt::Vertical);
    // The bar stays, so a list longer than the window says so before it is scrolled.
    m_scroll->setScrollBarPolicy(platform::ui::ScrollBarPolicy::AlwaysOn);
    m_column = new platform::ui::Column;
    m_column->setCrossAlign(platform::ui::CrossAlign::Stretch);
    auto* header = new Holder(m_options.header);
    header->setPadding(QMarginsF(0, m_options.safeInsets.top(), 0, 0));
    NoSnowCap::mark(header);
    m_headerBox = header;
    m_column->add(header);
    if (m_options.pinned) {
        m_pinSlot = new Holder(m_options.pinned);
        m_column->add(m_pinSlot);
    }
    for (auto* sliver : m_options.slivers)
        m_column->add(sliver);
    m_column->addSpacing(m_options.safeInsets.bottom());
    m_scroll->setContent(m_column);
    m_scroll->setFillViewport(true);
    adopt(m_scroll);
    connect(m_scroll, &platform::ui::Scrollable::offsetChanged, this, [this] { syncStuck(); });

    auto* fade = new FadeBand;
    fade->setParentItem(this);
    fade->setZValue(10);
    fade->setVisible(false);
    m_fade = fade;

    m_back = makeStickerIconButton(
        QString::fromUtf8("←"),
        [this] {
            if (m_options.onBack)
                m_options.onBack();
        },
        AppColors::white, AppColors::ink, 54, this);
    m_back->setObjectName(QStringLiteral("page-back"));
    m_back->setZValue(30);
}

ScrollHeaderPage::~ScrollHeaderPage()
{
    // The lent row belongs to its slot again so that it is deleted once.
    if (m_stuck && m_options.pinned && m_pinSlot)
        m_options.pinned->setParentItem(m_pinSlot);
}

double ScrollHeaderPage::pinnedTop() const
{
    return m_options.safeInsets.top() + m_options.topGap + 8;
}

double ScrollHeaderPage::stuckIndent() const
{
    // The row begins past the back button, so nothing of it (scrolled or not) runs under it.
    constexpr double kGap = 8;
    return std::max(0.0, m_back->geometry().right() + kGap - m_frame.left());
}

double ScrollHeaderPage::stickOffset() const
{
    const double height = m_headerBox->size().height();
    if (height <= 0)
        return std::numeric_limits<double>::infinity();
    return height - pinnedTop();
}

QColor ScrollHeaderPage::background() const
{
    return QColor::fromRgba(WinterScope::isOn(this) ? 0xFFEAF2F9 : AppColors::paper);
}

QSizeF ScrollHeaderPage::measureContent(QSizeF constraint) const
{
    return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
}

void ScrollHeaderPage::arrange(const QRectF& content)
{
    QRectF frame = content.marginsRemoved(
        QMarginsF(m_options.safeInsets.left(), 0, m_options.safeInsets.right(), 0));
    if (m_options.maxWidth && frame.width() > *m_options.maxWidth) {
        const double spare = frame.width() - *m_options.maxWidth;
        frame.adjust(spare / 2, 0, -spare / 2, 0);
    }
    m_frame = frame;
    place(m_scroll, frame);
    // A page-centre section takes whatever the other sections leave of the viewport.
    double used = 0;
    std::vector<SliverPageCenter*> centres;
    for (auto* item : m_column->childItems()) {
        auto* widget = dynamic_cast<QGraphicsWidget*>(item);
        if (!widget)
            continue;
        if (auto* centre = dynamic_cast<SliverPageCenter*>(widget))
            centres.push_back(centre);
        else
            used += measure(widget, {frame.width(), -1}).height();
    }
    for (auto* centre : centres)
        centre->setRemaining(std::max(0.0, (frame.height() - used) / double(centres.size())));
    const QSizeF back = measure(m_back);
    place(m_back,
          QRectF(QPointF(frame.left() + 28, m_options.safeInsets.top() + m_options.topGap), back));
    placeOverlay();
    syncStuck();
}

void ScrollHeaderPage::syncStuck()
{
    const bool stuck = m_options.pinned && m_scroll->offset() >= stickOffset();
    // Once scrolled, the content passes under a band of the page's colour below the back button,
    // so no title runs behind the button.
    const bool banded = stuck || m_scroll->offset() > 0.5;
    if (banded != m_fade->isVisible()) {
        static_cast<FadeBand*>(m_fade)->colour = background();
        m_fade->setVisible(banded);
    }
    if (stuck == m_stuck)
        return;
    m_stuck = stuck;
    auto* slot = static_cast<Holder*>(m_pinSlot);
    if (stuck) {
        // The same row moves over the list, keeping its state and animations.
        slot->lend();
        m_options.pinned->setParentItem(this);
        m_options.pinned->setZValue(20);
        m_indent = 0;
        m_indentTicker.stop();
        m_indentTicker.start();
    } else {
        m_indentTicker.stop();
        m_indent = 0;
        m_options.pinned->setZValue(0);
        slot->takeBack();
    }
    placeOverlay();
}

void ScrollHeaderPage::placeOverlay()
{
    m_fade->setGeometry(QRectF(m_frame.left(), 0, m_frame.width(), pinnedTop() + 56));
    if (m_stuck && m_options.pinned) {
        const double height = measure(m_options.pinned, {m_frame.width() - m_indent, -1}).height();
        place(m_options.pinned,
              QRectF(m_frame.left() + m_indent, pinnedTop(), m_frame.width() - m_indent, height));
    }
}

void ScrollHeaderPage::setPinnedSelection(const QVariant& selection)
{
    if (selection == m_options.pinnedSelection)
        return;
    m_options.pinnedSelection = selection;
    if (!m_stuck)
        return;
    platform::time::afterNextFrame([self = QPointer(this)] {
        if (!self || !self->scene())
            return;
        self->m_scroll->jumpTo(std::min(self->stickOffset(), double(self->m_scroll->maxOffset())));
    });
}

}  // namespace zirvel

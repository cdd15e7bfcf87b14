#include "platform/ui/motion/content_holder.h"

#include "platform/ui/layout/bounds_lookup.h"
#include "platform/ui/layout/layout_box.h"

#include <QGraphicsLinearLayout>

namespace platform::ui {

ContentHolder::ContentHolder(QGraphicsItem* parent)
    : QGraphicsWidget(parent)
{
    setFlag(ItemHasNoContents);
}

void ContentHolder::setContent(QGraphicsItem* content)
{
    if (content == m_content)
        return;
    delete m_content;
    m_content = content;
    m_asked.clear();
    m_askedMore = false;
    if (m_content && m_content->isWidget()) {
        // A layout of one: size-hint changes of the content reach the holder's own layout.
        auto* box = dynamic_cast<QGraphicsLinearLayout*>(layout());
        if (!box) {
            box = new QGraphicsLinearLayout;
            box->setContentsMargins(0, 0, 0, 0);
            setLayout(box);
        }
        box->addItem(static_cast<QGraphicsWidget*>(m_content));
    } else {
        setLayout(nullptr);
        if (m_content) {
            m_content->setParentItem(this);
            m_content->setPos(-m_content->boundingRect().topLeft());
        }
    }
    updateGeometry();
    resize(effectiveSizeHint(Qt::PreferredSize));
}

void ContentHolder::updateGeometry()
{
    auto* box = qobject_cast<LayoutBox*>(parentWidget());
    if (!box || parentLayoutItem() != box) {
        QGraphicsWidget::updateGeometry();
        return;
    }
    QGraphicsLayoutItem::updateGeometry();
    const auto* widget = m_content && m_content->isWidget() ? static_cast<QGraphicsWidget*>(m_content)
                                                            : nullptr;
    // The sizes asked since the last change that went up: none means the box places the holder
    // without asking (a share of a row), so a new answer would change nothing there.
    const bool unasked = m_asked.empty() && !m_askedMore;
    if (widget && (unasked || askedSizesHold(m_asked, m_askedMore, [widget](QSizeF asked) {
                       return LayoutBox::measure(widget, asked);
                   })))
        return;
    m_asked.clear();
    m_askedMore = false;
    box->updateGeometry();
}

QSizeF ContentHolder::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (!m_content || which == Qt::MaximumSize)
        return QGraphicsWidget::sizeHint(which, constraint);
    if (m_content->isWidget()) {
        // Measured at a width or height, the widget is asked itself: the one-item layout would
        // drop the constraint (Qt's layouts pass it on only to items that declare
        // height-for-width), so a text that wraps at the width would be measured on one line.
        const QSizeF answer =
            constraint.width() >= 0 || constraint.height() >= 0
                ? static_cast<const QGraphicsWidget*>(m_content)->effectiveSizeHint(which, constraint)
                : QGraphicsWidget::sizeHint(which, constraint);
        if (which == Qt::PreferredSize && !measuringForBounds())
            recordAskedSize(m_asked, m_askedMore, constraint, answer);
        return answer;
    }
    return m_content->boundingRect().size();
}

} // namespace platform::ui

#include "platform/ui/motion/content_holder.h"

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

QSizeF ContentHolder::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (!m_content || which == Qt::MaximumSize)
        return QGraphicsWidget::sizeHint(which, constraint);
    if (m_content->isWidget()) {
        // Measured at a width or height, the widget is asked itself: the one-item layout would
        // drop the constraint (Qt's layouts pass it on only to items that declare
        // height-for-width), so a text that wraps at the width would be measured on one line.
        if (constraint.width() >= 0 || constraint.height() >= 0)
            return static_cast<const QGraphicsWidget*>(m_content)->effectiveSizeHint(which, constraint);
        return QGraphicsWidget::sizeHint(which, constraint);
    }
    return m_content->boundingRect().size();
}

} // namespace platform::ui

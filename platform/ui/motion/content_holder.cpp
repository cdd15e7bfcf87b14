#include "platform/ui/motion/content_holder.h"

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
    if (m_content) {
        m_content->setParentItem(this);
        if (!m_content->isWidget())
            m_content->setPos(-m_content->boundingRect().topLeft());
    }
    updateGeometry();
    resize(effectiveSizeHint(Qt::PreferredSize));
}

void ContentHolder::setGeometry(const QRectF& rect)
{
    QGraphicsWidget::setGeometry(rect);
    if (m_content && m_content->isWidget())
        static_cast<QGraphicsWidget*>(m_content)->setGeometry(QRectF(QPointF(), size()));
}

QSizeF ContentHolder::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (!m_content)
        return QGraphicsWidget::sizeHint(which, constraint);
    if (m_content->isWidget())
        return static_cast<QGraphicsWidget*>(m_content)->effectiveSizeHint(which, constraint);
    if (which == Qt::MaximumSize)
        return QGraphicsWidget::sizeHint(which, constraint);
    return m_content->boundingRect().size();
}

} // namespace platform::ui

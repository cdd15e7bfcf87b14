#include "app/features/eesh/eesh_topic_card.h"

namespace zirvel {

EeshTopicCard::EeshTopicCard(QString topicSlug, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_slug(std::move(topicSlug))
{
    setObjectName(QStringLiteral("eesh-topic-card"));
    setVisible(false);
}

QSizeF EeshTopicCard::measureContent(QSizeF) const
{
    return {0, 0};
}

}  // namespace zirvel

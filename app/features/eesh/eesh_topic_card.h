#pragma once
// The exam-practice card of a topic's sidebar. It has nothing to show yet: it takes no room and
// stays hidden, so the sidebar can place it always.
#include "platform/ui/layout/layout_box.h"

namespace zirvel {

class EeshTopicCard : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit EeshTopicCard(QString topicSlug, QGraphicsItem* parent = nullptr);

    const QString& topicSlug() const { return m_slug; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF&) override {}

private:
    QString m_slug;
};

}  // namespace zirvel

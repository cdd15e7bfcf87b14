#pragma once
// A widget around one content item that takes the content's size: a layout sees the content's
// size hints, and a content widget is given the holder's whole geometry. The holder paints
// nothing; the wrappers of this folder (drag sources, drop targets, press listeners) build on it.
#include "platform/ui/layout/asked_sizes.h"

#include <QGraphicsWidget>

namespace platform::ui {

class ContentHolder : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit ContentHolder(QGraphicsItem* parent = nullptr);

    // Takes ownership and deletes the previous content; the holder is resized to the content's
    // preferred size (a layout may change it later).
    void setContent(QGraphicsItem* content);
    QGraphicsItem* content() const { return m_content; }

    // In a layout box the box hears of a hint change at once, as of a box of its own, so that the
    // page lays out once (Qt's way posts a request to each parent in turn); a content that still
    // measures as it did at every size the box asked about is laid out in place and no further.
    void updateGeometry() override;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;

private:
    QGraphicsItem* m_content = nullptr;
    mutable AskedSizeList m_asked;
    mutable bool m_askedMore = false;
};

} // namespace platform::ui

#pragma once
// A header's round emblem: a decorated circle that wears the seasonal snow cap in winter, like
// the sticker buttons do.
#include "app/core/widgets/decorated_box.h"

#include <memory>

namespace zirvel {

class SnowCapPainter;

class SnowCappedBadge : public DecoratedBox {
    Q_OBJECT
public:
    // `iconSize`: how tall the icon inside is; the cap may fill the room above it.
    explicit SnowCappedBadge(QGraphicsWidget* child, double iconSize,
                             QGraphicsItem* parent = nullptr);
    ~SnowCappedBadge() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    double m_iconSize;
    int m_seed;
    std::unique_ptr<SnowCapPainter> m_cap;
};

}  // namespace zirvel

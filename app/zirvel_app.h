#pragma once
#include <QGraphicsWidget>

namespace zirvel {

// The root view of the application: fills the engine's view and hosts every screen.
class ZirvelApp : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit ZirvelApp(QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;
};

}  // namespace zirvel

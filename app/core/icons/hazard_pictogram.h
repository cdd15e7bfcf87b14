#pragma once
// A GHS hazard pictogram drawn in code (a red-framed diamond with a black symbol), for builds
// that do not ship the pictogram pictures.
#include <QGraphicsWidget>

namespace zirvel {

class HazardPictogram : public QGraphicsWidget {
    Q_OBJECT
public:
    // `name` is the token without "ghs:" (toxic, flammable, …).
    HazardPictogram(QString name, double size, QGraphicsItem* parent = nullptr);
    const QString& name() const { return m_name; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    QString m_name;
};

}  // namespace zirvel

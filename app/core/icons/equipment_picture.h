#pragma once
// Lab equipment drawn in code (ink line art with a little blue liquid), for builds that do not
// ship the equipment pictures.
#include <QGraphicsWidget>

namespace zirvel {

class EquipmentPicture : public QGraphicsWidget {
    Q_OBJECT
public:
    // `name` is the token without "equip:" (beaker, conical, …).
    EquipmentPicture(QString name, double size, QGraphicsItem* parent = nullptr);
    const QString& name() const { return m_name; }
    static bool draws(const QString& name);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    QString m_name;
};

}  // namespace zirvel

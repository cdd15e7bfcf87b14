#pragma once
// A species badge: a round window onto sky and ground with the species drawn in it from the
// biology figure kit, washed grey when the species is gone. Badges are recorded once per size
// (to a quarter pixel) and replayed. The species colours used across the food-web screen are
// here too.
#include "platform/ui/paint/painter_view.h"

#include <QRectF>
#include <QRgb>
#include <QString>
#include <QStringList>

class QPainter;

namespace zirvel::foodweb {

// The body colour of a steppe species; ink for any other id.
QRgb fwColor(const QString& id);

// The names of the kit figures a species' badge is made of, in drawing order; empty for an id
// the steppe web does not hold.
QStringList fwBadgeFigures(const QString& id);

// Draws the badge centred in `rect` with the rect's shorter side as its diameter.
void fwPaintFigure(QPainter& painter, const QRectF& rect, const QString& id, bool grey = false);

class FwFigurePainter : public platform::ui::Painter {
public:
    FwFigurePainter(QString id, bool grey)
        : m_id(std::move(id))
        , m_grey(grey)
    {
    }
    const QString& id() const { return m_id; }
    bool grey() const { return m_grey; }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    QString m_id;
    bool m_grey;
};

}  // namespace zirvel::foodweb

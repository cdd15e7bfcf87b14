#pragma once
// A species badge: a round window onto sky and ground with the species in it, washed grey when
// the species is gone. For now the species shows as its emoji; a drawn figure replaces it later
// behind the same calls.
#include "platform/ui/paint/painter_view.h"

#include <QRectF>
#include <QString>

class QPainter;

namespace zirvel::foodweb {

// The emoji standing for a built-in species; empty for an id the steppe web does not hold.
QString fwFigureEmoji(const QString& id);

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

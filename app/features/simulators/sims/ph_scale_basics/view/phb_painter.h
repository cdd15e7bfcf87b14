#pragma once
// The pH basics stage: the pH readout card, the pH bar with its marker, the acid / neutral / base
// badge and the two ion bars with their powers of ten; or, for the list tile, the bar alone.
#include "platform/ui/paint/painter_view.h"

#include <QRectF>
#include <QString>

namespace zirvel::phb {

struct PhbLayout {
    QRectF readout;
    bool compact = false;
    // The liquid's name beside the card instead of under it (compact, or no room above the bar).
    bool nameBeside = false;
    QRectF bar;
    QRectF badge;
    double baseline = 0;  // of the ion bars
    double ionTop = 0;    // the ion title's line; the bars stop short of it, under their labels
    double ionFull = 0;   // the height of a full ion bar
    double h3oHeight = 0;
    double ohHeight = 0;
    QRectF h3oBar;
    QRectF ohBar;
};

// Where everything goes on a stage of `size` at this pH.
PhbLayout phbLayout(QSizeF size, double ph, bool barOnly);

class PhScaleBasicsPainter final : public platform::ui::Painter {
public:
    PhScaleBasicsPainter(double ph, QString liquidName, bool barOnly)
        : m_ph(ph), m_name(std::move(liquidName)), m_barOnly(barOnly)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;
    double ph() const { return m_ph; }

private:
    double m_ph;
    QString m_name;
    bool m_barOnly;
};

QGraphicsWidget* phScaleBasicsPreview();

}  // namespace zirvel::phb

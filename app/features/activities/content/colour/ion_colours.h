#pragma once
// The colours by which ions are recognised in solution: one table that the gallery's first rack
// shows and the colour quiz takes its right answers from.
#include <QList>
#include <QRgb>
#include <QString>

namespace zirvel {

struct IonColour {
    QString ion;         // formula with Unicode super- and subscripts
    QString colourName;  // Mongolian source
    QRgb colour;
};

// Eleven ions in the gallery's order.
const QList<IonColour>& ionColours();
// The entry of `ion`, or null.
const IonColour* ionColourOf(const QString& ion);

}  // namespace zirvel

#pragma once
// The small views the ion lab and its quiz share: the header pill, a panel's small grey title,
// a log row, a chip laid over a corner of the stage and the panel card.
#include "app/features/simulators/sims/ion_test/model/ion_model.h"

#include <QString>
#include <functional>

class QGraphicsWidget;

namespace zirvel::ion {

inline constexpr quint32 kIonOrange = 0xFFF0662B;
inline constexpr quint32 kIonGreen = 0xFF1A936F;
inline constexpr quint32 kIonRed = 0xFFD94B3D;
inline constexpr quint32 kIonTeal = 0xFF14A3A0;
inline constexpr quint32 kIonBlue = 0xFF3D84C6;
inline constexpr quint32 kIonLilac = 0xFFEDE4FA;

// A rounded pill with a picture (16 px) and the translated label; active pills are filled
// orange with white text and a thicker rim, others white. `key` names it for tests.
QGraphicsWidget* ionPill(const QString& icon, const QString& label, bool active,
                         std::function<void()> onTap, const QString& key);
// A panel's small grey title, one line (two when `compact`), shrinking to 8 px to fit.
QGraphicsWidget* ionPanelTitle(const QString& text, bool compact);
// One row of an observation log: the swatch, the title (up to two lines), the text and the
// equation in a small lilac pill.
QGraphicsWidget* ionObsRow(const IonObs& obs);
// A small white chip with a picture (14 px) and the translated label, over a stage corner.
QGraphicsWidget* ionSideChip(const QString& icon, const QString& label);
// A panel: white at 55 %, corner 16, the ink rim 2.5 wide.
QGraphicsWidget* ionCard(QGraphicsWidget* child, double padding = 10);

}  // namespace zirvel::ion

#pragma once
// The small periodic table of the first twenty elements: mass numbers, family colours, the eight
// main-group columns and where each cell sits, plus the group label of the atom panel and the
// atom's animation clock.
#include "platform/time/clock.h"

#include <QRectF>
#include <QString>
#include <QStringView>
#include <array>

namespace zirvel {

// The most common mass number of each of the first twenty elements, index z − 1.
inline constexpr std::array<int, 20> kPgMassNumbers{1,  4,  7,  9,  11, 12, 14, 16, 19, 20,
                                                    23, 24, 27, 28, 31, 32, 35, 40, 39, 40};
// Neutrons of the common isotope of z (1 … 20); 0 outside.
int pgNeutrons(int z);

// The table's columns, left to right.
inline constexpr std::array<int, 8> kPgColumns{1, 2, 13, 14, 15, 16, 17, 18};
// Column 1 … 8 of a group; 0 for a group the table leaves out.
int pgColumnOf(int group);
// The cell colour of the element's family.
quint32 pgFamilyColor(int z, int group);

// "1A" in Mongolian; elsewhere the number with its Roman A-group, "18 (VIIIA)", or the bare
// number for a transition group.
QString groupWithRoman(int group, QStringView languageCode);
// The column header: the Mongolian label in Mongolian, the number elsewhere.
QString pgColumnHeader(int group, QStringView languageCode);

struct PgTableLayout {
    double cellWidth = 0;   // b
    double cellHeight = 0;  // a, at most 1.25 b
    double band = 0;        // empty space above and below the box
    // The box, inner margin and border included, in the given space.
    QRectF box;
    // A grid place (column 0 … 8, row 0 … 4) inside the box's inner area.
    QPointF place(int column, int row) const;
    // The element cell of z, inside the inner area; empty outside 1 … 20.
    QRectF cell(int z) const;
};
inline constexpr double kPgBoxInset = 9.6;  // inner margin 8 and border 1.6
PgTableLayout pgTableLayout(QSizeF space);

// The atom's own time: ticks advance it by the true time between them, unclamped; a tick whose
// predecessor was at elapsed 0 adds nothing, so the first two ticks give 0.
class PgClock {
public:
    double tick(platform::time::Micros elapsed);
    double seconds() const { return m_t; }

private:
    platform::time::Micros m_last = 0;
    double m_t = 0;
};

}  // namespace zirvel

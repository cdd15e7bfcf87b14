#pragma once
// The fossil dig: six rock layers with one find each, the oldest at the bottom. The learner
// brushes the dust off a grid of 24 × 24 cells over the underground until every find is exposed,
// then numbers the finds from the oldest up or picks out the two transitional forms.
//
// Positions are fractions of the cut: x of its width, y of its height, y downwards; the ground
// surface lies at y 0.12 and the six layers share the rest equally.
#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace zirvel {

// In age order, oldest first, which is also the layer order from the bottom: a find's index is
// its layer index, and the learner sees layer index + 1.
enum class EeFind { stromatolite, fish, tiktaalik, archaeopteryx, protoceratops, eohippus };
inline constexpr int kEeFindCount = 6;

enum class EeFossilGroup { cell, fish, tetrapod, dino, bird, mammal };

enum class EeOrderResult { added, wrong, done, already, notReady };

struct EeFindInfo {
    EeFind find;
    const char* name;  // Mongolian source texts
    EeFossilGroup group;
    std::optional<EeFossilGroup> toGroup;  // set for a transitional form: the group it leads to
    const char* age;                       // a no-break space between number and unit
    double mya;                            // the age in millions of years (see eeAgeText)
    const char* fact;
    const char* place;  // null when the find names none
};

const std::array<EeFindInfo, kEeFindCount>& eeFinds();
const EeFindInfo& eeFind(EeFind find);
// The member name, as the chip keys use it: "stromatolite".
QString eeFindMember(EeFind find);
// Translated.
QString eeFindName(EeFind find);
QString eeFindAge(EeFind find);
QString eeGroupName(EeFossilGroup group);
int eeLayerNumber(EeFind find);

inline constexpr double kEeSurface = 0.12;
inline constexpr double kEeBand = 0.88 / 6;
double eeLayerTop(int layer);
double eeLayerBottom(int layer);
QRectF eeFindRect(EeFind find);

inline constexpr int kEeGrid = 24;
inline constexpr int kEeCells = kEeGrid * kEeGrid;
inline constexpr double kEeBrushRadius = 0.075;
inline constexpr double kEeBrushStep = 0.025;
inline constexpr double kEeExposedShare = 0.6;
// The centre of cell (row, column) in fractions of the cut.
QPointF eeCellCentre(int row, int column);

class EeDig {
public:
    EeDig();

    // ---- State ----
    const std::array<bool, kEeCells>& cleared() const { return m_cleared; }
    bool isCleared(int row, int column) const { return m_cleared[row * kEeGrid + column]; }
    // Exposed finds in the order they were exposed.
    const std::vector<EeFind>& found() const { return m_found; }
    bool isFound(EeFind find) const;
    bool allFound() const { return int(m_found.size()) == kEeFindCount; }
    bool ordering() const { return m_ordering; }
    const std::vector<EeFind>& order() const { return m_order; }
    bool ordered() const { return int(m_order.size()) == kEeFindCount; }
    // 1-based place of the find in the numbering, 0 when not numbered.
    int placeOf(EeFind find) const;
    int wrongOrders() const { return m_wrongOrders; }
    bool seeking() const { return m_seeking; }
    const std::vector<EeFind>& transFound() const { return m_transFound; }
    bool isTransFound(EeFind find) const;
    bool transDone() const { return int(m_transFound.size()) == 2; }

    // The cells whose centres lie in the find's rectangle.
    static const std::vector<int>& cellsOf(EeFind find);
    double clearedShare(EeFind find) const;

    // ---- Brushing; aspect is the cut's height ÷ width ----
    // Clears the cells within the brush disc around p; gives the finds it exposed.
    std::vector<EeFind> brush(QPointF p, double aspect);
    // Brushes along from → to in steps of a third of the brush radius, `from` itself excluded.
    std::vector<EeFind> brushSegment(QPointF from, QPointF to, double aspect);
    // The exposed find whose rectangle, with a small margin, holds p.
    std::optional<EeFind> findAt(QPointF p, double aspect) const;
    void clearAll();

    // ---- Phases ----
    EeOrderResult tapOrder(EeFind find);
    bool tapTransitional(EeFind find);
    void startOrdering();
    void startSeeking();
    // Switches seeking off and forgets the transitional forms; the cut stays as it is.
    void resetSeeking();
    void reset();

private:
    std::vector<EeFind> exposeNew();

    std::array<bool, kEeCells> m_cleared{};
    std::vector<EeFind> m_found;
    bool m_ordering = false;
    std::vector<EeFind> m_order;
    int m_wrongOrders = 0;
    bool m_seeking = false;
    std::vector<EeFind> m_transFound;
};

// Translated hints after a refused tap.
QString eeOrderWrongHint(const EeDig& dig, EeFind find);
QString eeNotTransitionalHint(EeFind find);

}  // namespace zirvel

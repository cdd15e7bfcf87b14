#pragma once
// The board of the molecule builder: atoms placed in a drop zone, joined by plain bonds, moved
// as whole clusters, and judged against how many atoms of each element the molecule has and how
// many bonds each of them needs. Positions are zone coordinates (origin at its top-left).
#include "app/features/activities/content/chem_build/molecule_layout.h"

#include <QMap>
#include <QSet>
#include <QSizeF>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel {

// The ball colour of an element of the builders' table; symbols outside it get a neutral grey.
QColor builderElementColor(const QString& symbol);
bool isBuilderElement(const QString& symbol);

struct PlacedAtom {
    QString id;
    QString symbol;
    QColor color;
    QPointF position;
    QStringList bonds;  // partner ids, each once, in the order they were joined
};

class MoleculeBoard {
public:
    static constexpr double kAtomRadius = 24;
    static constexpr double kHitDistance = 36;
    static constexpr double kBondLength = 56;
    static constexpr double kPanBondDistance = 60;
    static constexpr double kZoneMargin = 24;
    // A new atom is never put closer than this to another one, so no ball hides another.
    static constexpr double kFreeDistance = 44;
    // Two atoms closer than this lie on top of each other: one hides most of the other.
    static constexpr double kStackedDistance = kAtomRadius;

    MoleculeBoard(QMap<QString, int> expectedCounts, QMap<QString, int> expectedDegree);

    // The zone's laid-out size; none before the first layout (then drops and hovers are
    // ignored and a pan end removes nothing).
    void setZoneSize(std::optional<QSizeF> size) { m_zone = size; }
    const std::optional<QSizeF>& zoneSize() const { return m_zone; }

    const std::vector<PlacedAtom>& atoms() const { return m_atoms; }
    const PlacedAtom* atom(const QString& id) const;

    // The nearest atom closer than the hit distance (the earlier one on a tie).
    std::optional<QString> hitAtomAt(QPointF p) const;
    QPointF clampToZone(QPointF p) const;

    // A tray atom let go with its centre at `p`: a new atom, bonded to the atom it lands on, on
    // the side it came down towards, else on the nearest free side. Returns its id, or none while
    // the zone has no size or when every side of that atom is taken (nothing is placed).
    std::optional<QString> drop(const QString& symbol, QPointF p);
    // Where a drop at `p` would put the new atom (none when it would be refused).
    std::optional<QPointF> dropSpot(QPointF p) const;
    void remove(const QString& id);

    // A drag carries the grabbed atom's whole cluster; let go with part of it outside the zone,
    // only the grabbed atom leaves the board and its partners go back to where they stood.
    void panStart(const QString& id);
    void panUpdate(QPointF delta);
    void panEnd();
    void panCancel();
    const QSet<QString>& dragGroup() const { return m_dragGroup; }
    const QString& grabbed() const { return m_grabbed; }
    bool dragging() const { return m_dragging; }
    const QSet<QString>& nearIds() const { return m_nearIds; }
    bool dragOutside() const { return m_dragOutside; }

    QSet<QString> clusterContaining(const QString& id) const;
    // Clusters in the order of their first atom.
    std::vector<QSet<QString>> clusters() const;
    bool isValidCluster(const QSet<QString>& cluster) const;
    // Atoms on the board, none hidden under another, and every cluster a whole molecule.
    bool solved() const;
    // The atoms the check finds wrong: those lying on top of another atom, and of a cluster that
    // is not a whole molecule its atoms of elements the molecule has not, or all of them when
    // it holds none. Empty for a solved board.
    QSet<QString> wrongAtoms() const;
    // The ids of atoms that lie on top of another one.
    QSet<QString> stackedAtoms() const;
    // Partial credit for an exam: (correct, total atoms of one molecule).
    std::pair<int, int> examScore() const;
    // Why no build can ever be right (an element of the molecule without a bond count or a tray
    // chip), or empty when one can.
    QString whyUnbuildable(const QStringList& tray) const;

    std::vector<AtomPlacement> placements() const;
    std::vector<Bond> bonds() const;

private:
    int indexOf(const QString& id) const;
    bool isOutside(QPointF p) const;
    void join(int a, int b);
    bool isFree(QPointF p) const;
    int total() const;

    QMap<QString, int> m_counts;
    QMap<QString, int> m_degree;
    std::optional<QSizeF> m_zone;
    std::vector<PlacedAtom> m_atoms;
    int m_nextId = 0;
    bool m_dragging = false;
    QSet<QString> m_dragGroup;
    QString m_grabbed;
    QMap<QString, QPointF> m_dragStart;
    QSet<QString> m_nearIds;
    bool m_dragOutside = false;
};

}  // namespace zirvel

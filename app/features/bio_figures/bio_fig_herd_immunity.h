#pragma once
// Herd immunity: three towns of 6 × 4 people side by side. With nobody vaccinated the disease
// spreads from the first patient through most of the town, with a few vaccinated it stops at
// them, with almost everyone vaccinated the first patient infects nobody. Red dashed arrows are
// infections, dashed lines ending in a bar infections a vaccinated person stopped. Laid out in
// the size it is painted at; no text.
#include "app/features/bio_figures/bio_figure.h"

#include <array>

namespace zirvel {

enum class HerdPerson { vaccinated, unvaccinated, sick, baby };

struct HerdCell {
    int row = 0;
    int col = 0;
    bool operator==(const HerdCell&) const = default;
};

struct HerdLink {
    HerdCell from;
    HerdCell to;
    bool operator==(const HerdLink&) const = default;
};

struct HerdTown {
    // "V" vaccinated, "R" sick, "I" the first patient, "B" a baby, anything else well.
    const char* id;
    std::array<const char*, 6> rows;  // 4 letters each
    std::vector<HerdLink> blocked;    // infections a vaccinated person stopped

    HerdPerson kind(int row, int col) const;
    // The first "I", row by row; throws std::logic_error for a town without one.
    HerdCell index() const;
    // Breadth-first from the first patient to the sick neighbours, in the order found.
    std::vector<HerdLink> infections() const;
};

const std::vector<HerdTown>& herdTowns();

class HerdImmunityLayout {
public:
    explicit HerdImmunityLayout(QSizeF size)
        : m_size(size)
    {
    }
    double margin() const { return 0.012 * m_size.width(); }
    double gap() const { return 0.015 * m_size.width(); }
    double panelW() const { return (m_size.width() - 2 * margin() - 2 * gap()) / 3; }
    double cellW() const { return panelW() / 4; }
    double cellH() const { return 0.95 * m_size.height() / 6; }
    double personHalfH() const { return std::min(cellH() * 0.3, cellW() * 0.46); }
    QRectF panel(int town) const;
    // Slightly below the centre of the person's cell.
    QPointF person(int town, HerdCell cell) const;
    // Starts and ends just outside the two persons.
    QLineF link(int town, HerdCell from, HerdCell to) const;

private:
    QSizeF m_size;
};

class HerdImmunityFigure final : public BioFigureBase {
public:
    QString id() const override { return QStringLiteral("bio-herd-immunity"); }
    double aspect() const override { return 28.0 / 15.0; }
    std::vector<DiagramRegion> regions(QSizeF size,
                                       const std::optional<QString>& variant) const override;
    void paint(QPainter& painter, QSizeF size,
               const std::optional<QString>& variant) const override;
};

}  // namespace zirvel

#pragma once
// The small painters of the membrane transport screen's panels: the count history of one
// species as one line per compartment (with the equal share dashed where it means something),
// the icon of a particle species, and the icon of a protein kind in a short piece of membrane (a
// mitochondrion where no kind is given).
#include "app/features/simulators/sims/membrane_transport/model/mt_count_card.h"
#include "platform/ui/paint/painter_view.h"

#include <QRgb>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel::membrane_transport {

// The x of sample k of a series of m samples on a chart w wide showing a window of samples.
double mtChartX(int k, int m, int window, double w);
// The y of a count on a chart h high whose top count is `top`.
double mtChartY(double v, double top, double h);

class MtChartPainter final : public platform::ui::Painter {
public:
    MtChartPainter(std::vector<MtSeries> series, std::optional<double> level);
    void paint(QPainter& p, QSizeF size) const override;
    // Only a new sample, another species or another level draws anew: the counts are sampled
    // a few times a second, far more rarely than the frames.
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    std::vector<MtSeries> m_series;
    std::optional<double> m_level;
};

class MtSpeciesIconPainter final : public platform::ui::Painter {
public:
    explicit MtSpeciesIconPainter(MtSpecies species)
        : m_species(species)
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    MtSpecies m_species;
};

class MtProteinIconPainter final : public platform::ui::Painter {
public:
    // No kind: a mitochondrion.
    explicit MtProteinIconPainter(std::optional<MtKind> kind)
        : m_kind(kind)
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    std::optional<MtKind> m_kind;
};

}  // namespace zirvel::membrane_transport

#pragma once
// The diffusion lab's substances and its numeric core: a 40 × 36 concentration grid that a source
// fills over field time (a dimensionless grid time) while a five-point stencil with closed walls
// spreads it, and up to 80 random walkers drawn over the field as visible particles. The total
// amount is 1, so an even field holds 1/1440 in every cell.
#include "platform/app/random.h"

#include <QString>
#include <array>
#include <utility>
#include <vector>

namespace zirvel::dl {

enum class DlMedium { water, air };
// The order picks each source's release constant, position and drawing.
enum class DlSource { drop, crystal, bag, vial };
enum class DlDetector { none, nose, litmus };

// The names, start-button labels and explanations are the screen's texts.
struct DlSubstance {
    const char* id;
    QString formula;  // with Unicode subscripts, or empty
    quint32 color;
    DlMedium medium;
    DlSource source;
    double speed;  // relative to ink and bromine
    DlDetector detector;
};

const std::vector<DlSubstance>& dlSubstances();
// The catalogue entry with this id; an unknown id gives ink.
const DlSubstance& dlSubstance(const QString& id);
std::vector<DlSubstance> dlSubstancesOf(DlMedium medium);
// Grid coordinates (column, row) of the source at a field time; the drop sinks for 20 units.
std::pair<double, double> dlSourcePos(DlSource source, double time);

inline constexpr int kDlCols = 40;
inline constexpr int kDlRows = 36;
inline constexpr int kDlCells = kDlCols * kDlRows;

class DlField {
public:
    explicit DlField(DlSource source) : m_source(source) {}

    // Sub-steps of at most 0.2 field time.
    void advance(double amount);

    DlSource source() const { return m_source; }
    std::pair<double, double> sourcePos() const { return dlSourcePos(m_source, m_time); }
    // The cell nearest (x, y), clamped into the grid, times 1440: 1 is the even level.
    double normAt(double x, double y) const;
    double mass() const;
    // The cells' coefficient of variation; +∞ while nothing is released.
    double cv() const;
    // 0 at a cv of 6 or more, 1 at 0.1 or less, logarithmic between.
    double uniformity() const;
    double remaining() const;
    double released() const { return m_released; }
    double time() const { return m_time; }
    // Released beyond 95 % and cv below 0.1.
    bool even() const;
    const std::array<double, kDlCells>& conc() const { return m_grids[m_current]; }
    // Adds `amount` at (x, y), shared bilinearly over the four cells around it; a point on or
    // past the last column or row is held just inside the grid.
    void deposit(double x, double y, double amount);

private:
    void step(double dt);
    void inject(double dt);

    DlSource m_source;
    // The field and the grid its next step is written to; a step swaps their roles.
    std::array<std::array<double, kDlCells>, 2> m_grids{};
    size_t m_current = 0;
    double m_time = 0;
    double m_released = 0;
};

// The visible particles: one per 1/80 of the released amount, each a random walk over the grid.
class DlWalkers {
public:
    // Adds walkers at the source for newly released substance, then moves every walker by the
    // walk of `amount` field time.
    void sync(const DlField& field, double amount);
    // Empties the lists; the generator goes on.
    void clear();

    const std::vector<double>& xs() const { return m_xs; }
    const std::vector<double>& ys() const { return m_ys; }

private:
    double gauss();

    platform::app::SeededRandom m_rng{7};
    std::vector<double> m_xs, m_ys;
};

}  // namespace zirvel::dl

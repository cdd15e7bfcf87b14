#pragma once
// The bubble counts of one session: a row per set-up with up to three repeats, at most ten rows.
// From the table come the quantities varied so far, the fair-test verdict and its sentence, the
// columns and constants line of the results card, and the series of the results graph.
#include "app/features/simulators/sims/photosynthesis/model/ps_model.h"

#include <QString>
#include <optional>
#include <vector>

namespace zirvel::photosynthesis {

inline constexpr int kPsMaxRows = 10;
inline constexpr int kPsMaxCounts = 3;

struct PsRow {
    PsConditions conditions;
    std::vector<int> counts;

    // The quantity as rows are compared by it: the distance (0 in the dark), the soda, the
    // rounded water temperature, the filter's position.
    int valueOf(PsVar var) const;
    std::optional<int> mean() const;
    std::optional<double> meanExact() const;
};

class PsTable {
public:
    PsAdd add(const PsConditions& conditions, int count);
    const PsRow* rowFor(const PsConditions& conditions) const;
    int countsFor(const PsConditions& conditions) const;
    void clear() { m_rows.clear(); }
    // Of light, soda, temp and colour, those that take more than one value over the rows.
    std::vector<PsVar> varied() const;
    const std::vector<PsRow>& rows() const { return m_rows; }

private:
    std::vector<PsRow> m_rows;
};

struct PsFair {
    PsFairState state = PsFairState::empty;
    std::vector<PsVar> vars;
    QString text() const;
};

struct PsPoint {
    double x = 0;
    double mean = 0;
    int lo = 0;
    int hi = 0;
};

struct PsSeries {
    QString label;
    std::vector<PsPoint> points;
    // The filter the series is known by: set where the series differ in their filters (each
    // label then names its light), and for a lone series under a coloured filter.
    std::optional<PsLight> light = std::nullopt;
};

PsFair psFair(const PsTable& table);
QString psVarName(PsVar var);
QString psLightName(PsLight light);
// "0,2%" for 2.
QString psSodaText(int soda);
std::vector<PsCol> psColumns(const PsTable& table);
// "Тогтмол: зай 10 см · 25 °C · …", none without rows or when everything varies.
std::optional<QString> psConstantsText(const PsTable& table);
double psXOf(const PsRow& row, PsVar xVar);
// At most four series, in the order their groups first occur.
std::vector<PsSeries> psSeries(const PsTable& table, PsVar xVar);
// The first step that holds x, else the last.
double psNiceMax(const std::vector<double>& steps, double x);
// The graph's axis ends: the counts up to 80 a minute and the water up to 70 °C fit (a hot lamp
// without its shield warms a 50 °C bath to 65 °C at 2 cm).
double psGraphYMax(const std::vector<PsSeries>& series);
double psGraphXMax(const std::vector<PsSeries>& series, PsVar xVar);

}  // namespace zirvel::photosynthesis

#pragma once
// The plant growth results table as the stage shows it: its caption with the time, the header
// (container, one column per repeat or plant, mean), one row per container with its numbers,
// and the columns' width weights.
#include "app/features/simulators/sims/plant_growth/model/pg_labs.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace zirvel::plant_growth {

struct PgTableRow {
    QString title;     // "2 · Хуурай" or "3 · Магнигүй"
    QString subtitle;  // cups only: where it stands and whether it is lit
    QStringList cells; // a count per repeat, or a stem per plant
    QString mean;
    bool inPair = false;
};

struct PgTable {
    QString caption;
    QStringList header;
    std::vector<PgTableRow> rows;
    std::vector<double> flex;  // one per column
};

PgTable pgGermTable(const PgGermLab& lab);
PgTable pgMineralTable(const PgMineralLab& lab);

}  // namespace zirvel::plant_growth

#pragma once
// The pollination screen's three modes, where a lesson starts, its title at each width, and the
// five tasks with their checks and texts.
#include "app/features/simulators/sims/pollination/model/po_dispersal.h"
#include "app/features/simulators/sims/pollination/model/po_fertilisation.h"
#include "app/features/simulators/sims/pollination/model/po_run.h"
#include "app/features/simulators/sims/pollination/model/po_sugar.h"

#include <QString>
#include <optional>

namespace zirvel::pollination {

enum class PoMode { pollinate, fertilise, disperse };
inline constexpr std::array<PoMode, 3> kPoModes{PoMode::pollinate, PoMode::fertilise, PoMode::disperse};

QString poModeLabel(PoMode mode);
// Dispersal wins over the sugar and tube words when a slug has both.
PoMode poModeForSlug(const QString& slug);
// One line on a screen from 812 wide, else two ("Цэцгээс" / "үр хүртэл"). The width is the
// screen's in the app's units, which the desktop zoom makes fewer than the window's pixels: a
// 1280×720 window at the usual zoom is 800 units wide and takes the two lines.
QString poTitleFor(double width);

enum class PoTask { insect, wind, fertilise, sugar, disperse };
inline constexpr int kPoTaskCount = 5;

struct PoCheck {
    bool ok = false;
    QString hint;  // empty when ok
};

PoMode poTaskMode(PoTask task);
QString poTaskText(PoTask task);
QString poTaskSuccess(PoTask task);
// `finishedRun` is the last run once it has ended; a run still under way counts as none.
PoCheck poCheckTask(PoTask task, const PoFertilisation& fertilisation, const std::optional<PoRun>& finishedRun,
                    const PoSeedSet& paired, const PoSugarLab& sugar);

}  // namespace zirvel::pollination

#pragma once
// The rules behind the two modes: the five tasks and their checks (the first unmet condition
// becomes the message), how visible nuclei are under each stain, the one-line hint of free
// exploring, and whether a ruler line measured one cell.
#include "app/features/simulators/sims/microscope/model/ms_sample.h"

#include <QString>
#include <optional>

namespace zirvel::microscope {

enum class MsTask { findOnion, onionNucleus, measureCell, cheekNucleus, paramecium };
inline constexpr int kMsTaskCount = 5;

struct MsCheck {
    bool ok = false;
    QString message; // the first missing condition; empty when met
};

enum class MsHintKind { ok, info, warn };

struct MsHint {
    QString text;
    MsHintKind kind = MsHintKind::ok;
};

// A ruler line's result: the cell it measured along its length, or none.
struct MsMeasure {
    const MsCell* cell = nullptr;
};

MsSlide msTaskSlide(MsTask task);
QString msTaskText(MsTask task);
// `rulerUm` fills the measured length (0 without a ruler).
QString msTaskSuccess(MsTask task, std::optional<double> rulerUm = {});

double msNucleusVisibility(const MsScope& scope);
MsCheck msCheckTask(MsTask task, const MsScope& scope, const MsPond& pond,
                    const std::optional<MsMeasure>& measure = {});
MsHint msHint(const MsScope& scope);
MsMeasure msMeasure(const MsSample& sample, QPointF a, QPointF b);

}  // namespace zirvel::microscope

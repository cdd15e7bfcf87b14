#pragma once
// The coloured tile of a game, its plain colour key, and the stage schedule of a tournament in
// its two sizes (rows with tiles, or a compact list with colour keys).
#include "app/data/models/duel_mode.h"
#include "app/data/models/tournament.h"

#include <QGraphicsWidget>
#include <optional>

namespace zirvel {

// The white symbol a game's tile carries (a glyph of the app's symbol font); no mode: a game pad
// dot.
QString tourModeGlyph(std::optional<DuelMode> mode);
// The game of a stage, translated: the mode's title (with " · " and its duration when asked),
// else the wire name itself, else "Дуэль".
QString tourStageGameText(const TourStage& stage, bool withDuration);

// A size × size rounded square in the game's colour (muted without one) with its white symbol.
QGraphicsWidget* makeTourModeTile(std::optional<DuelMode> mode, double size);
// The same square without a symbol and with a thin outline: a colour key of the game.
QGraphicsWidget* makeTourModeSwatch(std::optional<DuelMode> mode, double size);

// One row per stage: the game's tile, the stage label and the game (on one line when compact).
QGraphicsWidget* makeTourScheduleRows(const std::vector<TourStage>& stages, bool compact);
// A colour key, the stage label in a fixed column and the game, one line per stage.
QGraphicsWidget* makeTourScheduleCompact(const std::vector<TourStage>& stages);

}  // namespace zirvel

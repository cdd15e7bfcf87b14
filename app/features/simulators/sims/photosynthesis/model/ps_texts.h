#pragma once
// The photosynthesis screen's fixed words (translated when asked for), the six help paragraphs,
// and the results tables' headings, cells and widths.
#include "app/features/simulators/sims/photosynthesis/model/ps_table.h"

#include <QString>
#include <vector>

namespace zirvel::photosynthesis {

enum class PsWord {
    title, labBubbles, labIndicator, help, close, helpPage,
    conditions, distance, soda, indicatorNote, temperature, lightColour, lamp, lampHot, dark,
    withPlant, control,
    counting, countMinute, speedNote, bubbleResults, clear, bubbleEmptyHint, empty, xLabel,
    xLight, xSoda, xTemp,
    allDone, solved, next, finish, nextTask,
    waiting, keepTwoHours, legendMore, legendSame, legendLess, gasExchange, photosynthesis,
    respiration, indicatorResults, light, plantTube, controlTube, indicatorEmptyHint,
};
QString psWord(PsWord word);
// "☑ Ус хаалт" with the shield in place, "☐ Ус хаалт" without.
QString psShieldChip(bool shield);

struct PsHelpItem {
    QString heading;
    QString text;
};
// The six paragraphs of the help card, in order.
std::vector<PsHelpItem> psHelpItems();

// A results column's heading, a row's cell in it, and the cell's width factor.
QString psColTitle(PsCol col);
QString psColValue(const PsRow& row, PsCol col);
double psColFlex(PsCol col, bool compact);
double psCountFlex(bool compact);
double psMeanFlex(bool compact);

}  // namespace zirvel::photosynthesis

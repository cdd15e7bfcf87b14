#pragma once
// The plant transport lab's words: variables, conditions and row labels, the fair-test verdict,
// the leaves' coats, the stoma's steps and what a ringed branch shows, translated.
#include "app/features/simulators/sims/plant_transport/model/pt_leaf_path.h"
#include "app/features/simulators/sims/plant_transport/model/pt_potometer.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace zirvel::plant {

// Numbers on the panels: a decimal comma in Mongolian only and a true minus sign.
QString ptNum(int decimals, double x);
QString ptVarName(PtVar v);
QString ptLightName(PtLight l);
// The value a condition gives the variable, as it stands in a label ("бүдэг", "сэнстэй", "20 °C").
QString ptValueText(const PtCond& cond, PtVar v);
// "Тасалгаа" for the room; otherwise what differs from it.
QString ptRowLabel(const PtCond& cond);
QString ptFairText(const PtFair& fair);
// What stayed the same over the table; none when nothing did or the table is empty.
std::optional<QString> ptConstantsText(const PtTable& table);

QString ptCoatLetter(PtCoat coat);
QString ptCoatName(PtCoat coat);
// "4 мин", or "—" when the paper did not turn pink in time.
QString ptCobaltRecord(const PtCobaltTrial& trial, PtPaper paper);
QString ptStomaStepText(PtStomaStep step);
QStringList ptStomaChainTexts(PtStomaState state);
QString ptRingNoteText(PtRingNote note);

// The first letter upper-cased, the rest unchanged.
QString ptCapitalised(const QString& text);

}  // namespace zirvel::plant

#pragma once
// The diffusion lab's words for its substances (source texts): the name, the start button's
// label and the reason the substance spreads as it does; and the screen's general sentence.
#include "app/features/simulators/sims/diffusion_lab/model/dl_field.h"

#include <QString>

namespace zirvel::dl {

struct DlSubstanceWords {
    QString name;
    QString action;
    QString why;
};
// An unknown id gives ink's words, as the catalogue gives ink.
DlSubstanceWords dlWords(const QString& id);
// The translated name, with " · " and the formula when it has one.
QString dlNameLine(const DlSubstance& substance);
// The general sentence of the explanation card by mode, medium and hot or cold.
QString dlGeneralSentence(bool rate, DlMedium medium, bool hot);

}  // namespace zirvel::dl

#pragma once
// The digestion simulator in words: station, enzyme and guess names, the cells of the summary
// table, the narration of each stop, why a switched-off factor matters and what each squeeze of
// the oesophagus did. Everything comes back in the current language.
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/digestion/model/dg_model.h"

#include <QString>

#include <optional>

namespace zirvel {

// The digestion model's door to the translation table: every Mongolian source text it shows
// passes here.
inline QString dgText(const char* source)
{
    return zirvel::tr(QString::fromUtf8(source));
}

inline QString dgTextArgs(const char* source, const QStringList& args)
{
    return zirvel::trArgs(QString::fromUtf8(source), args);
}

QString dgStationName(DgStation station);
QString dgStationShort(DgStation station);  // lower case, as inside a sentence
QString dgTableOrgan(DgStation station);
QString dgEnzymeName(DgEnzyme enzyme);
QString dgEnzymeAction(DgEnzyme enzyme);  // "substrate → product"
QString dgGuessName(DgGuess guess);
// The medium of a station, or none where the screen shows no pH.
std::optional<QString> dgStationPh(DgStation station, bool acidOff, bool pancreasOff);
// One line when the screen is wide enough for it, else broken in two.
QString dgTitleFor(double width);
QString dgTableMade(const DgStop& stop);
QString dgTableBroken(const DgStop& stop);
QString dgTableRowText(const DgStop& stop);
QString dgStationText(const DgStop& stop, DgMeal meal, std::optional<DgOff> off);
QString dgOffReason(DgOff off);
QString dgPeriText(DgPeriOutcome outcome);

// What of the three nutrients is still undigested in `contents`, each word translated, joined.
QString dgUndigestedNames(const DgContents& contents);

}  // namespace zirvel

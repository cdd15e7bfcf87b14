#pragma once
// A unit of measure as the learner's language writes it. Content writes one unit several ways
// ("ml", "mL", "мл"; "g", "г"); each is read as the one unit and shown in the one form the
// language uses, so a screen never mixes spellings, and a Mongolian unit never reaches a screen
// in another language untranslated.
#include <QString>

namespace zirvel {

// The unit's Mongolian source form ("мл" for "ml", "mL", "ML" or "мл"); a unit it does not know,
// trimmed, as it is.
QString unitSource(const QString& unit);
// The unit translated for the shown language.
QString unitText(const QString& unit);
// A number with its unit as one piece of a sentence: the number as the language writes it
// (`numText`), a no-break space, the unit as `unitText` shows it, so a line never ends between
// them («25 °C», «0,5 mol»).
QString quantityText(double value, int decimals, const QString& unit);

}  // namespace zirvel

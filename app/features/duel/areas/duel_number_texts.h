#pragma once
// Number texts of the duel play areas: volumes of the measuring duel and the element properties
// on the battle cards. Rounding goes through the app's one number formatter, so a value is
// rounded as it is written (1.005 to two places gives "1.01").
#include <QString>
#include <optional>

namespace zirvel {

// `value` rounded to `decimals` places, ties away from zero; a whole result is written as an
// integer ("50"), otherwise with the trailing zeros cut ("12.5", "0.25").
QString measureFmt(double value, int decimals = 2);
// A reading on a cylinder: one place for divisions of 1 ml or more, else two.
QString measureReading(double value, double division);

// The property keys of a card ("mass", "density", "melting", "boiling").
// Its value as the card shows it: "—" when missing, mass with one place, density below 100 with
// up to two places, everything else whole; a true minus sign and never "−0".
QString cardStatValue(const QString& key, std::optional<double> value);
// The property's name on the cards and the legend; an unknown key is shown as it came.
QString cardStatLabel(const QString& key);
// The picture token of a property.
QString cardStatPicture(const QString& key);
// The unit after the value: none for the mass and for unknown keys. Densities are grams per
// cubic centimetre (lithium 0.534).
QString cardStatUnit(const QString& key);
// Value and unit as one text; the unit only follows a present value.
QString cardStatText(const QString& key, std::optional<double> value);

}  // namespace zirvel

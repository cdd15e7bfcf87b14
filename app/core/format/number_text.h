#pragma once
// Numbers as the learner's language writes them, one formatter for every readout of the app: the
// decimal separator of the language (platform::ui::usesDecimalComma), as the biology panels' bioNum,
// rounding as platform::ui::formatFixed rounds.
// Unit words belong to the translated text around the number ("{0} моль/л").
#include "platform/ui/text/number_format.h"

#include <QString>

namespace zirvel {

platform::ui::NumberStyle numberStyle(platform::ui::MinusSign minus = platform::ui::MinusSign::Ascii);

// value with exactly `decimals` decimals (clamped to 0..17).
QString numText(double value, int decimals);
// The same with "+" before values that round above zero.
QString numTextSigned(double value, int decimals);
// A readout whose Mongolian screen has always written a decimal point (the chemistry labs and
// simulators, exam scores, durations, element masses): the point in Mongolian, the language's own
// separator in the other languages.
QString numTextMnPoint(double value, int decimals);
// A fixed text of a data table ("109.5°", "S (99.5 %)") with its decimals written with the
// language's separator; Mongolian keeps the text as its source writes it, and chains of numbers
// ("1.2.3") and locants ("1,2-") stay as they are.
QString numInText(const QString& text);

// A number mark of a catalogue text, "{=0.5}": digits with an optional point and decimals, as
// many decimals shown as the mark writes ("{=3.50}" keeps two), no sign (a minus stays in the
// words: "−{=161.5} °C"). Every mark of `text` is written with `decimalSeparator` through the
// app's formatter, so a sentence reads its numbers as the readouts beside it; anything else in
// braces ("{0}", "{=", "{=1,5}") is left as it stands.
QString fillNumberMarks(const QString& text, QChar decimalSeparator);

}  // namespace zirvel

#pragma once
// The number duel's telephone keypad: its layout from the available size, the key in each place,
// and what a key of the physical keyboard does.
#include <QSizeF>
#include <QString>
#include <Qt>

namespace zirvel {

struct NumbersLayout {
    bool roomy = false;
    double gap = 6;       // between keys
    double width = 0;     // the whole area
    double height = 0;
    double display = 0;   // height of the number display
    double keyHeight = 0;
    double keyWidth = 0;
    double statusHeight = 22;
    double columnGap = 12;  // between the question column and the keypad
    double keypadWidth() const { return 3 * keyWidth + 2 * gap; }
};

// A side that is not finite counts as unbounded (900 wide, 420 high).
NumbersLayout numbersLayout(QSizeF available);

// A pad key: a digit "0".."9", "back" or "submit".
// Row 0..3, column 0..2; outside the pad gives an empty text.
QString numbersKeyAt(int row, int column);
// The identifier of a pad key ("num-key-5", "num-key-back", "num-key-submit").
QString numbersKeyId(const QString& key);

// What a key of the physical keyboard asks for.
struct NumbersKeyAction {
    enum class Kind { None, Key, Submit, Consumed };
    Kind kind = Kind::None;
    QString key;  // for Key: "0".."9", "back" or "clear"
    bool operator==(const NumbersKeyAction&) const = default;
};

// For a key-down (or, with `repeat`, a key-repeat) event: Backspace removes one digit, Delete
// clears, Enter submits on the first press only, digits of the main row and of the number pad
// (or a typed digit) are sent; anything else is not handled and passes on.
NumbersKeyAction numbersKeyAction(int qtKey, const QString& typed, bool repeat);

}  // namespace zirvel

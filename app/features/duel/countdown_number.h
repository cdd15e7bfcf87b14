#pragma once
// The big number of a start countdown: 3, 2, 1 and then "Заа!". Each new value pops in; the
// same value again changes nothing, so its owner may hand it every refresh of the state.
#include "platform/ui/layout/linear_box.h"

#include <QString>

namespace platform::ui {
class KeyedSwitcher;
class SizedBox;
}  // namespace platform::ui

namespace zirvel {

class CountdownNumber : public platform::ui::Column {
    Q_OBJECT
public:
    struct Look {
        quint32 color = 0;
        double size = 96;        // the digits
        double goSize = 96;      // "Заа!"
        QSizeF box{-1, 120};     // room of the number (a negative width: the widest value)
        bool readyLine = true;   // the grey "Бэлэн үү?" 8 px under the number
        QString keyPrefix;       // object name of the shown value: prefix + n
    };
    // A start countdown on its own (the race's start card): 96 in orange-red, digits and
    // "Заа!" alike, with "Бэлэн үү?" under it. Values are keyed "countdown-<n>".
    static Look startLook();
    // Between the two players of a duel: orange, "Заа!" at 54, nothing under it, in a 150 × 120
    // middle. Values are keyed "duel-count-<n>".
    static Look duelLook();

    explicit CountdownNumber(int n, Look look = startLook(), QGraphicsItem* parent = nullptr);

    // Moves to `n`; below 1 it shows "Заа!" (every value below 1 is the same one). A new value
    // fades in over 250 ms while shrinking from 1.6 times its size, the old one leaving the same
    // way backwards.
    void setNumber(int n);
    int number() const { return m_n; }
    // The key of the shown value ("0" for "Заа!").
    QString shownKey() const;
    platform::ui::KeyedSwitcher* switcher() const { return m_switcher; }

private:
    QGraphicsWidget* makeValue(int n) const;

    Look m_look;
    int m_n = 0;
    platform::ui::KeyedSwitcher* m_switcher = nullptr;
};

}  // namespace zirvel

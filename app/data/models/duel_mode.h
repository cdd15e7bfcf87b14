#pragma once
// The duel modes: their names in messages and URLs, how the lobby shows them, and their
// nominal length.
#include <QColor>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace zirvel {

class DuelMode {
public:
    enum Value : int {
        elementName,
        quizBlitz,
        compare,
        rps,
        guessWho,
        puzzle,
        riddle,
        periodic,
        tug,
        memory,
        sort,
        hotcold,
        xo,
        numbers,
        cards,
        bubbles,
        measure,
        eesh,
    };
    static constexpr int count = eesh + 1;

    constexpr DuelMode(Value v)
        : m_value(v)
    {
    }
    constexpr operator Value() const { return m_value; }

    // Matches the wire name only; a member's own name is no wire name.
    static std::optional<DuelMode> fromWire(QStringView wire);
    static const std::array<DuelMode, count>& all();

    QString wire() const;
    // Source texts; translated where they are shown.
    QString title() const;
    QString subtitle() const;
    QString emoji() const;
    QColor color() const;
    // An icon token drawn in place of the emoji.
    std::optional<QString> picture() const;
    bool isNew() const;
    int durationSec() const;
    // Translated, e.g. "60 с", "2.5 мин", "10 раунд".
    QString durationLabel() const;

private:
    Value m_value;
};

// The duel subject codes: "bio" only for exactly "bio", else "chem".
QString duelSubjectOf(const std::optional<QString>& subject);

}  // namespace zirvel

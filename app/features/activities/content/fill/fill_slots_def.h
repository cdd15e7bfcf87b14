#pragma once
// The content of a fill-the-slots game: rows of text with slots (a chip from the bank or a typed
// number), laid out as sentences, a table or equations, and the rules that judge a slot's value.
// Read once; nothing changes after reading.
#include <QColor>
#include <QString>
#include <QStringList>
#include <boost/json/object.hpp>
#include <optional>
#include <vector>

namespace zirvel::biokit {

struct FillSlot {
    int index = 0;
    // The expected text of a text slot; none for a numeric slot.
    std::optional<QString> answer;
    QStringList accept;
    // Present exactly when the slot takes a typed number.
    std::optional<double> num;
    double tol = 0;
    QString unit;
    bool caseSensitive = false;

    bool numeric() const { return num.has_value(); }
    bool isCorrect(const std::optional<QString>& value) const;
};

// A text as written, or a slot (an index into FillSlotsDef::slots).
struct FillPart {
    QString text;
    int slot = -1;
    bool isSlot() const { return slot >= 0; }
};

struct FillSlotsDef {
    // None for content that cannot be played: an unknown layout, rows that are no list, or no
    // readable slot.
    static std::optional<FillSlotsDef> tryParse(const boost::json::object& content);

    QString layout;
    QStringList header;
    std::vector<std::optional<QColor>> headerColors;
    std::vector<std::vector<FillPart>> rows;
    // Every text slot finds a chip it accepts here; without reuse, a chip of its own.
    QStringList bank;
    std::vector<FillSlot> slots;
    bool reuse = false;

    // One verdict per slot; a missing value is wrong.
    std::vector<bool> check(const std::vector<std::optional<QString>>& values) const;
};

}  // namespace zirvel::biokit

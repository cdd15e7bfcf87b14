#pragma once
// What the ecology puzzles hand to their chips and slots: an item (a polluter, a clean solution,
// a source of acid rain) and a note for the note bar. Both hold Mongolian source texts; a view
// translates them when it shows them, so a change of language reaches texts already on screen.
#include <QString>
#include <QStringList>
#include <optional>

namespace zirvel::eco {

struct EcoItem {
    QString id;     // unique within its puzzle
    QString emoji;  // an emoji or a picture token ("pic:…") for the icon
    QString label;  // source text of the name
    // Where the item belongs (a polluter's id, a solution's id); none for items placed by other
    // rules.
    std::optional<QString> target;

    friend bool operator==(const EcoItem&, const EcoItem&) = default;
};

// A note: a source text with "{0}", "{1}" filled by the arguments, each itself a source text
// (a name, a label) translated before it is put in.
struct EcoNote {
    QString source;
    QStringList args;

    bool isEmpty() const { return source.isEmpty(); }
    friend bool operator==(const EcoNote&, const EcoNote&) = default;
};

}  // namespace zirvel::eco

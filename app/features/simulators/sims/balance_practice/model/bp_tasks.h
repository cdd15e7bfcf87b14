#pragma once
// Written equations to balance: the standard list in five reaction types and the redox list in
// three levels. A task only names its formulas; the counts and the answer come from the reaction
// engine.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zirvel {

// What a redox task's note says, kept in parts so it is worded in the language of the moment.
struct BpNote {
    QString oxidised;  // "Zn 0 → +2"
    QString reduced;
    int electrons = 0;
    QString kind;  // a Mongolian source text
};

struct BpTask {
    QString id;     // keys the row ("bp-task-<id>") and the solved mark
    QString title;  // Mongolian source text
    QString group;  // Mongolian source text of its group or level
    QStringList reactants;  // ASCII formulas, digits for subscripts
    QStringList products;
    std::optional<BpNote> note;
};

extern const std::vector<BpTask> kBpTasks;
extern const std::vector<BpTask> kBpRedoxTasks;
// The group pills of each list, in order (source texts).
extern const QStringList kBpGroups;
extern const QStringList kBpRedoxLevels;

// "Исэлдсэн: … · Ангижирсан: … · нийт N e⁻ · …" in the current language.
QString bpNoteText(const BpNote& note);

}  // namespace zirvel

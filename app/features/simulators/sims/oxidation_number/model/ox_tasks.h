#pragma once
// The oxidation-number drill's model: twenty neutral compounds, each with one element whose
// oxidation number the learner finds from the others by the zero-sum rule, the answer and the
// worked sum derived from the formula's atom counts, and the drill's state (current task, guess,
// last check, solved set). QtCore only.
#include <QString>

#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace zirvel::ox {

struct OxTask {
    QString formula;  // plain ASCII, e.g. "Ca3(PO4)2"
    QString name;     // a source text, lower case
    QString element;  // the element asked for
    // The given oxidation numbers of the other elements, in the order they are shown.
    std::vector<std::pair<QString, int>> known;

    // Whether every lookup of the answer is filled: the asked element is in the formula, every
    // other element of it has a given number, and the atoms of the asked element share the rest
    // of the charge evenly.
    bool complete() const;
    // −(Σ count × given) / count of the element; none for a task that is not complete.
    std::optional<int> answer() const;
    // "(+1)×2 + x + (−2)×4 = 0  →  x = +6"; empty for a task that is not complete.
    QString working() const;
};

const std::vector<OxTask>& oxTasks();

// "−3" (U+2212), "+0", "+7".
QString oxSigned(int value);

inline constexpr int kOxGuessMin = -4;
inline constexpr int kOxGuessMax = 8;

class OxDrill {
public:
    int index() const { return m_index; }
    int guess() const { return m_guess; }
    // None until a check since the last change.
    std::optional<bool> result() const { return m_result; }
    const std::set<int>& solved() const { return m_solved; }
    const OxTask& task() const { return oxTasks()[size_t(m_index)]; }

    // Makes a task current with the guess at +0 and no result, also when it already was;
    // an index outside the list changes nothing.
    void pick(int index);
    // The guess one up or down, held within −4 … +8; the result is cleared either way.
    void bump(int delta);
    // Right when the guess is the answer; a right task joins the solved set once.
    void check();

private:
    int m_index = 0;
    int m_guess = 0;
    std::optional<bool> m_result;
    std::set<int> m_solved;
};

}  // namespace zirvel::ox

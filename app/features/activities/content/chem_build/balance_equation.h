#pragma once
// The equation of the balance game: the terms in equation order, the coefficient chosen for each
// (1 to 12) and the check against the coefficients the content gives. The check does not count
// atoms: a multiple of the right coefficients is still wrong, but it is told apart, since it is
// balanced and only not in the smallest whole numbers. The atoms of each side are counted for
// the tally the learner reads while adjusting.
#include "app/features/activities/content/content_readers.h"

#include <optional>
#include <vector>

namespace zirvel {

class BalanceEquation {
public:
    static constexpr int kLowest = 1;
    static constexpr int kHighest = 12;

    // What the equation row shows, left to right.
    struct RowPart {
        enum Kind { term, plus, arrow };
        Kind kind;
        int index = -1;  // the term's, for a term
    };

    // None when either side is empty after reading (a missing or non-list side is empty).
    static std::optional<BalanceEquation> read(const boost::json::object& data);
    BalanceEquation(std::vector<content::BalanceTerm> reactants,
                    std::vector<content::BalanceTerm> products);

    int termCount() const { return int(m_terms.size()); }
    // The index of the first product.
    int split() const { return m_split; }
    const content::BalanceTerm& term(int i) const { return m_terms[size_t(i)]; }
    bool isProduct(int i) const { return i >= m_split; }
    int chosen(int i) const { return m_chosen[size_t(i)]; }
    // Moves one coefficient by `delta`, kept within 1..12; false when it did not change.
    bool bump(int i, int delta);
    bool isBalanced() const;
    // The chosen coefficients are the given ones times a whole number above 1 (4 H₂ + 2 O₂ →
    // 4 H₂O for 2, 1, 2): balanced, but not in the smallest whole numbers.
    bool isMultipleOfAnswer() const;
    // Some given coefficient lies above 12: no choice can ever match it.
    bool winnable() const;
    std::vector<RowPart> row() const;

    // One element's atoms on each side at the chosen coefficients.
    struct Tally {
        QString symbol;
        qint64 left = 0;
        qint64 right = 0;
    };
    // Every element of the equation, in order of first appearance.
    std::vector<Tally> tally() const;

private:
    std::vector<content::BalanceTerm> m_terms;
    std::vector<int> m_chosen;
    int m_split = 0;
};

}  // namespace zirvel

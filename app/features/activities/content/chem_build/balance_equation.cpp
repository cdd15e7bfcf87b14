#include "app/features/activities/content/chem_build/balance_equation.h"

#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"

#include <algorithm>

#include <algorithm>

namespace zirvel {

std::optional<BalanceEquation> BalanceEquation::read(const boost::json::object& data)
{
    auto reactants = content::records<content::BalanceTerm>(data, "reactants");
    auto products = content::records<content::BalanceTerm>(data, "products");
    if (reactants.empty() || products.empty())
        return std::nullopt;
    return BalanceEquation(std::move(reactants), std::move(products));
}

BalanceEquation::BalanceEquation(std::vector<content::BalanceTerm> reactants,
                                 std::vector<content::BalanceTerm> products)
    : m_terms(std::move(reactants))
    , m_split(int(m_terms.size()))
{
    m_terms.insert(m_terms.end(), products.begin(), products.end());
    m_chosen.assign(m_terms.size(), kLowest);
}

bool BalanceEquation::bump(int i, int delta)
{
    if (i < 0 || i >= termCount())
        return false;
    int& value = m_chosen[size_t(i)];
    const int next = std::clamp(value + delta, kLowest, kHighest);
    if (next == value)
        return false;
    value = next;
    return true;
}

bool BalanceEquation::isBalanced() const
{
    for (int i = 0; i < termCount(); ++i)
        if (m_chosen[size_t(i)] != m_terms[size_t(i)].coeff)
            return false;
    return true;
}

bool BalanceEquation::isMultipleOfAnswer() const
{
    if (m_terms.empty())
        return false;
    const int given = m_terms.front().coeff;
    const int chosen = m_chosen.front();
    if (chosen % given != 0 || chosen / given < 2)
        return false;
    const int factor = chosen / given;
    for (int i = 0; i < termCount(); ++i)
        if (m_chosen[size_t(i)] != factor * m_terms[size_t(i)].coeff)
            return false;
    return true;
}

bool BalanceEquation::winnable() const
{
    return std::all_of(m_terms.begin(), m_terms.end(),
                       [](const content::BalanceTerm& t) { return t.coeff <= kHighest; });
}

std::vector<BalanceEquation::RowPart> BalanceEquation::row() const
{
    std::vector<RowPart> parts;
    for (int i = 0; i < termCount(); ++i) {
        if (i == m_split)
            parts.push_back({RowPart::arrow});
        else if (i > 0)
            parts.push_back({RowPart::plus});
        parts.push_back({RowPart::term, i});
    }
    return parts;
}

std::vector<BalanceEquation::Tally> BalanceEquation::tally() const
{
    std::vector<Tally> out;
    for (int i = 0; i < termCount(); ++i) {
        // Formulas are written with subscript digits ("H₂O"); the parser reads plain ones.
        QString formula = m_terms[size_t(i)].formula;
        for (QChar& c : formula)
            if (c.unicode() >= 0x2080 && c.unicode() <= 0x2089)
                c = QChar(u'0' + (c.unicode() - 0x2080));
        const rl::AtomCounts atoms = rl::rlParse(formula);
        for (const auto& item : atoms.items()) {
            auto it = std::find_if(out.begin(), out.end(),
                                   [&](const Tally& t) { return t.symbol == item.first; });
            if (it == out.end())
                it = out.insert(out.end(), Tally{item.first});
            (isProduct(i) ? it->right : it->left) += item.second * m_chosen[size_t(i)];
        }
    }
    return out;
}

}  // namespace zirvel

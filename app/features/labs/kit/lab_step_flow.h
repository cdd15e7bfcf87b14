#pragma once
// How a lab walks its steps, as a table instead of a switch per request: each step names where
// "next" leads and where "back" returns (none: back leaves the lab), what must be done before
// "next" goes on and the warning the learner reads when it is not, and what going back from it
// takes away. The lab hands the table what to do on a move (show a step, show a warning, leave);
// the page's system back asks `backLeaves` whether a back request may close the page.
// QtCore-free, so a lab's model can walk its own steps.
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zirvel {

template <class Step>
struct LabStepRule {
    Step step;
    std::optional<Step> next;        // none: the last step, "next" does nothing
    std::optional<Step> back;        // none: back leaves the lab
    std::function<bool()> ready;     // whether "next" may go on; empty: always
    const char* notReady = nullptr;  // the warning (a source text) when it may not
    std::function<void()> undo;      // run when back goes from this step to `back`
};

// What a "next" or "back" request came to.
enum class LabStepOutcome { none, leave, warned };

template <class Step>
struct LabStepActions {
    std::function<void(Step)> go;                   // show this step
    std::function<void(const char* warning)> warn;  // show this warning, the step stays
    std::function<void()> leave;                    // close the lab
};

template <class Step>
class LabStepFlow {
public:
    LabStepFlow(std::vector<LabStepRule<Step>> rules, LabStepActions<Step> actions)
        : m_rules(std::move(rules))
        , m_actions(std::move(actions))
    {
    }

    const LabStepRule<Step>& rule(Step step) const
    {
        for (const auto& r : m_rules)
            if (r.step == step)
                return r;
        throw std::out_of_range("a lab step without a rule");
    }

    LabStepOutcome next(Step from) const
    {
        const auto& r = rule(from);
        if (!r.next)
            return LabStepOutcome::none;
        if (r.ready && !r.ready()) {
            if (m_actions.warn)
                m_actions.warn(r.notReady);
            return LabStepOutcome::warned;
        }
        m_actions.go(*r.next);
        return LabStepOutcome::none;
    }

    LabStepOutcome back(Step from) const
    {
        const auto& r = rule(from);
        if (!r.back) {
            if (m_actions.leave)
                m_actions.leave();
            return LabStepOutcome::leave;
        }
        if (r.undo)
            r.undo();
        m_actions.go(*r.back);
        return LabStepOutcome::none;
    }

    // Whether a back request on this step closes the page (else it steps back inside the lab).
    bool backLeaves(Step at) const { return !rule(at).back; }

private:
    std::vector<LabStepRule<Step>> m_rules;
    LabStepActions<Step> m_actions;
};

}  // namespace zirvel

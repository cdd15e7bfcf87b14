#pragma once
// The element table under a duel play area that needs it (noughts and crosses, hot/cold, the
// periodic duel): loading, then the area built on the elements. A failed load, or one that
// brought no elements, shows an error with a retry instead of waiting for ever (the element
// source keeps no failure, so a retry reads again).
#include "app/data/elements/periodic_quiz.h"
#include "app/features/duel/duel_frame_views.h"

#include <functional>

namespace zirvel {

using QuizElementsLoader = std::function<platform::state::SharedFuture<QuizElements>()>;
using DuelAreaOnElements = std::function<DuelLiveView*(const QuizElements&, const DuelState&)>;

class DuelElementsGate : public DuelLiveView {
    Q_OBJECT
public:
    enum class Phase { loading, failed, ready };

    DuelElementsGate(const DuelState& state, QuizElementsLoader load, DuelAreaOnElements build);

    void setState(const DuelState& state) override;
    Phase phase() const { return m_phase; }
    // Loads again (after a failure).
    void retry();

private:
    void loaded(int generation, const platform::state::SharedFuture<QuizElements>& future);

    QuizElementsLoader m_load;
    DuelAreaOnElements m_build;
    DuelState m_state;
    Phase m_phase = Phase::loading;
    int m_generation = 0;
    DuelLiveView* m_area = nullptr;
};

}  // namespace zirvel

#pragma once
// The exam-task duel: its play area (the current past-paper task, its answer letters and a note
// on the previous answer; every task image fetched once per duel) and its end view (outcome,
// score, rematch and exit, and the table of every task with both players' letters).
#include "app/data/models/eesh_task.h"
#include "app/features/duel/duel_frame_views.h"
#include "app/features/eesh/task/eesh_task_image.h"

#include <functional>
#include <memory>

namespace zirvel {

class DuelController;

// The task a duel round shows on the exam task card.
EeshTask eeshDuelTask(const DuelRound& round, int index);
// "/eesh/task/" and the task id in URI component encoding.
QString eeshDuelSolutionLocation(const QString& taskId);

struct EeshDuelActions {
    std::function<void(int)> answer;
    EeshImageSource images;
};
DuelLiveView* makeEeshDuelArea(const DuelState& state, EeshDuelActions actions);
QGraphicsWidget* makeEeshDuelArea(const DuelState& state,
                                  const std::shared_ptr<DuelController>& controller);

struct EeshDuelResultActions {
    std::function<void()> rematch;
    std::function<void()> exit;
    // Opens a location (the worked solution of a task).
    std::function<void(QString)> open;
};
QGraphicsWidget* makeEeshDuelResult(const DuelState& state, EeshDuelResultActions actions);

}  // namespace zirvel

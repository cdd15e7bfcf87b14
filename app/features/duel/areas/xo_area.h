#pragma once
// The noughts-and-crosses duel's play area: the board of rule cells with both players' marks and
// the winning line, a side panel with the board number, the turn, a hint and the last judged
// move, and the element picker over the area once the player has chosen a cell on his turn.
#include "app/features/duel/areas/duel_board_geometry.h"
#include "app/features/duel/duel_frame_views.h"

#include <functional>
#include <memory>
#include <optional>

namespace zirvel {

class DuelController;
struct XoExt;

struct XoActions {
    std::function<void(std::optional<int>)> selectCell;
    std::function<void(int)> place;
};

// What the signed-in player may do on the board now.
struct XoTurn {
    bool myTurn = false;
    bool liveBoard = false;  // time left and no line yet
    bool canAct = false;     // my turn on a live board, no move awaiting its answer
    bool pickerOpen = false; // my turn on a live board with a chosen cell on it
};
XoTurn xoTurn(const DuelState& state, const std::optional<QString>& myId);

// The mark of the player's (or the opponent's) moves on this board: ✕ for the side that moved
// first on it, ○ for the other; the board, the legend, the turn line and the picker all show it.
QString xoMark(const XoExt& xo, bool mine);

// The picker's look of an element: placed on this board (with its owner's mark), used, the
// pending one, or free to name. Shared constant looks.
const DuelCellLook& xoPickerLook(const XoExt& xo, int number, std::optional<int> pending);

// The scale the board ("xo-board") draws a cell's mark at: below 1 while a new mark grows in.
double xoMarkScale(const QGraphicsWidget* board, int cell);

DuelLiveView* makeXoArea(const QuizElements& elements, const DuelState& state,
                         std::optional<QString> myId, XoActions actions);
// Behind the element gate (a failed load offers a retry), acting through the controller.
QGraphicsWidget* makeXoArea(const DuelState& state,
                            const std::shared_ptr<DuelController>& controller);

}  // namespace zirvel

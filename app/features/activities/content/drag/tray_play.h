#pragma once
// What the tray games keep between the learner's moves: the card a tap picked up, the place a
// dragged card hovers over, and the DONE press that rings what the check found wrong. The board
// holds the placing rules (`place`, `correctCount`, `allCorrect`, `markWrong`); every change
// redraws the game through `refresh`.
#include "app/features/activities/content/drag/drag_tray.h"
#include "app/features/activities/content/kit/chem_done_cycle.h"
#include "platform/ui/motion/drag_drop.h"

#include <QString>
#include <functional>
#include <optional>

namespace zirvel {

template <class Board>
class TrayPlay {
public:
    TrayPlay(ActivityGame* game, Board& board, std::function<void()> refresh)
        : m_board(board)
        , m_refresh(std::move(refresh))
        , m_cycle(game)
    {
    }

    const std::optional<QString>& picked() const { return m_picked; }
    const std::optional<QString>& hover() const { return m_hover; }
    ChemDoneCycle& cycle() { return m_cycle; }
    const ChemDoneCycle& cycle() const { return m_cycle; }

    // A tap on a tray card picks it up, or puts it down again.
    void tapCard(const QString& card)
    {
        m_picked = m_picked == card ? std::nullopt : std::optional<QString>(card);
        m_refresh();
    }
    // A tap on a place takes the picked card there; false when no card is picked.
    bool placePicked(const QString& where)
    {
        if (!m_picked)
            return false;
        place(*m_picked, where);
        return true;
    }
    void place(const QString& card, const QString& where)
    {
        m_board.place(card, where);
        m_hover.reset();
        moved();
    }
    // After the board moved a card some other way (back to the tray): the pick is put down and a
    // red pill goes.
    void moved()
    {
        m_picked.reset();
        m_cycle.clearWrong();
        m_refresh();
    }
    void setHover(std::optional<QString> where)
    {
        m_hover = std::move(where);
        m_refresh();
    }
    // Makes `target` the place `where` of the board (`holdTrayPlace`): a card dropped on it is
    // placed there, a tap on `face` calls `onTap`, and it is the hovered place while a dragged
    // card is over it.
    void holdPlace(platform::ui::DropTarget* target, QGraphicsWidget* face, const QString& where,
                   std::function<void()> onTap)
    {
        holdTrayPlace(target, face, std::move(onTap),
                      [this, where](const QString& card) { place(card, where); });
        followHover(target, where);
    }
    // A drag began: a card picked by a tap is put down.
    void dragStarted()
    {
        if (m_picked) {
            m_picked.reset();
            m_refresh();
        }
    }
    // DONE over `total` cards: the exam gets the score, or the game is judged; a wrong check
    // rings what is wrong.
    void pressDone(int total)
    {
        m_cycle.pressStandard(m_board.correctCount(), total, m_board.allCorrect());
        if (m_cycle.feedback() == FeedbackState::wrong) {
            m_board.markWrong();
            m_refresh();
        }
    }

private:
    void followHover(platform::ui::DropTarget* target, const QString& where)
    {
        target->setOnMove([this, where](const platform::ui::DragInfo&) {
            if (m_hover != where)
                setHover(where);
        });
        target->setOnLeave([this, where](const platform::ui::DragInfo&) {
            if (m_hover == where)
                setHover(std::nullopt);
        });
        QObject::connect(target, &platform::ui::DropTarget::hoveredChanged, target,
                         [this, where](bool on) {
                             if (on && m_hover != where)
                                 setHover(where);
                         });
    }

    Board& m_board;
    std::function<void()> m_refresh;
    std::optional<QString> m_picked;
    std::optional<QString> m_hover;
    ChemDoneCycle m_cycle;
};

}  // namespace zirvel

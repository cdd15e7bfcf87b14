#pragma once
// The oxidation-number drill: the twenty compounds as tiles on the left, the chosen one on a
// board on the right with the given numbers, a guess set with minus and plus, a check and the
// worked sum when the guess is right. The solved set lives as long as the screen.
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/oxidation_number/model/ox_tasks.h"

#include <vector>

namespace platform::ui {
class Slot;
}

namespace zirvel {
class DecoratedBox;
class FitText;
}  // namespace zirvel

namespace zirvel::ox {

class OxidationNumberSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit OxidationNumberSimulator(QGraphicsItem* parent = nullptr);
    ~OxidationNumberSimulator() override;

    const OxDrill& drill() const { return m_drill; }
    void pick(int index);
    void bump(int delta);
    void check();

protected:
    // The whole screen: the body's own inset keeps it clear of the back button.
    QRectF bodyRect(const QRectF& content) const override { return content; }

private:
    struct Tile {
        DecoratedBox* box = nullptr;
    };
    QGraphicsWidget* buildList();
    void restyleTiles();
    void rebuildBoard();
    void relabel();

    OxDrill m_drill;
    std::vector<Tile> m_tiles;
    FitText* m_title = nullptr;
    FitText* m_count = nullptr;
    platform::ui::Slot* m_board = nullptr;
    bool m_compact = false;
};

// The feedback under the board for a result (none: the rule), translated.
QString oxFeedback(const OxTask& task, std::optional<bool> result);
// "K +1 · O −2", translated.
QString oxKnownLine(const OxTask& task);

}  // namespace zirvel::ox

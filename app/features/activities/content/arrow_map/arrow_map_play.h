#pragma once
// What the learner does on an arrow map, without the views: picking cards and slots, turning
// knobs, the choice buttons, the DONE decision, the derived instruction and the closing review.
// The screen draws this state and forwards taps; it owns the feedback timer and the exam report.
#include "app/features/activities/content/arrow_map/arrow_map_layout.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_frame.h"

#include <QSet>
#include <optional>
#include <vector>

namespace zirvel {

class ArrowMapPlay {
public:
    // trayOrder: a permutation of the card indexes, the order the tray shows them in.
    ArrowMapPlay(ArrowMapDef def, std::vector<int> trayOrder);

    const ArrowMapDef& def() const { return m_def; }
    const ArrowMapState& answers() const { return m_st; }
    const QStringList& chips() const { return m_chips; }
    const std::vector<int>& trayOrder() const { return m_trayOrder; }
    std::optional<int> picked() const { return m_picked; }
    std::optional<AmItem> activeSlot() const { return m_activeSlot; }
    std::optional<int> openKnob() const { return m_openKnob; }
    const QSet<AmItem>& wrong() const { return m_wrong; }
    std::optional<int> chipIn(const AmItem& slot) const;

    // Once solved, answers no longer change.
    void setLocked(bool locked) { m_locked = locked; }

    // Each returns true when it went through the answer gate, so the host ends a wrong
    // feedback; the wrong marks are then already gone.
    bool tapChip(int card);
    bool tapSlot(const AmItem& slot);
    bool place(const AmItem& slot, int card);
    bool tapKnob(int arrow);
    bool choose(int arrow, const QString& value);
    // A tap on the stage outside any control drops picks and open buttons.
    void tapStage();
    // A drag begins: no card stays picked and no slot active.
    void dragStarted();

    enum class Done { ignored, wrong, review, correct };
    // The DONE decision outside an exam: wrong marks every unright item (unanswered included).
    Done done();
    void clearWrong() { m_wrong.clear(); }

    // The content's instruction, or one chosen by the kinds of question.
    QString instruction(const QString& given) const;
    std::vector<biokit::BioReviewItem> review() const;

private:
    bool act(const std::function<void()>& change);

    ArrowMapDef m_def;
    ArrowMapState m_st;
    QStringList m_chips;
    std::vector<int> m_trayOrder;
    std::optional<int> m_picked;
    std::optional<AmItem> m_activeSlot;
    std::optional<int> m_openKnob;
    QSet<AmItem> m_wrong;
    bool m_locked = false;
};

struct AmChoice {
    QString key;  // "am-choice-<arrow>-<node id>", "-plus" or "-minus"
    QPointF centre;
    double radius = 19;
    QString value;  // the node id or sign stored when chosen
    QPointF arrow;  // for a direction: where its icon points; zero for a sign
};

// The two choice buttons of a direction or sign arrow, beside its knob.
std::vector<AmChoice> amChoiceButtons(const ArrowMapDef& def, const AmGeometry& geometry,
                                      int arrow, bool wide);

}  // namespace zirvel

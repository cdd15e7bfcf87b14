#pragma once
// The labelling game: a row of pictures with empty slots and a tray of label chips; each chip
// goes into the slot of the picture it names, by a drag or by a tap on it and then the picture.
// A game whose pictures are parts of one whole draws that whole beside them (the content's
// "picture": "atom" draws an atom whose balls wear the targets' colours).
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/drag/label_board.h"
#include "app/features/activities/content/drag/tray_play.h"
#include "app/features/activities/content/kit/activity_feedback.h"
#include "app/features/activities/content/kit/chem_done_cycle.h"
#include "platform/time/clock.h"
#include <algorithm>

#include <optional>

namespace zirvel {

class ActivityDoneSticker;
class FitText;
class LabelTargetView;
class LabelTray;

class LabelGame : public ActivityGame {
    Q_OBJECT
public:
    static constexpr int kSuccessMs = ChemDoneCycle::kSuccessMs;
    static constexpr int kWrongMs = ChemDoneCycle::kWrongMs;

    LabelGame(QString title, QString successLabel, std::vector<LabelTarget> targets,
              ActivityGameInputs inputs, QGraphicsWidget* backButton,
              QGraphicsItem* parent = nullptr, QString picture = {});

    // What the learner does.
    void tapChip(const QString& chipId);
    void tapTarget(const QString& targetId);
    void place(const QString& chipId, const QString& targetId);
    void pressDone();

    const LabelBoard& board() const { return m_board; }
    // A chip on a target is lost by leaving; a chip only picked up is not.
    bool holdsAnswers() const override
    {
        const auto& targets = m_board.targets();
        return !answeringEnded()
               && std::any_of(targets.begin(), targets.end(), [&](const LabelTarget& t) {
                      return m_board.chipIn(t.id).has_value();
                  });
    }
    const LabelLayout& layout() const { return m_layout; }
    std::optional<QString> selectedChip() const { return m_play.picked(); }
    std::optional<QString> hoverTarget() const { return m_play.hover(); }
    FeedbackState feedback() const { return m_play.cycle().feedback(); }

protected:
    void arrange(const QRectF& content) override;

private:
    friend class LabelTargetView;
    friend class LabelChipSource;
    void refresh();

    QString m_successLabel;
    LabelBoard m_board;
    LabelLayout m_layout;
    std::optional<bool> m_builtRoomy;

    FitText* m_title;
    QGraphicsWidget* m_picture = nullptr;  // the whole the targets are parts of, if drawn
    QString m_pictureName;                 // its name, when drawn
    std::vector<LabelTargetView*> m_targets;
    LabelTray* m_tray = nullptr;
    ActivityFeedbackBanner* m_banner;
    QGraphicsWidget* m_back;
    ActivityDoneSticker* m_done;
    TrayPlay<LabelBoard> m_play{this, m_board, [this] { refresh(); }};
};

// Registers the "label" kind with the dispatcher.
void registerLabelKind();

}  // namespace zirvel

#pragma once
// The common screen of the structured games: header, the game's stage, the tray under it, the
// review panel, the feedback banner, the back control and the DONE sticker, all placed from one
// set of measurements (bio_activity_kit_frame_layout.h). The game owns its state and checks; it
// keeps one frame and pushes new inputs on each of its updates.
#include "app/features/activities/content/kit/activity_feedback.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_frame_layout.h"
#include "platform/ui/layout/layout_box.h"

#include <functional>
#include <optional>
#include <tuple>
#include <vector>

namespace zirvel {
class ActivityDoneSticker;
class FitText;
}  // namespace zirvel

namespace zirvel::biokit {

struct BioLayout {
    bool wide = false;
    std::optional<BioChipPlan> plan;
    // The stage's width; a stage builder that reads it sets `stageFollowsWidth`.
    double stageWidth = 0;
};

struct BioReviewItem {
    QString heading;
    QString answer;
    QString explanation;
};

struct BioReview {
    QString title;
    std::vector<BioReviewItem> items;
    bool completing = false;
    std::function<void()> onContinue;
};

// The recap of the right answers: a green title strip, the items and "ЦААШ".
QGraphicsWidget* buildBioReviewPanel(const BioReview& review);

class BioActivityFrame : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    using Builder = std::function<QGraphicsWidget*(const BioLayout&)>;
    struct Inputs {
        QString title;
        QString instruction;
        Builder stage;
        Builder tray;  // absent: no tray unless reserveTray
        bool reserveTray = false;
        // The stage is built for its width (not only for wide or narrow): a new width builds it
        // again, or it would keep the proportions of the size it was first laid out at.
        bool stageFollowsWidth = false;
        QStringList trayChips;
        std::function<bool(int)> chipVisible;
        FeedbackState feedback = FeedbackState::none;
        QString successLabel;
        std::optional<QString> feedbackText;
        bool alreadyDone = false;
        bool completing = false;
        std::function<void()> onDoneTap;
        std::optional<BioReview> review;
        // Tests measure chips with their own function; the frame measures real text otherwise.
        ChipMeasure measure;
    };

    explicit BioActivityFrame(QGraphicsWidget* backButton = nullptr,
                              QGraphicsItem* parent = nullptr);
    // Rebuilds stage, tray and review from the new inputs at the next layout.
    void setInputs(Inputs inputs);
    const BioFrameGeometry& geometry() const { return m_geometry; }
    QGraphicsWidget* stageView() const { return m_stage; }
    QGraphicsWidget* trayView() const { return m_tray; }
    QGraphicsWidget* reviewView() const { return m_review; }
    ActivityFeedbackBanner* banner() const { return m_banner; }
    ActivityDoneSticker* doneSticker() const { return m_done; }
    // How often the stage builder ran (a layout of the same size builds nothing).
    int stageBuilds() const { return m_stageBuilds; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void replace(QGraphicsWidget*& slot, QGraphicsWidget* next);

    Inputs m_inputs;
    QGraphicsWidget* m_back;
    FitText* m_title;
    FitText* m_instruction;
    QGraphicsWidget* m_stage = nullptr;
    QGraphicsWidget* m_tray = nullptr;
    QGraphicsWidget* m_review = nullptr;
    ActivityFeedbackBanner* m_banner;
    ActivityDoneSticker* m_done;
    BioFrameGeometry m_geometry;
    bool m_contentDirty = true;
    std::optional<std::tuple<bool, ChipRows, long>> m_builtFor;
    int m_stageBuilds = 0;
};

}  // namespace zirvel::biokit

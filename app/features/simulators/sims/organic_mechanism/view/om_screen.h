#pragma once
// The organic mechanism screen: in study mode the reaction list under its type chips, the stage
// with the current frame, the equation and the step controls, and the panel that explains the
// step; in quiz mode the mechanism quiz. The screen owns the reaction, the frame, auto-play and
// the quiz with its timing; the panels only report taps. Also the catalogue tile of the kind.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/organic/model/org_drawing.h"
#include "app/features/simulators/sims/organic_mechanism/model/om_quiz.h"
#include "platform/app/random.h"
#include "platform/time/clock.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/motion/guarded_task.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace platform::ui {
class ScaledHost;
class Slot;
}  // namespace platform::ui

namespace zirvel::om {

class OrganicMechanismSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    // The reactions come from `catalogue` (the shipped one when empty); without a random source
    // quizzes are seeded from the app's unseeded generator.
    explicit OrganicMechanismSimulator(Simulator record,
                                       std::unique_ptr<platform::app::RandomSource> random = {},
                                       std::span<const OmReaction> catalogue = {},
                                       QGraphicsItem* parent = nullptr);
    ~OrganicMechanismSimulator() override;

    const std::vector<const OmReaction*>& pool() const { return m_pool; }
    const QStringList& types() const { return m_types; }
    const OmReaction* reaction() const { return m_reaction; }
    const std::vector<std::shared_ptr<const OmFrame>>& frames() const { return m_frames; }
    int frameIndex() const { return m_frameIndex; }
    const std::optional<QString>& typeFilter() const { return m_typeFilter; }
    org::OrgDrawMode drawMode() const { return m_drawMode; }
    bool playing() const { return m_playing; }
    bool quizMode() const { return m_quizMode; }
    const std::vector<OmQuestion>& questions() const { return m_questions; }
    int questionIndex() const { return m_qIndex; }
    int score() const { return m_score; }
    bool answered() const { return m_answered; }
    std::vector<const OmReaction*> filtered() const;

    void setMode(bool quiz);
    void reset();
    void pickType(const std::optional<QString>& type);
    void select(const OmReaction* reaction);
    void stepBy(int delta);
    void togglePlay();
    void cycleDrawMode();
    void answer(int index);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void showReaction(const OmReaction* reaction);
    void stopAuto();
    void scheduleAuto();
    void startQuiz();
    void rebuild();
    QGraphicsWidget* header();
    QGraphicsWidget* listPanel(bool narrow);
    QGraphicsWidget* stagePanel();
    QGraphicsWidget* infoPanel(bool narrow);

    Simulator m_record;
    std::unique_ptr<platform::app::RandomSource> m_random;
    std::vector<const OmReaction*> m_pool;
    QStringList m_types;
    const OmReaction* m_reaction = nullptr;
    std::vector<std::shared_ptr<const OmFrame>> m_frames;
    std::optional<QString> m_typeFilter;
    int m_frameIndex = 0;
    org::OrgDrawMode m_drawMode = org::OrgDrawMode::expanded;
    bool m_playing = false;
    bool m_quizMode = false;
    std::vector<OmQuestion> m_questions;
    int m_qIndex = 0;
    int m_score = 0;
    std::optional<int> m_picked;
    bool m_answered = false;
    platform::time::Timer m_auto;
    platform::time::Timer m_advance;
    std::span<const OmReaction> m_catalogue;
    platform::ui::Slot* m_content = nullptr;
    platform::ui::ScaledHost* m_host = nullptr;
    double m_laidWidth = 0;
    double m_laidHeight = 0;
    platform::ui::AliveToken m_alive;
};

// The frames of a reaction for the screen: a structure the kit cannot read does not end the
// app; that reaction shows one frame with the kit's message, and the failure is reported.
std::vector<std::shared_ptr<const OmFrame>> omScreenFrames(const OmReaction& reaction);

// The catalogue tile: propene and HBr over 2-bromopropane and Markovnikov's rule.
QGraphicsWidget* organicMechanismPreview();

}  // namespace zirvel::om

#pragma once
// The Lewis dots screen: the header, three mode chips and a stage row of a left panel, the centre
// view and a right card. Study: the element picker, the chosen element's dots growing in one
// after another and its facts. Self-test: the target's task, a stage the learner taps dots onto
// side by side, the rules and a bar with the score, check and skip. Group patterns: the eight
// dot pictures from one to eight electrons.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/lewis_dots/model/lewis_test.h"
#include "platform/time/animation_controller.h"
#include "platform/time/clock.h"

namespace zirvel {

enum class LewisMode { explore, game, groups };

class LewisDotsSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit LewisDotsSimulator(Simulator record,
                                platform::app::RandomSource& random = platform::app::unseededRandom(),
                                QGraphicsItem* parent = nullptr);
    ~LewisDotsSimulator() override;

    static constexpr std::chrono::milliseconds kDotTime{220};
    static constexpr std::chrono::milliseconds kLock{1000};
    static constexpr std::chrono::milliseconds kWrong{1300};

    LewisMode mode() const { return m_mode; }
    int selected() const { return m_sel; }
    // The share of the study dots grown in.
    double dotsProgress() const { return m_dots.value(); }
    std::chrono::milliseconds dotsDuration() const { return m_dots.duration(); }
    const LewisTest& test() const { return m_test; }

    void select(int index);
    void setMode(LewisMode mode);
    void tapSide(int side);
    void check();
    void skip();
    void reset();

private:
    void restartDots();
    void rebuild();
    void rebuildBar();
    void showStudy();
    // The self-test's picture and verdict, on the stage that stays while the target does.
    void showGame();
    void cancelTimers();

    Simulator m_record;
    int m_sel = 0;
    LewisMode m_mode = LewisMode::explore;
    platform::time::AnimationController m_dots{kDotTime};
    LewisTest m_test;
    platform::time::Timer m_advance;
    platform::time::Timer m_clearWrong;
    platform::ui::Slot* m_chips = nullptr;
    platform::ui::Slot* m_stage = nullptr;
    platform::ui::Slot* m_bar = nullptr;
    platform::ui::PainterView* m_study = nullptr;
    platform::ui::PainterView* m_gamePicture = nullptr;
    platform::ui::Slot* m_verdict = nullptr;
};

// The catalogue card: an X with five dots.
QGraphicsWidget* lewisDotsPreview();

}  // namespace zirvel

#pragma once
// The ion lab's quiz mode on the lab screen: it holds the quiz's round, builds the quiz body and
// the score pill from it, and repaints the question's tubes on the lab's own ticks (the 2 s
// flicker and the 700 ms reveal, replayed on each new question).
#include "app/features/simulators/sims/ion_test/model/ion_quiz_round.h"
#include "app/features/simulators/sims/ion_test/view/ion_quiz_hook.h"

#include <QPointer>
#include <memory>
#include <vector>

namespace platform::ui {
class PainterView;
}

namespace zirvel::ion {

struct IonTubeLook;
struct IonTubeScene;

class IonQuizScreenMode final : public IonQuizMode {
public:
    IonQuizScreenMode(IonTestSimulator& screen, platform::app::RandomSource& random);
    ~IonQuizScreenMode() override;

    void start() override;
    QGraphicsWidget* body() override;
    QGraphicsWidget* scorePill(bool compact) override;

    const IonQuizRound& round() const { return m_round; }
    // The learner's actions, as the quiz's controls call them.
    void answer(const QString& token);
    void next();
    void again();

private:
    QGraphicsWidget* tubeView(const IonTubeScene& scene);
    void repaintTubes();

    IonTestSimulator& m_screen;
    IonQuizRound m_round;
    struct Tube {
        QPointer<platform::ui::PainterView> view;
        std::shared_ptr<const IonTubeLook> look;
    };
    std::vector<Tube> m_tubes;
    int m_flickListener = 0;
    int m_revealListener = 0;
};

// The quiz the lab screen builds: draws from the app's unseeded generator.
IonQuizFactory ionQuizFactory();

}  // namespace zirvel::ion

#include "app/features/simulators/sims/ion_test/view/ion_quiz_screen.h"

#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/ion_test/view/ion_lab_parts.h"
#include "app/features/simulators/sims/ion_test/view/ion_quiz_view.h"
#include "app/features/simulators/sims/ion_test/view/ion_test_screen.h"
#include "app/features/simulators/sims/ion_test/view/ion_tube_painter.h"
#include "platform/app/random.h"
#include "platform/ui/paint/painter_view.h"

#include <algorithm>

namespace zirvel::ion {

IonQuizScreenMode::IonQuizScreenMode(IonTestSimulator& screen, platform::app::RandomSource& random)
    : m_screen(screen)
    , m_round(random)
{
    m_flickListener = m_screen.flick().addListener([this] { repaintTubes(); });
    m_revealListener = m_screen.reveal().addListener([this] { repaintTubes(); });
}

IonQuizScreenMode::~IonQuizScreenMode()
{
    m_screen.flick().removeListener(m_flickListener);
    m_screen.reveal().removeListener(m_revealListener);
}

void IonQuizScreenMode::start()
{
    m_round.start();
}

void IonQuizScreenMode::answer(const QString& token)
{
    // Answering keeps the tubes as they are: no replay of the reveal.
    if (m_round.answer(token))
        m_screen.rebuild();
}

void IonQuizScreenMode::next()
{
    if (!m_round.next())
        return;
    m_screen.rebuild();
    m_screen.reveal().forward(0.0);
}

void IonQuizScreenMode::again()
{
    m_round.start();
    m_screen.rebuild();
    m_screen.reveal().forward(0.0);
}

QGraphicsWidget* IonQuizScreenMode::tubeView(const IonTubeScene& scene)
{
    auto* view = new platform::ui::PainterView;
    view->setObjectName(QStringLiteral("ion-q-tube"));
    view->setClipToBounds(true);
    m_tubes.push_back({view, std::make_shared<const IonTubeLook>(scene)});
    const Tube& tube = m_tubes.back();
    view->setPainter(std::make_shared<IonTubePainter>(tube.look, m_screen.reveal().value(),
                                                      m_screen.flick().value()));
    return view;
}

void IonQuizScreenMode::repaintTubes()
{
    std::erase_if(m_tubes, [](const Tube& t) { return !t.view; });
    const double reveal = m_screen.reveal().value();
    const double flick = m_screen.flick().value();
    for (const Tube& tube : m_tubes)
        if (tube.view->isVisible())
            tube.view->setPainter(std::make_shared<IonTubePainter>(tube.look, reveal, flick));
}

QGraphicsWidget* IonQuizScreenMode::body()
{
    m_tubes.clear();
    IonQuizParts parts;
    parts.compact = simCompactWidth(&m_screen);
    parts.card = [](QGraphicsWidget* child) { return ionCard(child); };
    parts.obsRow = [](const IonObs& obs, bool withEquation) {
        IonObs shown = obs;
        if (!withEquation)
            shown.equation.reset();
        return ionObsRow(shown);
    };
    parts.tube = [this](const IonTubeScene& scene) { return tubeView(scene); };
    parts.sideChip = [](const QString& icon, const QString& label) {
        return ionSideChip(icon, label);
    };
    parts.answer = [this](const QString& token) { answer(token); };
    parts.next = [this] { next(); };
    parts.again = [this] { again(); };
    parts.lab = [this] { m_screen.exitQuiz(); };
    return ionQuizBody(m_round, parts);
}

QGraphicsWidget* IonQuizScreenMode::scorePill(bool compact)
{
    return ionQuizScorePill(m_round, compact);
}

IonQuizFactory ionQuizFactory()
{
    return [](IonTestSimulator& screen) -> std::unique_ptr<IonQuizMode> {
        return std::make_unique<IonQuizScreenMode>(screen, platform::app::unseededRandom());
    };
}

}  // namespace zirvel::ion

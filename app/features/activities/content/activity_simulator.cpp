#include "app/features/activities/content/activity_simulator.h"

#include "app/core/widgets/exam_attempt.h"
#include "app/features/activities/content/content_readers.h"
#include "app/features/simulators/sim_dispatcher.h"

namespace zirvel {

ActivitySimulator::ActivitySimulator(const Simulator& simulator, ActivityGameInputs inputs,
                                     QGraphicsItem* parent)
    : ActivityGame(std::move(inputs), parent)
    , m_strip(keepsStrip(simulator.kind))
{
    setObjectName(QStringLiteral("activity-simulator"));
    setFlag(ItemClipsChildrenToShape);
    m_view = simulatorWidgetFor(simulator);
    adopt(m_view);
    m_done = new ActivityDoneSticker(this->inputs().alreadyDone, this->inputs().completing,
                                     [this] { finish(); });
    m_done->setObjectName(QStringLiteral("simulator-done"));
    m_done->setZValue(10);
    adopt(m_done);
}

bool ActivitySimulator::keepsStrip(const QString& kind)
{
    return kind == QLatin1String("nomenclature_lab") || kind == QLatin1String("balancing_equations")
           || kind == QLatin1String("lewis_dots");
}

void ActivitySimulator::inputsChanged()
{
    m_done->setDone(inputs().alreadyDone);
    m_done->setBusy(inputs().completing);
}

void ActivitySimulator::arrange(const QRectF& content)
{
    place(m_view, content.adjusted(0, 0, m_strip ? -kStrip : 0, 0));
    place(m_done, QRectF(content.right() - 16 - 54, content.top() + 16, 54, 54));
}

void registerSimulatorActivityKind()
{
    registerActivityKind(QStringLiteral("simulator"),
                         [](const ActivityBuildContext& c) -> ActivityGame* {
                             if (content::str(*c.data, "sim").isEmpty())
                                 return nullptr;
                             return new ActivitySimulator(
                                 content::activitySimulatorRecord(c.title, *c.data), c.inputs);
                         });
}

}  // namespace zirvel

#pragma once
// Paints the ion lab's stage: a test tube with liquid, a settling precipitate and rising
// bubbles, or, for a flame test, a burner whose flame holds the nichrome wire and its glowing
// bead. The scene's paints are prepared once (IonTubeLook, shared by every frame of one stage);
// a painter value adds the two animation values of a frame.
#include "app/features/simulators/sims/common/view/flame_paint.h"
#include "platform/ui/paint/painter_view.h"

#include <QBrush>
#include <QColor>
#include <QPen>
#include <memory>
#include <optional>

namespace zirvel::ion {

// What the stage shows, from a step of the lab or a tube of the quiz.
struct IonTubeScene {
    std::optional<quint32> flameColor;  // set: the burner scene; none: the tube scene
    int bubbles = 0;
    quint32 gasColor = 0xFFCDE8F6;
    quint32 liquid = 0xFFBFE3F5;
    std::optional<quint32> precipitate;
    friend bool operator==(const IonTubeScene&, const IonTubeScene&) = default;
};

// The paints of one scene, built once.
struct IonTubeLook {
    explicit IonTubeLook(const IonTubeScene& scene);
    IonTubeScene scene;
    QBrush liquid;
    QBrush precipitateBody, precipitateGrains;
    QPen precipitateSurface;
    QBrush bubble, glass, highlight;
    QPen outline;
    QBrush burnerBody, burnerShade, nozzle;
    QPen burnerEdge, wireShadow, wire;
    QColor bead;
    std::optional<FlamePaints> flame;
};

class IonTubePainter final : public platform::ui::Painter {
public:
    IonTubePainter(std::shared_ptr<const IonTubeLook> look, double reveal, double flick)
        : m_look(std::move(look)), m_reveal(reveal), m_flick(flick)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

    const IonTubeLook& look() const { return *m_look; }

private:
    void paintTube(QPainter& p, QSizeF size) const;
    void paintBurner(QPainter& p, QSizeF size) const;

    std::shared_ptr<const IonTubeLook> m_look;
    double m_reveal;
    double m_flick;
};

}  // namespace zirvel::ion

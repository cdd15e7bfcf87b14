#pragma once
// The limb stage's picture: the human arm on the left in full colour as the reference, the chosen
// animal's limb on the right, morphing from the human arm, pale until its groups are painted, with
// a short flash on the group just tapped and the soft parts that make each limb readable (the
// bat's wing membrane and thumb claw, the whale's flipper, the horse's hoof).
#include "app/features/simulators/sims/evolution_evidence/model/ee_limbs.h"
#include "platform/ui/paint/painter_view.h"

#include <functional>
#include <optional>
#include <set>

namespace zirvel {

// What one paint drew, for tests.
struct EeLimbPaintStats {
    int bones = 0;           // bones drawn on the animal's side
    int carpals = 0;         // carpus bones drawn as their two rows of small bones
    int flashes = 0;         // flash lines over bones
    double thinnest = 0;     // the least drawn thickness
    double flashWidth = 0;   // the width of the last flash line
    bool skin = false;       // a membrane or flipper was drawn
    bool overlay = false;    // a hoof or claw was drawn
    QPointF hoofTop;         // where the hoof starts, when drawn
};

struct EeBoneDrawing {
    std::optional<EeBoneGroup> flash;
    quint32 flashColour = 0xFFD94B3D;
    EeLimbPaintStats* stats = nullptr;
    // Rims stroked with Qt's pen rather than filled as bands; the two look alike within a few
    // levels, and the band is several times cheaper.
    bool strokedOutlines = false;
};

// The present bones in list order (later ones over earlier ones), coloured by kind when the
// predicate says so, else pale.
void eePaintBones(QPainter& p, const std::vector<EeBone>& bones, const EeLimbFit& fit,
                  const std::function<bool(const EeBone&)>& coloured, const EeBoneDrawing& how = {});

// The faint line between the two halves of a limb stage.
void eeDivider(QPainter& p, QSizeF size);

class EeLimbPainter : public platform::ui::Painter {
public:
    EeLimbPainter(EeAnimal animal, double progress, std::set<EeBoneGroup> painted,
                  std::optional<EeBoneGroup> flash, bool flashOk, EeLimbPaintStats* stats = nullptr);

    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;
    std::optional<std::vector<QRectF>> changedAreas(const platform::ui::Painter& old,
                                                    QSizeF size) const override;

private:
    // Where the animal's side draws at `size`: bones, rims, flash, skin and hoof or claw.
    QRectF animalReach(QSizeF size) const;

    EeAnimal m_animal;
    double m_progress;
    std::set<EeBoneGroup> m_painted;
    std::optional<EeBoneGroup> m_flash;
    bool m_flashOk;
    EeLimbPaintStats* m_stats;
};

}  // namespace zirvel

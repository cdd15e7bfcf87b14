#pragma once
// Static electricity with a balloon: the charges of the sweater, the balloon and the wall, their
// seeded layout, the rubbing that moves electrons from the sweater to the balloon, the drift of
// a charged balloon and the push it gives the wall's charges. Positions are stage pixels.
#include "platform/app/random.h"
#include "platform/time/frame_step.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <vector>

namespace zirvel::bal {

// Relative to the wall box (fractions) or to the balloon's centre (in balloon radii).
struct RelPos {
    double x = 0;
    double y = 0;
    bool operator==(const RelPos&) const = default;
};

// A spot of the sweater (fractions of its box): a fixed positive charge and, until it is rubbed
// off, its electron.
struct ChargeSite {
    double x = 0;
    double y = 0;
    bool hasElectron = true;
    bool operator==(const ChargeSite&) const = default;
};

enum class ChargeView { all, none, diff };

struct ChargeLayout {
    std::vector<ChargeSite> sweater;     // 48, rows then columns
    std::vector<RelPos> balloonNeutral;  // 5 neutral pairs
    std::vector<RelPos> wallSites;       // 36, no draws
};

// Draws the sweater's jitter (u1, u2 per site) and the balloon's pairs, in that order.
ChargeLayout seededChargeLayout(platform::app::RandomSource& random);
// One electron taken by the balloon: two draws, always on its left half, facing the sweater.
RelPos gainedElectronPlace(platform::app::RandomSource& random);
// The catalogue card's picture: an exact grid with 8 sites rubbed, pairs and electrons from a
// generator seeded with 3.
ChargeLayout previewChargeLayout(std::vector<RelPos>* gained);

// The site still holding its electron nearest to `at` (the sites being fractions of `box`); the
// earlier one of equal distances; -1 when none holds one.
int nearestChargedSite(const std::vector<ChargeSite>& sites, const QRectF& box, QPointF at);

// The drawing radius of one charge on a stage of this size: between 5 and 9.
double chargeRadius(QSizeF size);
// How far a wall site's pair is pushed apart by a balloon carrying `gained` electrons: by the
// site's height against the balloon and the balloon's distance from the wall's face, at most
// 2.4 q. A balloon at or past the face pushes nothing.
double wallShift(QPointF site, const QRectF& wall, QPointF balloon, double radius, int gained,
                 double q);

class BalloonsState {
public:
    static constexpr double kRubPerElectron = 13;

    BalloonsState();

    // Works the sweater, the wall and the radius out from the stage's size. The first layout
    // puts the balloon at its start; later ones keep its pixel place, only bringing it back onto
    // the stage when a smaller stage left it outside.
    void layout(QSizeF size);
    bool placed() const { return m_placed; }

    QSizeF size() const { return m_size; }
    QRectF sweaterRect() const { return m_sweaterRect; }
    QRectF wallRect() const { return m_wallRect; }
    double radius() const { return m_radius; }
    QPointF balloon() const { return m_balloon; }
    QPointF startBalloon() const { return {0.6 * m_size.width(), 0.46 * m_size.height()}; }

    const std::vector<ChargeSite>& sweater() const { return m_sweater; }
    const std::vector<RelPos>& balloonNeutral() const { return m_balloonNeutral; }
    const std::vector<RelPos>& balloonGained() const { return m_balloonGained; }
    const std::vector<RelPos>& wallSites() const { return m_wallSites; }
    int lostSites() const;
    double rubDistance() const { return m_rubDistance; }

    bool wallOn() const { return m_wallOn; }
    void setWallOn(bool on) { m_wallOn = on; }
    ChargeView view() const { return m_view; }
    void setView(ChargeView view) { m_view = view; }

    // A drag holds the balloon only when it starts within 1.3 r of its centre.
    bool startDrag(QPointF at);
    // Moves the held balloon, kept on the stage, and rubs by the length of the movement.
    void dragBy(QPointF delta);
    void endDrag() { m_dragging = false; }
    bool dragging() const { return m_dragging; }

    bool overlapsSweater() const;
    // Adds rubbing distance; each 13 px over the sweater moves one electron from the nearest
    // site that still has one.
    void maybeTransfer(double distance);

    // One 1/60 s frame: a charged balloon let go closes part of its gap to the sweater, or to
    // the wall when it was let go right of the middle with the wall shown.
    void step();
    void tick(platform::time::Micros elapsed);
    double driftTarget() const;

    void resetBalloon();
    // A new layout drawn further along the same generator, the wall shown and every charge.
    void resetAll();

    // Tests: put the balloon somewhere.
    void setBalloon(QPointF p) { m_balloon = p; }

private:
    void genCharges();

    platform::app::SeededRandom m_random{7};
    std::vector<ChargeSite> m_sweater;
    std::vector<RelPos> m_balloonNeutral;
    std::vector<RelPos> m_balloonGained;
    std::vector<RelPos> m_wallSites;
    bool m_wallOn = true;
    ChargeView m_view = ChargeView::all;
    QPointF m_balloon;
    bool m_dragging = false;
    bool m_placed = false;
    double m_rubDistance = 0;
    QSizeF m_size;
    QRectF m_sweaterRect;
    QRectF m_wallRect;
    double m_radius = 40;
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::capped(0.1);
    platform::time::FixedStepper m_stepper;
};

}  // namespace zirvel::bal

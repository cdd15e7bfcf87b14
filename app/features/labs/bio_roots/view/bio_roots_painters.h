#pragma once
// The roots lab's pictures: the stage (the glass jar with the bean, its root and its shoot, all
// turning with the jar), the result's picture of the plant's path, the down badge and the clock
// dial. Each reads a copy of what it shows; none changes anything.
#include "app/features/labs/bio_roots/model/bio_roots_model.h"
#include "platform/ui/paint/painter_view.h"

#include <QImage>
#include <QRectF>
#include <memory>
#include <vector>

class QPainter;

namespace zirvel::labs::bio_roots {

// The plant as drawn, in jar units.
struct RootsPlantLook {
    bool planted = false;
    bool dark = false;
    double swell = 0;
    std::vector<QPointF> root, shoot;  // polylines, tip last
    double rootLength = 0, shootLength = 0;
    double shootAngle = 0;
};
RootsPlantLook rootsPlantLook(const BioRootsLab& lab);

// The bean, the root and the shoot with its leaves, lines `k` times their width in jar units.
void paintRootsPlant(QPainter& p, const RootsPlantLook& plant, double k);
// Every point `paintRootsPlant` may touch with line factor 1, in jar units (anti-aliasing
// included); empty before planting.
QRectF rootsPlantReach(const RootsPlantLook& plant);
// The leaf size on a shoot `shootLength` long: none up to 6, then growing to 12 at 26.
double rootsLeafSize(double shootLength, bool dark);
// The bean's scale: 0.8 unswollen, 0.896 after the first day.
double rootsBeanScale(double swell);

// The stage's still part (the dark box, cap, glass and rim) kept as an image of device pixels,
// made again only when the size, scale, darkness or jar angle change. A painter made each
// frame hands it on; during a jar spin, whose angle changes every frame, the jar is drawn as
// shapes until an angle is asked for twice.
class RootsJarImage {
public:
    struct Key {
        QSizeF stage;
        QSize pixels;
        double scale = 0, dx = 0, dy = 0, jarRad = 0;
        bool dark = false;
        bool operator==(const Key&) const = default;
    };
    // The image for `key`, or null while the key is new.
    const QImage* find(const Key& key);
    void keep(const Key& key, QImage image);
    int made() const { return m_made; }

private:
    Key m_key, m_asked;
    QImage m_image;
    int m_made = 0;
};

// The jar is placed by `RootsGeo` of the size it paints in, so a new stage size needs no notice.
class BioRootsStagePainter : public platform::ui::Painter {
public:
    BioRootsStagePainter(RootsPlantLook plant, double jarRad, std::shared_ptr<RootsJarImage> kept = {})
        : m_plant(std::move(plant)), m_jarRad(jarRad), m_kept(std::move(kept))
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }
    // While the jar stands still only the plant changes: the old plant's place and the new one's.
    // Where this value draws differently from `old`: none, anywhere; an empty one, nowhere.
    std::optional<QRectF> changedArea(const Painter& old, QSizeF size) const;
    std::optional<std::vector<QRectF>> changedAreas(const Painter& old, QSizeF size) const override
    {
        return platform::ui::changedAreasOf(changedArea(old, size));
    }
    const RootsPlantLook& plant() const { return m_plant; }
    double jarRad() const { return m_jarRad; }

private:
    // The still part: the dark box, then the cap, glass, inside, rim and glint. The plant never
    // reaches the rim (its organs stop at 84 and 66 + 12 of the inside's 90), so it may lie on top.
    void paintJar(QPainter& p, QSizeF size) const;
    RootsPlantLook m_plant;
    double m_jarRad;
    std::shared_ptr<RootsJarImage> m_kept;
};

// The plant as it sits in the turned jar, gravity down the screen, fitted with 14 units of margin
// and enlarged at most 1.6 times; the jar is not drawn.
class BioRootsPathPainter : public platform::ui::Painter {
public:
    BioRootsPathPainter(RootsPlantLook plant, double finalRad)
        : m_plant(std::move(plant)), m_finalRad(finalRad)
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }
    // The scale the plant is drawn at in a box of `size`.
    double scaleFor(QSizeF size) const;

private:
    QRectF turnedBounds() const;
    RootsPlantLook m_plant;
    double m_finalRad;
};

class BioRootsDownPainter : public platform::ui::Painter {
public:
    explicit BioRootsDownPainter(double angleRad) : m_angle(angleRad) {}
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    double m_angle;
};

// One turn of the hand a lab day, pointing up at every whole day.
class BioRootsClockPainter : public platform::ui::Painter {
public:
    explicit BioRootsClockPainter(double days) : m_days(days) {}
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;
    // Where the hand points, in radians from +x toward +y (screen down).
    static double handAngle(double days);

private:
    double m_days;
};

}  // namespace zirvel::labs::bio_roots

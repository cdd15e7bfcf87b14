#pragma once
// The blind-spot lab's drawings: the cross, the dot and the line of the stage (drawn at their real
// size by the page, which sizes their boxes), the small eye glyphs of the panel and the labelled
// section of an eye on the result card.
#include "platform/ui/paint/painter_view.h"

#include <QString>

namespace zirvel::labs::bio_blind_spot {

// A «+» filling its box: two strokes max(0.17 × the shorter side, 3) wide with round caps, inset
// by half their width so the caps stay inside.
class BsCrossPainter : public platform::ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return false; }
};

// A black disc as wide as the box's shorter side.
class BsDotPainter : public platform::ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return false; }
};

// The blue line of the third step: a rounded bar from `startX` to `endX` (either order) at
// `centerY`, `thickness` high.
class BsLinePainter : public platform::ui::Painter {
public:
    BsLinePainter(double startX, double endX, double centerY, double thickness)
        : m_startX(startX)
        , m_endX(endX)
        , m_centerY(centerY)
        , m_thickness(thickness)
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;
    QRectF bar() const;

private:
    double m_startX, m_endX, m_centerY, m_thickness;
};

// An open eye (almond, iris, pupil) or a closed one (lid and three lashes).
class BsEyeGlyphPainter : public platform::ui::Painter {
public:
    explicit BsEyeGlyphPainter(bool open)
        : m_open(open)
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    bool m_open;
};

// The section's three labels, as source texts (each is translated as it is drawn).
struct BsEyeLabels {
    QString blindSpot;
    QString opticNerve;
    QString retina;
    friend bool operator==(const BsEyeLabels&, const BsEyeLabels&) = default;
};

// A horizontal section of an eye looking left at the cross and the dot: the ray from the dot
// lands on the optic disc, which is marked as the blind spot. Laid out in a 260 × 150 box scaled
// to fit and centred.
class BsEyeSectionPainter : public platform::ui::Painter {
public:
    explicit BsEyeSectionPainter(BsEyeLabels labels)
        : m_labels(std::move(labels))
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;
    // The labels' font size for the section's scale k: clamp(11.5 k, 11, 15).
    static double labelSize(double k);

private:
    BsEyeLabels m_labels;
};

}  // namespace zirvel::labs::bio_blind_spot

#pragma once
// The pupil, skin and ear stages of the senses lab. The ear: a section of the ear with the sound
// waves before it, the ossicles pushed in while they pass the sound on, the auditory nerve up to
// the brain, the place the chosen pitch excites on the cochlea and the marker of the sound.
#include "app/features/simulators/sims/senses/model/sn_model.h"
#include "platform/ui/paint/painter_view.h"

#include <optional>
#include <vector>

namespace zirvel::senses {

class SnEarPainter : public platform::ui::Painter {
public:
    // `step` 0..7 (0 before any sound), `phase` 0..1 through the step, `place` 0 (apex) .. 1
    // (base) on the cochlea, none for a pitch outside human hearing.
    SnEarPainter(int step, double phase, std::optional<double> place)
        : m_step(step), m_phase(phase), m_place(place)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    int m_step;
    double m_phase;
    std::optional<double> m_place;
};

// The stages' frame: its corner radius and border width. A stage's picture lies inside the
// border; one that fills its room rounds it to the border's inner edge.
inline constexpr double kSnStageRadius = 14;
inline constexpr double kSnStageBorder = 2.5;

// Where the ear figure stands in the 420 x 240 design frame, and its scale there.
inline constexpr double kSnEarFigureX = 187.1;
inline constexpr double kSnEarFigureY = 124.7;
inline constexpr double kSnEarFigureScale = 0.9638;

// The chart of pupil size against light: the steady line from 8 mm in the dark to 2 mm in bright
// light, and the pupil of eye 1 as a point, which lags behind the line while the pupil adapts.
class SnPupilChartPainter : public platform::ui::Painter {
public:
    SnPupilChartPainter(double light, double pupil) : m_light(light), m_pupil(pupil) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;
    // Only the point moves: where it was and where it is.
    std::optional<std::vector<QRectF>> changedAreas(const Painter& old, QSizeF size) const override;

    // The point of a light level and a pupil diameter on a chart of this size, each clamped to
    // the plot.
    static QPointF at(QSizeF size, double light, double pupilMm);

private:
    double m_light;
    double m_pupil;
};

// The skin in section with its touch receptors and the divider above it. 26 mm of skin are shown
// across the canvas; while `touched` the tips, `mm` apart, press the surface and the receptor
// nearest each tip lights.
class SnSkinPainter : public platform::ui::Painter {
public:
    SnSkinPainter(SnSkin part, int mm, bool touched) : m_part(part), m_mm(mm), m_touched(touched) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

    // The receptors' x on a canvas of this width that lie on it (with a margin of 7 a for the
    // canvas height's units a), left to right, and of them the indices that light.
    static std::vector<double> receptorsX(SnSkin part, QSizeF size);
    static std::vector<int> lit(SnSkin part, int mm, bool touched, QSizeF size);

private:
    SnSkin m_part;
    int m_mm;
    bool m_touched;
};

// The pupil stage: two eyes from the front in a room whose light tints the background, with the
// torch shining into eye 2 when on. Each iris shows its ring muscle and radial fibres, the one
// that is contracted drawn red and thick.
class SnPupilPainter : public platform::ui::Painter {
public:
    SnPupilPainter(double leftMm, double rightMm, double room, bool torch)
        : m_left(leftMm), m_right(rightMm), m_room(room), m_torch(torch)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;
    // While only the pupils move, the irises whose shown size changed; the whole stage when the
    // light or the torch changes.
    std::optional<std::vector<QRectF>> changedAreas(const Painter& old, QSizeF size) const override;

    // The eye figure's scale: 226 units into 84 % of half the width, 142 into 80 % of the height.
    static double eyeScale(QSizeF size);
    // The centre of eye 1 or eye 2 on this canvas.
    static QPointF eyeCentre(QSizeF size, int eye);

private:
    double m_left;
    double m_right;
    double m_room;
    bool m_torch;
};

// Whether the pupil stage's still parts (the eyes' whites and lids, each pupil's iris, the torch)
// come from kept images (the default) or are drawn each time (tests compare the two).
void snKeepPupilParts(bool keep);

}  // namespace zirvel::senses

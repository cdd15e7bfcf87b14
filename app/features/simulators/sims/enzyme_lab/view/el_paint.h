#pragma once
// The enzyme lab's bench drawings: the particle stage, the iodine spot plate, the catalase foam
// tube and the peptide gauge. Each is an immutable painter value that repaints only when what it
// shows changes.
#include "app/features/simulators/sims/enzyme_lab/model/el_field.h"
#include "platform/ui/paint/painter_view.h"

#include <QRgb>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace zirvel {

namespace bio {
class BioKitLook;
}

// One enzyme glyph in kit units around its origin (the mouth of the active-site notch).
void elPaintEnzyme(QPainter& p, const bio::BioKitLook& look, const ElEnzP& enzyme);

// The particle stage: every figure from images kept per figure, scale and heading (to within
// 1.4°), or, with keptImages false, every figure drawn as vectors (the reference the kept
// picture is checked against). Sets the field's width to the box's width ÷ height.
void elPaintStage(QPainter& p, QSizeF size, ElField* field, bool keptImages = true);

// The stage writes the drawn box's width ÷ height into the field on every paint: the field's
// right wall follows the stage.
class ElStagePainter final : public platform::ui::Painter {
public:
    ElStagePainter(std::shared_ptr<ElField> field, bool catalase, int frame)
        : m_field(std::move(field)), m_catalase(catalase), m_frame(frame)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    std::shared_ptr<ElField> m_field;
    bool m_catalase;
    int m_frame;
};

class ElSpotPlatePainter final : public platform::ui::Painter {
public:
    ElSpotPlatePainter(std::vector<quint32> spots, std::optional<int> endSpot)
        : m_spots(std::move(spots)), m_endSpot(endSpot)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    std::vector<quint32> m_spots;
    std::optional<int> m_endSpot;
};

struct ElFoamTube {
    double foamMm = 0;
    QRgb tissue = 0xFF8E2E2A;
    bool boiled = false;
    double labelSize = 9.5;
    int bubbleVigor = 0;
    double phase = 0;
};

class ElFoamTubePainter final : public platform::ui::Painter {
public:
    explicit ElFoamTubePainter(const ElFoamTube& tube) : m_tube(tube) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    ElFoamTube m_tube;
};

class ElProductBarPainter final : public platform::ui::Painter {
public:
    explicit ElProductBarPainter(double fraction) : m_fraction(fraction) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    double m_fraction;
};

}  // namespace zirvel

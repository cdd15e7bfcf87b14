#pragma once
// The enzyme lab's bench drawings: the particle stage, the iodine spot plate, the catalase foam
// tube and the peptide gauge. Each is an immutable painter value that repaints only when what it
// shows changes.
#include "app/features/simulators/sims/enzyme_lab/model/el_field.h"
#include "platform/ui/paint/painter_view.h"

#include <QFont>
#include <QRectF>
#include <QRgb>
#include <QString>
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

// The lab's label font: whole pixels (at least one) and a weight.
QFont elPixelFont(double pixels, QFont::Weight weight);

// The stage's key: the enzyme, the chosen enzyme's substrate and its product, each a pill with a
// swatch in its colour (round for particles that are round on the stage), laid at the field's
// bottom-left corner. Side by side when they fit, else two on a line and one below, else one above
// the other (the compact layout stacks them always); shrunk to fit, never below four fifths of
// their size.
struct ElStageLegendItem {
    QString label;  // translated
    QRgb color = 0;
    bool round = false;
    bool operator==(const ElStageLegendItem&) const = default;
};

// The three pills for an enzyme, in the order enzyme, substrate, product.
std::vector<ElStageLegendItem> elStageLegendItems(ElEnzyme enzyme);

enum class ElLegendLines { row, twoAndOne, column };

struct ElStageLegendLayout {
    ElLegendLines lines = ElLegendLines::row;
    double scale = 1;           // of the pills, at most 1
    double fontPixels = 10;     // the labels' font before the scale
    double textSize = 10;       // the labels' size as drawn (font × scale)
    bool readable = true;       // whether the text keeps at least four fifths of its size
    std::vector<QRectF> pills;  // in the field's coordinates
    QRectF bounds;              // of all pills
};

// The pills' size before any shrink: the label at (compact ? 12.1 : 10) × the text scale.
constexpr double kElLegendMargin = 4;
constexpr double kElLegendLeastScale = 0.85;
ElStageLegendLayout elStageLegendLayout(const std::vector<ElStageLegendItem>& items, QSizeF field,
                                        bool compact, double textScale);

// The pills as laid out, drawn in the box of the layout's bounds.
class ElStageLegendPainter final : public platform::ui::Painter {
public:
    ElStageLegendPainter(std::vector<ElStageLegendItem> items, ElStageLegendLayout layout)
        : m_items(std::move(items))
        , m_layout(std::move(layout))
    {
    }
    const ElStageLegendLayout& layout() const { return m_layout; }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    std::vector<ElStageLegendItem> m_items;
    ElStageLegendLayout m_layout;
};

}  // namespace zirvel

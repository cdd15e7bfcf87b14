#pragma once
// The field-sampling pictures: the field seen from above with its quadrats (and the catalogue
// card's preview of it), the running-mean chart, the close-up of one quadrat, the beetles' plot
// with its pitfall traps, and the belt transect with its land picture, kite diagram and
// moisture line.
#include "app/features/simulators/sims/field_sampling/model/fs_geometry.h"
#include "app/features/simulators/sims/field_sampling/model/fs_quadrat.h"
#include "app/features/simulators/sims/field_sampling/model/fs_recapture.h"
#include "app/features/simulators/sims/field_sampling/model/fs_transect.h"
#include "platform/ui/paint/painter_view.h"

#include <QRgb>
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class QPainter;

namespace zirvel::fieldsampling {

// The species' colours here and in the transect panel: sedge, grass, wormwood.
inline constexpr std::array<QRgb, 3> kFsSpeciesColors = {0xFF2E7D32, 0xFFE9A23B, 0xFF8E5CD4};
// Grass row labels use a darker amber than its kite.
inline constexpr QRgb kFsGrassLabel = 0xFFA86A0C;

// The close-up's figure images kept for a pixel ratio: how many are kept and how many were made
// since the store was last emptied (more made than kept: it emptied itself for want of room).
struct FsSpriteCounts {
    int kept = 0;
    int rendered = 0;
};
FsSpriteCounts fsFigureSprites(double ratio);

class FsFieldPainter : public platform::ui::Painter {
public:
    FsFieldPainter(std::shared_ptr<const FsField> field, std::vector<FsQuadrat> quadrats,
                   std::optional<std::pair<int, int>> pending, bool axes, bool compact);
    void paint(QPainter& p, QSizeF size) const override;
    // Only a new field object, another number of quadrats, another pending spot or another
    // layout repaints; the axes flag takes no part.
    bool shouldRepaint(const platform::ui::Painter& old) const override;

    // A quadrat's box on the field square: its true box, or a 6 × 6 box round the same centre
    // when that is narrower than 6 pixels.
    static QRectF quadratBox(const QRectF& square, const FsQuadrat& q);

private:
    std::shared_ptr<const FsField> m_field;
    std::vector<FsQuadrat> m_quadrats;
    std::optional<std::pair<int, int>> m_pending;
    bool m_axes;
    bool m_compact;
};

// The catalogue card: the field and its quadrats, no axes, the square centred in the box.
class FsPreviewPainter : public platform::ui::Painter {
public:
    FsPreviewPainter(std::shared_ptr<const FsField> field, std::vector<FsQuadrat> quadrats);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return false; }

private:
    std::shared_ptr<const FsField> m_field;
    std::vector<FsQuadrat> m_quadrats;
};

class FsMeanChartPainter : public platform::ui::Painter {
public:
    FsMeanChartPainter(std::vector<double> means, std::optional<double> trueMean, bool compact);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }
    // ceil(max(1, 1.15 × every mean, 1.3 × the true mean)).
    double topValue() const;
    // The chart's area inside a painter of that size.
    QRectF area(QSizeF size) const;

private:
    std::vector<double> m_means;
    std::optional<double> m_trueMean;
    bool m_compact;
};

class FsZoomPainter : public platform::ui::Painter {
public:
    FsZoomPainter(std::shared_ptr<const FsField> field, FsQuadrat quadrat, std::set<int> counted,
                  bool coverMode, std::set<int> marked);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }
    static double bushRadiusPx(const FsQuadrat& quadrat, QSizeF size);
    // The field's tussocks whose discs reach into the quadrat, by their index.
    std::vector<int> tussocksShown() const;
    // The sand, specks, tussocks and bushes drawn in full, and the same from the image kept for
    // this quadrat and size (what paint draws).
    void plants(QPainter& p, QSizeF size) const;
    void keptPlants(QPainter& p, QSizeF size) const;
    // One tussock (radius in pixels, turn as a fraction of a full turn) or one bush (the quadrat's
    // bush radius, its place in the quadrat's list), centred on `centre`: blitted from its kept
    // image on the nearest whole pixel, or drawn in full there.
    static void paintTussock(QPainter& p, double radiusPx, double turn, QPointF centre, bool kept);
    static void paintBush(QPainter& p, double bushRadiusPx, int place, QPointF centre, bool kept);

private:
    std::shared_ptr<const FsField> m_field;
    FsQuadrat m_quadrat;
    std::set<int> m_counted;
    bool m_cover;
    std::set<int> m_marked;
};

class FsRecapturePainter : public platform::ui::Painter {
public:
    FsRecapturePainter(std::shared_ptr<const FsRecaptureSim> run, double hoursShown,
                       double progress, double time, bool compact);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

    // The beetles the current step holds in traps, by trap (run order within each), and whether
    // a beetle shows at all.
    std::vector<std::vector<int>> heldByTrap() const;
    bool shows(const FsBeetle& b) const;
    bool held(const FsBeetle& b) const;
    // Where a free beetle stands, in unit coordinates, before the wobble.
    QPointF freePosition(const FsBeetle& b) const;

private:
    std::shared_ptr<const FsRecaptureSim> m_run;
    double m_hours;
    double m_progress;
    double m_time;
    bool m_compact;
};

class FsTransectPainter : public platform::ui::Painter {
public:
    FsTransectPainter(FsTransectSim sim, std::optional<int> selected, bool compact);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    FsTransectSim m_sim;
    std::optional<int> m_selected;
    bool m_compact;
};

}  // namespace zirvel::fieldsampling

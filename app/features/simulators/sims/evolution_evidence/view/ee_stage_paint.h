#pragma once
// The drawings of the DNA tree, the timeline of life and the analogous-organ scene, and the
// painter label they share: a translated text of weight 900 centred on a point, on a white pill
// when asked.
#include "app/features/simulators/sims/evolution_evidence/model/ee_dna.h"
#include "app/features/simulators/sims/evolution_evidence/model/ee_timeline.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/text/text_box.h"

#include <QPointF>
#include <QRectF>
#include <optional>

class QPainter;

namespace zirvel {

// The painter text of these drawings and the dig's: Nunito of weight 900, line height 1.0.
const platform::ui::TextStyle& eeLabelStyle();
// Draws the translated text centred on the point and returns the rectangle the text takes.
QRectF eeLabel(QPainter& p, const QString& source, QPointF centre, double size, quint32 colour,
               bool pill = false);
// The width of the translated text at that size, from the same kept layout.
double eeLabelWidth(const QString& source, double size);

// Numbers a tree paint reports, for tests.
struct EeTreePaintStats {
    std::vector<QPointF> leaves;     // in drawing order, left to right
    std::vector<QString> leafNames;  // translated
    std::vector<double> joinYs;      // heights of the drawn brackets
};

class EeTreePainter : public platform::ui::Painter {
public:
    EeTreePainter(const EeDnaLab* lab, int version, double labelSize, EeTreePaintStats* stats = nullptr);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    const EeDnaLab* m_lab;
    int m_version;
    double m_labelSize;
    EeTreePaintStats* m_stats;
};

struct EeTimelinePaintStats {
    int marks = 0;        // events drawn
    int labels = 0;       // event labels placed
    int curves = 0;       // spread-of-mammals curves
    double eventLabelSize = 0;
    double tickLabelSize = 0;
    std::vector<int> lanes;  // lane of each life or fossil label, in drawing order
};

class EeTimelinePainter : public platform::ui::Painter {
public:
    EeTimelinePainter(double scroll, std::optional<QString> selected, bool radiation, double labelSize,
                      EeTimelinePaintStats* stats = nullptr);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    double m_scroll;
    std::optional<QString> m_selected;
    bool m_radiation;
    double m_labelSize;
    EeTimelinePaintStats* m_stats;
};

// The bird wing with its bones beside the boneless butterfly wing, kept once per size.
class EeAnalogPainter : public platform::ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return false; }
};

}  // namespace zirvel

#pragma once
// The thyroid loop's stage parts: the node boxes laid over the loop's arrows with the arrow tags,
// the iodine and goitre chips; the three gauges (TSH, thyroxine, thyroid size) with their zoned
// bars; the graph's legend and the "model example" chip. A run changes the levels every frame:
// the parts are built once per layout and their values pushed in through `HmKeep`.
#include "app/features/simulators/sims/hormones/model/hm_layout.h"
#include "app/features/simulators/sims/hormones/model/hm_model.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/paint/painter_view.h"

#include <QGraphicsWidget>
#include <QString>
#include <array>
#include <functional>

namespace zirvel::hormones {

class HmController;

// Registers a part and the function that renews it in place on every frame.
using HmKeep = std::function<void(QObject* part, std::function<void()> renew)>;
// The loop as it stands now (read again on every renewal).
using HmLoopNow = std::function<const HmLoop&()>;

// ---- Geometry ----

enum class HmNode { hypothalamus, pituitary, thyroid, blood };

// The thyroid box grows with the gland: (size − 1) × 0.7 + 0.9 within 0.9 to 1.6; the others 1.
double hmNodeScale(HmNode node, double size);
// The width of the text's widest word at that size (weight 900) and text scale.
double hmWidestWord(const QString& text, double size, double scale);
// How many lines a node's label may take.
int hmNodeLines(HmNode node, bool compact);
// The node's box on a diagram of the given size, centred on its point: as wide as twice its half
// width times the scale (within 1 and 1.12 of it), as high as 0.17 of the diagram up to 36 for a label
// of two lines, else 0.21 up to 46, times the scale.
QRectF hmNodeRect(const HmLoopGeom& geom, HmNode node, QSizeF area, double size, bool compact);
// The arrow tags' top-left corners: TSH right of the pituitary between it and the thyroid; the
// feedback tag 4 from the right edge between the hypothalamus and the pituitary (given its width).
QPointF hmTshTagAt(const HmLoopGeom& geom, QSizeF area);
QPointF hmFeedbackTagAt(const HmLoopGeom& geom, QSizeF area, double tagWidth);
// The goitre chip shows while the thyroid is enlarged and iodine is low (not when the feedback is
// cut with iodine enough: the gland grows, but that is not iodine-deficiency goitre).
bool hmShowsGoitre(const HmLoop& loop);

// ---- Gauges ----

struct HmGaugeNow {
    QString value;    // the level's or the size's word
    double fraction;  // the marker's place on the bar, 0 to 1 (clamped when drawn)
};
enum class HmGauge { tsh, t4, size };
HmGaugeNow hmGaugeNow(HmGauge gauge, const HmLoop& loop);

// The bar: its zones inset 1 from the top and bottom, the 4-wide ink marker overhanging by 1.
class HmGaugeBarPainter : public platform::ui::Painter {
public:
    HmGaugeBarPainter(bool sizeScale, double fraction)
        : m_sizeScale(sizeScale)
        , m_fraction(fraction)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    bool m_sizeScale;
    double m_fraction;
};

// ---- Parts ----

// A node box: its fill, a 1.8 ink border, corners of a 2.4th of its height.
class HmNodeBox : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    HmNodeBox(QGraphicsWidget* child, quint32 fill);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_child;
    quint32 m_fill;
};

// The loop diagram: the arrows' painter, the four boxes, the two arrow tags and the chips.
QGraphicsWidget* hmLoopDiagram(HmLoopNow loop, bool compact, double textSize, const HmKeep& keep);
// One gauge: a box with its title and its value word on one line over its bar.
QGraphicsWidget* hmGaugeBox(HmGauge gauge, HmLoopNow loop, bool compact, double textSize, const HmKeep& keep);
// The loop mode's stage: the diagram's card beside the gauges and the level graph's card (in the
// compact layout the gauges are rows and the graph's card is narrower).
QGraphicsWidget* hmLoopStage(const HmController& controller, bool compact, const HmKeep& keep);
// The cream chip that marks numbers and curves as a model's example.
QGraphicsWidget* hmModelChip(bool shortText, double textSize);
// The graph's legend: TSH and thyroxine swatches and "time →" (on a second line when compact).
QGraphicsWidget* hmGraphLegend(bool compact, double textSize);

}  // namespace zirvel::hormones

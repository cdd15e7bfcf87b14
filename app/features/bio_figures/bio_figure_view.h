#pragma once
// Shows a biology figure: the largest box of the figure's aspect that fits the item, centred,
// clipped to that box. A new figure object or another variant text repaints; the same pair
// again does not.
#include "platform/ui/paint/painter_view.h"

#include <optional>

namespace zirvel {

class BioFigureBase;

class BioFigurePainter final : public platform::ui::Painter {
public:
    BioFigurePainter(const BioFigureBase* figure, std::optional<QString> variant)
        : m_figure(figure)
        , m_variant(std::move(variant))
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

    // The box the figure is painted into, in the item's coordinates.
    static QRectF figureBox(QSizeF size, double aspect);

private:
    const BioFigureBase* m_figure;
    std::optional<QString> m_variant;
};

class BioFigureView : public platform::ui::PainterView {
    Q_OBJECT
public:
    explicit BioFigureView(const BioFigureBase* figure = nullptr,
                           std::optional<QString> variant = {}, QGraphicsItem* parent = nullptr);

    // The variant goes to the figure as given; the figure falls back to its default.
    void setFigure(const BioFigureBase* figure, std::optional<QString> variant = {});

private:
    // A figure that keeps its own parts is drawn directly, without a still face.
    void useStillFaceFor(const BioFigureBase* figure);
    bool m_direct = false;
};

}  // namespace zirvel

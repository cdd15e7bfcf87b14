#pragma once
// Controls and drawings around a lab stage: a lump of metal, a substance's tile and photo, the
// indicator bar and the radioactivity mark.
#include "app/features/simulators/sims/common/model/lab_stage.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/paint/painter_view.h"

#include <functional>
#include <optional>

namespace zirvel {

class ContentStore;

struct MetalPieceStyle {
    bool molten = false;  // a round drop; the seed plays no part
    double outline = 1.6;
    int seed = 0;  // 0..255, picks one fixed lump
};
void paintMetalPiece(QPainter* painter, QPointF center, double size, const QColor& color,
                     const MetalPieceStyle& style = {});

// A lump of metal filling its box's width.
class MetalPiecePainter : public platform::ui::Painter {
public:
    MetalPiecePainter(QColor color, int seed)
        : m_color(color)
        , m_seed(seed)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    QColor m_color;
    int m_seed;
};

// The yellow trefoil; it never changes.
class RadioactivePainter : public platform::ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return false; }
};

// What a substance looks like, in its colour: a lump for a metal, else a tile shaped by its
// state of matter. Takes no taps.
class SubstanceSwatch : public platform::ui::PainterView {
    Q_OBJECT
public:
    SubstanceSwatch(const rl::RlSub& sub, double size, QGraphicsItem* parent = nullptr);
    const rl::RlSub& sub() const { return m_sub; }

private:
    rl::RlSub m_sub;
};

// A square photo of the substance, or its swatch when it has none or the photo cannot be shown.
class SubstancePhoto : public QGraphicsWidget {
    Q_OBJECT
public:
    SubstancePhoto(const rl::RlSub& sub, double size, ContentStore* store = nullptr,
                   QGraphicsItem* parent = nullptr);
    // The swatch shown instead of a photo, if any.
    SubstanceSwatch* fallback() const { return m_fallback; }

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint) const override;

private:
    double m_size;
    SubstanceSwatch* m_fallback = nullptr;
};

// A wrapping row of the four indicators: an optional title, then one pill each keyed
// "ind-<id>". A tap picks that indicator, or clears it when it is the one selected; a disabled
// bar takes no taps.
class IndicatorBar : public platform::ui::Flow {
    Q_OBJECT
public:
    using OnPick = std::function<void(std::optional<VlIndicator>)>;
    IndicatorBar(std::optional<VlIndicator> selected, OnPick onPick, bool enabled = true,
                 int medium = 0, bool showTitle = true, QGraphicsItem* parent = nullptr);

private:
    std::optional<VlIndicator> m_selected;
    OnPick m_onPick;
    bool m_enabled;
};

// The radioactivity sign, a square of the given side, announced as "цацраг идэвхт".
class RadioactiveMark : public platform::ui::PainterView {
    Q_OBJECT
public:
    explicit RadioactiveMark(double size, QGraphicsItem* parent = nullptr);
};

}  // namespace zirvel

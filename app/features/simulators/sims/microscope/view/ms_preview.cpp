#include "app/features/simulators/sims/microscope/view/ms_preview.h"

#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/microscope/view/ms_field_painter.h"
#include "platform/ui/paint/painter_view.h"

#include <QPainter>
#include <memory>

namespace zirvel::microscope {

namespace {

constexpr quint32 kDark = 0xFF1F1A18;

const MsPond& previewPond()
{
    // Never stepped: the organisms keep their first places.
    static const MsPond pond;
    return pond;
}

class MsPreviewPainter final : public platform::ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override
    {
        p.fillRect(QRectF(QPointF(0, 0), size), bioColour(kDark));
        MsFieldScene scene;
        scene.scope = &msPreviewScope();
        scene.pond = &previewPond();
        msPaintField(p, size, scene);
    }
    bool shouldRepaint(const Painter&) const override { return false; }
};

}  // namespace

const MsScope& msPreviewScope()
{
    static const MsScope scope = [] {
        MsScope s;
        s.slide = MsSlide::onion;
        s.stain = MsStain::iodine;
        s.objective = MsObjective::x10;
        s.stageUm = 9015;
        s.diaphragm = 0.7;
        s.slideOffset = QPointF(-150, 60);
        return s;
    }();
    return scope;
}

QGraphicsWidget* bioMicroscopePreview()
{
    return bioPainterView(std::make_shared<MsPreviewPainter>(), QStringLiteral("ms-preview"));
}

}  // namespace zirvel::microscope

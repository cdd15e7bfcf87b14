#include "app/features/simulators/sims/membrane_transport/view/mt_preview.h"

#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/membrane_transport/view/mt_stage_painter.h"

#include <QPainter>
#include <algorithm>
#include <memory>
#include <tuple>

namespace zirvel::membrane_transport {

namespace {

constexpr std::uint64_t kPreviewSeed = 5;
constexpr double kAspect = 1.5;

std::unique_ptr<MtWorld>& previewSlot()
{
    static std::unique_ptr<MtWorld> world;
    return world;
}

class MtPreviewPainter final : public platform::ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override
    {
        const QRectF box = mtPreviewBox(size);
        if (!(box.width() > 0) || !(box.height() > 0))
            return;
        p.save();
        p.translate(box.topLeft());
        MtStagePainter(mtPreviewWorld(), 0, 10.5, {}).paint(p, box.size());
        p.restore();
    }
    bool shouldRepaint(const Painter&) const override { return false; }
};

}  // namespace

const MtWorld& mtPreviewWorld()
{
    std::unique_ptr<MtWorld>& world = previewSlot();
    if (!world) {
        using S = MtSpecies;
        auto w = std::make_unique<MtWorld>(MtWorld::lab(kPreviewSeed));
        for (MtKind kind : {MtKind::naChannel, MtKind::kChannel, MtKind::carrier, MtKind::pump})
            w->setKind(kind, true);
        const std::tuple<S, int, int> adds[] = {{S::na, 0, 9}, {S::na, 1, 3},      {S::k, 0, 3},
                                                {S::k, 1, 8},  {S::glucose, 0, 4}, {S::o2, 0, 3},
                                                {S::o2, 1, 2}};
        for (const auto& [species, side, n] : adds)
            w->add(species, side, n);
        for (int i = 0; i < 90; ++i)
            w->step(1.0 / 30);
        world = std::move(w);
    }
    return *world;
}

QRectF mtPreviewBox(QSizeF card)
{
    const double w = std::min(card.width(), card.height() * kAspect);
    const double h = w / kAspect;
    return QRectF((card.width() - w) / 2, (card.height() - h) / 2, w, h);
}

QGraphicsWidget* bioMembraneTransportPreview()
{
    return bioPreviewView(std::make_shared<MtPreviewPainter>(), QStringLiteral("mt-preview"));
}

}  // namespace zirvel::membrane_transport

#include "app/features/simulators/sims/senses/view/sn_eye_painters.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "app/features/simulators/sims/senses/model/sn_fits.h"
#include "platform/ui/paint/blur_cache.h"

#include <QPainter>
#include <algorithm>

namespace zirvel::senses {

using namespace zirvel::bio;

namespace {

// The tree in tree units: base at the origin, top at (0, -50).
const BkShapes& snTree()
{
    static const BkShapes shapes(
        "sn-tree",
        {
            "R-2.6 -11 5.2 11 0 0",
            "M0,-50 C6.2,-21.5 12.5,-15 15,-9 Q0,-4 -15,-9 C-12.5,-15 -6.2,-21.5 0,-50 Z",
            "M0,-47.2 C4.9,-34.5 9.8,-28 11.7,-22 Q0,-17 -11.7,-22 C-9.8,-28 -4.9,-34.5 0,-47.2 Z",
            "M0,-44.4 C3.4,-46.5 6.9,-40 8.2,-34 Q0,-29 -8.2,-34 C-6.9,-40 -3.4,-46.5 0,-44.4 Z",
            "M-1,-45 C-4,-30 -6,-22.5 -9,-15",
        });
    return shapes;
}

}  // namespace

void snPaintTree(QPainter& p, QPointF base, double height, double outline, bool flip)
{
    if (!(height > 0))
        return;
    const BioKitLook& look = BioKitLook::standard();
    const BkShapes& s = snTree();
    const double k = height / 50;
    const double sw = std::max(outline, 1.1);
    p.save();
    p.translate(base);
    p.scale(k, flip ? -k : k);
    bkFill(p, look, s[0], 0xFF8A5A2E);
    bkStroke(p, look, s[0], 0xFF2A1F1D, 0.9 * sw / k, bk_style::round);
    for (int tier = 1; tier <= 3; ++tier) {
        bkFill(p, look, s[tier], 0xFF4F9E53);
        bkStroke(p, look, s[tier], 0xFF2F6E34, sw / k, bk_style::round);
    }
    bkStroke(p, look, s[4], 0x59FFFFFF, 2, bk_style::round);
    p.restore();
}

void SnRetinaImagePainter::paint(QPainter& p, QSizeF size) const
{
    const QRectF all(QPointF(), size);
    p.fillRect(all, QColor::fromRgba(0xFFF7DDE8));
    const QPointF base(size.width() / 2, 0.19 * size.height());
    const double height = 0.62 * size.height();
    const auto tree = [base, height](QPainter& q) { snPaintTree(q, base, height, 1.4, true); };
    if (const auto sigma = snRetinaSigma(m_blur, size)) {
        // The key holds the size: the tree's place and height follow the panel.
        const QString key =
            QStringLiteral("sn-retina-%1x%2").arg(size.width()).arg(size.height());
        platform::ui::paintBlurred(&p, key, all, *sigma, tree);
    } else {
        tree(p);
    }
}

bool SnRetinaImagePainter::shouldRepaint(const Painter& old) const
{
    return static_cast<const SnRetinaImagePainter&>(old).m_blur != m_blur;
}

}  // namespace zirvel::senses

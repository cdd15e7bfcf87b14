#include "app/features/simulators/sims/senses/view/sn_preview.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/senses/view/sn_eye_painters.h"

#include <QPainter>

namespace zirvel::senses {

namespace {

constexpr double kInset = 4;
constexpr double kLabelSize = 11;

}  // namespace

SnEye snPreviewEye()
{
    return SnEye{}.withDistance(0.25).withAcc(4);
}

void SnPreviewPainter::paint(QPainter& p, QSizeF size) const
{
    const QSizeF inner = size - QSizeF(2 * kInset, 2 * kInset);
    if (!(inner.width() > 0) || !(inner.height() > 0))
        return;
    // The eye is sharp, so the picture holds no text and serves every language.
    const QString key = QStringLiteral("sn-preview-%1x%2").arg(size.width()).arg(size.height());
    bio::bkCachedDrawn(p, bio::BioKitLook::standard(), key, [inner](QPainter& q, const bio::BioKitLook&) {
        q.save();
        q.translate(kInset, kInset);
        SnEyePainter(snPreviewEye(), kLabelSize).paint(q, inner);
        q.restore();
    });
}

QGraphicsWidget* bioSensesPreview()
{
    return bioPreviewView(std::make_shared<SnPreviewPainter>(), QStringLiteral("sn-preview"));
}

}  // namespace zirvel::senses

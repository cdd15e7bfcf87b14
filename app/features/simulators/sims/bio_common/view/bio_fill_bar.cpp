#include "app/features/simulators/sims/bio_common/view/bio_fill_bar.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"

#include <QPainter>
#include <algorithm>

namespace zirvel {

namespace {

constexpr quint32 kDimBorder = 0xFFA39A93;
constexpr double kBarHeight = 10;
constexpr double kBorder = 1.5;

}  // namespace

BioFillBarPainter::BioFillBarPainter(double fraction, quint32 colour, bool dim)
    : m_fraction(std::clamp(fraction, 0.0, 1.0))
    , m_colour(colour)
    , m_dim(dim)
{
}

void BioFillBarPainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const double h = std::min(kBarHeight, size.height()) - kBorder;
    if (h <= 0 || size.width() <= kBorder)
        return;
    const QRectF track(kBorder / 2, (size.height() - h) / 2, size.width() - kBorder, h);
    p.setPen(QPen(bioColour(m_dim ? kDimBorder : AppColors::ink), kBorder));
    p.setBrush(bioColour(AppColors::ink, 0.06));
    p.drawRoundedRect(track, h / 2, h / 2);
    if (m_fraction <= 0)
        return;
    const double inner = h - kBorder;
    const QRectF room = track.adjusted(kBorder / 2, kBorder / 2, -kBorder / 2, -kBorder / 2);
    const QRectF fill(room.topLeft(), QSizeF(std::max(inner, room.width() * m_fraction), inner));
    p.setPen(Qt::NoPen);
    p.setBrush(bioColour(m_colour, m_dim ? 0.45 : 1.0));
    p.drawRoundedRect(fill, inner / 2, inner / 2);
}

bool BioFillBarPainter::shouldRepaint(const Painter& old) const
{
    const auto* o = dynamic_cast<const BioFillBarPainter*>(&old);
    return !o || o->m_fraction != m_fraction || o->m_colour != m_colour || o->m_dim != m_dim;
}

}  // namespace zirvel

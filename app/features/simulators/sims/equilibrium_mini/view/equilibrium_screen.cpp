#include "app/features/simulators/sims/equilibrium_mini/view/equilibrium_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/disc_box_paint.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "platform/time/ticker.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/round_strokes.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace zirvel::eqm {

namespace ui = platform::ui;

namespace {

constexpr double kCorner = 18;

QRectF frameBox(QSizeF size)
{
    return QRectF(2, 2, size.width() - 4, size.height() - 4);
}

QPainterPath framePath(QSizeF size)
{
    QPainterPath frame;
    frame.addRoundedRect(frameBox(size), kCorner, kCorner);
    return frame;
}

}  // namespace

void EquilibriumFramePainter::paint(QPainter& painter, QSizeF size) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(ui::withAlpha(Qt::white, 0.5));
    painter.setPen(QPen(ink(), 3));
    painter.drawPath(framePath(size));
    painter.restore();
}

void EquilibriumPainter::paint(QPainter& painter, QSizeF size) const
{
    const double w = size.width(), h = size.height();
    if (m_withFrame)
        EquilibriumFramePainter().paint(painter, size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = frameBox(size);
    const double corner = kCorner;
    const QPainterPath frame = framePath(size);
    const double r = kEqDiscShare * std::min(w, h);
    const QColor b = QColor::fromRgba(0xFFFF922B), a = QColor::fromRgba(0xFF4DABF7);
    // A disc wholly inside the frame needs no clip: it is written straight into the image's
    // pixels, where a clipped ellipse costs many times its pixels. Only a disc reaching past the
    // frame's edge or a rounded corner is clipped.
    QImage* image = ui::paintedImage(painter, QRectF(QPointF(0, 0), size));
    const QTransform device = painter.deviceTransform();
    const double scale = std::abs(device.m11());
    const double reach = r + 0.75;
    const QRectF inner = box.adjusted(corner, corner, -corner, -corner);
    const QRectF safe = box.adjusted(reach, reach, -reach, -reach);
    auto inside = [&](QPointF c) {
        if (!safe.contains(c))
            return false;
        const double dx = std::max({inner.left() - c.x(), 0.0, c.x() - inner.right()});
        const double dy = std::max({inner.top() - c.y(), 0.0, c.y() - inner.bottom()});
        return dx <= 0 || dy <= 0 || std::hypot(dx, dy) <= corner - reach;
    };
    // The box keeps its particles within these fractions; they are drawn so that every disc
    // stays inside the frame's rim and rounded corners.
    const QRectF travel(QPointF(kEqLeft, kEqTop), QPointF(kEqRight, kEqBottom));
    const double travelInset = discCardInset(r, corner, 3);
    const double opacity = painter.opacity();
    painter.setPen(QPen(ink(0.6), 1.5));
    for (size_t i = 0; i < m_pos.size(); ++i) {
        const QPointF c = discCardPoint(m_pos[i], travel, box, travelInset);
        const QColor fill = m_isB[i] ? b : a;
        if (image && inside(c)) {
            using Mark = ui::RoundMark;
            const std::array<Mark, 2> marks = {
                Mark{Mark::Kind::disc, ui::withAlpha(fill, opacity), scale * r},
                Mark{Mark::Kind::circle, ink(0.6 * opacity), scale * r, scale * 1.5}};
            ui::paintRoundMarks(*image, device.map(c), marks);
            continue;
        }
        painter.save();
        painter.setClipPath(frame);
        painter.setBrush(fill);
        painter.drawEllipse(c, r, r);
        painter.restore();
    }
    painter.restore();
}

EquilibriumMiniSimulator::EquilibriumMiniSimulator(QGraphicsItem* parent)
    : SimModelScreen(parent, 14, QStringLiteral("eq-stage"))
{
    setObjectName(QStringLiteral("equilibrium-mini"));
    auto* title = simText(QStringLiteral("Химийн тэнцвэр:  A ⇌ B"),
                          AppText::display(20, {.color = AppColors::ink, .weight = 900}), 1, 12.0);
    title->setTextAlign(Qt::AlignHCenter);
    auto* subtitle =
        simText(QStringLiteral("Урвал хоёр тийш зэрэг явна. Нөхцөл өөрчлөхөд тэнцвэр шилжинэ."),
                AppText::body(12, {.color = AppColors::muted}), 2, 9.0);
    subtitle->setTextAlign(Qt::AlignHCenter);
    // The frame is kept as the stage's background image; each frame writes only the discs,
    // straight into the window's pixels (a recorded still face would replay them clipped).
    m_stage->setBackgroundPainter(std::make_shared<EquilibriumFramePainter>());
    m_stage->setStillFaceCached(false);
    m_counts = simText({}, AppText::body(13, {.color = AppColors::ink, .weight = 800}));
    m_counts->setTextAlign(Qt::AlignHCenter);
    m_counts->setObjectName(QStringLiteral("eq-counts"));
    auto* slider = simSliderRow({.key = QStringLiteral("eq-condition"),
                                 .label = QStringLiteral("⚖️ Нөхцөл (A ← → B)"),
                                 .value = m_model.condition(),
                                 .min = 0,
                                 .max = 1,
                                 .colour = QColor::fromRgba(0xFFFFD166),
                                 .onChanged = [this](double v) { setCondition(v); },
                                 .labelWidth = 150});

    setColumnBody({{title}, {subtitle, 2}, {m_stage, 8, kEqStageAspect}, {m_counts, 2}, {slider}});
    start();
}

void EquilibriumMiniSimulator::setCondition(double share)
{
    m_model.setCondition(std::clamp(share, 0.0, 1.0));
}

QString EquilibriumMiniSimulator::countsLine() const
{
    return m_counts->text();
}

void EquilibriumMiniSimulator::showFrame()
{
    m_stage->setPainter(std::make_shared<EquilibriumPainter>(m_model, false));
    const int b = m_model.bCount();
    // Joined, not translated: the letters and numbers read the same in every language.
    const QString line =
        QStringLiteral("🔵 A: %1      🟠 B: %2").arg(EquilibriumBox::kParticles - b).arg(b);
    if (m_counts->text() != line)
        m_counts->setText(line);
}

}  // namespace zirvel::eqm

#include "app/features/simulators/sims/microscope/model/ms_drawing.h"

#include <cmath>

namespace zirvel::microscope {

namespace {

QColor mix(QRgb from, QRgb to, double t)
{
    const auto ch = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(ch(qRed(from), qRed(to)), ch(qGreen(from), qGreen(to)), ch(qBlue(from), qBlue(to)),
                  ch(qAlpha(from), qAlpha(to)));
}

}  // namespace

MsLook msLook(MsSlide slide, MsStain stain)
{
    struct Row {
        QRgb base, wall, nucleus;
        double wallMix, nucleusMix;
    };
    static const Row rows[kMsSlideCount][kMsStainCount] = {
        {{0xFFFAF4E2, 0xFF8C7B55, 0xFF8F8366, 0.55, 0.25},
         {0xFFF2D38E, 0xFF7A4E1C, 0xFF8A5214, 1, 1},
         {0xFFD6E4F7, 0xFF5F84C2, 0xFF1C4BA0, 0.85, 0.9}},
        {{0xFFF6EEEA, 0xFFAA958C, 0xFF9F8C84, 0.3, 0.15},
         {0xFFF6E7C4, 0xFFB08850, 0xFF9C6A2E, 0.5, 0.4},
         {0xFFD6E4F7, 0xFF5F84C2, 0xFF1C4BA0, 0.85, 1}},
        {{0xFFE6EEDD, 0xFF6F8468, 0xFF9DAA92, 0.8, 0.45},
         {0xFFEBCF94, 0xFF8A6430, 0xFF8A5214, 0.8, 0.9},
         {0xFFC4D7F3, 0xFF5F84C2, 0xFF1C4BA0, 0.8, 1}},
        {{0xFFF2F7E9, 0xFF6E8C5C, 0xFF8E9C80, 0.7, 0.2},
         {0xFFF3E7C2, 0xFF8A6A3A, 0xFF8A5214, 0.95, 0.8},
         {0xFFE3ECF6, 0xFF5F84C2, 0xFF1C4BA0, 0.9, 0.85}},
    };
    // Printed paper looks the same under any stain.
    static const Row letter{0xFFF6F1E4, 0xFF2B2A33, 0xFF2B2A33, 1, 0};
    const Row& r = slide == MsSlide::letter ? letter : rows[int(slide)][int(stain)];
    return {QColor::fromRgba(r.base), mix(r.base, r.wall, r.wallMix), mix(r.base, r.nucleus, r.nucleusMix),
            r.wallMix, r.nucleusMix};
}

int msZoomStep(double pixelsPerUm)
{
    return int(std::lround(std::log(pixelsPerUm) / std::log(1.05)));
}

QString msPictureKey(MsSlide slide, MsStain stain, int step)
{
    return QStringLiteral("%1-%2-%3").arg(int(slide)).arg(int(stain)).arg(step);
}

double msGapPx(double gapUm, double maxPx)
{
    const double g = std::max(gapUm, 0.0);
    return 1.5 + (maxPx - 1.5) * std::log(1 + g / 150) / std::log(1 + 20000.0 / 150);
}

std::vector<MsRib> msWheelRibs(double turn, double gap, double height)
{
    std::vector<MsRib> ribs;
    if (!(gap > 0) || !(height > 0))
        return ribs;
    double first = std::fmod(-turn, gap);
    if (first < 0)
        first += gap;
    for (double y = first - gap; y < height + gap; y += gap) {
        const double t = std::abs(y / height - 0.5);
        ribs.push_back({y, 0.38 * gap * (1 - t)});
    }
    return ribs;
}

const QPainterPath& msLetterPath()
{
    static const QPainterPath letter = [] {
        QPainterPath stem;
        stem.addRoundedRect(QRectF(QPointF(-720, -760), QPointF(-470, 1150)), 40, 40);
        QPainterPath ring;
        ring.setFillRule(Qt::OddEvenFill);
        ring.addEllipse(QPointF(-160, -80), 1360 / 2.0, 1150 / 2.0);
        ring.addEllipse(QPointF(-120, -80), 860 / 2.0, 640 / 2.0);
        QPainterPath cut;
        cut.addRect(QRectF(QPointF(-760, -900), QPointF(-470, 700)));
        return ring.subtracted(cut).united(stem);
    }();
    return letter;
}

}  // namespace zirvel::microscope

#include "app/features/activities/content/bio_kit/bio_activity_kit_frame_layout.h"

#include <algorithm>

namespace zirvel::biokit {

bool isWideFrame(QSizeF size)
{
    return size.height() >= 560 && size.width() >= 900;
}

BioFrameGeometry layoutBioFrame(const BioFrameInput& input)
{
    const double W = input.size.width();
    const double H = input.size.height();
    BioFrameGeometry g;
    g.wide = isWideFrame(input.size);
    double c = g.wide ? 78 : 64;
    const double d = input.instruction.trimmed().isEmpty() ? 0 : (g.wide ? 22 : 16);
    g.headerExtra = d;
    const double S = std::min(W - 120, 1240.0);

    if (input.trayShown && !input.trayChips.isEmpty()) {
        double maxHeight = 0;
        double width = 0;
        if (g.wide) {
            const double cut = std::max(0.0, 92 - (W - S) / 2);
            maxHeight = std::max(c, 0.24 * H);
            width = S - cut;
        } else {
            maxHeight = std::max(c, 0.45 * (H - 62 - d - 14 - 10));
            width = W - 84 - 20;
        }
        const ChipMeasure measure = input.measure ? input.measure : chipTextMeasure(1.0);
        BioChipPlan plan = BioChipPlan::compute(input.trayChips, g.wide, measure, maxHeight, width);
        double needed = 0;
        if (!input.chipVisible) {
            needed =
                plan.overflow ? BioChipPlan::reserveHeight(g.wide, maxHeight) : plan.trayHeight();
        } else {
            const auto placed = plan.place(input.trayChips, input.chipVisible, measure);
            needed = BioChipPlan::heightOf(placed.plan, placed.rows);
        }
        c = std::max(c, needed);
        g.plan = std::move(plan);
    }
    g.trayHeight = c;

    const double headerTop = g.wide ? 22 : 8;
    const double headerHeight = (g.wide ? 56 : 48) + d;
    g.header = QRectF(80, headerTop, W - 160, headerHeight);
    g.doneBottom = g.wide ? 18 : 14;
    // The title alone may take two lines; with an instruction each has its own line.
    if (d == 0) {
        g.title = g.header;
    } else {
        const double titleTop = headerTop + (g.wide ? 6 : 4);
        const double titleHeight = std::max(0.0, headerHeight - d - 2 * (g.wide ? 8 : 6) + 2);
        g.title = QRectF(80, titleTop, W - 160, titleHeight);
        g.instruction = QRectF(80, titleTop + titleHeight + (g.wide ? 4 : 2), W - 160, d + 16);
    }
    // The stage starts under the pill's band, which starts under the header's texts.
    const double textsBottom = d == 0 ? g.header.bottom() : g.instruction.bottom();
    const double bandBottom = input.pillBand > 0 ? textsBottom + input.pillBand : 0;

    if (g.wide) {
        const double T = input.trayShown ? c + 16 : 0;
        const double lower = std::max(0.0, bandBottom - (d + 88));
        const double stageHeight = std::min(H - 100 - d - T - 40 - lower, 560.0);
        const double slack = std::max(0.0, (H - 88 - d - 24 - lower - (T + stageHeight)) / 2);
        const double left = (W - S) / 2;
        g.stage = QRectF(left, d + 88 + lower + slack, S, stageHeight);
        if (input.trayShown) {
            const double top = g.stage.bottom() + 16;
            const double trayLeft = top + c > H - 86 ? std::max(left, 92.0) : left;
            g.tray = QRectF(trayLeft, top, g.stage.right() - trayLeft, c);
        }
    } else {
        const double top = std::max(d + 62, bandBottom);
        if (input.trayShown)
            g.tray = QRectF(84, H - 14 - c, W - 20 - 84, c);
        const double bottom = input.trayShown ? H - 14 - c - 10 : H - 14;
        g.stage = QRectF(84, top, W - 20 - 84, bottom - top);
    }
    g.review = g.stage;
    if (input.trayShown)
        g.review.setBottom(std::max(g.stage.bottom(), g.tray.bottom()));
    return g;
}

}  // namespace zirvel::biokit

#pragma once
// Texts a painter draws over one another: two runs of a recording whose ink boxes (the glyphs'
// tight bounds from the baseline's start, mapped by the painter's transform) overlap by more than
// a sliver. A chart's axis name lying on a tick number, a mass number on its symbol.
#include "platform/ui/paint/recording_device.h"

#include <QFontMetricsF>
#include <QStringList>

namespace test_support::ui {

// The box of the ink a text run lays down (its glyphs' tight bounds, not the line's leading), in
// device coordinates.
inline QRectF textRunBox(const platform::ui::PaintRecord& run)
{
    const QRectF ink = QFontMetricsF(run.font).tightBoundingRect(run.text).translated(run.position);
    return run.transform.mapRect(ink);
}

// Each pair of overlapping runs as "«a» over «b»"; `slack` of overlap in either direction is
// allowed (the line boxes of neighbouring lines touch).
inline QStringList overlappingTextRuns(const platform::ui::RecordingDevice& device, double slack = 1.0)
{
    const auto runs = device.ofKind(platform::ui::PaintRecord::Kind::Text);
    QStringList out;
    for (size_t i = 0; i < runs.size(); ++i)
        for (size_t j = i + 1; j < runs.size(); ++j) {
            if (runs[i]->text.trimmed().isEmpty() || runs[j]->text.trimmed().isEmpty())
                continue;
            const QRectF both = textRunBox(*runs[i]).intersected(textRunBox(*runs[j]));
            if (both.width() > slack && both.height() > slack)
                out << QStringLiteral("«%1» over «%2»").arg(runs[i]->text, runs[j]->text);
        }
    return out;
}

}  // namespace test_support::ui

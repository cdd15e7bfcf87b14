#pragma once
// The measures of the group lab's page, worked out without laying anything out: how much a large
// window scales the page up, which title the header has room for, how wide the element column
// and the observation panel are, and the reference line of the compare chart.
#include "app/features/simulators/sims/group_lab/model/group_lab_model.h"

#include <QSizeF>
#include <optional>

namespace zirvel::gl {

// A window at least 1000 wide with a bounded height is built smaller and scaled up, by
// min(width / 920, height / 430, 1.5); any other window is built at its own size.
struct GlPageScale {
    double scale = 1;
    QSizeF built;
};
GlPageScale glPageScale(QSizeF space);

enum class GlTitle { full, brief, none };
struct GlHeaderFit {
    GlTitle title = GlTitle::none;
    double room = 0;  // the width left for the title
};
// `tabs` is the laid-out width of each tab label; `full` and `brief` the titles' widths at
// their size of 17. A title is shown when it fits its room at a size of 10 or more. A compact
// header keeps 64 free on the left, under the back button, and 56 on the right.
GlHeaderFit glHeaderFit(double rowWidth, bool compact, const std::vector<double>& tabs, double full, double brief);

// The element column and the observation panel of a body `width` wide.
double glColumnWidth(bool compact, double width);
double glPanelWidth(bool compact, double width);

// The dashed reference line of the density chart: air in 8A, water in 1A and 2A; none for
// the other metrics and for 7A.
struct GlReference {
    double value = 0;
    QString label;  // translated: "ус 1", "агаар 1.29"
};
std::optional<GlReference> glCompareReference(GlGroup group, GlMetric metric);
// Melting and boiling points are charted in kelvin above absolute zero, shifted back by 273.
double glCompareShift(GlMetric metric);
// The unit in the chart's title (Mongolian source text), empty for activity and colour.
QString glCompareUnit(GlGroup group, GlMetric metric);

}  // namespace zirvel::gl

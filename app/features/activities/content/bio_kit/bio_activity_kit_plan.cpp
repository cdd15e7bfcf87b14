#include "app/features/activities/content/bio_kit/bio_activity_kit_plan.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/ui/text/text_box.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>

namespace zirvel::biokit {
namespace {

constexpr double kEps = 1e-6;

struct Metrics {
    double firstFont, smallestFont, largestRow, smallestRow, cap, inner;
    double insetLarge, insetSmall;
};

Metrics metricsFor(bool wide, double maxWidth)
{
    const double inner = std::max(maxWidth - kTrayChromeX, 60.0);
    if (wide)
        return {15, 12, 52, 40, std::min(inner, 300.0), inner, 16, 12};
    return {14, 11, 44, 34, std::min(inner, 230.0), inner, 13, 9};
}

int g_measureCount = 0;

// Widths of the distinct labels at a font, inset and cap; empty when a label is too tall.
std::optional<QHash<QString, double>> measureWidths(const QStringList& labels,
                                                    const ChipMeasure& measure, double font,
                                                    double inset, double cap, double largestCap,
                                                    double rowHeight)
{
    QHash<QString, double> widths;
    for (const QString& label : labels) {
        if (widths.contains(label))
            continue;
        ChipTextSize size = measure(label, font, std::max(10.0, cap - 2 * inset - 5));
        if (size.exceeded && cap < largestCap)
            size = measure(label, font, std::max(10.0, largestCap - 2 * inset - 5));
        if (size.height > rowHeight - 6)
            return std::nullopt;
        widths.insert(label, std::clamp(std::ceil(size.width) + 2 * inset + 6, 48.0, largestCap));
    }
    return widths;
}

// First fit by decreasing width into n rows of the inner width.
std::optional<ChipRows> pack(const QStringList& labels, const QHash<QString, double>& widths, int n,
                             double inner)
{
    // Looked up once: the sort would hash each label at every comparison.
    std::vector<double> width(labels.size());
    for (qsizetype i = 0; i < labels.size(); ++i)
        width[size_t(i)] = widths.value(labels[i]);
    std::vector<int> order(labels.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return width[size_t(a)] > width[size_t(b)]; });
    ChipRows rows(n);
    std::vector<double> used(n, 0);
    for (int index : order) {
        const double w = width[size_t(index)];
        bool placed = false;
        for (int r = 0; r < n && !placed; ++r) {
            const bool fits = rows[r].empty() ? w <= inner : used[r] + kChipGap + w <= inner;
            if (fits) {
                used[r] += rows[r].empty() ? w : kChipGap + w;
                rows[r].push_back(index);
                placed = true;
            }
        }
        if (!placed)
            return std::nullopt;
    }
    std::erase_if(rows, [](const auto& row) { return row.empty(); });
    for (auto& row : rows)
        std::sort(row.begin(), row.end());
    return rows;
}

}  // namespace

namespace {

// The measure chipTextMeasure hands out; a plan computed with it depends only on the translated
// labels, the layout's size and the text scale, so such plans can be kept.
struct DefaultChipMeasure {
    double textScale;
    ChipTextSize operator()(const QString& label, double fontSize, double layoutWidth) const;
};

struct PlanKey {
    QStringList labels;
    QStringList shown;
    bool wide;
    double maxHeight;
    double maxWidth;
    double textScale;
    bool operator==(const PlanKey&) const = default;
};

BioChipPlan computePlan(const QStringList& labels, bool wide, const ChipMeasure& measure,
                        double maxHeight, double maxWidth);

}  // namespace

ChipMeasure chipTextMeasure(double textScale)
{
    return DefaultChipMeasure{textScale};
}

ChipTextSize DefaultChipMeasure::operator()(const QString& label, double fontSize,
                                            double layoutWidth) const
{
    using Key = std::tuple<QString, double, double, double>;
    static std::map<Key, ChipTextSize> cache;
    const QString text = tr(label);
    const Key key{text, fontSize, layoutWidth, textScale};
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    ++g_measureCount;
    platform::ui::TextStyle style = BioChipPlan::style(fontSize * textScale).toUi();
    platform::ui::TextBoxOptions options;
    options.maxWidth = layoutWidth;
    options.maxLines = 2;
    const platform::ui::TextBox box(text, style, options);
    const QSizeF size = box.size();
    const ChipTextSize result{size.width(), size.height(), box.didExceedMaxLines()};
    if (cache.size() > 4096)
        cache.clear();
    cache.emplace(key, result);
    return result;
}

int chipMeasureCount()
{
    return g_measureCount;
}

TextStyle BioChipPlan::style(double size)
{
    return AppText::body(size, {.color = 0xFF2A1F1D, .height = 1.1, .weight = 800});
}

BioChipPlan BioChipPlan::compute(const QStringList& labels, bool wide, const ChipMeasure& measure,
                                 double maxHeight, double maxWidth)
{
    // A game builds its frame again after every move, with the same chips in the same place:
    // the few plans last made with the default measure are kept.
    const auto* standard = measure.target<DefaultChipMeasure>();
    if (!standard)
        return computePlan(labels, wide, measure, maxHeight, maxWidth);
    QStringList shown;
    shown.reserve(labels.size());
    for (const QString& label : labels)
        shown << tr(label);
    PlanKey key{labels, shown, wide, maxHeight, maxWidth, standard->textScale};
    static std::vector<std::pair<PlanKey, BioChipPlan>> kept;
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->first == key) {
            std::rotate(kept.begin(), it, it + 1);
            return kept.front().second;
        }
    }
    BioChipPlan plan = computePlan(labels, wide, measure, maxHeight, maxWidth);
    kept.insert(kept.begin(), {std::move(key), plan});
    if (kept.size() > 16)
        kept.pop_back();
    return plan;
}

namespace {

BioChipPlan computePlan(const QStringList& labels, bool wide, const ChipMeasure& measure,
                        double maxHeight, double maxWidth)
{
    const Metrics m = metricsFor(wide, maxWidth);
    const double preferred = std::max(96.0, std::min(m.cap, 0.28 * m.inner));
    const double rowSpace = maxHeight - kTrayChromeY;
    BioChipPlan plan;
    plan.wide = wide;
    plan.maxWidth = maxWidth;
    plan.maxHeight = maxHeight;

    for (int n = 1; n <= 4; ++n) {
        const double t = std::min(m.largestRow, (rowSpace - (n - 1) * kRowGap) / n);
        if (t < m.smallestRow)
            break;
        const double lowest = n == 1 ? m.firstFont - 1.5 : m.smallestFont;
        for (double w = m.firstFont; w >= lowest - kEps; w -= 0.5) {
            const double inset = w >= m.firstFont - 0.5 - kEps ? m.insetLarge : m.insetSmall;
            for (double cap : {m.cap, preferred}) {
                auto widths = measureWidths(labels, measure, w, inset, cap, m.cap, t);
                if (!widths)
                    continue;
                auto rows = pack(labels, *widths, n, m.inner);
                if (!rows)
                    continue;
                plan.fontSize = w;
                plan.rowHeight = t;
                plan.chipInset = inset;
                plan.rows = std::move(*rows);
                plan.widths = std::move(*widths);
                return plan;
            }
        }
    }

    // Nothing fitted: the smallest font, as many rows as the height allows, each chip into the
    // least used row; the tray scrolls sideways.
    plan.overflow = true;
    plan.fontSize = m.smallestFont;
    plan.chipInset = m.insetSmall;
    plan.widths = *measureWidths(labels, measure, m.smallestFont, m.insetSmall, m.cap, m.cap,
                                 std::numeric_limits<double>::infinity());
    int n = 1;
    double t = std::min(m.largestRow, rowSpace);
    for (int k : {4, 3, 2}) {
        const double h = std::min(m.largestRow, (rowSpace - (k - 1) * kRowGap) / k);
        if (h >= m.smallestRow) {
            n = k;
            t = h;
            break;
        }
    }
    plan.rowHeight = std::max(m.smallestRow, t);
    ChipRows rows(n);
    std::vector<double> used(n, 0);
    for (int i = 0; i < labels.size(); ++i) {
        const int r = int(std::min_element(used.begin(), used.end()) - used.begin());
        rows[r].push_back(i);
        used[r] += plan.widths.value(labels[i]) + kChipGap;
    }
    std::erase_if(rows, [](const auto& row) { return row.empty(); });
    plan.rows = std::move(rows);
    return plan;
}

}  // namespace

double BioChipPlan::reserveHeight(bool wide, double maxHeight)
{
    const double f = wide ? 52 : 44;
    for (int n : {3, 2, 1}) {
        const double h = std::min(f, (maxHeight - kTrayChromeY - (n - 1) * kRowGap) / n);
        if (h >= 38 || n == 1)
            return n * std::max(h, 38.0) + (n - 1) * kRowGap + kTrayChromeY;
    }
    return 0;
}

double BioChipPlan::heightOf(const BioChipPlan& plan, const ChipRows& rows)
{
    if (plan.overflow)
        return reserveHeight(plan.wide, plan.maxHeight);
    const int k = std::max<int>(1, int(rows.size()));
    return k * plan.rowHeight + (k - 1) * kRowGap + kTrayChromeY;
}

ChipRows mapRows(const ChipRows& rows, const std::vector<int>& indices)
{
    ChipRows out;
    for (const auto& row : rows) {
        std::vector<int> mapped;
        for (int i : row)
            mapped.push_back(indices[i]);
        out.push_back(std::move(mapped));
    }
    return out;
}

PlacedChips BioChipPlan::place(const QStringList& labels, const std::function<bool(int)>& visible,
                               const ChipMeasure& measure) const
{
    ChipRows filtered;
    bool hidden = false;
    for (const auto& row : rows) {
        std::vector<int> kept;
        for (int i : row) {
            if (!visible || visible(i))
                kept.push_back(i);
            else
                hidden = true;
        }
        if (!kept.empty())
            filtered.push_back(std::move(kept));
    }
    if (filtered.empty())
        return {*this, {}};
    if (hidden || overflow) {
        QStringList rest;
        std::vector<int> indices;
        for (int i = 0; i < labels.size(); ++i) {
            if (!visible || visible(i)) {
                rest.push_back(labels[i]);
                indices.push_back(i);
            }
        }
        BioChipPlan fresh = compute(rest, wide, measure, maxHeight, maxWidth);
        fresh.rows = mapRows(fresh.rows, indices);
        if (overflow || (!fresh.overflow && fresh.rows.size() < filtered.size())) {
            ChipRows freshRows = fresh.rows;
            return {std::move(fresh), std::move(freshRows)};
        }
    }
    return {*this, std::move(filtered)};
}

}  // namespace zirvel::biokit

#include "app/features/simulators/sims/common/model/lab_numerals.h"

#include "app/core/theme/app_theme.h"
#include "platform/ui/paint/cache_registry.h"

#include <QGuiApplication>
#include <cmath>
#include <list>

namespace zirvel {

namespace {

constexpr int kLimit = 48;

struct Entry {
    QString text;
    quint32 argb;
    qint64 size;
    LabNumeral layout;
};

// Least recently requested first.
std::list<Entry>& numerals()
{
    static std::list<Entry>* cache = [] {
        platform::ui::CacheRegistry::add([] { dropLabNumerals(); });
        return new std::list<Entry>;
    }();
    return *cache;
}

void listenForFontChanges()
{
    static bool registered = false;
    if (registered || !qGuiApp)
        return;
    registered = true;
    QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                     [] { dropLabNumerals(); });
}

}  // namespace

LabNumeral labNumeral(const QString& text, quint32 argb, double size)
{
    listenForFontChanges();
    const qint64 key = std::llround(size * 100);
    std::list<Entry>& cache = numerals();
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (it->size == key && it->argb == argb && it->text == text) {
            cache.splice(cache.end(), cache, it);
            return cache.back().layout;
        }
    }
    if (int(cache.size()) >= kLimit)
        cache.pop_front();
    TextStyle style = AppText::display(key / 100.0, {.letterSpacing = 0, .weight = 800});
    style = style.withColor(argb);
    auto made = std::make_shared<LabNumeralText>(
        LabNumeralText{platform::ui::TextBox(text, style.toUi()), QColor::fromRgba(argb)});
    cache.push_back({text, argb, key, made});
    return made;
}

double labNumeralSize(double want)
{
    if (!std::isfinite(want) || !(want > 0))
        return 0;
    return std::max(want, 12.5);
}

QRectF labNumeralBox(const QString& text, quint32 argb, double size, double x, bool alignEnd,
                     std::optional<double> baseline, std::optional<double> centerY)
{
    if (!(size > 0))
        return QRectF(0, 0, 0, 0);
    const LabNumeral n = labNumeral(text, argb, size);
    const QSizeF s = n->box.size();
    if (alignEnd)
        x -= s.width();
    const double top =
        baseline ? *baseline - n->box.firstBaseline() : centerY.value_or(0) - s.height() / 2;
    return QRectF(QPointF(x, top), QPointF(x + s.width(), top + s.height()));
}

bool labNumeralsFit(const std::vector<QRectF>& boxes, double left, double right)
{
    for (size_t i = 0; i < boxes.size(); ++i) {
        const QRectF& b = boxes[i];
        if (!(b.left() < b.right()) || !(b.top() < b.bottom()) || b.left() < left
            || b.right() > right)
            return false;
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const QRectF& o = boxes[j];
            if (b.left() < o.right() && o.left() < b.right() && b.top() < o.bottom()
                && o.top() < b.bottom())
                return false;
        }
    }
    return true;
}

int labNumeralCacheSize()
{
    return int(numerals().size());
}

void dropLabNumerals()
{
    numerals().clear();
}

}  // namespace zirvel

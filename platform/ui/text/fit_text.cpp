#include "platform/ui/text/fit_text.h"

#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/text/unicode.h"

#include <QFontMetricsF>
#include <QHash>
#include <QRegularExpression>
#include <cmath>

namespace platform::ui {

namespace {

constexpr qsizetype kMaxEntries = 4096;
int g_measurements = 0;

struct FitCache {
    QHash<QString, double> sizes;
    FitCache()
    {
        CacheRegistry::add([] { clearFitCache(); });
    }
};

FitCache& fitCache()
{
    static FitCache cache;
    return cache;
}

double baseSizeOf(const FitRequest& r)
{
    return r.style.size > 0 ? r.style.size : 14.0;
}

QString keyOf(const FitRequest& r)
{
    const TextStyle& s = r.style;
    return r.text + QChar(0x1F) + s.font.key() + QChar(0x1F) + QString::number(s.size, 'g', 17)
           + u',' + QString::number(s.lineHeight.value_or(-1), 'g', 17) + u','
           + QString::number(s.letterSpacing, 'g', 17) + u',' + QString::number(r.maxWidth, 'g', 17)
           + u',' + QString::number(r.maxHeight, 'g', 17) + u',' + QString::number(r.maxLines)
           + u',' + QString::number(r.minFontSize, 'g', 17) + u','
           + QString::number(r.textScale, 'g', 17) + u','
           + QString::number(int(r.wholeWords) * 2 + int(r.breakAfterHyphen));
}

QStringList wordsOf(const FitRequest& r)
{
    // White space but the no-break spaces: a number and its unit measure as one word, as the
    // text box keeps them on one line.
    static const QRegularExpression space(QStringLiteral("[^\\S\\x{00A0}\\x{202F}]+"));
    QStringList words;
    for (const QString& piece : tieNumbersToUnits(r.text).split(space, Qt::SkipEmptyParts)) {
        if (!r.breakAfterHyphen) {
            words.append(piece);
            continue;
        }
        // A line may end after a hyphen or a dash (a formula's bond: «CH₃–» over «CH₃»).
        qsizetype from = 0;
        for (qsizetype i = 0; i < piece.size(); ++i) {
            if (piece[i] == u'-' || piece[i] == QChar(0x2013) || piece[i] == QChar(0x2014)) {
                words.append(piece.mid(from, i + 1 - from));
                from = i + 1;
            }
        }
        if (from < piece.size())
            words.append(piece.mid(from));
    }
    return words;
}

bool wordsFit(const FitRequest& r, const QStringList& words, double size)
{
    const TextStyle style = r.style.withSize(size * r.textScale);
    for (const QString& word : words) {
        const TextBox box(word, style);
        if (std::ceil(box.naturalWidth() - 1e-9) > r.maxWidth)
            return false;
    }
    return true;
}

bool fits(const FitRequest& r, const QStringList& words, double size)
{
    ++g_measurements;
    if (r.wholeWords && !wordsFit(r, words, size))
        return false;
    TextBoxOptions options;
    options.maxWidth = r.maxWidth;
    options.maxLines = r.maxLines;
    options.ellipsis = false;
    const TextBox box(r.text, r.style.withSize(size * r.textScale), options);
    if (box.didExceedMaxLines())
        return false;
    return !std::isfinite(r.maxHeight) || box.size().height() <= r.maxHeight + 0.5;
}

} // namespace

bool textFits(const FitRequest& request, double size)
{
    return fits(request, request.wholeWords ? wordsOf(request) : QStringList(), size);
}

bool wordsFitWidth(const FitRequest& request, double size)
{
    return !std::isfinite(request.maxWidth) || wordsFit(request, wordsOf(request), size);
}

double fitFontSize(const FitRequest& request)
{
    const double base = baseSizeOf(request);
    if (!std::isfinite(request.maxWidth))
        return base;
    FitCache& cache = fitCache();
    const QString key = keyOf(request);
    if (auto it = cache.sizes.constFind(key); it != cache.sizes.constEnd())
        return *it;

    const QStringList words = request.wholeWords ? wordsOf(request) : QStringList();
    double result = base;
    if (!fits(request, words, base)) {
        double low = request.minFontSize;
        double high = base;
        for (int step = 0; step < 8; ++step) {
            const double mid = (low + high) / 2;
            if (fits(request, words, mid))
                low = mid;
            else
                high = mid;
        }
        result = low;
    }
    if (cache.sizes.size() >= kMaxEntries)
        cache.sizes.clear();
    cache.sizes.insert(key, result);
    return result;
}

int fitCacheSize()
{
    return int(fitCache().sizes.size());
}

int fitMeasurementCount()
{
    return g_measurements;
}

void clearFitCache()
{
    fitCache().sizes.clear();
}

} // namespace platform::ui

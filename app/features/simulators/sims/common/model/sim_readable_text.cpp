#include "app/features/simulators/sims/common/model/sim_readable_text.h"

#include "platform/ui/text/unicode.h"

#include <QRegularExpression>
#include <cmath>

namespace zirvel {

namespace {

using platform::ui::TextBox;
using platform::ui::TextBoxOptions;
using platform::ui::TextStyle;

const QRegularExpression& wordPattern()
{
    // Latin (with the accented ranges), basic Cyrillic, the Cyrillic letters of Mongolian,
    // Kazakh, Kyrgyz and Uzbek, and the Uzbek turned comma.
    static const QRegularExpression word(QStringLiteral(
        "[A-Za-z\\x{00C0}-\\x{00D6}\\x{00D8}-\\x{00F6}\\x{00F8}-\\x{017E}\\x{0410}-\\x{044F}"
        "\\x{0401}\\x{0451}\\x{04E8}\\x{04E9}\\x{04AE}\\x{04AF}\\x{04A2}\\x{04A3}\\x{049A}"
        "\\x{049B}\\x{0492}\\x{0493}\\x{04B0}\\x{04B1}\\x{0406}\\x{0456}\\x{04D8}\\x{04D9}"
        "\\x{04BA}\\x{04BB}\\x{040E}\\x{045E}\\x{02BB}]{2,}"));
    return word;
}

double preferredSize(const TextStyle& style)
{
    return style.size > 0 && std::isfinite(style.size) ? style.size : 14.0;
}

bool bounded(double v)
{
    return v >= 0 && std::isfinite(v);
}

struct Tester {
    const TextStyle& style;
    int maxLines;
    const SimFitBox& box;
    bool iconRoom;

    bool fits(const QString& s, double size) const
    {
        const double shown = size * box.textScale;
        TextBoxOptions options;
        options.maxWidth = box.maxWidth;
        options.maxLines = std::max(0, maxLines);
        options.ellipsis = false;
        QString text = s;
        if (iconRoom) {
            text += QStringLiteral("{icon}");
            options.iconSizes = {simIconRoom(shown)};
        }
        TextStyle at = style.withSize(shown);
        at.align = Qt::AlignLeft;
        const TextBox layout(text, at, options);
        if (layout.didExceedMaxLines())
            return false;
        if (iconRoom && layout.size().width() > box.maxWidth + 0.5)
            return false;
        return !bounded(box.maxHeight) || layout.size().height() <= box.maxHeight + 0.5;
    }

    // Eight halvings between a low size that fits and a high one that does not.
    double bisect(const QString& s, double low, double high) const
    {
        for (int i = 0; i < 8; ++i) {
            const double mid = (low + high) / 2;
            if (fits(s, mid))
                low = mid;
            else
                high = mid;
        }
        return low;
    }
};

}  // namespace

bool simIsSentence(const QString& text)
{
    QString t = text;
    t.remove(QChar(0xFFFC));
    t = t.trimmed();
    if (t == t.toUpper())
        return false;
    int words = 0;
    auto it = wordPattern().globalMatch(t);
    while (it.hasNext() && words < 4) {
        it.next();
        ++words;
    }
    if (words >= 4)
        return true;
    if (words == 3) {
        const QChar last = t.back();
        return last == u'.' || last == u'!' || last == u'?';
    }
    return false;
}

QString simTrimTail(const QString& text)
{
    static const QRegularExpression tail(
        QStringLiteral("[\\s,:;\\x{2014}\\x{2013}\\-\\x{00B7}\\x{2192}=+]+$"));
    QString out = text;
    out.remove(tail);
    return out;
}

bool simCompactWidth(double windowWidth)
{
    return windowWidth < 700;
}

QSizeF simIconRoom(double shownSize)
{
    return {1.5 * shownSize, 1.2 * shownSize};
}

SimTextFit fitReadableText(const QString& text, const TextStyle& style, int maxLines,
                           std::optional<double> minFontSize, const SimFitBox& box)
{
    const double p = preferredSize(style);
    if ((maxLines <= 0 && !minFontSize) || !bounded(box.maxWidth))
        return {text, p, false};
    const Tester tester{style, maxLines, box, true};
    if (tester.fits(text, p))
        return {text, p, false};
    const double m = minFontSize.value_or(p);
    if (m < p && tester.fits(text, m))
        return {text, tester.bisect(text, m, p), false};

    // Pieces end after each white-space character and keep it.
    QStringList pieces;
    QString piece;
    for (const QChar c : text) {
        piece += c;
        if (c.isSpace()) {
            pieces << piece;
            piece.clear();
        }
    }
    if (!piece.isEmpty())
        pieces << piece;
    const auto prefix = [&](qsizetype k) {
        QString s;
        for (qsizetype i = 0; i < k && i < pieces.size(); ++i)
            s += pieces[i];
        return simTrimTail(s);
    };
    qsizetype k = 1;
    for (qsizetype n = pieces.size() - 1; n >= 2; --n) {
        if (tester.fits(prefix(n), m)) {
            k = n;
            break;
        }
    }
    const QString shown = prefix(k);
    return {shown, m, shown != text};
}

SimTextFit fitBarText(const QString& text, const TextStyle& style, int maxLines, double minFontSize,
                      int minWords, const SimFitBox& box)
{
    const double p = preferredSize(style);
    if (!bounded(box.maxWidth))
        return {text, p, false};
    const Tester tester{style, maxLines, box, false};
    if (tester.fits(text, p))
        return {text, p, false};
    if (tester.fits(text, minFontSize))
        return {text, tester.bisect(text, minFontSize, p), false};

    // The leading words that fit with an ellipsis after them: a cut text shows that it goes on
    // (its whole text is on the reading page). A number and its unit go as one word, so a cut
    // never shows «300…» without its «bar».
    const QStringList words = platform::ui::tieNumbersToUnits(text).split(u' ');
    if (words.size() <= 1) {
        // One word goes nowhere shorter: shown as it is, clipped by its box.
        const QString shown = minWords > 1 ? QString() : simTrimTail(text);
        return {shown, minFontSize, shown != text};
    }
    const auto lead = [&words](qsizetype n) -> QString {
        return simTrimTail(words.mid(0, n).join(u' ')) + QChar(0x2026);
    };
    qsizetype k = 1;
    for (qsizetype n = words.size() - 1; n >= 2; --n) {
        if (tester.fits(lead(n), minFontSize)) {
            k = n;
            break;
        }
    }
    const QString shown = k < minWords ? QString() : lead(k);
    return {shown, minFontSize, true};
}

}  // namespace zirvel

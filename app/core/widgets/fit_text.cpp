#include "app/core/widgets/fit_text.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/ui/text/fit_text.h"
#include "platform/ui/text/text_scale.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {
double bound(double v)
{
    return v < 0 || !std::isfinite(v) ? platform::ui::kUnbounded : v;
}
}  // namespace

FitText::FitText(const QString& source, const TextStyle& style, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_source(source)
    , m_style(style)
{
    connect(&platform::ui::TextScale::instance(), &platform::ui::TextScale::changed, this,
            [this] { changed(); });
}

double FitText::effectiveTextScale() const
{
    return m_textScale * platform::ui::TextScale::at(this);
}

void FitText::changed()
{
    m_shownInRoom = false;
    m_shown.box.reset();
    m_asked.clear();
    m_askedMore = false;
    updateGeometry();
    update();
}

void FitText::setText(const QString& source)
{
    if (source == m_source)
        return;
    m_source = source;
    // In a room kept for it, a text that is shown there as large as the last one needs no new
    // layout: the parent does not follow the text's measure, and what it was told still stands.
    if (m_roomKept && m_shownInRoom && m_content.width() > 0 && m_content.height() > 0) {
        const platform::ui::FitRequest r = request(m_content.size());
        const double size = platform::ui::fitFontSize(r);
        if (size * r.textScale == m_shown.size && platform::ui::textFits(r, size)) {
            m_shown.box.reset();
            update();
            return;
        }
    }
    // A counter or a reading that changes every frame (a chip's litres, a meter's millilitres)
    // usually keeps its size: laying the whole page out again for it would cost more than the
    // frame's drawing.
    if (measuresAsAsked()) {
        m_shown.box.reset();
        update();
        return;
    }
    changed();
}

bool FitText::measuresAsAsked() const
{
    if (m_asked.empty() || m_askedMore)
        return false;
    return std::all_of(m_asked.begin(), m_asked.end(), [this](const std::pair<QSizeF, QSizeF>& asked) {
        const QSizeF now = measured(asked.first);
        return now.width() == asked.second.width() && now.height() == asked.second.height();
    });
}

void FitText::setStyle(const TextStyle& style)
{
    // Screens set their texts' looks on every layout: the same look lays nothing out again.
    if (style == m_style)
        return;
    // A new colour alone measures as before: only the text is painted anew.
    const bool colourOnly = style.withColor(m_style.color) == m_style;
    m_style = style;
    if (colourOnly) {
        m_shown.box.reset();
        update();
        return;
    }
    changed();
}

void FitText::setMaxLines(int lines)
{
    if (std::max(1, lines) == m_maxLines)
        return;
    m_maxLines = std::max(1, lines);
    changed();
}

void FitText::setMinFontSize(double size)
{
    if (size == m_minFontSize)
        return;
    m_minFontSize = size;
    changed();
}

void FitText::setTextAlign(Qt::Alignment align)
{
    if (align == m_align)
        return;
    m_align = align;
    update();
}

void FitText::setWholeWords(bool on)
{
    if (on == m_wholeWords)
        return;
    m_wholeWords = on;
    changed();
}

void FitText::setBreakAfterHyphen(bool on)
{
    if (on == m_breakAfterHyphen)
        return;
    m_breakAfterHyphen = on;
    changed();
}

void FitText::setTextScale(double scale)
{
    if (scale == m_textScale)
        return;
    m_textScale = scale;
    changed();
}

QString FitText::shownText() const
{
    return zirvel::tr(m_source);  // QObject::tr would shadow it here
}

// A text that keeps its words whole and is not to break after hyphens is laid out with a word
// joiner after a hyphen that ties a short ending or unit to its word ("мм-т", "1-р", "мм-де"):
// the line breaker would otherwise leave "мм-" at a line's end, though the word was measured
// whole. A compound of two long words ("окислительно-восстановительных") may still break there.
QString joinedAtShortHyphens(QString text)
{
    const auto run = [&text](qsizetype from, int step) {
        int n = 0;
        for (qsizetype i = from; i >= 0 && i < text.size() && text[i].isLetterOrNumber(); i += step)
            ++n;
        return n;
    };
    for (qsizetype i = text.size() - 2; i > 0; --i)
        if (text[i] == u'-' && text[i - 1].isLetterOrNumber() && text[i + 1].isLetterOrNumber()
            && std::min(run(i - 1, -1), run(i + 1, 1)) <= 3)
            text.insert(i + 1, QChar(0x2060));
    return text;
}

platform::ui::FitRequest FitText::request(QSizeF box) const
{
    return request(box, m_source);
}

platform::ui::FitRequest FitText::request(QSizeF box, const QString& source) const
{
    platform::ui::FitRequest r;
    const QString shown = zirvel::tr(source);
    r.text = m_wholeWords && !m_breakAfterHyphen ? joinedAtShortHyphens(shown) : shown;
    r.style = m_style.toUi(m_align);
    r.maxWidth = bound(box.width());
    r.maxHeight = bound(box.height());
    r.maxLines = m_maxLines;
    r.minFontSize = m_minFontSize;
    r.wholeWords = m_wholeWords;
    r.breakAfterHyphen = m_breakAfterHyphen;
    r.textScale = effectiveTextScale();
    return r;
}

QSizeF FitText::measureContent(QSizeF constraint) const
{
    const QSizeF size = measured(constraint);
    // A box asked about again keeps the newest answer (the ambient text scale may have changed
    // it): every box the current layout used is then on the list as it answered.
    const auto same = [&](const std::pair<QSizeF, QSizeF>& asked) {
        return asked.first.width() == constraint.width() && asked.first.height() == constraint.height();
    };
    if (const auto at = std::find_if(m_asked.begin(), m_asked.end(), same); at != m_asked.end())
        at->second = size;
    else if (m_asked.size() < kAskedMax)
        m_asked.emplace_back(constraint, size);
    else
        m_askedMore = true;
    return size;
}

QSizeF FitText::measured(QSizeF constraint) const
{
    const platform::ui::FitRequest r = request(constraint);
    const double size = platform::ui::fitFontSize(r);
    platform::ui::TextBoxOptions options;
    options.maxWidth = r.maxWidth;
    // An unbounded width shows the text as it is: no line limit and no ellipsis.
    options.maxLines = std::isfinite(r.maxWidth) ? m_maxLines : 0;
    return platform::ui::textBoxSize(r.text, r.style.withSize(size * r.textScale), options);
}

void FitText::fitAhead(const QString& source) const
{
    if (source.isEmpty() || source == m_source
        || (source == m_fittedAhead.first && m_content.size() == m_fittedAhead.second))
        return;
    m_fittedAhead = {source, m_content.size()};
    const auto boxOf = [this](const platform::ui::FitRequest& r, double size) {
        platform::ui::TextBoxOptions options;
        options.maxWidth = r.maxWidth;
        options.maxLines = std::isfinite(r.maxWidth) ? m_maxLines : 0;
        return std::pair{r.style.withSize(size * r.textScale), options};
    };
    for (const auto& asked : m_asked) {
        const platform::ui::FitRequest r = request(asked.first, source);
        const auto [style, options] = boxOf(r, platform::ui::fitFontSize(r));
        platform::ui::textBoxSize(r.text, style, options);
    }
    if (m_content.width() <= 0 || m_content.height() <= 0)
        return;
    const platform::ui::FitRequest r = request(m_content.size(), source);
    const double size = platform::ui::fitFontSize(r);
    auto [style, options] = boxOf(r, size);
    options.ellipsis = true;
    platform::ui::cachedTextBox(r.text, style, options);
}

void FitText::arrange(const QRectF& content)
{
    m_content = content;
}

double FitText::fittedSize() const
{
    return fittedSizeAt(m_content.size());
}

double FitText::fittedSizeAt(QSizeF box) const
{
    return platform::ui::fitFontSize(request(box));
}

bool FitText::paragraphExceeded() const
{
    return exceedsAt(m_content.size());
}

bool FitText::exceedsAt(QSizeF box) const
{
    const platform::ui::FitRequest r = request(box);
    if (!std::isfinite(r.maxWidth))
        return false;
    platform::ui::TextBoxOptions options;
    options.maxWidth = r.maxWidth;
    options.maxLines = m_maxLines;
    const double size = platform::ui::fitFontSize(r) * r.textScale;
    return platform::ui::TextBox(r.text, r.style.withSize(size), options).didExceedMaxLines();
}

bool FitText::breaksWordAt(QSizeF box) const
{
    const platform::ui::FitRequest r = request(box);
    return !platform::ui::wordsFitWidth(r, platform::ui::fitFontSize(r));
}

bool FitText::breaksAWordAt(QSizeF box) const
{
    return request(box).wholeWords && breaksWordAt(box);
}

bool FitText::wordBroken() const
{
    return breaksAWordAt(m_content.size());
}

bool FitText::cutByBox() const
{
    return measured(m_content.size()).height() > m_content.height() + 0.5;
}

void FitText::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const platform::ui::FitRequest r = request(m_content.size());
    const double size = platform::ui::fitFontSize(r);
    if (!m_shown.box || m_shown.text != r.text || m_shown.size != size * r.textScale
        || m_shown.width != r.maxWidth) {
        platform::ui::TextBoxOptions options;
        options.maxWidth = r.maxWidth;
        options.maxLines = std::isfinite(r.maxWidth) ? m_maxLines : 0;
        options.ellipsis = true;
        m_shown = {r.text, size * r.textScale, r.maxWidth,
                   platform::ui::cachedTextBox(r.text, r.style.withSize(size * r.textScale), options)};
    }
    m_shownInRoom = true;
    const platform::ui::TextBox& box = *m_shown.box;
    QPointF at = m_content.topLeft();
    if (m_align & Qt::AlignVCenter)
        at.ry() += (m_content.height() - box.size().height()) / 2;
    else if (m_align & Qt::AlignBottom)
        at.ry() += m_content.height() - box.size().height();
    if (box.size().height() > m_content.height() + 0.5 || box.size().width() > m_content.width() + 0.5) {
        // A text taller or wider than the box it was given for a moment (before the next layout)
        // stays inside the item: pixels painted outside it would never be repainted.
        painter->save();
        painter->setClipRect(boundingRect(), Qt::IntersectClip);
        box.paint(painter, at, QColor::fromRgba(m_style.color));
        painter->restore();
        return;
    }
    box.paint(painter, at, QColor::fromRgba(m_style.color));
}

FitTextOneOrTwo::FitTextOneOrTwo(FitText* oneLine, FitText* twoLines)
    : m_oneLine(adopted(oneLine))
    , m_twoLines(adopted(twoLines))
{
    m_oneLine->setMaxLines(1);
    m_twoLines->setMaxLines(2);
}

void FitTextOneOrTwo::setLowBoxFallback(FitText* oneLine)
{
    m_fallback = adopted(oneLine);
    m_fallback->setMaxLines(1);
    m_fallback->setVisible(false);
}

void FitTextOneOrTwo::setText(const QString& source)
{
    m_oneLine->setText(source);
    m_twoLines->setText(source);
    if (m_fallback)
        m_fallback->setText(source);
}

FitText* FitTextOneOrTwo::shownAt(double width) const
{
    return m_oneLine->exceedsAt(QSizeF(width, -1)) ? m_twoLines : m_oneLine;
}

QSizeF FitTextOneOrTwo::measureContent(QSizeF constraint) const
{
    return measure(shownAt(constraint.width()), {constraint.width(), -1});
}

void FitTextOneOrTwo::arrange(const QRectF& content)
{
    FitText* text = shownAt(content.width());
    if (text == m_twoLines && m_fallback
        && measure(m_twoLines, {content.width(), -1}).height() > content.height() + 0.5)
        text = m_fallback;
    m_oneLine->setVisible(text == m_oneLine);
    m_twoLines->setVisible(text == m_twoLines);
    if (m_fallback)
        m_fallback->setVisible(text == m_fallback);
    place(text, content);
}

FitText* kitText(const QString& source, const TextStyle& style, int maxLines)
{
    auto* text = new FitText(source, style);
    text->setMaxLines(maxLines);
    return text;
}

}  // namespace zirvel

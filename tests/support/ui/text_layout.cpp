#include "support/ui/text_layout.h"

#include "app/core/widgets/fit_text.h"
#include "platform/ui/layout/pager.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/scrollable.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/scene/messenger.h"
#include "platform/ui/text/paragraph.h"
#include "platform/ui/text/text_box.h"
#include "platform/ui/text/unicode.h"
#include "platform/ui/view/layer.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGraphicsWidget>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QStyleOptionGraphicsItem>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace test_support {

namespace {

// How far, in view pixels, painted lines may reach past an edge: line boxes carry the font's
// leading, which glyphs do not fill.
constexpr double kSlack = 2.0;

bool drawn(const QGraphicsItem* item)
{
    return item->isVisible() && item->effectiveOpacity() > 0.01;
}

// The item's own box: a widget's rectangle (without what it paints around it), else its
// bounding rectangle.
QRectF ownBox(const QGraphicsItem* item)
{
    const QGraphicsObject* object = item->toGraphicsObject();
    if (object && object->isWidget())
        return static_cast<const QGraphicsWidget*>(item)->rect();
    return item->boundingRect();
}

// The rows and columns of a premultiplied picture that hold ink (alpha above 96); bottom is -1
// for a blank picture. Left out of the sanitizers' instrumentation: it reads only its own buffer
// and runs over every pixel of every text the check reads, which instrumented took a sixth of a
// sweep's time.
struct InkBox {
    int top, bottom, left, right;
};
__attribute__((disable_sanitizer_instrumentation, noinline)) InkBox inkBox(const QRgb* pixels,
                                                                            int width, int height)
{
    InkBox box{height, -1, width, -1};
    for (int y = 0; y < height; ++y) {
        const QRgb* line = pixels + size_t(y) * size_t(width);
        int first = -1, last = -1;
        for (int x = 0; x < width; ++x)
            if ((line[x] >> 24) > 96) {
                first = x;
                break;
            }
        if (first < 0)
            continue;
        for (int x = width - 1; x >= first; --x)
            if ((line[x] >> 24) > 96) {
                last = x;
                break;
            }
        box.top = std::min(box.top, y);
        box.bottom = y;
        box.left = std::min(box.left, first);
        box.right = std::max(box.right, last);
    }
    return box;
}

// Where the text's ink lies, in the item's units: the item painted alone into a picture with
// room around its own box, so that lines reaching past the box show. An item that draws nothing
// there (a field, drawn by its widget) counts as its own box.
// With `clip` (in the item's units), the painter clips to it first, as the view does for an
// item whose ancestors clip their children: an item that replaces the painter's clip instead of
// narrowing it draws past them.
// With `blankIsOwn` false, an item that draws nothing has an empty box.
QRectF paintedBox(QGraphicsItem* item, const QPainterPath* clip = nullptr, bool blankIsOwn = true)
{
    const QRectF own = ownBox(item);
    if (own.isEmpty() || qobject_cast<platform::ui::LineInput*>(item->toGraphicsObject()))
        return clip ? own & clip->boundingRect() : own;
    const QRectF area = own.adjusted(-own.width() / 4 - 8, -own.height() - 8,
                                     own.width() / 4 + 8, own.height() + 8);
    const QSize pixels = area.size().toSize().boundedTo(QSize(2400, 1200));
    if (pixels.isEmpty())
        return clip ? own & clip->boundingRect() : own;
    // One picture buffer for every call: the check paints thousands of texts per page, and a
    // fresh picture of up to 11 MB each time cost more than the painting.
    static std::vector<QRgb> buffer;
    const size_t count = size_t(pixels.width()) * size_t(pixels.height());
    if (buffer.size() < count)
        buffer.resize(count);
    std::memset(buffer.data(), 0, count * sizeof(QRgb));
    QImage image(reinterpret_cast<uchar*>(buffer.data()), pixels.width(), pixels.height(),
                 pixels.width() * int(sizeof(QRgb)), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        painter.translate(-area.topLeft());
        if (clip)
            painter.setClipPath(*clip);
        QStyleOptionGraphicsItem option;
        option.exposedRect = area;
        item->paint(&painter, &option, nullptr);
    }
    const InkBox ink = inkBox(buffer.data(), pixels.width(), pixels.height());
    const int top = ink.top, bottom = ink.bottom, left = ink.left, right = ink.right;
    if (bottom < 0)
        return clip || !blankIsOwn ? QRectF() : own;
    return QRectF(area.left() + left, area.top() + top, right - left + 1, bottom - top + 1);
}

// An ellipsis the item did not ask for: a fitted text (which shrinks to fit) that still did not
// fit. A text block cuts only at a line limit it was given, so its cut is asked for.
bool cutUnasked(const QGraphicsItem* item)
{
    const auto* paragraph = dynamic_cast<const platform::ui::Paragraph*>(item);
    if (!paragraph || qobject_cast<const platform::ui::TextBlock*>(item->toGraphicsObject()))
        return false;
    return paragraph->paragraphExceeded();
}

// A fitted text whose lines, at the size it chose, are taller than its box hides its last lines.
// A box short of them by a tenth of a line or less (a rounded height, a tight row) hides none:
// the font keeps more room than that above its capitals and below its descenders.
bool linesHiddenByBox(const zirvel::FitText* text)
{
    if (!text->cutByBox())
        return false;
    const QRectF content = text->rect().marginsRemoved(text->padding());
    platform::ui::TextBoxOptions options;
    options.maxWidth = content.width();
    options.maxLines = text->maxLines();
    const platform::ui::TextBox lines(
        text->shownText(), text->style().toUi().withSize(text->paragraphFontPx()), options);
    return lines.size().height() - content.height() > 0.1 * lines.lineHeight();
}

bool inside(const QRectF& outer, const QRectF& inner)
{
    return inner.left() >= outer.left() - kSlack && inner.top() >= outer.top() - kSlack
           && inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

QString quoted(const QString& text)
{
    QString t = text.simplified();
    if (t.size() > 60)
        t = t.left(59) + QChar(0x2026);
    return QStringLiteral("«%1»").arg(t);
}

QString rectText(const QRectF& r)
{
    return QStringLiteral("%1,%2 %3×%4")
        .arg(std::lround(r.x()))
        .arg(std::lround(r.y()))
        .arg(std::lround(r.width()))
        .arg(std::lround(r.height()));
}

// What the item's clipping ancestors let it draw, in its own units, as the view sets it on the
// painter; none when nothing clips it. With a clip, an item that draws nothing inside it has
// an empty box.
std::optional<QPainterPath> ancestorClip(const QGraphicsItem* item)
{
    std::optional<QPainterPath> clip;
    for (const QGraphicsItem* up = item->parentItem(); up; up = up->parentItem()) {
        if (!(up->flags() & QGraphicsItem::ItemClipsChildrenToShape))
            continue;
        const QPainterPath path = item->mapFromItem(up, up->shape());
        clip = clip ? clip->intersected(path) : path;
    }
    return clip;
}

struct ShownText {
    QGraphicsItem* item;
    QString text;
    QRectF rect;  // painted, in view pixels, as far as clips let it show
};

// Whether something that takes clicks and is not the item's own lies over the point: a sheet's
// backdrop, a dialog, the page in front.
bool covered(const LayoutView& host, const QGraphicsItem* item, QPointF at)
{
    for (QGraphicsItem* top : host.view->items(at.toPoint())) {
        if (top == item || top->isAncestorOf(item) || item->isAncestorOf(top))
            return false;
        // Another text over it is an overlap, not a cover.
        if (drawn(top) && top->acceptedMouseButtons() != Qt::NoButton && top->isEnabled()
            && drawnText(top).isEmpty())
            return true;
    }
    return false;
}

// The texts drawn now that a learner can see, with the faults of each text on its own; those
// under something that takes clicks go to `under` (optional) instead.
std::vector<ShownText> shownTexts(const LayoutView& host, QStringList* faults,
                                  std::vector<ShownText>* under = nullptr)
{
    const QString place = host.place();
    const QRectF window = QRectF(host.view->viewport()->rect());
    std::vector<ShownText> out;
    for (QGraphicsItem* item : host.view->scene()->items()) {
        if (!drawn(item))
            continue;
        const QString text = drawnText(item);
        if (text.trimmed().isEmpty())
            continue;
        const QRectF own = rectInView(host.view, item);
        if (!own.intersects(window))
            continue;
        const QRectF painted =
            host.view->viewportTransform().mapRect(item->mapRectToScene(paintedBox(item)));
        QStringList mine;
        // Lines past what clips the text are hidden by the clip, unless the item's own painting
        // undoes it: then they are drawn over whatever lies there.
        std::optional<QRectF> escaped;
        if (const std::optional<QPainterPath> clip = ancestorClip(item)) {
            const QRectF bounds = clip->boundingRect();
            if (!inside(bounds, paintedBox(item)) || bounds.isEmpty()) {
                const QRectF drawn = paintedBox(item, &*clip);
                if (!bounds.isEmpty() && !drawn.isEmpty() && !inside(bounds, drawn)) {
                    escaped = host.view->viewportTransform().mapRect(item->mapRectToScene(drawn));
                    mine << QStringLiteral("draws past what clips it (%1 in %2)")
                                .arg(rectText(*escaped),
                                     rectText(host.view->viewportTransform().mapRect(
                                         item->mapRectToScene(bounds))));
                }
            }
        }
        if (cutUnasked(item))
            mine << QStringLiteral("ends in an ellipsis (%1)").arg(rectText(own));
        else if (const auto* paragraph = dynamic_cast<const platform::ui::Paragraph*>(item);
                 host.wordsCut && paragraph && paragraph->paragraphShortened())
            mine << QStringLiteral("shows only its first words (%1)").arg(rectText(own));
        if (const auto* fit = qobject_cast<const zirvel::FitText*>(item->toGraphicsObject());
            host.linesCut && fit && linesHiddenByBox(fit))
            mine << QStringLiteral("has more lines than its box shows (%1)").arg(rectText(own));
        if ((item->flags() & QGraphicsItem::ItemClipsToShape) && !inside(own, painted))
            mine << QStringLiteral("is cut by its own box (%1 in %2)")
                        .arg(rectText(painted), rectText(own));
        // A text that is itself a scroll area's content runs past the area by design; the clip
        // test below holds it across the area's axis.
        const QGraphicsItem* parent = item->parentItem();
        if (parent && qobject_cast<const platform::ui::Scrollable*>(parent->toGraphicsObject()))
            parent = nullptr;
        if (parent) {
            // Marks over capitals (É, Ś, Й, Қ) rise above the line a tight label is given, and a
            // first letter's ink may reach a little left of where it starts (the bar of Ł); only
            // a clip would cut them.
            const QRectF box = rectInView(host.view, parent);
            const QRectF marks = box.adjusted(-painted.height() * 0.1, -painted.height() * 0.3, 0, 0);
            if (!box.isEmpty() && !ownBox(parent).isEmpty() && !inside(marks, painted))
                mine << QStringLiteral("reaches past its parent (%1 in %2)")
                            .arg(rectText(painted), rectText(box));
        }
        // What clipping ancestors let through. A scroll area hides what is scrolled away, which
        // is no fault; across its axis it cuts like any clip.
        QRectF shown = painted;
        for (const QGraphicsItem* up = item->parentItem(); up && !shown.isEmpty();
             up = up->parentItem()) {
            if (!(up->flags() & QGraphicsItem::ItemClipsChildrenToShape))
                continue;
            const QRectF clip = rectInView(host.view, up);
            const auto* scroller =
                qobject_cast<const platform::ui::Scrollable*>(up->toGraphicsObject());
            QRectF across = clip;
            if (scroller && scroller->orientation() == Qt::Vertical)
                across = QRectF(clip.left(), shown.top(), clip.width(), shown.height());
            else if (scroller)
                across = QRectF(shown.left(), clip.top(), shown.width(), clip.height());
            if (!inside(across, shown))
                mine << QStringLiteral("is cut by %1 (%2 in %3)")
                            .arg(scroller ? QStringLiteral("the edge of a scroll area")
                                          : QStringLiteral("a clip"),
                                 rectText(shown), rectText(clip));
            shown &= clip;
        }
        if (escaped)
            shown |= *escaped & window;
        if (shown.isEmpty())
            continue;  // scrolled away
        if (covered(host, item, shown.center())) {
            if (under)
                under->push_back({item, text, shown});
            continue;
        }
        if (!inside(window, shown))
            mine << QStringLiteral("lies outside the window (%1)").arg(rectText(shown));
        for (const QString& fault : mine)
            *faults << QStringLiteral("%1: %2 %3").arg(place, quoted(text), fault);
        out.push_back({item, text, shown});
    }
    return out;
}

// Union of the drawn content of a scroll area, in view pixels: its descendants' boxes, down to
// (and including) any that clips its own children.
void contentExtent(const LayoutView& host, const QGraphicsItem* item, QRectF* out)
{
    for (const QGraphicsItem* child : item->childItems()) {
        if (!drawn(child))
            continue;
        const QGraphicsObject* object = child->toGraphicsObject();
        if (object && object->objectName() == QLatin1String("scrollbar"))
            continue;
        const QRectF box = rectInView(host.view, child);
        if (!box.isEmpty())
            *out |= box;
        if (!(child->flags() & QGraphicsItem::ItemClipsChildrenToShape))
            contentExtent(host, child, out);
    }
}

// Moves the area to `target` (the end when it is negative), letting the app build what comes
// into view, until it stays there: a list that builds its rows as they show grows as it goes,
// so the end is taken again until it holds. Whether it got there.
bool scrollTo(const LayoutView& host, QPointer<platform::ui::Scrollable>& area, qreal target)
{
    for (int step = 0; step < 40 && area; ++step) {
        const qreal want = target < 0 ? area->maxOffset() : std::min(target, area->maxOffset());
        if (std::abs(area->offset() - want) < 0.5) {
            host.run(50);
            if (!area)
                return false;
            const qreal now = target < 0 ? area->maxOffset() : std::min(target, area->maxOffset());
            if (std::abs(area->offset() - now) < 0.5)
                return true;
            continue;
        }
        area->setOffset(want);
        host.run(50);
    }
    return false;
}

// The font size of a recorded run in device pixels: the font's own size (in pixels, or points
// at the image resolution the recording measures with) times the height scale it was drawn at.
double devicePx(const platform::ui::PaintRecord& run)
{
    const QFont& font = run.font;
    static const double dpi = QImage(1, 1, QImage::Format_ARGB32_Premultiplied).logicalDpiY();
    const double size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * dpi / 72;
    return size * std::hypot(run.transform.m21(), run.transform.m22());
}

// The part of a view rectangle that the item's clipping ancestors and the window let show.
QRectF shownPart(const LayoutView& host, const QGraphicsItem* item, QRectF rect)
{
    rect &= QRectF(host.view->viewport()->rect());
    for (const QGraphicsItem* up = item; up && !rect.isEmpty(); up = up->parentItem())
        if (up != item && (up->flags() & QGraphicsItem::ItemClipsChildrenToShape))
            rect &= rectInView(host.view, up);
    return rect;
}

// Texts drawn below the smallest readable size, by any item: text items and the words a
// picture paints itself (a legend, a label on a stage). Each item is painted alone into a
// recording at its place in the view, so the size is what reaches the screen, the zoom and
// every scale on the way included.
QStringList smallTextFaults(const LayoutView& host)
{
    const QString place = host.place();
    const QRectF window = QRectF(host.view->viewport()->rect());
    const QTransform toView = host.view->viewportTransform();
    QStringList faults;
    for (QGraphicsItem* item : host.view->scene()->items()) {
        if (!drawn(item) || (item->flags() & QGraphicsItem::ItemHasNoContents))
            continue;
        const QRectF box = rectInView(host.view, item);
        if (!box.intersects(window) || shownPart(host, item, box).isEmpty())
            continue;
        const QTransform itemToView = item->deviceTransform(toView);
        // A text item says its own size; painting it again would tell the same.
        if (const auto* paragraph = dynamic_cast<const platform::ui::Paragraph*>(item)) {
            const double px = paragraph->paragraphFontPx()
                              * std::hypot(itemToView.m21(), itemToView.m22());
            const QString text = drawnText(item).trimmed();
            if (px + 0.01 < host.minTextPx && !text.isEmpty()
                && !covered(host, item, shownPart(host, item, box).center()))
                faults << QStringLiteral("%1: %2 is drawn too small to read (%3 px, at %4)")
                              .arg(place, quoted(text))
                              .arg(px, 0, 'f', 1)
                              .arg(rectText(shownPart(host, item, box)));
            continue;
        }
        platform::ui::RecordingDevice device(window.size().toSize());
        device.setTextsOnly(true);
        {
            QPainter painter(&device);
            painter.setTransform(itemToView);
            QStyleOptionGraphicsItem option;
            option.exposedRect = item->boundingRect();
            item->paint(&painter, &option, nullptr);
        }
        QSet<QString> named;
        for (const platform::ui::PaintRecord* run : device.ofKind(platform::ui::PaintRecord::Kind::Text)) {
            const QString text = run->text.trimmed();
            if (text.isEmpty() || named.contains(text))
                continue;
            const double px = devicePx(*run);
            if (px + 0.01 >= host.minTextPx)
                continue;
            const QRectF shown = shownPart(host, item, run->deviceBounds());
            if (shown.isEmpty() || covered(host, item, shown.center()))
                continue;
            named.insert(text);
            faults << QStringLiteral("%1: %2 is drawn too small to read (%3 px, at %4)")
                          .arg(place, quoted(text))
                          .arg(px, 0, 'f', 1)
                          .arg(rectText(shown));
        }
    }
    return faults;
}

// The share of `area` (view pixels) that the item itself paints nearly opaque: a filled box
// covers what lies under it, an outline or a faint tint does not.
double opaqueShare(const LayoutView& host, QGraphicsItem* item, const QRectF& area)
{
    const QSize pixels = area.size().toSize().boundedTo(QSize(2400, 1200));
    if (pixels.isEmpty())
        return 0;
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setTransform(item->deviceTransform(host.view->viewportTransform())
                             * QTransform::fromTranslate(-area.left(), -area.top()));
        QStyleOptionGraphicsItem option;
        option.exposedRect = item->boundingRect();
        item->paint(&painter, &option, nullptr);
    }
    qint64 opaque = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            opaque += qAlpha(line[x]) > 160 ? 1 : 0;
    }
    return double(opaque) / (qint64(pixels.width()) * pixels.height());
}

// The lines a text item paints, top to bottom, as recorded at its place in the view: its text
// runs grouped by baseline (runs of one line split where the font or script changes), a shadow
// drawn under the same words left out. Empty for a text drawn turned.
QStringList paintedLines(const LayoutView& host, QGraphicsItem* item)
{
    return paintedTextLines(host.view, item);
}

}  // namespace

QStringList paintedTextLines(const QGraphicsView* view, QGraphicsItem* item)
{
    const QTransform itemToView = item->deviceTransform(view->viewportTransform());
    if (std::abs(itemToView.m12()) > 1e-6 || std::abs(itemToView.m21()) > 1e-6)
        return {};
    platform::ui::RecordingDevice device(view->viewport()->size());
    device.setTextsOnly(true);
    {
        QPainter painter(&device);
        painter.setTransform(itemToView);
        QStyleOptionGraphicsItem option;
        option.exposedRect = item->boundingRect();
        item->paint(&painter, &option, nullptr);
    }
    struct Run {
        QPointF at;
        double px;
        QString text;
    };
    std::vector<Run> runs;
    for (const platform::ui::PaintRecord* run : device.ofKind(platform::ui::PaintRecord::Kind::Text)) {
        const Run next{run->transform.map(run->position), devicePx(*run), run->text};
        const bool shadow = std::any_of(runs.begin(), runs.end(), [&](const Run& r) {
            return r.text == next.text && (r.at - next.at).manhattanLength() < 6;
        });
        if (!shadow && !next.text.isEmpty())
            runs.push_back(next);
    }
    std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
        return a.at.y() < b.at.y() - 0.35 * std::max(a.px, b.px)
               || (std::abs(a.at.y() - b.at.y()) <= 0.35 * std::max(a.px, b.px) && a.at.x() < b.at.x());
    });
    QStringList lines;
    double baseline = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (i == 0 || std::abs(runs[i].at.y() - baseline) > 0.35 * runs[i].px)
            lines << QString();
        baseline = runs[i].at.y();
        lines.last() += runs[i].text;
    }
    return lines;
}

namespace {

// Where a line may end inside a text without a space: after a hyphen, a dash or a slash, and
// before a dash.
bool breaksAfter(QChar c)
{
    return c == u'-' || c == QChar(0x2010) || c == QChar(0x2013) || c == QChar(0x2014)
           || c == u'/';
}
bool breaksBefore(QChar c)
{
    return c == QChar(0x2013) || c == QChar(0x2014);
}
bool softBreak(QChar c)
{
    return c.isSpace() || c == QChar(0x00AD) || c == QChar(0x200B);
}
// The word joiner: drawn as nothing, it marks a place where a line must not break («S-⁠ийн»).
// A painted run may keep it or drop it, so the reading of lines skips it on both sides.
bool joiner(QChar c)
{
    return c == QChar(0x2060) || c == QChar(0xFEFF);
}

// Whether a line that ends after the hyphen at `at` leaves a short piece on either side of it: a
// locant, an ending or a unit of one or two letters or digits tied to its word («2-/метил»,
// «пропан-/2-ол», «-2-/ол», «мм-/т»). A hyphen between longer parts («окислительно-
// /восстановительный», «жылма-/жыл») is a place to break.
bool shortPieceAtHyphen(const QString& text, qsizetype at)
{
    if (text[at] != u'-' && text[at] != QChar(0x2010))
        return false;
    const auto run = [&text](qsizetype from, int step) {
        int n = 0;
        for (qsizetype i = from; i >= 0 && i < text.size() && text[i].isLetterOrNumber(); i += step)
            ++n;
        return n;
    };
    const int before = run(at - 1, -1), after = run(at + 1, 1);
    return before > 0 && after > 0 && std::min(before, after) <= 2;
}

// The first word the lines break where the text has no place to break (no space, no soft hyphen,
// no dash, no hyphen between two longer parts), as «methylcyclopent/ane» or «2-methylpropan-2-/ol»,
// a unit broken at its slash («mol//L»), or a number the lines part from its unit or from the word
// it counts («25/°C», «2/cups»), «pH» from its value («pH/3,5»); "" when there is none or the lines
// are not the text's (an ellipsis, a text shaped into other letters).
QString brokenWord(const QString& text, const QStringList& lines)
{
    qsizetype pos = 0;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        for (const QChar c : lines[k]) {
            if (c.isSpace() || joiner(c))
                continue;
            bool soft = false;
            while (pos < text.size() && (softBreak(text[pos]) || joiner(text[pos]))) {
                soft = soft || text[pos] == QChar(0x00AD);
                ++pos;
            }
            if (pos < text.size() && text[pos] == c) {
                ++pos;
                continue;
            }
            if (soft && (c == u'-' || c == QChar(0x2010)))
                continue;  // the hyphen a soft one shows at a line's end
            return {};
        }
        if (k + 1 == lines.size() || pos == 0 || pos >= text.size())
            break;
        const bool joined = joiner(text[pos]);
        // A number and its unit or the word it counts, «pH» and its value (the app's own rule).
        if (text[pos].isSpace() && platform::ui::lineHeldAt(text, pos)) {
            qsizetype start = pos, end = pos;
            while (start > 0 && !text[start - 1].isSpace())
                --start;
            while (end < text.size() && text[end].isSpace())
                ++end;
            while (end < text.size() && !text[end].isSpace())
                ++end;
            return text.mid(start, pos - start) + u'/' + text.mid(pos, end - pos).trimmed();
        }
        if (!joined
            && (softBreak(text[pos]) || breaksBefore(text[pos])
                || (breaksAfter(text[pos - 1]) && !shortPieceAtHyphen(text, pos - 1)
                    && !platform::ui::lineHeldAt(text, pos))))
            continue;
        qsizetype start = pos - 1, end = pos;
        while (start > 0 && !softBreak(text[start - 1]))
            --start;
        while (end < text.size() && !softBreak(text[end]))
            ++end;
        const auto seen = [](QString piece) {
            piece.removeIf([](QChar c) { return joiner(c); });
            return piece;
        };
        return seen(text.mid(start, pos - start)) + u'/' + seen(text.mid(pos, end - pos));
    }
    return {};
}

// Texts a line break cuts inside a word: a word too long for its box that the text lets Qt break
// anywhere rather than shrinking or keeping it whole.
QStringList brokenWordFaults(const LayoutView& host, const std::vector<ShownText>& texts)
{
    const QString place = host.place();
    QStringList faults;
    for (const ShownText& shown : texts) {
        const QString word = brokenWord(shown.text, paintedLines(host, shown.item));
        if (!word.isEmpty())
            faults << QStringLiteral("%1: %2 breaks a word across two lines («%3», at %4)")
                          .arg(place, quoted(shown.text), word, rectText(shown.rect));
    }
    return faults;
}

// Texts whose lines run out of their own box under a neighbour in their own layout: a button, a
// box or a picture that is a sibling of the text, of its parent or of its grandparent and is
// drawn after it, or that such a sibling holds (a card in a slot, a panel in a column). Such a
// neighbour takes clicks, so the cover test above counts the text as hidden under a sheet, and
// the overlap test sees only texts. What counts is the first ink down each branch of the
// sibling: the sibling's own, else that of each child that paints, and so on (not the texts,
// which are checked against each other, nor what a painted part holds, which lies on it), and
// only ink a learner would miss: as wide and as tall as the overlap of two texts has to be.
QStringList underSiblingFaults(const LayoutView& host, const std::vector<ShownText>& texts)
{
    const QString place = host.place();
    const QTransform toView = host.view->viewportTransform();
    QHash<QGraphicsItem*, QRectF> ink;  // what each neighbour paints itself, in view pixels
    const auto inkOf = [&](QGraphicsItem* item) {
        auto found = ink.find(item);
        if (found == ink.end()) {
            const bool blank = (item->flags() & QGraphicsItem::ItemHasNoContents) || !drawn(item)
                               || !drawnText(item).isEmpty();
            const QRectF box = blank ? QRectF() : paintedBox(item, nullptr, false);
            found = ink.insert(item, box.isEmpty() ? QRectF()
                                                   : toView.mapRect(item->mapRectToScene(box)));
        }
        return *found;
    };
    QStringList faults;
    for (const ShownText& text : texts) {
        QGraphicsItem* level = text.item;
        for (int up = 0; up < 3 && level && level->parentItem(); ++up, level = level->parentItem()) {
            // A scroll area's content moves under its edges by design.
            if (qobject_cast<const platform::ui::Scrollable*>(level->parentItem()->toGraphicsObject()))
                break;
            // Children come in the order they are drawn: those after this level's item are over it.
            const QList<QGraphicsItem*> siblings = level->parentItem()->childItems();
            std::vector<QGraphicsItem*> later;
            for (qsizetype i = siblings.indexOf(level) + 1; i < siblings.size(); ++i)
                if (drawn(siblings[i]) && !(siblings[i]->flags() & QGraphicsItem::ItemStacksBehindParent))
                    later.push_back(siblings[i]);
            // Down each branch of a later sibling to the first part that paints.
            for (size_t k = 0; k < later.size(); ++k) {
                QGraphicsItem* sibling = later[k];
                if (inkOf(sibling).isEmpty()) {
                    if (drawnText(sibling).isEmpty()
                        && !qobject_cast<const platform::ui::Scrollable*>(sibling->toGraphicsObject())
                        && !(sibling->flags() & QGraphicsItem::ItemClipsChildrenToShape))
                        for (QGraphicsItem* child : sibling->childItems())
                            if (drawn(child) && !(child->flags() & QGraphicsItem::ItemStacksBehindParent))
                                later.push_back(child);
                    continue;
                }
                // A box laid over the whole text on purpose (a banner over a title) hides it by
                // design. The faults are ink run out of the text's box under its neighbour, and a
                // neighbour that covers part of the text where it lies (a bubble over a line's
                // end), so that what shows reads as a text cut short.
                const QRectF over = inkOf(sibling);
                const QRectF both = over & text.rect;
                if (both.width() <= 3 || both.height() <= std::max(3.0, text.rect.height() * 0.25))
                    continue;
                if (inside(rectInView(host.view, text.item), both)
                    && (!host.partlyCovered || inside(over, text.rect)
                        || opaqueShare(host, sibling, both) < 0.5))
                    continue;
                {
                    const QGraphicsObject* object = sibling->toGraphicsObject();
                    const QString name = object && !object->objectName().isEmpty()
                                             ? object->objectName()
                                             : QString::fromLatin1(object ? object->metaObject()->className()
                                                                          : "an item");
                    faults << QStringLiteral("%1: %2 lies under %3 drawn over it (%4)")
                                  .arg(place, quoted(text.text), name, rectText(both));
                }
            }
        }
    }
    return faults;
}

}  // namespace

QString drawnText(const QGraphicsItem* item)
{
    auto* object = const_cast<QGraphicsItem*>(item)->toGraphicsObject();
    if (auto* fit = qobject_cast<zirvel::FitText*>(object))
        return fit->shownText();
    if (auto* block = qobject_cast<platform::ui::TextBlock*>(object))
        return block->text();
    if (auto* line = qobject_cast<platform::ui::LineInput*>(object))
        return line->text().isEmpty() ? line->lineEdit()->placeholderText() : line->text();
    if (auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
        return simple->text();
    if (auto* bar = qobject_cast<platform::ui::SnackBar*>(object))
        return bar->options().content ? QString() : bar->options().text;  // drawn by the bar
    if (auto* rich = dynamic_cast<const QGraphicsTextItem*>(item))
        return rich->toPlainText();
    // Any other laid-out text (a simulator's fitted and readable texts) says what it shows.
    if (auto* paragraph = dynamic_cast<const platform::ui::Paragraph*>(item))
        return paragraph->paragraphText();
    return {};
}

QStringList textLayoutFaults(const LayoutView& host, int* checked)
{
    QStringList faults;
    std::vector<ShownText> under;
    const std::vector<ShownText> texts = shownTexts(host, &faults, &under);
    faults << smallTextFaults(host);
    under.insert(under.end(), texts.begin(), texts.end());
    faults << underSiblingFaults(host, under);
    if (host.brokenWords)
        faults << brokenWordFaults(host, texts);
    if (checked)
        *checked = int(texts.size());
    const QString place = host.place();
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const ShownText& a = texts[i];
            const ShownText& b = texts[j];
            if (a.item->isAncestorOf(b.item) || b.item->isAncestorOf(a.item))
                continue;
            // The same words drawn twice over each other are one text with its shadow.
            if (a.text == b.text && (a.rect.center() - b.rect.center()).manhattanLength() < 4)
                continue;
            const QRectF both = a.rect & b.rect;
            const double lower = std::min(a.rect.height(), b.rect.height());
            if (both.width() > 3 && both.height() > std::max(3.0, lower * 0.25))
                faults << QStringLiteral("%1: %2 overlaps %3 (%4)")
                              .arg(place, quoted(a.text), quoted(b.text), rectText(both));
        }
    faults.removeDuplicates();
    return faults;
}

namespace {

// Whether a scroll area that hides part of its content says so where it rests: a scroll bar
// always shown, a sign its owner draws for it, an edge faded where more lies beyond, or the dots
// of a pager.
bool showsItScrolls(const QGraphicsItem* area)
{
    const QGraphicsObject* object = area->toGraphicsObject();
    if (qobject_cast<const platform::ui::Pager*>(object))
        return true;
    // A bar shown only while the area moves (and for a moment after it opens) tells nothing
    // to a learner who has not scrolled it.
    if (const auto* view = qobject_cast<const platform::ui::ScrollView*>(object))
        if (const QGraphicsWidget* bar = view->scrollBar();
            view->scrollBarPolicy() == platform::ui::ScrollBarPolicy::AlwaysOn && bar
            && bar->isVisible() && !bar->size().isEmpty())
            return true;
    if (const auto* scroller = qobject_cast<const platform::ui::Scrollable*>(object))
        for (const QPointer<QGraphicsObject>& cue : scroller->cues())
            if (cue && drawn(cue) && !cue->boundingRect().isEmpty())
                return true;
    for (const QGraphicsItem* up = area->parentItem(); up; up = up->parentItem())
        if (const auto* fade = qobject_cast<const platform::ui::ScrollEdgeFade*>(up->toGraphicsObject()))
            if (fade->fades().first > 0 || fade->fades().second > 0)
                return true;
    return false;
}

// How far past its view a scroll area may hold content with nothing to say so: less than half a
// line of small text.
constexpr double kUncuedPx = 8.0;

}  // namespace

QStringList scrollLayoutFaults(const LayoutView& host, int* scrolled)
{
    const QRectF window = QRectF(host.view->viewport()->rect());
    std::vector<QPointer<platform::ui::Scrollable>> areas;
    for (QGraphicsItem* item : host.view->scene()->items())
        if (auto* area = qobject_cast<platform::ui::Scrollable*>(item->toGraphicsObject()))
            if (drawn(area) && area->maxOffset() > 1
                && rectInView(host.view, area).intersected(window).height() > 8
                && !covered(host, area, rectInView(host.view, area).intersected(window).center()))
                areas.emplace_back(area);

    QStringList faults;
    for (QPointer<platform::ui::Scrollable>& area : areas) {
        if (!area || !drawn(area))
            continue;
        const qreal was = area->offset();
        const QString name =
            area->objectName().isEmpty() ? QStringLiteral("a scroll area") : area->objectName();
        if (host.scrollCue && area->maxOffset() > kUncuedPx && !showsItScrolls(area.data()))
            faults << QStringLiteral("%1: %2 hides %3 px of its content with no sign that it scrolls (%4)")
                          .arg(host.place(), name)
                          .arg(std::lround(area->maxOffset()))
                          .arg(rectText(rectInView(host.view, area.data())));
        // The end first, then the start; a reversed area shows its end at offset 0.
        for (const bool toEnd : {true, false}) {
            if (!scrollTo(host, area, toEnd ? -1 : 0)) {
                if (area)
                    faults << QStringLiteral("%1: %2 does not settle at its %3")
                                  .arg(host.place(), name,
                                       toEnd ? QStringLiteral("end") : QStringLiteral("start"));
                break;
            }
            host.run(150);
            if (!area)
                break;
            if (scrolled && toEnd)
                ++*scrolled;
            const QRectF view = rectInView(host.view, area.data());
            QRectF content;
            contentExtent(host, area.data(), &content);
            const bool vertical = area->orientation() == Qt::Vertical;
            const bool farSide = toEnd != area->isAxisReversed();
            const double past = farSide ? (vertical ? content.bottom() - view.bottom()
                                                    : content.right() - view.right())
                                        : (vertical ? view.top() - content.top()
                                                    : view.left() - content.left());
            if (past > kSlack)
                faults << QStringLiteral("%1: %2 cannot be scrolled to its %3 child (%4 px past)")
                              .arg(host.place(), name,
                                   farSide ? QStringLiteral("last") : QStringLiteral("first"))
                              .arg(std::lround(past));
            // The start is where the page opened, checked with it already.
            if (toEnd)
                faults << textLayoutFaults(host);
        }
        if (area) {
            scrollTo(host, area, was);
            host.run(50);
        }
    }
    faults.removeDuplicates();
    return faults;
}


QRectF rectInView(const QGraphicsView* view, const QGraphicsItem* item)
{
    if (!item)
        return {};
    // A widget's own box, without what it paints around it (shadows, snow caps).
    const QGraphicsObject* object = item->toGraphicsObject();
    const auto* widget =
        object && object->isWidget() ? static_cast<const QGraphicsWidget*>(item) : nullptr;
    const QRectF scene =
        widget ? widget->mapRectToScene(widget->rect()) : item->sceneBoundingRect();
    return view->viewportTransform().mapRect(scene);
}

}  // namespace test_support

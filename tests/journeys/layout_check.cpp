#include "journeys/layout_check.h"

#include "journeys/journey_app.h"

#include "app/core/l10n/app_locale.h"
#include "app/core/services/desktop_zoom.h"
#include "app/core/widgets/fit_text.h"
#include "app/shell/zirvel_app.h"
#include "platform/ui/layout/scrollable.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/text/paragraph.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGraphicsWidget>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QPointer>
#include <QHash>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace zirvel::journey {

namespace {

// How far, in view pixels, painted lines may reach past an edge: line boxes carry the font's
// leading, which glyphs do not fill.
constexpr double kSlack = 2.0;

// The smallest letters a learner is asked to read, in device pixels of the font's size: below
// it a word on a school laptop's panel needs a squint (small capitals stand about 5 px high).
constexpr double kMinTextPx = 8.0;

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
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(-area.topLeft());
        if (clip)
            painter.setClipPath(*clip);
        QStyleOptionGraphicsItem option;
        option.exposedRect = area;
        item->paint(&painter, &option, nullptr);
    }
    int top = pixels.height(), bottom = -1, left = pixels.width(), right = -1;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            if (qAlpha(line[x]) > 96) {
                top = std::min(top, y);
                bottom = y;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    }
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
bool covered(const JourneyApp& app, const QGraphicsItem* item, QPointF at)
{
    for (QGraphicsItem* top : app.view()->items(at.toPoint())) {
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
std::vector<ShownText> shownTexts(const JourneyApp& app, QStringList* faults,
                                  std::vector<ShownText>* under = nullptr)
{
    const QString place = layoutPlace(app);
    const QRectF window = QRectF(app.view()->viewport()->rect());
    std::vector<ShownText> out;
    for (QGraphicsItem* item : app.view()->scene()->items()) {
        if (!drawn(item))
            continue;
        const QString text = drawnText(item);
        if (text.trimmed().isEmpty())
            continue;
        const QRectF own = app.rectInView(item);
        if (!own.intersects(window))
            continue;
        const QRectF painted =
            app.view()->viewportTransform().mapRect(item->mapRectToScene(paintedBox(item)));
        QStringList mine;
        // Lines past what clips the text are hidden by the clip, unless the item's own painting
        // undoes it: then they are drawn over whatever lies there.
        std::optional<QRectF> escaped;
        if (const std::optional<QPainterPath> clip = ancestorClip(item)) {
            const QRectF bounds = clip->boundingRect();
            if (!inside(bounds, paintedBox(item)) || bounds.isEmpty()) {
                const QRectF drawn = paintedBox(item, &*clip);
                if (!bounds.isEmpty() && !drawn.isEmpty() && !inside(bounds, drawn)) {
                    escaped = app.view()->viewportTransform().mapRect(item->mapRectToScene(drawn));
                    mine << QStringLiteral("draws past what clips it (%1 in %2)")
                                .arg(rectText(*escaped),
                                     rectText(app.view()->viewportTransform().mapRect(
                                         item->mapRectToScene(bounds))));
                }
            }
        }
        if (cutUnasked(item))
            mine << QStringLiteral("ends in an ellipsis");
        if ((item->flags() & QGraphicsItem::ItemClipsToShape) && !inside(own, painted))
            mine << QStringLiteral("is cut by its own box (%1 in %2)")
                        .arg(rectText(painted), rectText(own));
        // A text that is itself a scroll area's content runs past the area by design; the clip
        // test below holds it across the area's axis.
        const QGraphicsItem* parent = item->parentItem();
        if (parent && qobject_cast<const platform::ui::Scrollable*>(parent->toGraphicsObject()))
            parent = nullptr;
        if (parent) {
            // Marks over capitals (É, Ś, Й, Қ) rise above the line a tight label is given; only
            // a clip would cut them.
            const QRectF box = app.rectInView(parent);
            const QRectF marks = box.adjusted(0, -painted.height() * 0.3, 0, 0);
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
            const QRectF clip = app.rectInView(up);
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
        if (covered(app, item, shown.center())) {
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
void contentExtent(const JourneyApp& app, const QGraphicsItem* item, QRectF* out)
{
    for (const QGraphicsItem* child : item->childItems()) {
        if (!drawn(child))
            continue;
        const QGraphicsObject* object = child->toGraphicsObject();
        if (object && object->objectName() == QLatin1String("scrollbar"))
            continue;
        const QRectF box = app.rectInView(child);
        if (!box.isEmpty())
            *out |= box;
        if (!(child->flags() & QGraphicsItem::ItemClipsChildrenToShape))
            contentExtent(app, child, out);
    }
}

// Moves the area to `target` (the end when it is negative), letting the app build what comes
// into view, until it stays there: a list that builds its rows as they show grows as it goes,
// so the end is taken again until it holds. Whether it got there.
bool scrollTo(JourneyApp& app, QPointer<platform::ui::Scrollable>& area, qreal target)
{
    for (int step = 0; step < 40 && area; ++step) {
        const qreal want = target < 0 ? area->maxOffset() : std::min(target, area->maxOffset());
        if (std::abs(area->offset() - want) < 0.5) {
            app.run(50);
            if (!area)
                return false;
            const qreal now = target < 0 ? area->maxOffset() : std::min(target, area->maxOffset());
            if (std::abs(area->offset() - now) < 0.5)
                return true;
            continue;
        }
        area->setOffset(want);
        app.run(50);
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
QRectF shownPart(const JourneyApp& app, const QGraphicsItem* item, QRectF rect)
{
    rect &= QRectF(app.view()->viewport()->rect());
    for (const QGraphicsItem* up = item; up && !rect.isEmpty(); up = up->parentItem())
        if (up != item && (up->flags() & QGraphicsItem::ItemClipsChildrenToShape))
            rect &= app.rectInView(up);
    return rect;
}

// Texts drawn below the smallest readable size, by any item: text items and the words a
// picture paints itself (a legend, a label on a stage). Each item is painted alone into a
// recording at its place in the view, so the size is what reaches the screen, the zoom and
// every scale on the way included.
QStringList smallTextFaults(const JourneyApp& app)
{
    const QString place = layoutPlace(app);
    const QRectF window = QRectF(app.view()->viewport()->rect());
    const QTransform toView = app.view()->viewportTransform();
    QStringList faults;
    for (QGraphicsItem* item : app.view()->scene()->items()) {
        if (!drawn(item) || (item->flags() & QGraphicsItem::ItemHasNoContents))
            continue;
        const QRectF box = app.rectInView(item);
        if (!box.intersects(window) || shownPart(app, item, box).isEmpty())
            continue;
        const QTransform itemToView = item->deviceTransform(toView);
        // A text item says its own size; painting it again would tell the same.
        if (const auto* paragraph = dynamic_cast<const platform::ui::Paragraph*>(item)) {
            const double px = paragraph->paragraphFontPx()
                              * std::hypot(itemToView.m21(), itemToView.m22());
            const QString text = drawnText(item).trimmed();
            if (px + 0.01 < kMinTextPx && !text.isEmpty()
                && !covered(app, item, shownPart(app, item, box).center()))
                faults << QStringLiteral("%1: %2 is drawn too small to read (%3 px, at %4)")
                              .arg(place, quoted(text))
                              .arg(px, 0, 'f', 1)
                              .arg(rectText(shownPart(app, item, box)));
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
            if (px + 0.01 >= kMinTextPx)
                continue;
            const QRectF shown = shownPart(app, item, run->deviceBounds());
            if (shown.isEmpty() || covered(app, item, shown.center()))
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

// Texts whose lines run out of their own box under a neighbour in their own layout: a button, a
// box or a picture that is a sibling of the text, of its parent or of its grandparent and is
// drawn after it. Such a neighbour takes clicks, so the cover test above counts the text as
// hidden under a sheet, and the overlap test sees only texts. Only what the neighbour paints
// itself counts (not its children, which are checked as texts of their own), and only ink a
// learner would miss: as wide and as tall as the overlap of two texts has to be.
QStringList underSiblingFaults(const JourneyApp& app, const std::vector<ShownText>& texts)
{
    const QString place = layoutPlace(app);
    const QTransform toView = app.view()->viewportTransform();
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
            for (qsizetype i = siblings.indexOf(level) + 1; i < siblings.size(); ++i) {
                QGraphicsItem* sibling = siblings[i];
                if (!drawn(sibling) || (sibling->flags() & QGraphicsItem::ItemStacksBehindParent))
                    continue;
                // A box laid over the text's own place on purpose (a banner over a title) hides
                // it by design; the fault is ink run out of the text's box under its neighbour.
                const QRectF both = inkOf(sibling) & text.rect;
                if (inside(app.rectInView(text.item), both))
                    continue;
                if (both.width() > 3 && both.height() > std::max(3.0, text.rect.height() * 0.25)) {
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

QString shownText(const JourneyApp& app, const QString& key)
{
    const QGraphicsObject* item = app.find(key);
    return item ? drawnText(item) : QString();
}

QString layoutPlace(const JourneyApp& app)
{
    ZirvelApp* root = ZirvelApp::current();
    const QSize size = app.view()->viewport()->size();
    return QStringLiteral("%1 · %2 · %3×%4 ×%5")
        .arg(root ? root->currentLocation() : QStringLiteral("?"),
             platform::state::service(appLocaleProvider).current())
        .arg(size.width())
        .arg(size.height())
        .arg(DesktopZoom::current().value(), 0, 'f', 2);
}

QStringList textLayoutFaults(const JourneyApp& app, int* checked)
{
    QStringList faults;
    std::vector<ShownText> under;
    const std::vector<ShownText> texts = shownTexts(app, &faults, &under);
    faults << smallTextFaults(app);
    under.insert(under.end(), texts.begin(), texts.end());
    faults << underSiblingFaults(app, under);
    if (checked)
        *checked = int(texts.size());
    const QString place = layoutPlace(app);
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

QStringList scrollLayoutFaults(JourneyApp& app, int* scrolled)
{
    const QRectF window = QRectF(app.view()->viewport()->rect());
    std::vector<QPointer<platform::ui::Scrollable>> areas;
    for (QGraphicsItem* item : app.view()->scene()->items())
        if (auto* area = qobject_cast<platform::ui::Scrollable*>(item->toGraphicsObject()))
            if (drawn(area) && area->maxOffset() > 1
                && app.rectInView(area).intersected(window).height() > 8
                && !covered(app, area, app.rectInView(area).intersected(window).center()))
                areas.emplace_back(area);

    QStringList faults;
    for (QPointer<platform::ui::Scrollable>& area : areas) {
        if (!area || !drawn(area))
            continue;
        const qreal was = area->offset();
        const QString name =
            area->objectName().isEmpty() ? QStringLiteral("a scroll area") : area->objectName();
        // The end first, then the start; a reversed area shows its end at offset 0.
        for (const bool toEnd : {true, false}) {
            if (!scrollTo(app, area, toEnd ? -1 : 0)) {
                if (area)
                    faults << QStringLiteral("%1: %2 does not settle at its %3")
                                  .arg(layoutPlace(app), name,
                                       toEnd ? QStringLiteral("end") : QStringLiteral("start"));
                break;
            }
            app.run(150);
            if (!area)
                break;
            if (scrolled && toEnd)
                ++*scrolled;
            const QRectF view = app.rectInView(area.data());
            QRectF content;
            contentExtent(app, area.data(), &content);
            const bool vertical = area->orientation() == Qt::Vertical;
            const bool farSide = toEnd != area->isAxisReversed();
            const double past = farSide ? (vertical ? content.bottom() - view.bottom()
                                                    : content.right() - view.right())
                                        : (vertical ? view.top() - content.top()
                                                    : view.left() - content.left());
            if (past > kSlack)
                faults << QStringLiteral("%1: %2 cannot be scrolled to its %3 child (%4 px past)")
                              .arg(layoutPlace(app), name,
                                   farSide ? QStringLiteral("last") : QStringLiteral("first"))
                              .arg(std::lround(past));
            // The start is where the page opened, checked with it already.
            if (toEnd)
                faults << textLayoutFaults(app);
        }
        if (area) {
            scrollTo(app, area, was);
            app.run(50);
        }
    }
    faults.removeDuplicates();
    return faults;
}

bool expectReadable(JourneyApp& app, const QString& step, bool scroll)
{
    QStringList faults = textLayoutFaults(app);
    if (scroll)
        faults << scrollLayoutFaults(app);
    faults.removeDuplicates();
    for (const QString& fault : faults)
        ADD_FAILURE() << (step.isEmpty() ? QString() : step + QStringLiteral(" — ")).toStdString()
                      << fault.toStdString();
    return faults.isEmpty();
}

}  // namespace zirvel::journey

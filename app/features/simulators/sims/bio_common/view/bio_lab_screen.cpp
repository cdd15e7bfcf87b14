#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"

#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/steady_box.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;

BioLabScreen::BioLabScreen(QGraphicsItem* parent)
    : LayoutBox(parent)
{
}

BioLabScreen::BioLabScreen(const char* title, TextSizes sizes, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_titleSource(title)
    , m_sizes(sizes)
{
}

BioLabScreen::BioLabScreen(TextSizes sizes, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_sizes(sizes)
{
}

BioLabScreen::~BioLabScreen() = default;

QString BioLabScreen::titleFor(double) const
{
    return QString::fromUtf8(m_titleSource);
}

QString BioLabScreen::shownTitle(double width) const
{
    const QString own = titleFor(width);
    if (m_entryTitle.isEmpty())
        return own;
    // The lab's title is a source text the frame translates; the entry's is translated already,
    // and a translation table holds no text the catalogue gave.
    return own.contains(u'\n') ? bioTwoLineTitle(m_entryTitle) : m_entryTitle;
}

bool BioLabScreen::compactFor(double width, double) const
{
    return bioCompactWidth(width);
}

double BioLabScreen::textSize(double regular) const
{
    if (!m_compact)
        return regular;
    return m_sizes.atLeast ? std::max(regular, m_sizes.compact) : m_sizes.compact;
}

double BioLabScreen::minSize(double regular) const
{
    return m_compact ? m_sizes.leastCompact : std::max(regular, m_sizes.leastRegular);
}

platform::ui::PainterView* BioLabScreen::picture(std::function<platform::ui::PainterPtr()> painter,
                                                 const QString& key)
{
    auto* view = bioPainterView(painter(), key);
    m_livePictures.push_back({view, std::move(painter)});
    return view;
}

FitText* BioLabScreen::live(FitText* text, std::function<QString()> value)
{
    keepRenewed(text, [text, value = std::move(value)] {
        const QString now = value();
        if (text->text() != now)
            text->setText(now);
    });
    return text;
}

SimFittedText* BioLabScreen::live(SimFittedText* text, std::function<QString()> value)
{
    keepRenewed(text, [text, value = std::move(value)] {
        const QString now = value();
        if (text->fullText() != now)
            text->setTextInPlace(now);
    });
    return text;
}

void BioLabScreen::keepRenewed(QObject* part, std::function<void()> renew)
{
    m_liveParts.push_back({part, std::move(renew)});
}

void BioLabScreen::repaintLive()
{
    for (LivePicture& p : m_livePictures)
        if (p.view)
            p.view->setPainter(p.painter());
}

void BioLabScreen::renewParts()
{
    for (LivePart& l : m_liveParts)
        if (l.part)
            l.renew();
}

void BioLabScreen::renewLive()
{
    repaintLive();
    renewParts();
}

void BioLabScreen::clearLive()
{
    m_livePictures.clear();
    m_liveParts.clear();
}

void BioLabScreen::startFrame()
{
    m_title = shownTitle(1000);
    newFrame();
    m_key = layoutKey();
}

void BioLabScreen::newFrame()
{
    if (m_frame) {
        // The frame draws its title once: a new title needs a new frame.
        m_frame->hide();
        m_frame->setParentItem(nullptr);
        m_frame->deleteLater();
    }
    m_frame = adopted(new BioSimFrame(m_title, header(), body()));
    m_frame->setBodyYieldsToHeader(bodyYieldsToHeader());
    ++m_builds;
}

QSizeF BioLabScreen::measureContent(QSizeF constraint) const
{
    return m_frame ? measure(m_frame, constraint) : QSizeF();
}

void BioLabScreen::arrange(const QRectF& content)
{
    if (!m_frame)
        return;
    const bool compact = compactFor(content.width(), content.height());
    const QString title = shownTitle(content.width());
    if (title != m_title) {
        m_title = title;
        m_compact = compact;
        m_key = layoutKey();
        newFrame();
        m_frame->rebuilt();
        built();
    } else if (compact != m_compact) {
        m_compact = compact;
        m_key = layoutKey();
        build();
    }
    place(m_frame, content);
}

void BioLabScreen::changed()
{
    const QString key = layoutKey();
    if (key != m_key && !m_holding) {
        if (!ui::dragHeldIn(this)) {
            m_dragWait.drop();
            m_key = key;
            build();
            return;
        }
        m_dragWait.wait(this, [this] { changed(); });
    }
    ++m_refreshes;
    refresh();
}

void BioLabScreen::build()
{
    if (!m_frame)
        return;
    ++m_builds;
    m_frame->setContent(header(), body());
    m_frame->rebuilt();
    built();
}

bool BioLabScreen::holding() const
{
    return m_holding || ui::dragHeldIn(this);
}

void BioLabScreen::setHolding(bool holding)
{
    if (m_holding == holding)
        return;
    m_holding = holding;
    if (!holding)
        changed();
}

bool bioCompactWidth(double width)
{
    return std::isfinite(width) && width >= 0 && width < 792;
}

QColor bioColour(quint32 argb, double alpha)
{
    // The colour's own alpha is kept and multiplied: a translucent colour stays translucent.
    QColor c = QColor::fromRgba(argb);
    c.setAlphaF(c.alphaF() * alpha);
    return c;
}

QGraphicsWidget* bioBoxed(QGraphicsWidget* child, const QColor& fill, const QColor& border,
                          double width, double radius, const QMarginsF& padding)
{
    return simCard(child, simBox(fill, border, width, radius), padding);
}

QGraphicsWidget* bioPassThrough(QGraphicsWidget* part)
{
    part->setAcceptedMouseButtons(Qt::NoButton);
    part->setAcceptHoverEvents(false);
    for (QGraphicsItem* child : part->childItems())
        child->setAcceptedMouseButtons(Qt::NoButton);
    return part;
}

QGraphicsWidget* bioTappable(QGraphicsWidget* child, const QString& key, std::function<void()> onTap)
{
    auto* area = new ui::GestureArea;
    area->setObjectName(key);
    area->setContent(child);
    area->setOnTap(std::move(onTap));
    return area;
}

QGraphicsWidget* bioSized(QGraphicsWidget* child, double width, double height)
{
    return new ui::SizedBox(QSizeF(width, height), child);
}

QGraphicsWidget* bioAtLeast(QGraphicsWidget* child, double height)
{
    auto* box = new ui::SizedBox(QSizeF(-1, -1), child);
    box->setMinSize(QSizeF(-1, height));
    return box;
}

QGraphicsWidget* bioSteady(QGraphicsWidget* child, double width, double height)
{
    if (auto* text = qobject_cast<FitText*>(child))
        text->setRoomKept(true);
    auto* steady = new ui::SteadyBox(bioSized(child, width, height));
    steady->setPlacedByParent(true);
    return steady;
}

ui::PainterView* bioPainterView(ui::PainterPtr painter, const QString& key, QSizeF preferred)
{
    auto* view = new ui::PainterView(std::move(painter));
    view->setObjectName(key);
    view->setPreferredPainterSize(preferred);
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return view;
}

}  // namespace zirvel

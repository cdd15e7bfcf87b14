#include "app/features/activities/content/diagram/diagram_canvas.h"

#include "app/core/content/content_image.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/json/json_text.h"
#include "app/core/theme/app_theme.h"
#include "app/data/catalogue/static_data.h"
#include "app/features/activities/content/content_readers.h"
#include "app/features/bio_figures/bio_figure_view.h"
#include "app/features/bio_figures/bio_figures.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/motion/guarded_task.h"
#include "platform/ui/paint/box_painter.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <numbers>

namespace zirvel::biokit {

using namespace platform::ui;

namespace {

const std::array<quint32, 6> kRegionColours = {0xFF4F9E53, 0xFF3D84C6, 0xFF8E5CD4,
                                               0xFFE97A2B, 0xFFE95A8F, 0xFF0D9D88};

QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

class BlankDiagramItem : public QGraphicsWidget {
public:
    explicit BlankDiagramItem(const Diagram* diagram)
        : m_diagram(diagram)
    {
        setAcceptedMouseButtons(Qt::NoButton);
        setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        paintBlankDiagram(p, *m_diagram, size());
    }

private:
    const Diagram* m_diagram;
};

class OverlayItem : public QGraphicsWidget {
public:
    explicit OverlayItem(const DiagramCanvas* canvas)
        : m_canvas(canvas)
    {
        setAcceptedMouseButtons(Qt::NoButton);
        setZValue(2);
        setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        m_canvas->overlay().paint(p);
    }

private:
    const DiagramCanvas* m_canvas;
};

}  // namespace

void paintBlankDiagram(QPainter* p, const Diagram& diagram, QSizeF size)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QColor white(Qt::white);
    p->setPen(Qt::NoPen);
    p->setBrush(mix(white, QColor::fromRgba(0xFF4F9E53), 0.06));
    p->drawRoundedRect(QRectF(QPointF(), size), 8, 8);

    std::vector<std::pair<const DiagramRegion*, QColor>> shaped;
    std::vector<std::pair<const DiagramRegion*, QColor>> pins;
    for (size_t i = 0; i < diagram.regions.size(); ++i) {
        const auto& r = diagram.regions[i];
        const QColor c = QColor::fromRgba(content::colorFromText(
            r.color.value_or(QString()), kRegionColours[i % kRegionColours.size()]));
        (r.shape ? shaped : pins).emplace_back(&r, c);
    }
    // Larger parts first, so small ones stay visible on top.
    std::stable_sort(shaped.begin(), shaped.end(), [&](const auto& a, const auto& b) {
        return a.first->shape->area(size) > b.first->shape->area(size);
    });
    const QColor ink = QColor::fromRgba(0xFF2A1F1D);
    for (const auto& [region, colour] : shaped) {
        QPainterPath path;
        if (const auto* poly = dynamic_cast<const PolyShape*>(region->shape.get())) {
            bool first = true;
            for (QPointF pt : poly->points()) {
                const QPointF at(pt.x() * size.width(), pt.y() * size.height());
                first ? path.moveTo(at) : path.lineTo(at);
                first = false;
            }
            path.closeSubpath();
        } else {
            path.addEllipse(region->shape->bounds(size));
        }
        p->setBrush(mix(white, colour, 0.30));
        p->setPen(QPen(mix(colour, ink, 0.25), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p->drawPath(path);
    }
    for (const auto& [region, colour] : pins) {
        p->setBrush(colour);
        p->setPen(QPen(ink, 1.5));
        p->drawEllipse(region->pinAt(size), 6, 6);
    }
    p->restore();
}

DiagramCanvas::DiagramCanvas(Diagram diagram, Inputs inputs, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_diagram(std::move(diagram))
    , m_in(std::move(inputs))
{
    setObjectName(QStringLiteral("bio-diagram"));
    setAcceptedMouseButtons(Qt::LeftButton);
    // A diagram read from a figure token shows that figure, drawn by the figure registry.
    const std::optional<BioFigureMatch> figure =
        m_diagram.figure ? bioFigureForToken(*m_diagram.figure) : std::nullopt;
    if (figure) {
        m_picture = new BioFigureView(figure->figure, m_diagram.variant);
    } else if (m_diagram.image && !m_diagram.image->isEmpty()) {
        const Diagram* d = &m_diagram;
        m_picture = new ContentImage(*m_diagram.image, {}, {}, ImageFit::fill,
                                     [d](const QString&) { return new BlankDiagramItem(d); });
    } else {
        m_picture = new BlankDiagramItem(&m_diagram);
    }
    m_picture->setAcceptedMouseButtons(Qt::NoButton);
    adopt(m_picture);
    // Icons of regions sit over the picture and under the overlay, and take no taps.
    for (const auto& region : m_diagram.regions) {
        if (!region.icon || region.icon->isEmpty())
            continue;
        auto* icon = new EmojiIcon(*region.icon, 12);
        icon->setAcceptedMouseButtons(Qt::NoButton);
        icon->setZValue(1);
        adopt(icon);
        m_icons.emplace_back(&region, icon);
    }
    m_overlayItem = new OverlayItem(this);
    adopt(m_overlayItem);
}

void DiagramCanvas::setInputs(Inputs inputs)
{
    m_in = std::move(inputs);
    m_overlay.reset();
    m_overlayItem->update();
}

std::vector<QGraphicsWidget*> DiagramCanvas::iconItems() const
{
    std::vector<QGraphicsWidget*> out;
    for (const auto& [region, icon] : m_icons)
        out.push_back(icon);
    return out;
}

QRectF DiagramCanvas::imageRect() const
{
    return diagramImageRectIn(size(), m_diagram.aspect);
}

const DiagramOverlay& DiagramCanvas::overlay() const
{
    if (!m_overlay || m_overlay->badgeRadius() != (m_in.wide ? 15 : 12))
        m_overlay = std::make_unique<DiagramOverlay>(
            &m_diagram, DiagramOverlay::Inputs{imageRect(), m_in.marks, m_in.badges, m_in.path,
                                               m_in.wrongSteps, m_in.wide});
    return *m_overlay;
}

QSizeF DiagramCanvas::measureContent(QSizeF constraint) const
{
    return {constraint.width() >= 0 ? constraint.width() : 400,
            constraint.height() >= 0 ? constraint.height() : 300};
}

void DiagramCanvas::arrange(const QRectF& content)
{
    const QRectF r = diagramImageRectIn(content.size(), m_diagram.aspect);
    place(m_picture, r);
    if (auto* image = dynamic_cast<ContentImage*>(m_picture)) {
        // The blank picture a broken image shows takes the image's place.
        if (auto* blank = dynamic_cast<QGraphicsWidget*>(image->errorItem()))
            blank->setGeometry(QRectF(QPointF(), r.size()));
    }
    for (auto& [region, icon] : m_icons) {
        QRectF box;
        if (region->shape)
            box = region->shape->bounds(r.size()).translated(r.topLeft());
        else
            box = QRectF(r.topLeft() + region->pinAt(r.size()) - QPointF(18, 18), QSizeF(36, 36));
        const double side = std::max(12.0, 0.66 * std::min(box.width(), box.height()));
        auto* emoji = new EmojiIcon(*region->icon, side);
        emoji->setAcceptedMouseButtons(Qt::NoButton);
        emoji->setZValue(1);
        release(icon);
        delete icon;
        icon = emoji;
        adopt(icon);
        place(icon, QRectF(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side)));
    }
    place(m_overlayItem, content);
    m_overlay.reset();
}

void DiagramCanvas::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    BoxStyle card;
    card.fill = Qt::white;
    card.borderColor = QColor::fromRgba(AppColors::ink);
    card.borderWidth = 2.5;
    card.radius = 18;
    card.shadows = AppShadows::sticker(AppColors::ink, {0, 4});
    paintBox(p, imageRect().adjusted(-10, -10, 10, 10), card);
}

void DiagramCanvas::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
}

void DiagramCanvas::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const QRectF r = imageRect();
    const auto hit = m_diagram.hitTest(event->pos() - r.topLeft(), r.size(), m_in.tappable);
    if (hit && m_in.onTapRegion)
        m_in.onTapRegion(*hit);
}

DiagramResolver::DiagramResolver(boost::json::value diagram, QString activityId, Builder builder,
                                 std::function<ActivityGame*()> broken, ActivityGameInputs inputs,
                                 QGraphicsWidget* backButton, Lookup lookup, QGraphicsItem* parent)
    : ActivityGame(std::move(inputs), parent)
    , m_value(std::move(diagram))
    , m_activityId(std::move(activityId))
    , m_builder(std::move(builder))
    , m_broken(std::move(broken))
    , m_lookup(std::move(lookup))
    , m_back(backButton)
{
    setObjectName(QStringLiteral("bio-diagram-resolver"));
    if (!m_lookup)
        m_lookup = [](QString id, QString activityId) -> QCoro::Task<std::optional<Diagram>> {
            const DiagramRepository repo(&service(staticDataServiceProvider));
            co_return co_await repo.byId(std::move(id), std::move(activityId));
        };
    if (m_back) {
        m_back->setParentItem(this);
        m_back->setZValue(5);
    }
    resolve();
}

void DiagramResolver::setDiagram(boost::json::value diagram, QString activityId)
{
    // Deep equality: an equal map parsed again is no change.
    if (diagram == m_value && activityId == m_activityId)
        return;
    m_value = std::move(diagram);
    m_activityId = std::move(activityId);
    resolve();
}

void DiagramResolver::show(ActivityGame* game)
{
    if (m_spinner) {
        delete m_spinner;
        m_spinner = nullptr;
    }
    if (m_content) {
        release(m_content);
        delete m_content;
    }
    m_content = game;
    if (m_content)
        adopt(m_content);
    if (m_back)
        m_back->setVisible(m_waiting);
    relayout();
}

void DiagramResolver::resolve()
{
    const int generation = ++*m_generation;
    m_waiting = false;
    if (m_value.is_object()) {
        const auto parsed = Diagram::tryParse(m_value);
        show(parsed ? m_builder(*parsed) : m_broken());
        return;
    }
    const QString id =
        m_value.is_string() ? jsonf::text(m_value.get_string()).trimmed() : QString();
    if (id.isEmpty()) {
        show(m_broken());
        return;
    }
    m_waiting = true;
    show(nullptr);
    m_spinner = new Spinner(QColor::fromRgba(0xFFF0662B));
    adopt(m_spinner);
    relayout();
    ++m_lookups;
    QPointer<DiagramResolver> self(this);
    std::weak_ptr<int> alive = m_generation;
    launch([self, alive, generation, id, activityId = m_activityId,
            lookup = m_lookup]() -> QCoro::Task<void> {
        std::optional<Diagram> found;
        try {
            found = co_await lookup(id, activityId);
        } catch (...) {
            found.reset();
        }
        // A changed value or a page that went away discards this answer.
        const auto current = alive.lock();
        if (!self || !current || *current != generation)
            co_return;
        self->m_waiting = false;
        self->show(found ? self->m_builder(*found) : self->m_broken());
    });
}

void DiagramResolver::inputsChanged()
{
    if (m_content)
        m_content->setInputs(inputs());
}

QSizeF DiagramResolver::measureContent(QSizeF constraint) const
{
    return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
}

void DiagramResolver::arrange(const QRectF& content)
{
    if (m_content)
        place(m_content, content);
    if (m_spinner) {
        const QSizeF s = measure(m_spinner);
        place(m_spinner, QRectF(content.center() - QPointF(s.width() / 2, s.height() / 2), s));
    }
    if (m_back && m_back->isVisible())
        place(m_back, QRectF(m_back->pos(), measure(m_back)));
}

}  // namespace zirvel::biokit

#include "app/features/periodic/periodic_table_view.h"

#include "platform/ui/paint/recording_device.h"

#include "app/core/decorations/decorations.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "app/data/catalogue/static_data.h"
#include "app/data/elements/bohr_atom.h"
#include "app/data/elements/element_drawer_facts.h"
#include "app/data/elements/element_tables.h"
#include "app/data/elements/periodic_table_geometry.h"
#include "app/features/activities/content/builtin_activities.h"
#include "app/features/periodic/periodic_key.h"
#include "app/features/periodic/periodic_paint.h"
#include "platform/router/router.h"
#include "platform/state/services.h"
#include "platform/time/animation_controller.h"
#include "platform/time/clock.h"
#include "platform/time/curves.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/recording_device.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>
#include <cmath>
#include <numbers>
#include <utility>

namespace zirvel {

using namespace platform::ui;
using periodic::drawFitText;
using periodic::drawStickerBox;

namespace {

const QColor kInk = QColor::fromRgba(AppColors::ink);

constexpr double kDrawerWidth = 360;

TextStyle textStyle(double size, int weight, quint32 colour)
{
    TextStyle s = AppText::display(size, {.color = colour, .weight = weight});
    s.color = colour;  // keep the exact colour at small sizes
    return s;
}

// The smallest size of a full cell's name: the zoomed-in table stands at about ×1 in the small
// window (×1.07 on its screen), where this draws the name at 9 px.
constexpr double kCellNameMin = 8.6;

// The size at which the text fits the width, shrinking from the style's size as drawFitText does.
double oneLineSize(const QString& text, const TextStyle& style, double width)
{
    double size = style.size;
    while (QFontMetricsF(style.fontAt(size)).horizontalAdvance(text) > width && size > style.size * 0.4)
        size = std::max(style.size * 0.4, size * 0.92);
    return size;
}

// A name that one line of the cell would draw under kCellNameMin, split at the space that lets
// both lines stand largest, with that size; empty when no split reaches kCellNameMin.
std::pair<QStringList, double> twoLineName(const QString& name, const TextStyle& style, double width)
{
    std::pair<QStringList, double> best{{}, 0};
    for (qsizetype at = name.indexOf(QLatin1Char(' ')); at > 0; at = name.indexOf(QLatin1Char(' '), at + 1)) {
        const QStringList lines{name.left(at), name.mid(at + 1)};
        const double size = std::min(oneLineSize(lines[0], style, width), oneLineSize(lines[1], style, width));
        if (size >= kCellNameMin && size > best.second)
            best = {lines, size};
    }
    return best;
}

void paintCell(QPainter& p, const TableElement& e, const QRectF& r, bool compact)
{
    drawStickerBox(p, r, QColor::fromRgba(categoryColor(e.category)), kInk, 2, 6, 2);
    const QRectF inner = r.adjusted(4, 3, -4, -3);
    const QString number = QString::number(e.number);
    // The compact cells stand in the table fitted to a small window (about ×0.55, and the small
    // window's ×1.07): their number and picture are drawn large enough to reach it at 9 px.
    if (compact) {
        drawFitText(p, QRectF(inner.left(), inner.top(), inner.width(), 17), number,
                    textStyle(16, 800, AppColors::inkSoft), Qt::AlignLeft | Qt::AlignVCenter);
        drawFitText(p, QRectF(inner.left(), inner.top() + 17, inner.width(), inner.height() - 17),
                    zirvel::tr(e.symbol), textStyle(32, 900, AppColors::ink));
    } else {
        drawFitText(p, QRectF(inner.left(), inner.top(), inner.width(), 11), number,
                    textStyle(9, 800, AppColors::muted), Qt::AlignLeft | Qt::AlignVCenter);
        const double bottom = inner.bottom();
        const QString name = zirvel::tr(e.name);
        const TextStyle nameStyle = textStyle(9.6, 600, AppColors::inkSoft);
        // A long name of two words («Цагаан тугалга») takes two lines, the symbol giving way,
        // rather than shrinking on one.
        const auto [nameLines, twoLineSize] = oneLineSize(name, nameStyle, inner.width()) < kCellNameMin
                                                  ? twoLineName(name, nameStyle, inner.width())
                                                  : std::pair<QStringList, double>{};
        const double lineHeight = 11;
        const double nameTop = bottom - (nameLines.isEmpty() ? 12 : 2 * lineHeight);
        double symbolBottom = nameTop - 1;
        if (const std::optional<double> mass = elementMass(e.number)) {
            drawFitText(p, QRectF(inner.left(), symbolBottom - 11, inner.width(), 11),
                        zirvel::tr(formatElementMass(*mass)), textStyle(9, 700, AppColors::muted));
            symbolBottom -= 11;
        }
        if (nameLines.isEmpty()) {
            drawFitText(p, QRectF(inner.left(), nameTop, inner.width(), 12), name, nameStyle,
                        Qt::AlignCenter, true);
        } else {
            for (int line = 0; line < 2; ++line)
                drawFitText(p, QRectF(inner.left(), nameTop + line * lineHeight, inner.width(), lineHeight),
                            nameLines[line], nameStyle.withSize(twoLineSize));
        }
        drawFitText(p, QRectF(inner.left(), inner.top() + 11, inner.width(),
                              symbolBottom - inner.top() - 11),
                    zirvel::tr(e.symbol), textStyle(18, 900, AppColors::ink));
    }
    periodic::drawEmoji(p, QRectF(r.right() - 3 - 20, r.top() + 2, 20, 20),
                        elementEmoji(e.number), compact ? 16 : 15);
}

class ScrimItem : public QGraphicsWidget {
public:
    std::function<void()> onTap;
    double alpha = 0;
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        if (alpha <= 0)
            return;
        p->fillRect(rect(), QColor(0, 0, 0, int(std::lround(alpha * 255))));
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent*) override
    {
        if (onTap)
            onTap();
    }
};

}  // namespace

// --- Sources ---

PeriodicTableSources PeriodicTableSources::fromApp()
{
    using platform::state::SharedFuture;
    StaticData& data = platform::state::service(staticDataServiceProvider);
    return {SharedFuture<PeriodicTable>::fromTask(loadPeriodicTable(data, ElementReading::strict)),
            SharedFuture<std::map<int, ElementDetail>>::fromTask(loadElementDetails(data)),
            SharedFuture<std::map<int, ElementBohr>>::fromTask(loadElementBohr(data))};
}

// --- Grid ---

PeriodicGridView::PeriodicGridView(std::shared_ptr<const PeriodicTable> table,
                                   QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_table(std::move(table))
{
    setObjectName(QStringLiteral("periodic-grid"));
    const int cols = std::max(0, m_table->columns);
    const int rows = std::max(0, m_table->rows);
    m_byIndex.assign(std::size_t(cols) * std::size_t(rows), nullptr);
    for (const TableElement& e : m_table->elements)
        if (e.row >= 1 && e.row <= rows && e.col >= 1 && e.col <= cols)
            m_byIndex[std::size_t(cols) * std::size_t(e.row - 1) + std::size_t(e.col - 1)] = &e;
    resize(gridSize());
    setAcceptedMouseButtons(Qt::NoButton);
}

QSizeF PeriodicGridView::gridSize() const
{
    return periodicGridSize(m_table->columns, m_table->rows);
}

QSizeF PeriodicGridView::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (which == Qt::MaximumSize)
        return QGraphicsWidget::sizeHint(which, constraint);
    return gridSize();
}

void PeriodicGridView::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    m_compact = compact;
    m_imageScale = 0;
    update();
}

std::optional<int> PeriodicGridView::elementAt(QPointF point) const
{
    const int cols = m_table->columns;
    for (int r = 0; r < m_table->rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const TableElement* e = m_byIndex[std::size_t(cols) * std::size_t(r) + std::size_t(c)];
            if (e && periodicCellRect(r + 1, c + 1).contains(point))
                return e->number;
        }
    return std::nullopt;
}

void PeriodicGridView::render(double scale)
{
    const QSizeF size = gridSize();
    m_image = QImage(QSize(int(std::ceil(size.width() * scale)) + 2,
                           int(std::ceil(size.height() * scale)) + 4),
                     QImage::Format_ARGB32_Premultiplied);
    m_image.fill(Qt::transparent);
    QPainter p(&m_image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    paintGrid(p);
    p.end();
    m_imageScale = scale;
    ++m_renders;
}

void PeriodicGridView::paintGrid(QPainter& p) const
{
    const int cols = m_table->columns;
    for (int r = 0; r < m_table->rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (const TableElement* e = m_byIndex[std::size_t(cols) * std::size_t(r) + std::size_t(c)])
                paintCell(p, *e, periodicCellRect(r + 1, c + 1), m_compact);
}

void PeriodicGridView::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // A recording sees the cells' shapes and words, not the kept image.
    if (platform::ui::isRecording(painter)) {
        painter->save();
        paintGrid(*painter);
        painter->restore();
        return;
    }
    const QTransform world = painter->deviceTransform();
    const double scale = std::max(0.05, std::hypot(world.m11(), world.m12()));
    if (std::abs(scale - m_imageScale) > 1e-3)
        render(scale);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(QRectF(0, 0, m_image.width() / scale, m_image.height() / scale), m_image);
    painter->restore();
}

// --- Viewport ---

PeriodicGridViewport::PeriodicGridViewport(QGraphicsItem* parent)
    : PanZoomView(parent)
{
    setObjectName(QStringLiteral("periodic-viewport"));
}

void PeriodicGridViewport::arrange(const QRectF& content)
{
    PanZoomView::arrange(content);
    if (onLayout)
        onLayout();
}

void PeriodicGridViewport::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
    m_moved = false;
    m_pressAt = event->pos();
    if (isInteractive())
        PanZoomView::mousePressEvent(event);
    event->accept();
}

void PeriodicGridViewport::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (QLineF(event->pos(), m_pressAt).length() > 6)
        m_moved = true;
    if (isInteractive())
        PanZoomView::mouseMoveEvent(event);
}

void PeriodicGridViewport::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (isInteractive())
        PanZoomView::mouseReleaseEvent(event);
    if (!m_pressed || m_moved || event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    auto* grid = qobject_cast<PeriodicGridView*>(content());
    if (!grid || !onTapElement)
        return;
    const QPointF at = contentTransform().inverted().map(event->pos());
    if (const std::optional<int> n = grid->elementAt(at))
        onTapElement(*n);
}

// --- Bohr atom ---

BohrAtomAnimation::BohrAtomAnimation(int protons, int neutrons, std::vector<int> shellCounts,
                                     double size, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_protons(protons)
    , m_neutrons(neutrons)
    , m_shells(std::move(shellCounts))
    , m_size(size)
    , m_ctrl(std::make_unique<platform::time::AnimationController>(std::chrono::seconds(10)))
{
    setObjectName(QStringLiteral("periodic-bohr"));
    resize(size, size);
    rebuildNucleus();
    // The controller only asks for frames; the phase is read from the clock, so every frame
    // rate shows the same turn after the same time.
    m_startUs = platform::time::monotonicUs();
    m_ctrl->addListener([this] { update(); });
    m_ctrl->repeat();
}

BohrAtomAnimation::~BohrAtomAnimation() = default;

void BohrAtomAnimation::setAtom(int protons, int neutrons, std::vector<int> shellCounts)
{
    const bool nucleus = protons != m_protons || neutrons != m_neutrons;
    m_protons = protons;
    m_neutrons = neutrons;
    m_shells = std::move(shellCounts);
    if (nucleus)
        rebuildNucleus();
    m_imageScale = 0;
    update();
}

void BohrAtomAnimation::rebuildNucleus()
{
    const BohrNucleus n = layoutBohrNucleus(m_protons, m_neutrons);
    m_offsets = n.offsets;
    m_isProton = n.isProton;
}

double BohrAtomAnimation::phase() const
{
    return bohrPhase(double(platform::time::monotonicUs() - m_startUs) / 1000.0);
}

QSizeF BohrAtomAnimation::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (which == Qt::MaximumSize)
        return QGraphicsWidget::sizeHint(which, constraint);
    return QSizeF(m_size, m_size);
}

void BohrAtomAnimation::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    const double s = std::min(size().width(), size().height());
    const QPointF c(size().width() / 2, size().height() / 2);
    const BohrGeometry g = bohrGeometry(s, int(m_shells.size()), int(m_offsets.size()));
    const QTransform device = p->deviceTransform();
    const double scale = std::max(0.05, std::hypot(device.m11(), device.m12()));
    if (std::abs(scale - m_imageScale) > 1e-3 || m_still.isNull()) {
        // Only the electrons move: the rings and the nucleus are drawn once per scale.
        m_still = QImage(QSize(int(std::ceil(s * scale)), int(std::ceil(s * scale))),
                         QImage::Format_ARGB32_Premultiplied);
        m_still.fill(Qt::transparent);
        QPainter q(&m_still);
        q.setRenderHint(QPainter::Antialiasing);
        q.scale(scale, scale);
        QColor ring = kInk;
        ring.setAlphaF(0.18);
        q.setBrush(Qt::NoBrush);
        q.setPen(QPen(ring, 1.2));
        const QPointF mid(s / 2, s / 2);
        for (int i = 1; i <= g.shells; ++i)
            q.drawEllipse(mid, g.shellRadius(i), g.shellRadius(i));
        q.setPen(QPen(kInk, 0.8));
        for (std::size_t i = 0; i < m_offsets.size(); ++i) {
            q.setBrush(QColor::fromRgba(m_isProton[i] ? 0xFFD94B3D : 0xFF3D84C6));
            q.drawEllipse(mid + m_offsets[i], g.nucleonRadius, g.nucleonRadius);
        }
        q.end();
        const double r = g.electronRadius + 0.6;
        const int side = int(std::ceil(2 * r * scale)) + 2;
        m_electron = QImage(QSize(side, side), QImage::Format_ARGB32_Premultiplied);
        m_electron.fill(Qt::transparent);
        QPainter e(&m_electron);
        e.setRenderHint(QPainter::Antialiasing);
        e.translate(side / 2.0, side / 2.0);
        e.scale(scale, scale);
        e.setPen(QPen(kInk, 1.2));
        e.setBrush(QColor::fromRgba(0xFF4F9E53));
        e.drawEllipse(QPointF(0, 0), g.electronRadius, g.electronRadius);
        e.end();
        m_imageScale = scale;
    }
    const QPointF origin = c - QPointF(s / 2, s / 2);
    p->drawImage(QRectF(origin, QSizeF(m_still.width() / scale, m_still.height() / scale)), m_still);
    const QSizeF spriteSize(m_electron.width() / scale, m_electron.height() / scale);
    const double ph = phase();
    for (int j = 0; j < g.shells; ++j) {
        const int k = m_shells[std::size_t(j)];
        for (int m = 0; m < k; ++m) {
            const QPointF at = c + bohrElectronOffset(g, j, m, k, ph);
            p->drawImage(QRectF(at - QPointF(spriteSize.width() / 2, spriteSize.height() / 2),
                                spriteSize),
                         m_electron);
        }
    }
}

// --- Drawer ---

namespace {

FitText* line(const QString& source, const TextStyle& s, int lines = 1)
{
    return kitText(source, s, lines);
}

TextStyle heading(double size, quint32 colour)
{
    TextStyle s = textStyle(size, 900, colour);
    s.letterSpacing = 2;
    return s;
}

QGraphicsWidget* propRow(const QString& label, const QString& value)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Baseline);
    row->addFlex(line(label, textStyle(12, 700, AppColors::muted)));
    row->add(line(value, textStyle(13, 800, AppColors::ink)));
    return new Padding(QMarginsF(0, 4, 0, 4), row);
}

}  // namespace

ElementDetailDrawer::ElementDetailDrawer(QGraphicsItem* parent)
    : QGraphicsWidget(parent)
{
    setObjectName(QStringLiteral("periodic-drawer"));
    m_scroll = new ScrollView;
    m_scroll->setParentItem(this);
}

void ElementDetailDrawer::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    m_scroll->setGeometry(QRectF(3, 0, size().width() - 3, size().height()));
}

void ElementDetailDrawer::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    p->setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {  // a soft shadow to the left
        p->setBrush(QColor(0, 0, 0, 11 - i * 2 > 0 ? 11 - i * 2 : 1));
        p->drawRect(QRectF(-6 - i * 4, 0, 6 + i * 4, size().height()));
    }
    p->fillRect(rect(), Qt::white);
    p->fillRect(QRectF(0, 0, 3, size().height()), kInk);
}

void ElementDetailDrawer::setRecords(const ElementDetail* detail, const ElementBohr* bohr,
                                     const TableElement* element)
{
    const ElementDrawerFacts f = elementDrawerFacts(detail, bohr, element);
    const std::optional<int> number = detail ? std::optional<int>(detail->number)
                                      : element ? std::optional<int>(element->number)
                                                : std::nullopt;
    m_texts.clear();
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->addSpacing(16);

    auto* header = new Row;
    header->setCrossAlign(CrossAlign::End);
    TextStyle symbolStyle = textStyle(44, 900, AppColors::ink);
    symbolStyle.letterSpacing = -2;
    header->add(line(f.symbol, symbolStyle));
    header->addSpacing(10);
    auto* names = new Column;
    names->setCrossAlign(CrossAlign::Stretch);
    TextStyle numberStyle = textStyle(11, 900, AppColors::purple);
    numberStyle.letterSpacing = 1.8;
    names->add(line(QStringLiteral("№ ") + QString::number(f.number), numberStyle));
    names->addSpacing(2);
    TextStyle nameStyle = textStyle(20, 900, AppColors::ink);
    nameStyle.height = 1.05;
    nameStyle.letterSpacing = -0.5;
    names->add(line(f.name, nameStyle, 2));
    header->addFlex(names);
    const QString emoji = elementEmoji(f.number);
    if (!emoji.isEmpty()) {
        header->addSpacing(8);
        header->add(new Padding(QMarginsF(0, 0, 0, 2), new EmojiIcon(emoji, 40, 34)));
    }
    column->add(header);
    m_texts << f.symbol << QStringLiteral("№ ") + QString::number(f.number) << f.name;

    m_atom = nullptr;
    if (f.withShells) {
        column->addSpacing(14);
        m_atom = new BohrAtomAnimation(bohr->proton, bohr->neutron, bohr->shellCounts, 220);
        column->add(new Align(Qt::AlignHCenter, m_atom.data()));
    }
    if (f.withDetails && !f.description.isEmpty()) {
        column->addSpacing(20);
        column->add(line(QStringLiteral("ТАЙЛБАР"), heading(11, AppColors::purple)));
        column->addSpacing(6);
        TextStyle body = AppText::body(14, {.color = AppColors::inkSoft, .height = 1.45});
        column->add(line(f.description, body, 40));
        m_texts << QStringLiteral("ТАЙЛБАР") << f.description;
    }
    if (!f.properties.empty()) {
        column->addSpacing(18);
        column->add(line(QStringLiteral("ШИНЖ ЧАНАР"), heading(11, AppColors::purple)));
        column->addSpacing(8);
        m_texts << QStringLiteral("ШИНЖ ЧАНАР");
        for (const auto& [label, value] : f.properties) {
            column->add(propRow(label, value));
            m_texts << label + QStringLiteral(": ") + value;
        }
    }
    if (f.withDetails && !f.discovered.isEmpty()) {
        column->addSpacing(18);
        auto* box = new Column;
        box->setCrossAlign(CrossAlign::Stretch);
        TextStyle h = textStyle(10, 900, AppColors::muted);
        h.letterSpacing = 1.8;
        box->add(line(QStringLiteral("НЭЭСЭН"), h));
        box->addSpacing(4);
        box->add(line(f.discovered, textStyle(13, 700, AppColors::ink), 3));
        auto* card = new PaperCard(new Padding(QMarginsF(10, 14, 10, 14), box));
        card->setColor(AppColors::cream);
        card->setRadius(10);
        card->setBorderWidth(1);
        card->setShadowOffset(QPointF(0, 0));
        column->add(card);
        m_texts << QStringLiteral("НЭЭСЭН") << f.discovered;
    }
    if (!f.withDetails) {
        column->addSpacing(20);
        const QString note = QStringLiteral("Нэмэлт мэдээлэл бэлэн болоогүй байна.");
        column->add(line(note, AppText::body(12, {.color = AppColors::muted}), 3));
        m_texts << note;
    }
    m_scroll->setContent(new Padding(QMarginsF(20, 16, 20, 18), column));
    if (number && number != m_number)
        m_scroll->jumpTo(0);
    m_number = number;
}

// --- View ---

PeriodicTableView::PeriodicTableView(Options options, PeriodicTableSources sources,
                                     QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_options(std::move(options))
    , m_sources(std::move(sources))
    , m_slide(std::make_unique<platform::time::AnimationController>(std::chrono::milliseconds(240)))
{
    setObjectName(QStringLiteral("periodic-table"));
    setFlag(ItemClipsChildrenToShape);
    m_background = new DotPaperBackground(AppColors::ink, 28, 1.4, this);
    m_blobA = new Blob(260, AppColors::purple, 0.31, 0.22, this);
    m_blobB = new Blob(300, AppColors::sky, 0.72, 0.22, this);

    m_spinner = new Spinner(QColor::fromRgba(AppColors::orange), 28, this);
    m_viewport = new PeriodicGridViewport(this);
    m_viewport->setBoundaryMargin(400);
    m_viewport->setInteractive(false);
    m_viewport->hide();
    m_viewport->onTapElement = [this](int n) { openDrawer(n); };
    m_viewport->onLayout = [this] { fitGrid(false); };
    connect(m_viewport, &PeriodicGridViewport::transformChanged, this, [this] { placeKey(); });
    m_key = new PeriodicKeyView(this);
    m_key->hide();

    m_minus = kitIconButton(KitIcon::remove, [this] { setZoomed(false); }, AppColors::white,
                            AppColors::ink, 46);
    m_minus->setObjectName(QStringLiteral("periodic-zoom-out"));
    m_minus->setParentItem(this);
    m_plus = kitIconButton(KitIcon::add, [this] { setZoomed(true); }, AppColors::white,
                           AppColors::ink, 46);
    m_plus->setObjectName(QStringLiteral("periodic-zoom-in"));
    m_plus->setParentItem(this);
    if (m_options.onDone) {
        m_done = new ActivityDoneSticker(m_options.alreadyDone, m_options.completing,
                                         m_options.onDone, 54);
        m_done->setObjectName(QStringLiteral("periodic-done"));
        m_done->setParentItem(this);
    }
    if (m_options.overlay)
        m_options.overlay->setParentItem(this);

    auto* scrim = new ScrimItem;
    scrim->setParentItem(this);
    scrim->setObjectName(QStringLiteral("periodic-scrim"));
    scrim->onTap = [this] { closeDrawer(); };
    scrim->hide();
    m_scrim = scrim;
    m_drawer = new ElementDetailDrawer(this);
    m_slide->addListener([this] { layoutAll(); });
    refreshZoomButtons();

    if (const std::optional<int> first = periodicInitialElement(m_options.initialElement)) {
        m_selected = first;
        m_shown = first;
        m_slide->setValue(1);
    }
    refreshDrawer();

    const std::weak_ptr<bool> alive = m_alive;
    m_sources.details.then([this, alive] {
        if (alive.expired() || !m_sources.details.hasValue())
            return;
        m_details = m_sources.details.value();
        refreshDrawer();
    });
    m_sources.bohr.then([this, alive] {
        if (alive.expired() || !m_sources.bohr.hasValue())
            return;
        m_bohr = m_sources.bohr.value();
        refreshDrawer();
    });
    m_sources.table.then([this, alive] {
        if (alive.expired())
            return;
        m_spinner->hide();
        if (m_sources.table.hasError()) {
            try {
                std::rethrow_exception(m_sources.table.error());
            } catch (const std::exception& e) {
                m_error = QString::fromUtf8(e.what());
            } catch (...) {
                m_error = QStringLiteral("?");
            }
            auto* label = kitText(
                zirvel::trArgs(QStringLiteral("Алдаа: {0}"), {m_error}),
                AppText::body(13, {.color = AppColors::muted}), 4);
            label->setTextAlign(Qt::AlignCenter);
            label->setParentItem(this);
            label->setObjectName(QStringLiteral("periodic-error"));
            label->stackBefore(m_minus);
            m_errorLabel = label;
            layoutAll();
            return;
        }
        showTable(m_sources.table.value());
    });
}

PeriodicTableView::~PeriodicTableView()
{
    m_alive.reset();
}

void PeriodicTableView::showTable(const PeriodicTable& table)
{
    m_table = std::make_shared<const PeriodicTable>(table);
    m_grid = new PeriodicGridView(m_table);
    m_viewport->setContent(m_grid);
    m_viewport->show();
    m_key->show();
    refreshDrawer();
    layoutAll();
    fitGrid(true);
}

bool PeriodicTableView::railLayout() const
{
    return periodicRailWidth(size().height()) > 0;
}

void PeriodicTableView::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    layoutAll();
}

void PeriodicTableView::layoutAll()
{
    const QSizeF s = size();
    if (s.isEmpty())
        return;
    const double rail = periodicRailWidth(s.height());
    m_background->setGeometry(QRectF(QPointF(0, 0), s));
    m_blobA->setPos(s.width() + 60 - 260, -100);
    m_blobB->setPos(-80, s.height() + 120 - 300);
    const QRectF area(rail, 0, s.width() - rail, s.height());
    m_spinner->setPos(area.center() - QPointF(14, 14));
    if (m_errorLabel) {
        const double w = std::min(area.width() - 40, 600.0);
        m_errorLabel->setGeometry(QRectF(area.center().x() - w / 2, area.center().y() - 40, w, 80));
    }
    if (m_viewport->geometry() != area)
        m_viewport->setGeometry(area);
    const QSizeF button(46, 46);
    if (rail > 0) {
        const double mid = s.height() / 2;
        m_plus->setGeometry(QRectF(QPointF(15, mid - 46 - 4), button));
        m_minus->setGeometry(QRectF(QPointF(15, mid + 4), button));
    } else {
        m_plus->setGeometry(QRectF(QPointF(s.width() - 16 - 46, s.height() - 16 - 46), button));
        m_minus->setGeometry(
            QRectF(QPointF(s.width() - 16 - 46 - 10 - 46, s.height() - 16 - 46), button));
    }
    if (m_done) {
        const QSizeF d = m_done->effectiveSizeHint(Qt::PreferredSize);
        m_done->setGeometry(QRectF(QPointF(rail > 0 ? 11 : 20, s.height() - 18 - d.height()), d));
    }
    if (m_options.overlay) {
        // An empty box at the corner: its controls stand where the caller puts them, and
        // everywhere else the table and the zoom buttons stay in reach.
        m_options.overlay->setGeometry(QRectF(0, 0, 0, 0));
        if (m_options.arrangeOverlay)
            m_options.arrangeOverlay(m_options.overlay, s, rail > 0);
    }
    const double v = platform::time::curves::easeOutCubic(m_slide->value());
    auto* scrim = static_cast<ScrimItem*>(m_scrim);
    scrim->setGeometry(QRectF(QPointF(0, 0), s));
    scrim->alpha = 0.4 * v;
    scrim->setVisible(m_selected.has_value() || v > 0);
    scrim->update();
    const double width = std::min(kDrawerWidth, s.width());
    m_drawer->setGeometry(QRectF(s.width() - width + (1 - v) * 1.05 * width, 0, width, s.height()));
    m_drawer->setVisible(v > 0);
}

void PeriodicTableView::fitGrid(bool force)
{
    if (!m_grid)
        return;
    const QSizeF viewport = m_viewport->size();
    if (viewport.isEmpty())
        return;
    const QSizeF grid = m_grid->gridSize();
    const double fit = periodicFitScale(viewport, grid);
    const double target = periodicTargetScale(fit, m_zoomed);
    m_fit = fit;
    m_viewport->setScaleLimits(0.6 * fit, 4 * fit);
    m_viewport->setInteractive(m_zoomed);
    m_grid->setCompact(periodicCompact(fit, m_zoomed));
    if (force || std::abs(fit - m_lastFit) > 0.001
        || std::abs(m_viewport->maxAxisScale() - target) > 0.001) {
        m_lastFit = fit;
        m_viewport->setContentTransform(periodicCentred(viewport, grid, target));
    }
    placeKey();
}

void PeriodicTableView::placeKey()
{
    if (!m_grid)
        return;
    // Over its block of the table wherever the table stands, drawn only where the table shows.
    const QRectF at = m_viewport->contentTransform().mapRect(periodicKeyArea())
                          .translated(m_viewport->pos());
    m_key->setSampleWanted(!m_grid->compact());
    m_key->setGeometry(at);
    m_key->setShownPart(m_viewport->geometry().translated(-at.topLeft()));
}

void PeriodicTableView::setZoomed(bool zoomed)
{
    if (zoomed == m_zoomed)
        return;
    m_zoomed = zoomed;
    refreshZoomButtons();
    fitGrid(true);
}

void PeriodicTableView::refreshZoomButtons()
{
    m_plus->setEnabled(!m_zoomed);
    m_plus->setOpacity(m_zoomed ? 0.35 : 1);
    m_minus->setEnabled(m_zoomed);
    m_minus->setOpacity(m_zoomed ? 1 : 0.35);
}

void PeriodicTableView::openDrawer(int number)
{
    m_selected = number;
    m_shown = number;
    refreshDrawer();
    m_slide->forward();
    layoutAll();
}

void PeriodicTableView::closeDrawer()
{
    m_selected.reset();
    m_slide->reverse();
    layoutAll();
}

void PeriodicTableView::tapElement(int number)
{
    if (m_selected)
        closeDrawer();
    else
        openDrawer(number);
}

void PeriodicTableView::tapScrim()
{
    if (m_selected)
        closeDrawer();
}

void PeriodicTableView::setInputs(bool alreadyDone, bool completing)
{
    if (!m_done)
        return;
    m_done->setDone(alreadyDone);
    m_done->setBusy(completing);
}

void PeriodicTableView::refreshDrawer()
{
    if (!m_shown) {
        m_drawer->setRecords(nullptr, nullptr, nullptr);
        return;
    }
    const int n = *m_shown;
    const auto d = m_details.find(n);
    const auto b = m_bohr.find(n);
    static const TableElement placeholder{0, {}, {}, 0, 0, QStringLiteral("unknown")};
    const TableElement* element = nullptr;
    if (m_table) {
        element = &placeholder;
        for (const TableElement& e : m_table->elements)
            if (e.number == n) {
                element = &e;
                break;
            }
    }
    m_drawer->setRecords(d == m_details.end() ? nullptr : &d->second,
                         b == m_bohr.end() ? nullptr : &b->second, element);
}

// --- Screen ---

QGraphicsWidget* makePeriodicTableScreen(platform::router::Router* router,
                                         std::optional<int> initialElement,
                                         PeriodicTableSources sources)
{
    QPointer<platform::router::Router> nav = router;
    auto* overlay = new QGraphicsWidget;
    overlay->setObjectName(QStringLiteral("periodic-overlay"));
    auto* back = kitIconButton(KitIcon::arrowBack,
                               [nav] {
                                   if (nav)
                                       nav->popOrGo(QStringLiteral("/"));
                               },
                               AppColors::white, AppColors::ink, 54);
    back->setObjectName(QStringLiteral("periodic-back"));
    back->setParentItem(overlay);
    auto* quiz = new StickerButton(nullptr, [nav] {
        if (nav)
            nav->push(QStringLiteral("/periodic/quiz"));
    });
    quiz->setObjectName(QStringLiteral("periodic-quiz"));
    quiz->setPadding(0);
    quiz->setBackground(AppColors::purple);
    quiz->setForeground(AppColors::white);
    quiz->setParentItem(overlay);

    PeriodicTableView::Options options;
    options.overlay = overlay;
    options.initialElement = initialElement;
    options.arrangeOverlay = [back, quiz, rail = std::optional<bool>()](
                                 QGraphicsWidget*, QSizeF size, bool isRail) mutable {
        back->setGeometry(QRectF(QPointF(16, 16), QSizeF(54, 54)));
        if (rail != isRail) {
            rail = isRail;
            auto* label = kitText(QStringLiteral("🎮 СОРИЛ"),
                                  AppText::display(isRail ? 12 : 15,
                                                   {.color = AppColors::white, .weight = 900}));
            label->setTextAlign(Qt::AlignCenter);
            quiz->setChild(isRail ? static_cast<QGraphicsWidget*>(
                                        new Padding(QMarginsF(7, 8, 7, 8),
                                                    new SizedBox(QSizeF(50, 20), label)))
                                  : new Padding(QMarginsF(20, 10, 20, 10),
                                                new SizedBox(QSizeF(110, 24), label)));
        }
        // The text box, its margins, the border and the button's depth.
        const QSizeF q = isRail ? QSizeF(64 + 6, 20 + 16 + 6 + 6) : QSizeF(150 + 6, 24 + 20 + 6 + 6);
        if (isRail)
            quiz->setGeometry(QRectF(QPointF(6, size.height() - 12 - q.height()), q));
        else
            quiz->setGeometry(QRectF(QPointF(16, size.height() - 16 - q.height()), q));
    };
    auto* view = new PeriodicTableView(std::move(options), std::move(sources));
    view->setObjectName(QStringLiteral("periodic-screen"));
    // Escape and the mouse back button close an open drawer before they leave the page.
    if (router) {
        router->addBackHandler(
            [view] {
                if (!view->selected())
                    return false;
                view->closeDrawer();
                return true;
            },
            view);
    }
    return view;
}

// --- Activity ---

namespace {

class PeriodicTableActivity : public ActivityGame {
public:
    PeriodicTableActivity(ActivityGameInputs inputs, QGraphicsWidget* back)
        : ActivityGame(inputs)
    {
        setObjectName(QStringLiteral("periodic-activity"));
        PeriodicTableView::Options options;
        options.onDone = [this] { finish(); };
        options.alreadyDone = inputs.alreadyDone;
        options.completing = inputs.completing;
        if (back) {
            auto* overlay = new QGraphicsWidget;
            back->setParentItem(overlay);
            options.overlay = overlay;
            options.arrangeOverlay = [back](QGraphicsWidget*, QSizeF, bool) {
                const QSizeF b = back->effectiveSizeHint(Qt::PreferredSize);
                back->setGeometry(QRectF(QPointF(16, 16), b));
            };
        }
        m_view = new PeriodicTableView(std::move(options), PeriodicTableSources::fromApp(), this);
    }
    PeriodicTableView* view() const { return m_view; }

protected:
    void inputsChanged() override { m_view->setInputs(inputs().alreadyDone, inputs().completing); }
    void arrange(const QRectF& content) override { m_view->setGeometry(content); }

private:
    PeriodicTableView* m_view;
};

}  // namespace

void registerPeriodicTableBuiltIn()
{
    registerBuiltInActivity(
        QStringLiteral("0bbf6850-aa8c-4ad7-b908-5397b18fb2f9"),
        [](ActivityGameInputs inputs, std::function<QGraphicsWidget*()> back) -> ActivityGame* {
            return new PeriodicTableActivity(std::move(inputs), back ? back() : nullptr);
        });
}

}  // namespace zirvel

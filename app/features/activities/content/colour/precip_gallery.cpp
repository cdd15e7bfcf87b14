#include "app/features/activities/content/colour/precip_gallery.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/colour/colour_chip.h"
#include "app/features/activities/content/colour/colour_lab_frame.h"
#include "platform/time/curves.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/motion/animated_value.h"
#include "platform/ui/paint/rounded_rect.h"

#include <QPainter>

namespace zirvel {

using namespace platform::ui;

namespace {

constexpr quint32 kGrey = 0xFF7A6B63;

QColor ink(double alpha = 1)
{
    QColor c = QColor::fromRgba(AppColors::ink);
    c.setAlphaF(alpha);
    return c;
}

QColor white(double alpha)
{
    QColor c(Qt::white);
    c.setAlphaF(alpha);
    return c;
}

// The tube at its drawn size 48 × 118.
void paintTube(QPainter& p, const GalleryTube& tube)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(7, 5, 34, 110);
    const QPainterPath bodyPath = roundedRectPath(body, 4, 17);
    p.setPen(Qt::NoPen);
    p.setBrush(white(0.55));
    p.drawPath(bodyPath);
    p.save();
    p.setClipPath(bodyPath);
    p.fillRect(QRectF(body.left(), body.bottom() - 86, body.width(), 86),
               tube.precipitate ? QColor::fromRgba(0xFFDDEEF7) : QColor::fromRgba(tube.colour));
    p.fillRect(QRectF(body.left(), body.bottom() - 86, body.width(), 2), ink(0.1));
    if (tube.precipitate) {
        p.setPen(QPen(ink(0.45), 1.4));
        p.setBrush(QColor::fromRgba(tube.colour));
        p.drawPath(roundedRectPath(
            QRectF(body.left() + 2, body.bottom() - 28, body.width() - 4, 26), 6, 13));
    }
    p.restore();
    p.setPen(QPen(ink(), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bodyPath);
    p.setPen(QPen(ink(), 2));
    p.setBrush(white(0.8));
    p.drawRoundedRect(QRectF(2, 0, 44, 9), 5, 5);
}

}  // namespace

class GalleryCaption : public ColourLabPill {
public:
    GalleryCaption()
        : ColourLabPill(800, 0.65, QMarginsF(14, 2, 14, 2))
    {
        label()->setMaxLines(1);
        label()->setMinFontSize(8);
    }
    void setText(const QString& text) { label()->setText(text); }
    QString text() const { return label()->text(); }
};

// A tube with its formula and colour name; the whole cell taps.
class GalleryCell : public GestureArea {
public:
    GalleryCell(PrecipGallery* game, int index, QGraphicsItem* parent)
        : GestureArea(parent)
    {
        setObjectName(QStringLiteral("gallery-tube/%1").arg(index));
        setFlag(ItemHasNoContents, false);
        m_formula =
            new FitText({}, AppText::body(13, {.color = AppColors::ink, .weight = 900}), this);
        m_formula->setTextAlign(Qt::AlignCenter);
        m_formula->setMaxLines(1);
        m_name = new FitText({}, AppText::body(11, {.color = kGrey, .weight = 700}), this);
        m_name->setTextAlign(Qt::AlignHCenter | Qt::AlignTop);
        m_name->setMinFontSize(6.5);
        m_name->setBreakAfterHyphen(true);
        m_name->setObjectName(QStringLiteral("gallery-name/%1").arg(index));
        m_grow.onChanged([this] { update(); });
        setOnTap([game, index] { game->tapTube(index); });
    }
    void setTube(const GalleryTube& tube, bool selected, double tubeHeight)
    {
        m_tube = tube;
        m_tubeHeight = tubeHeight;
        m_formula->setText(tube.formula);
        m_name->setText(tube.colourName);
        // Two lines, its words whole, only for a name that can break at a blank or a hyphen
        // ("светло-зелёный"); a name of one word shrinks on its line.
        const QString name = zirvel::tr(tube.colourName);
        const bool breaks = name.contains(QLatin1Char(' ')) || name.contains(QLatin1Char('-'));
        m_name->setWholeWords(breaks);
        m_name->setMaxLines(breaks ? 2 : 1);
        if (selected != m_selected)
            m_grow.animateTo(selected ? 1.09 : 1.0);
        m_selected = selected;
        const double w = size().width();
        m_formula->setGeometry(QRectF(0, tubeHeight + 5, w, 18));
        m_name->setGeometry(QRectF(1.5, tubeHeight + 25, std::max(0.0, w - 3), 28));
        update();
    }
    QRectF boundingRect() const override { return rect().adjusted(-8, -12, 8, 4); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const double s = m_tubeHeight / 118 * m_grow.value();
        painter->save();
        // Grows about the middle of the tube's bottom half.
        painter->translate(size().width() / 2, m_tubeHeight * 0.5);
        painter->scale(s, s);
        painter->translate(-24, -59);
        paintTube(*painter, m_tube);
        painter->restore();
    }

private:
    GalleryTube m_tube;
    double m_tubeHeight = 118;
    bool m_selected = false;
    FitText* m_formula;
    FitText* m_name;
    AnimatedValue<double> m_grow{1.0, std::chrono::milliseconds(260),
                                 platform::time::curves::easeOutBack};
};

GalleryRackView::GalleryRackView(PrecipGallery* game, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_game(game)
{
    setObjectName(QStringLiteral("gallery-rack"));
    setFlag(ItemHasNoContents, false);
}

void GalleryRackView::show(const PrecipGalleryModel& model)
{
    const QList<GalleryTube>& tubes = PrecipGalleryModel::tabs()[model.tab()].tubes;
    if (m_tab != model.tab()) {
        qDeleteAll(m_cells);
        m_cells.clear();
        for (int i = 0; i < tubes.size(); ++i)
            m_cells.push_back(new GalleryCell(m_game, i, this));
        m_tab = model.tab();
    }
    m_layout = PrecipGalleryModel::rackFor(m_area, int(tubes.size()));
    placeCells();
    for (int i = 0; i < m_cells.size(); ++i)
        m_cells[i]->setTube(tubes[i], model.selected() == i, m_layout.tubeHeight);
    update();
}

void GalleryRackView::fit(const QRectF& area)
{
    m_area = area.size();
    m_layout = PrecipGalleryModel::rackFor(m_area, int(m_cells.size()));
    resize(m_layout.box);
    setScale(m_layout.scale);
    const QSizeF shown = m_layout.box * m_layout.scale;
    setPos(area.left() + (area.width() - shown.width()) / 2,
           area.top() + (area.height() - shown.height()) / 2);
    placeCells();
}

void GalleryRackView::placeCells()
{
    resize(m_layout.box);
    const double cellHeight = m_layout.tubeHeight + PrecipGalleryModel::kLabels;
    const double gap = m_layout.tall ? PrecipGalleryModel::kCellGap : 0;
    for (int i = 0; i < m_cells.size(); ++i) {
        m_cells[i]->setGeometry(QRectF(m_layout.sidePadding + i * (m_layout.cellWidth + gap),
                                       m_layout.padding, m_layout.cellWidth, cellHeight));
    }
}

void GalleryRackView::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(ink(), 2.5));
    painter->setBrush(white(0.45));
    painter->drawRoundedRect(rect().adjusted(1.25, 1.25, -1.25, -1.25), 20, 20);
}

PrecipGallery::PrecipGallery(ColourLabOpening opening, QGraphicsItem* parent)
    : ColourLabOf(QStringLiteral("precip-gallery"), std::move(opening), parent)
{
    m_subtitle =
        new FitText(QStringLiteral("Тунадас, ионы өнгөөр нь ямар бодис болохыг таньж болно"),
                    AppText::body(11, {.color = kGrey, .weight = 700}));
    m_subtitle->setTextAlign(Qt::AlignCenter);
    adopt(m_subtitle);
    for (int i = 0; i < PrecipGalleryModel::kTabs; ++i) {
        m_chips[size_t(i)] = new ColourChip(
            QStringLiteral("gallery-tab/%1").arg(i), PrecipGalleryModel::tabs()[i].label,
            PrecipGalleryModel::tabs()[i].colour, [this, i] { openTab(i); }, this);
    }
    m_caption = new GalleryCaption;
    m_caption->setObjectName(QStringLiteral("gallery-caption"));
    m_caption->setParentItem(this);
    m_rack = new GalleryRackView(this, this);

    adoptBanner(new ActivityFeedbackBanner(FeedbackState::none, m_successLabel,
                                           ActivityFeedbackBanner::defaultWrongText(),
                                           QStringLiteral("3 хуудсыг бүгдийг нь үзээрэй 🎨")),
                QStringLiteral("gallery-done"));
    refresh();
}

QString PrecipGallery::captionShown() const
{
    return m_caption->text();
}

void PrecipGallery::arrange(const QRectF& content)
{
    const ColourLabFrame frame = this->frame();
    const QRectF area = frame.arrange(content);
    // The content column: at most 460 high, centred in its area.
    const double colHeight = std::min(460.0, area.height());
    const double left = area.left();
    const double width = area.width();
    double y = area.top() + (area.height() - colHeight) / 2;
    frame.placeBanner(content);
    const double bottom = y + colHeight;
    const double subtitle = measure(m_subtitle, QSizeF(width, -1)).height();
    place(m_subtitle, QRectF(left, y, width, subtitle));
    y += subtitle + 6;
    double chipsWidth = -8;
    for (ColourChip* chip : m_chips)
        chipsWidth += chip->natural().width() + 8;
    double x = left + std::max(0.0, (width - chipsWidth) / 2);
    for (ColourChip* chip : m_chips) {
        const QSizeF n = chip->natural();
        chip->setGeometry(QRectF(x, y, n.width(), n.height()));
        x += n.width() + 8;
    }
    y += 30 + 8;
    const double captionWidth = std::min(560.0, width);
    m_caption->setGeometry(QRectF(left + (width - captionWidth) / 2, y, captionWidth, 28));
    y += 28;
    m_rack->fit(QRectF(left, y, width, std::max(0.0, bottom - y)));
    m_rack->show(m_model);
}

void PrecipGallery::openTab(int tab)
{
    m_model.openTab(tab);
    refresh();
}

void PrecipGallery::tapTube(int tube)
{
    m_model.select(tube);
    refresh();
}

void PrecipGallery::pressDone()
{
    m_cycle.pressStandard(int(m_model.viewed().size()), PrecipGalleryModel::kTabs,
                          m_model.explored(), FeedbackState::info);
}

void PrecipGallery::refresh()
{
    for (int i = 0; i < PrecipGalleryModel::kTabs; ++i)
        m_chips[size_t(i)]->setChosen(m_model.tab() == i);
    m_caption->setText(m_model.caption());
    m_rack->show(m_model);
}

void registerPrecipGalleryKind()
{
    registerColourLab<PrecipGallery>(QStringLiteral("precip_colors"));
}

}  // namespace zirvel

#include "app/features/subjects/subject_sheet.h"

#include "app/core/content/content_image.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "platform/ui/layout/grid.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/scene/overlay_host.h"

#include <QPainter>
#include <QPainterPath>

namespace zirvel {

namespace {

class DropArrow : public QGraphicsWidget {
public:
    explicit DropArrow(double size)
    {
        setMinimumSize(size, size);
        setPreferredSize(size, size);
        setMaximumSize(size, size);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const double s = size().width();
        painter->setRenderHint(QPainter::Antialiasing);
        QPen pen(AppColors::color(AppColors::ink), s * 0.14, Qt::SolidLine, Qt::RoundCap,
                 Qt::RoundJoin);
        painter->setPen(pen);
        QPainterPath p;
        p.moveTo(s * 0.25, s * 0.4);
        p.lineTo(s * 0.5, s * 0.65);
        p.lineTo(s * 0.75, s * 0.4);
        painter->drawPath(p);
    }
};

// An ink circle with a yellow check.
class CheckMark : public QGraphicsWidget {
public:
    CheckMark(double diameter, bool ring)
        : m_ring(ring)
    {
        setObjectName(QStringLiteral("subject-selected"));
        const double d = diameter + (ring ? 6 : 0);
        setMinimumSize(d, d);
        setPreferredSize(d, d);
        setMaximumSize(d, d);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        QRectF box = rect();
        painter->setPen(Qt::NoPen);
        if (m_ring) {
            painter->setBrush(AppColors::color(AppColors::paper));
            painter->drawEllipse(box);
            box.adjust(3, 3, -3, -3);
        }
        painter->setBrush(AppColors::color(AppColors::ink));
        painter->drawEllipse(box);
        const double d = box.width();
        const QPointF c = box.center();
        const double k = 0.6 * d;  // the check's extent
        QPen pen(AppColors::color(AppColors::yellow), d * 0.12, Qt::SolidLine, Qt::RoundCap,
                 Qt::RoundJoin);
        painter->setPen(pen);
        QPainterPath p;
        p.moveTo(c.x() - k * 0.4, c.y());
        p.lineTo(c.x() - k * 0.1, c.y() + k * 0.3);
        p.lineTo(c.x() + k * 0.42, c.y() - k * 0.3);
        painter->drawPath(p);
    }

private:
    bool m_ring;
};

QGraphicsWidget* iconBox(const Subject& subject, bool selected, double side, double iconSize,
                         std::optional<double> height = std::nullopt)
{
    auto* image = subjectIcon(subject, iconSize);
    auto* box = new DecoratedBox(new platform::ui::Align(Qt::AlignCenter, image));
    platform::ui::BoxStyle style;
    style.fill = selected ? AppColors::color(AppColors::white) : subjectTint(subject);
    style.radius = 14;
    style.borderColor = AppColors::color(AppColors::ink);
    style.borderWidth = 2;
    box->setBoxStyle(style);
    box->setPreferredSize(side, height.value_or(side));
    box->setMinimumHeight(height.value_or(side));
    if (!height)
        box->setMaximumWidth(side);
    return box;
}

PaperCard* subjectCard(const Subject& subject, bool selected, double scale, bool grid,
                       std::function<void()> onTap)
{
    QGraphicsWidget* body = nullptr;
    if (!grid) {
        auto* row = new platform::ui::Row;
        row->setSpacing(14 * scale);
        row->setCrossAlign(platform::ui::CrossAlign::Center);
        row->add(iconBox(subject, selected, 72 * scale, 54 * scale));
        auto* texts = new platform::ui::Column;
        texts->setSpacing(2);
        auto* title = kitText(subject.title, AppText::display(22 * scale, {.weight = 900}));
        title->setMinFontSize(12);
        texts->add(title, platform::ui::CrossAlign::Stretch);
        if (selected)
            texts->add(
                kitText(QStringLiteral("Сонгосон"),
                        AppText::body(13 * scale, {.color = AppColors::inkSoft, .weight = 800})));
        row->addFlex(texts);
        if (selected)
            row->add(new CheckMark(32 * scale, false));
        body = row;
    } else {
        auto* column = new platform::ui::Column;
        column->setSpacing(8 * scale);
        column->add(iconBox(subject, selected, -1, 66 * scale, 92 * scale),
                    platform::ui::CrossAlign::Stretch);
        auto* title = kitText(subject.title, AppText::display(16 * scale, {.weight = 900}));
        title->setMinFontSize(10);
        title->setTextAlign(Qt::AlignHCenter);
        column->add(title, platform::ui::CrossAlign::Stretch);
        body = column;
    }
    auto* card = new PaperCard(body, std::move(onTap));
    card->setObjectName(QStringLiteral("subject-option-") + subject.id);
    card->setPadding(12 * scale);
    card->setColor(selected ? std::optional<quint32>(AppColors::yellow)
                            : std::optional<quint32>(AppColors::white));
    if (grid && selected) {
        auto* check = new CheckMark(28 * scale, true);
        check->setParentItem(card);
        check->setZValue(2);
        QObject::connect(card, &QGraphicsWidget::geometryChanged, check, [card, check] {
            const QSizeF s = check->preferredSize();
            check->setGeometry(
                QRectF(QPointF(card->size().width() - s.width() * 0.6, -s.height() * 0.4), s));
        });
    }
    return card;
}

}  // namespace

QColor subjectTint(const Subject& subject)
{
    const QColor c = QColor::fromRgba(subject.color);
    const double a = 0.16;
    return QColor::fromRgbF(float(c.redF() * a + (1 - a)), float(c.greenF() * a + (1 - a)),
                            float(c.blueF() * a + (1 - a)));
}

double frameLayoutScale(QSizeF window)
{
    return std::min(window.width(), window.height()) >= 600 ? 1.25 : 1.0;
}

SubjectButton::SubjectButton(const Subject& subject, double scale, bool iconOnly,
                             std::function<void()> onTap, QGraphicsItem* parent)
    : StickerButton(nullptr, std::move(onTap), parent)
{
    setObjectName(QStringLiteral("home-subject"));
    auto* row = new platform::ui::Row;
    row->setSpacing(6);
    row->setCrossAlign(platform::ui::CrossAlign::Center);
    row->add(subjectIcon(subject, 26 * scale));
    if (!iconOnly) {
        auto* title = new FitText(
            subject.title,
            AppText::display(15 * scale, {.height = 1.15, .letterSpacing = -0.2, .weight = 900}));
        title->setMinFontSize(8);
        row->addFlex(title, 1, platform::ui::FlexFit::Loose);
    }
    row->add(new DropArrow(18 * scale));
    setChild(row);
    setBackground(AppColors::yellow);
    setRadius(999);
    setPadding(QMarginsF(12 * scale, 6 * scale, 10 * scale, 6 * scale));
    setMaximumWidth(kMaxWidth * scale);
}

double SubjectButton::naturalWidth(const Subject& subject, double scale)
{
    const TextStyle style =
        AppText::display(15 * scale, {.height = 1.15, .letterSpacing = -0.2, .weight = 900});
    const QFontMetricsF metrics(style.font());
    const double text = metrics.horizontalAdvance(zirvel::tr(subject.title));
    return 68 * scale + text + 6;
}

SubjectSheet::SubjectSheet(std::vector<Subject> subjects, const Subject& current, double scale,
                           std::function<void(std::optional<Subject>)> onDone,
                           QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_subjects(std::move(subjects))
{
    setObjectName(QStringLiteral("subject-sheet"));
    const bool grid = usesGrid();
    m_maxWidth = (grid ? 760 : 560) * scale;

    auto* column = new platform::ui::Column;
    column->setSpacing(16 * scale);
    auto* titleRow = new platform::ui::Row;
    titleRow->setSpacing(12);
    titleRow->setCrossAlign(platform::ui::CrossAlign::Center);
    auto* title = kitText(QStringLiteral("Хичээлээ сонгоно уу"),
                          AppText::display(24 * scale, {.weight = 900}));
    title->setMinFontSize(12);
    titleRow->addFlex(title);
    auto* close = kitIconButton(
        KitIcon::close, [onDone] { onDone(std::nullopt); }, AppColors::white, AppColors::ink, 40);
    close->setObjectName(QStringLiteral("subject-sheet-close"));
    titleRow->add(close);
    column->add(titleRow, platform::ui::CrossAlign::Stretch);

    if (!grid) {
        auto* row = new platform::ui::Row;
        row->setSpacing(14 * scale);
        for (const Subject& s : m_subjects)
            row->addFlex(
                subjectCard(s, s.id == current.id, scale, false, [onDone, s] { onDone(s); }));
        column->add(row, platform::ui::CrossAlign::Stretch);
    } else {
        auto* cards = new platform::ui::Grid(gridColumns());
        cards->setSpacing(12 * scale, 10 + 12 * scale);
        for (const Subject& s : m_subjects)
            cards->add(subjectCard(s, s.id == current.id, scale, true, [onDone, s] { onDone(s); }));
        column->add(cards, platform::ui::CrossAlign::Stretch);
    }
    // The padding scrolls with the cards, so the border stays put in a low window.
    column->setPadding(QMarginsF(20 * scale, 20 * scale, 20 * scale, 20 * scale));
    auto* scroll = new platform::ui::ScrollView;
    scroll->setContent(column);
    auto* box = new DecoratedBox(scroll);
    platform::ui::BoxStyle style = sheetBoxStyle();
    style.fill = AppColors::color(AppColors::paper);
    box->setBoxStyle(style);
    box->setClipInner(true);
    m_box = box;
    adopt(box);
}

int SubjectSheet::gridColumns() const
{
    return usesGrid() ? int(std::min<size_t>(m_subjects.size(), 5)) : 0;
}

QSizeF SubjectSheet::measureContent(QSizeF constraint) const
{
    const double width =
        constraint.width() < 0 ? m_maxWidth : std::min(m_maxWidth, constraint.width());
    const QSizeF box = measure(m_box, QSizeF(width, -1));
    return {width, box.height()};
}

void SubjectSheet::arrange(const QRectF& content)
{
    place(m_box, content);
}

QCoro::Task<std::optional<Subject>> showSubjectSheet(QGraphicsItem* context, Subject current,
                                                     std::vector<Subject> subjects)
{
    auto* host = platform::ui::OverlayHost::of(context);
    if (!host)
        co_return std::nullopt;
    const double scale = frameLayoutScale(host->size());
    auto chosen = std::make_shared<std::optional<Subject>>();
    auto overlay = std::make_shared<QPointer<platform::ui::Overlay>>();
    auto* sheet = new SubjectSheet(std::move(subjects), current, scale,
                                   [chosen, overlay](std::optional<Subject> s) {
                                       *chosen = std::move(s);
                                       if (*overlay)
                                           (*overlay)->close(true);
                                   });
    platform::ui::DialogOptions options;
    options.barrierColor = AppColors::color(AppColors::ink);
    options.barrierOpacity = 0.6;
    options.insets = QMarginsF(24, 24, 24, 24);
    options.opener = context;
    *overlay = host->openDialog(sheet, options);
    QPointer<platform::ui::Overlay> open = *overlay;
    if (!open)
        co_return std::nullopt;
    const platform::ui::OverlayValue closedWith = co_await open->result();
    (void)closedWith;
    const std::optional<Subject> result = *chosen;
    co_return result;
}

}  // namespace zirvel

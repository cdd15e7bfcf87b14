#include "app/features/progress/progress_badge_card.h"

#include "app/core/content/content_image.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/subjects/subject_icon.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour_matrix_effect.h"
#include "platform/ui/text/text_scale.h"

#include <QRegularExpression>
#include <QPainter>
#include <QPainterPath>

namespace zirvel {

using namespace platform::ui;

namespace {

constexpr quint32 kTextInk = 0xFF4F3E38;

TextStyle head(double size, double height = 1.1)
{
    return AppText::body(size, {.color = AppColors::ink, .height = height, .weight = 800});
}

TextStyle bodyText(double size, quint32 color = kTextInk)
{
    return AppText::display(size,
                            {.color = color, .height = 1.25, .letterSpacing = 0, .weight = 800});
}

FitText* text(const QString& source, const TextStyle& style, int lines = 1, double min = 8)
{
    auto* t = new FitText(source, style);
    t->setMaxLines(lines);
    t->setMinFontSize(min);
    t->setTextAlign(Qt::AlignHCenter);
    return t;
}

QGraphicsWidget* badgePicture(const BadgeState& s, double size, double fallback, bool locked)
{
    auto* icon = new EntityIcon(s.def.iconAsset(), s.def.emoji, size, fallback);
    if (locked)
        icon->setGraphicsEffect(new ColourMatrixEffect(lockedPictureMatrix()));
    return new Align(Qt::AlignHCenter, icon);
}

QGraphicsWidget* badgeTile(const BadgeState& s, double titleSize)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->add(badgePicture(s, 52, 32, !s.earned));
    column->addSpacing(2);
    // Its words stay whole: a title shrinks rather than break one.
    FitText* title = text(zirvel::tr(s.def.title), head(titleSize), 3, 8);
    title->setWholeWords(true);
    column->add(title);
    column->addSpacing(2);
    column->add(s.earned ? text(QStringLiteral("Авсан"), bodyText(11, AppColors::green))
                         : text(s.progressText(), bodyText(11)));
    auto* box = new DecoratedBox(column);
    BoxStyle style;
    style.fill = QColor::fromRgba(s.earned ? 0xFFFFF3C4 : 0xFFF7F1E8);
    style.radius = 12;
    box->setBoxStyle(style);
    box->setPadding(QMarginsF(3, 6, 3, 6));
    box->setObjectName(QStringLiteral("progress-badge-") + s.def.slug);
    return box;
}

QGraphicsWidget* nextPanel(const std::vector<BadgeState>& states)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    const std::optional<std::size_t> next = nextBadge(states);
    if (!next) {
        column->add(
            new Align(Qt::AlignHCenter,
                      new EntityIcon(QStringLiteral("assets/images/icons/content/gold-medal.png"),
                                     QString::fromUtf8("🏅"), 64, 48)));
        column->addSpacing(6);
        column->add(text(QStringLiteral("Бүх тэмдгийг авсан!"), head(16), 2));
    } else {
        const BadgeState& s = states[*next];
        column->add(text(QStringLiteral("Дараагийн тэмдэг"), bodyText(12)));
        column->addSpacing(6);
        column->add(badgePicture(s, 72, 44, false));
        column->addSpacing(4);
        column->add(text(zirvel::tr(s.def.title), head(18), 2));
        column->addSpacing(6);
        column->add(new ProgressBar(s.ratio()));
        column->addSpacing(6);
        const QString line = s.progressText() + QStringLiteral(" · ")
                             + zirvel::trArgs(QStringLiteral("{0} дутуу"),
                                              {QString::number(std::max(0, s.target - s.current))});
        auto* progress = text(line, bodyText(13, AppColors::ink), 2);
        progress->setObjectName(QStringLiteral("progress-next-badge-text"));
        column->add(progress);
    }
    auto* panel = new DecoratedBox(column);
    BoxStyle style;
    style.fill = QColor::fromRgba(0xFFFFF8E6);
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 2.5;
    style.radius = 14;
    panel->setBoxStyle(style);
    panel->setPadding(QMarginsF(12, 12, 12, 12));
    panel->setObjectName(QStringLiteral("progress-next-badge"));
    return panel;
}

QGraphicsWidget* subjectLabel(const Subject& subject, const QString& key)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->add(subjectIcon(subject, 22, 17));
    row->addSpacing(6);
    auto* title = new FitText(zirvel::tr(subject.title), head(15));
    row->addFlex(title);
    row->setObjectName(key);
    return row;
}

// The grid of badge tiles. Its column count and title size follow its width, so the tiles are
// made again when a new width changes either.
class BadgeGridArea : public LayoutBox {
public:
    explicit BadgeGridArea(std::vector<BadgeState> states)
        : m_states(std::move(states))
    {
        m_groups = rewardsBySubject<BadgeState>(m_states,
                                                [](const BadgeState& s) { return s.def.subject; });
    }

protected:
    // Only the width it is laid out at makes the tiles: a measure measures the tiles it holds. A
    // parent measures at other widths than it lays out at (none, for its minimum size; a scroll
    // view's width with and without its bar's lane), and tiles made for each would be made again
    // at every pass, each asking for a layout again: a loop that keeps a core busy for as long as
    // the page lives.
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double width = std::max<qreal>(0, constraint.width());
        if (!m_built)
            const_cast<BadgeGridArea*>(this)->build(width);
        return {width, layoutRows(QRectF(0, 0, width, 0), false)};
    }
    void arrange(const QRectF& content) override
    {
        build(content.width());
        layoutRows(content, true);
    }

private:
    struct Line {
        QGraphicsWidget* label = nullptr;
        std::vector<QGraphicsWidget*> cells;
    };

    // The widest word of the titles as a tile draws it at size 12, under the text scale the
    // area is shown at: the columns and the title size follow it, so a word never meets a
    // narrower tile than it needs.
    double widestWord() const
    {
        const double scale = platform::ui::TextScale::at(this);
        if (m_widestScale == scale)
            return m_widest;
        double widest = 1;
        for (const BadgeState& s : m_states)
            for (const QString& word : zirvel::tr(s.def.title).split(QRegularExpression(QStringLiteral("\\s+")),
                                                                     Qt::SkipEmptyParts))
                widest = std::max(widest, platform::ui::singleLineWidth(word, head(12).toUi(), scale));
        m_widestScale = scale;
        m_widest = widest;
        return widest;
    }

    void build(double width)
    {
        const BadgeGridLayout layout = badgeGridLayout(width, widestWord());
        if (m_built && layout.columns == m_layout.columns && layout.titleSize == m_layout.titleSize)
            return;
        for (const Line& line : m_lines) {
            for (QGraphicsWidget* w : line.cells)
                if (w) {
                    release(w);
                    delete w;
                }
            if (line.label) {
                release(line.label);
                delete line.label;
            }
        }
        m_lines.clear();
        m_layout = layout;
        m_built = true;
        for (const auto& [items, subject] : m_groups) {
            if (m_groups.size() >= 2) {
                Line label;
                label.label =
                    subjectLabel(subject, QStringLiteral("progress-badges-") + subject.id);
                adopt(label.label);
                m_lines.push_back(label);
            }
            for (std::size_t i = 0; i < items.size(); i += std::size_t(layout.columns)) {
                Line line;
                for (int c = 0; c < layout.columns; ++c) {
                    QGraphicsWidget* cell = nullptr;
                    if (i + std::size_t(c) < items.size()) {
                        cell = badgeTile(items[i + std::size_t(c)], layout.titleSize);
                        adopt(cell);
                    }
                    line.cells.push_back(cell);
                }
                m_lines.push_back(line);
            }
        }
    }

    double layoutRows(const QRectF& area, bool apply) const
    {
        const int n = m_layout.columns;
        const double cell = std::max(0.0, (area.width() - (n - 1) * 8) / n);
        double y = area.top();
        bool first = true;
        bool afterLabel = false;
        for (const Line& line : m_lines) {
            if (line.label) {
                y += first ? 0 : 12;
                const double h = measure(line.label, QSizeF(area.width(), -1)).height();
                if (apply)
                    const_cast<BadgeGridArea*>(this)->place(
                        line.label, QRectF(area.left(), y, area.width(), h));
                y += h + 6;
                afterLabel = true;
                first = false;
                continue;
            }
            y += first || afterLabel ? 0 : 8;
            double h = 0;
            for (QGraphicsWidget* w : line.cells)
                if (w)
                    h = std::max(h, measure(w, QSizeF(cell, -1)).height());
            if (apply)
                for (int c = 0; c < int(line.cells.size()); ++c)
                    if (QGraphicsWidget* w = line.cells[std::size_t(c)])
                        const_cast<BadgeGridArea*>(this)->place(
                            w, QRectF(area.left() + c * (cell + 8), y, cell, h));
            y += h;
            first = false;
            afterLabel = false;
        }
        return y - area.top();
    }

    std::vector<BadgeState> m_states;
    std::vector<std::pair<std::vector<BadgeState>, Subject>> m_groups;
    mutable double m_widestScale = 0;
    mutable double m_widest = 1;
    BadgeGridLayout m_layout;
    bool m_built = false;
    std::vector<Line> m_lines;
};

}  // namespace

ProgressBar::ProgressBar(double fraction, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_fraction(std::clamp(fraction, 0.0, 1.0))
{
    setMinimumHeight(14);
    setMaximumHeight(14);
    setPreferredHeight(14);
}

void ProgressBar::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect().adjusted(1.25, 1.25, -1.25, -1.25);
    QPainterPath shape;
    shape.addRoundedRect(r, 7, 7);
    painter->fillPath(shape, QColor::fromRgba(0xFFFFF1DD));
    painter->save();
    painter->setClipPath(shape);
    painter->fillRect(QRectF(r.left(), r.top(), r.width() * m_fraction, r.height()),
                      QColor::fromRgba(AppColors::orange));
    painter->restore();
    painter->setPen(QPen(QColor::fromRgba(AppColors::ink), 2.5));
    painter->drawPath(shape);
}

QGraphicsWidget* makeProgressBadgeCard(std::vector<BadgeState> states, bool compact)
{
    auto* section = new Column;
    section->setCrossAlign(CrossAlign::Stretch);
    auto* title = new FitText(QStringLiteral("Тэмдгүүд"), head(20));
    section->add(title);
    section->addSpacing(8);
    section->add(new BadgeGridArea(states));

    QGraphicsWidget* body;
    if (compact) {
        auto* column = new Column;
        column->setCrossAlign(CrossAlign::Stretch);
        column->add(nextPanel(states));
        column->addSpacing(12);
        column->add(section);
        body = column;
    } else {
        auto* row = new Row;
        row->setCrossAlign(CrossAlign::Start);
        row->add(new SizedBox(QSizeF(200, -1), nextPanel(states)));
        row->addSpacing(16);
        row->addFlex(section);
        body = row;
    }
    auto* card = new PaperCard(body);
    card->setColor(AppColors::white);
    card->setRadius(18);
    card->setBorderWidth(2.5);
    card->setShadowOffset(QPointF(0, 5));
    card->setPadding(QMarginsF(16, 14, 16, 14));
    card->setObjectName(QStringLiteral("progress-badges"));
    return card;
}

QGraphicsWidget* makeProgressStickerCard(std::vector<StickerDef> defs,
                                         const QSet<QString>& unlocked)
{
    std::stable_sort(defs.begin(), defs.end(),
                     [](const StickerDef& a, const StickerDef& b) { return a.order < b.order; });
    const int earned = int(std::count_if(
        defs.begin(), defs.end(), [&](const StickerDef& d) { return unlocked.contains(d.slug); }));
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    auto* titleRow = new Row;
    titleRow->setCrossAlign(CrossAlign::Center);
    auto* title = new FitText(QStringLiteral("Стикер"), head(20));
    titleRow->addFlex(title);
    titleRow->addSpacing(8);
    auto* count =
        new FitText(QString::number(earned) + QStringLiteral(" / ") + QString::number(defs.size()),
                    bodyText(12));
    count->setObjectName(QStringLiteral("progress-stickers-count"));
    titleRow->add(count);
    column->add(titleRow);
    column->addSpacing(8);

    const auto groups =
        rewardsBySubject<StickerDef>(defs, [](const StickerDef& d) { return d.subject; });
    const auto block = [&](const std::vector<StickerDef>& items) {
        for (std::size_t i = 0; i < items.size(); i += 3) {
            auto* line = new Row;
            line->setSpacing(8);
            for (std::size_t c = 0; c < 3; ++c) {
                if (i + c >= items.size()) {
                    line->addFlex(new SizedBox(QSizeF(0, 64)));
                    continue;
                }
                const StickerDef& d = items[i + c];
                const bool open = unlocked.contains(d.slug);
                auto* icon = new EntityIcon(d.iconAsset(), d.emoji, 46, 30);
                if (!open)
                    icon->setGraphicsEffect(new ColourMatrixEffect(lockedPictureMatrix()));
                auto* tile = new DecoratedBox(new Align(Qt::AlignCenter, icon));
                BoxStyle style;
                style.fill = QColor::fromRgba(open ? AppColors::white : 0xFFF7F1E8);
                style.borderColor = QColor::fromRgba(AppColors::ink);
                style.borderWidth = 2;
                style.radius = 12;
                tile->setBoxStyle(style);
                tile->setObjectName(QStringLiteral("progress-sticker-") + d.slug);
                setSemantics(tile, {.label = zirvel::tr(d.title),
                                    .role = SemanticsRole::Image,
                                    .excludeDescendants = true});
                line->addFlex(new SizedBox(QSizeF(-1, 64), tile));
            }
            column->add(line);
            column->addSpacing(8);
        }
        QStringList thresholds;
        for (const StickerDef& d : items)
            thresholds << QString::number(d.starsToUnlock());
        auto* unlocks = text(zirvel::trArgs(QStringLiteral("Од цуглуулахад нээгдэнэ: {0} од"),
                                            {thresholds.join(QStringLiteral(", "))}),
                             bodyText(12), 3);
        unlocks->setTextAlign(Qt::AlignLeft);
        column->add(unlocks);
    };
    if (groups.size() < 2) {
        block(defs);
    } else {
        bool first = true;
        for (const auto& [items, subject] : groups) {
            if (!first)
                column->addSpacing(12);
            first = false;
            column->add(subjectLabel(subject, QStringLiteral("progress-stickers-") + subject.id));
            column->addSpacing(6);
            block(items);
        }
    }
    auto* card = new PaperCard(column);
    card->setColor(AppColors::white);
    card->setRadius(18);
    card->setBorderWidth(2.5);
    card->setShadowOffset(QPointF(0, 5));
    card->setPadding(QMarginsF(16, 14, 16, 14));
    card->setObjectName(QStringLiteral("progress-stickers"));
    return card;
}

}  // namespace zirvel

#include "app/features/simulators/sims/hormones/view/hm_signal_parts.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/hormones/model/hm_signal_texts.h"
#include "app/features/simulators/sims/hormones/model/hm_texts.h"
#include "app/features/simulators/sims/hormones/view/hm_shapes.h"
#include "platform/ui/layout/linear_box.h"

#include <QPainter>
#include <algorithm>

namespace zirvel {

namespace ui = platform::ui;
using namespace hormones;

namespace {

constexpr quint32 kLilacFill = 0xFFF1EAF8;
constexpr quint32 kHormoneText = 0xFF5E3D80;
constexpr double kRadius = 7;

QString t(const char* text)
{
    return bioText(QString::fromUtf8(text));
}

QColor faint(double alpha = 0.22)
{
    return bioColour(AppColors::ink, alpha);
}

// Rows stacked from the top, each as high as the smaller of `most` and an equal share of the
// height, `gap` apart: a short list shrinks its rows alike instead of cutting the last.
class RowStack : public QGraphicsWidget {
public:
    RowStack(std::vector<QGraphicsWidget*> rows, double most, double gap)
        : m_rows(std::move(rows))
        , m_most(most)
        , m_gap(gap)
    {
        for (QGraphicsWidget* row : m_rows)
            row->setParentItem(this);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    }
    void setGeometry(const QRectF& rect) override
    {
        QGraphicsWidget::setGeometry(rect);
        const double n = double(m_rows.size());
        const double h = std::max(0.0, std::min(m_most, (rect.height() - m_gap * (n - 1)) / n));
        double y = 0;
        for (QGraphicsWidget* row : m_rows) {
            row->setGeometry(QRectF(0, y, rect.width(), h));
            y += h + m_gap;
        }
    }

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint) const override
    {
        const double n = double(m_rows.size());
        switch (which) {
        case Qt::MinimumSize: return {20, n * 8 + (n - 1) * m_gap};
        case Qt::PreferredSize: return {80, n * m_most + (n - 1) * m_gap};
        default: return QGraphicsWidget::sizeHint(which, constraint);
        }
    }

private:
    std::vector<QGraphicsWidget*> m_rows;
    double m_most;
    double m_gap;
};

BioReadableTap* readableRow(SimReadableBuilder page, QGraphicsWidget* row, const QString& key, QGraphicsObject* owner)
{
    auto* tap = new BioReadableTap(std::move(page), row, key);
    tap->setCardOwner(owner);
    return tap;
}

}  // namespace

// ---- HmRowBox ----

HmRowBox::HmRowBox(FitText* text, std::optional<HmHormone> shape, double shapeSize, bool enlarge,
                   QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_text(text)
    , m_shape(shape)
    , m_shapeSize(shapeSize)
{
    m_text->setParentItem(this);
    if (enlarge) {
        m_icon = new SimReadableIcon(12);
        m_icon->setParentItem(this);
    }
}

void HmRowBox::setLook(const Look& look)
{
    if (look == m_look)
        return;
    const bool sameText = look.text == m_look.text && look.weight == m_look.weight;
    m_look = look;
    m_text->setStyle(m_text->style().withColor(look.textColour));
    if (!sameText) {
        TextStyle style = m_text->style();
        style.weight = look.weight;
        m_text->setStyle(style);
        m_text->setText(look.text);
        // The text keeps its box: it is fitted again there before the next paint.
        place();
    }
    update();
}

QRectF HmRowBox::markBox() const
{
    const double h = size().height();
    if (m_shape)
        return QRectF(6, (h - m_shapeSize) / 2, m_shapeSize, m_shapeSize);
    if (m_look.dot)
        return QRectF(6, (h - 9) / 2, 9, 9);
    return {};
}

void HmRowBox::place()
{
    const QSizeF s = size();
    const QRectF mark = markBox();
    const double left = mark.isEmpty() ? 6 : mark.right() + 5;
    double right = s.width() - 5;
    if (m_icon) {
        const double d = std::min(12.0, std::max(0.0, s.height() - 4));
        m_icon->setGeometry(QRectF(right - d, (s.height() - d) / 2, d, d));
        right -= d + 4;
    }
    // Above and below, the text keeps clear of the border at its widest (a known row's 1.6) by
    // 1.2, so that its first line does not start on the border; a row too short for its lines
    // with that room (a short row of the compact table) keeps 1.
    const auto place = [&](double inset) {
        m_text->setGeometry(QRectF(left, inset, std::max(0.0, right - left), std::max(0.0, s.height() - 2 * inset)));
    };
    place(1.6 + 1.2);
    if (m_text->cutByBox())
        place(1);
}

void HmRowBox::setGeometry(const QRectF& rect)
{
    QGraphicsWidget::setGeometry(rect);
    place();
}

QSizeF HmRowBox::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    switch (which) {
    case Qt::MinimumSize: return {20, 8};
    case Qt::PreferredSize: return {100, 22};
    default: return QGraphicsWidget::sizeHint(which, constraint);
    }
}

void HmRowBox::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const double w = m_look.borderWidth;
    const QRectF box = rect().adjusted(w / 2, w / 2, -w / 2, -w / 2);
    painter->setPen(QPen(m_look.border, w));
    painter->setBrush(m_look.fill);
    painter->drawRoundedRect(box, kRadius, kRadius);
    const QRectF mark = markBox();
    if (mark.isEmpty())
        return;
    if (m_shape) {
        const HmShape shape = hmInfo(*m_shape).shape;
        painter->setPen(QPen(QColor::fromRgba(kHmInk), 1));
        painter->setBrush(QColor::fromRgba(hmHormoneColor(*m_shape)));
        painter->drawPath(hmShapePath(shape, mark.center(), mark.width() / 2 - 0.5));
    } else if (m_look.dot) {
        painter->setPen(QPen(QColor::fromRgba(kHmEffectLilac), 1.6));
        painter->setBrush(*m_look.dot ? QColor::fromRgba(kHmEffectLilac) : QColor(Qt::white));
        painter->drawEllipse(mark.adjusted(0.8, 0.8, -0.8, -0.8));
    }
}

// ---- HmCompareColumns ----

namespace {

// The least width at which no word of `text` is broken at its least type size (a box too low for
// any larger size), to a quarter pixel.
double leastWholeWidth(const FitText* text)
{
    const auto broken = [text](double w) { return text->breaksWordAt(QSizeF(w, 1)); };
    double lo = 0, hi = 64;
    while (broken(hi) && hi < 4096)
        hi *= 2;
    while (hi - lo > 0.25) {
        const double mid = (lo + hi) / 2;
        (broken(mid) ? lo : hi) = mid;
    }
    return hi;
}

}  // namespace

HmCompareColumns::HmCompareColumns(std::vector<double> shares, double padding)
    : m_shares(std::move(shares))
    , m_padding(padding)
    , m_texts(m_shares.size())
{
}

void HmCompareColumns::addText(int column, const FitText* text)
{
    m_texts[size_t(column)].push_back(text);
    m_needs.clear();
    m_total = -1;
}

std::vector<double> HmCompareColumns::widths(double total) const
{
    if (total == m_total)
        return m_widths;
    const size_t n = m_shares.size();
    if (m_needs.size() != n) {
        m_needs.assign(n, 0.0);
        for (size_t c = 0; c < n; ++c)
            for (const FitText* text : m_texts[c])
                if (!text->text().isEmpty())
                    m_needs[c] = std::max(m_needs[c], leastWholeWidth(text) + m_padding);
    }
    double shareSum = 0, needSum = 0;
    for (size_t c = 0; c < n; ++c) {
        shareSum += m_shares[c];
        needSum += m_needs[c];
    }
    std::vector<double> w(n);
    for (size_t c = 0; c < n; ++c)
        w[c] = shareSum > 0 ? total * m_shares[c] / shareSum : 0;
    // Where every column's words can stand whole, the short columns take what they lack from
    // the others' room above their own needs, in proportion to it.
    if (needSum <= total) {
        double lack = 0, spare = 0;
        for (size_t c = 0; c < n; ++c) {
            lack += std::max(0.0, m_needs[c] - w[c]);
            spare += std::max(0.0, w[c] - m_needs[c]);
        }
        if (lack > 0 && spare > 0) {
            const double give = lack / spare;
            for (size_t c = 0; c < n; ++c)
                w[c] = w[c] < m_needs[c] ? m_needs[c] : w[c] - (w[c] - m_needs[c]) * give;
        }
    }
    m_total = total;
    m_widths = w;
    return w;
}

// ---- HmCompareLine ----

HmCompareLine::HmCompareLine(std::vector<FitText*> cells, std::shared_ptr<const HmCompareColumns> columns, bool rule,
                             double labelHeight, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_cells(std::move(cells))
    , m_columns(std::move(columns))
    , m_rule(rule)
    , m_labelHeight(labelHeight)
{
    for (FitText* cell : m_cells)
        cell->setParentItem(this);
}

void HmCompareLine::setGeometry(const QRectF& rect)
{
    QGraphicsWidget::setGeometry(rect);
    const double top = m_rule ? 2 : 0;
    const std::vector<double> widths = m_columns->widths(rect.width());
    double below = top;
    if (m_labelHeight > 0) {
        below = std::min(rect.height(), top + m_labelHeight);
        m_cells[0]->setGeometry(QRectF(1, top, std::max(0.0, rect.width() - 2), below - top));
    }
    double x = 0;
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        const double w = widths[i];
        if (i > 0 || m_labelHeight <= 0)
            m_cells[i]->setGeometry(QRectF(x + 1, below, std::max(0.0, w - 4), std::max(0.0, rect.height() - below)));
        x += w;
    }
}

QSizeF HmCompareLine::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    switch (which) {
    case Qt::MinimumSize: return {30, 10};
    case Qt::PreferredSize: return {200, 28};
    default: return QGraphicsWidget::sizeHint(which, constraint);
    }
}

void HmCompareLine::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!m_rule)
        return;
    painter->setPen(QPen(faint(0.18), 1));
    painter->drawLine(QPointF(0, 0.5), QPointF(size().width(), 0.5));
}

// ---- HmSplitRow ----

HmSplitRow::HmSplitRow(QGraphicsWidget* left, QGraphicsWidget* right, double rightShare, double leftShareLeast,
                       double spacing, std::function<double()> rightLeast)
    : m_left(left)
    , m_right(right)
    , m_rightShare(rightShare)
    , m_leftShareLeast(leftShareLeast)
    , m_spacing(spacing)
    , m_rightLeast(std::move(rightLeast))
{
    adopt(m_left);
    adopt(m_right);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSizeF HmSplitRow::measureContent(QSizeF constraint) const
{
    const QSizeF left = measure(m_left, {-1, constraint.height()});
    const QSizeF right = measure(m_right, {-1, constraint.height()});
    return {left.width() + m_spacing + right.width(), std::max(left.height(), right.height())};
}

void HmSplitRow::arrange(const QRectF& content)
{
    if (!m_least)
        m_least = m_rightLeast ? m_rightLeast() : 0.0;
    const double room = std::max(0.0, content.width() - m_spacing);
    const double most = room * (1 - m_leftShareLeast);
    const double right = std::max(room * m_rightShare, std::min(most, *m_least));
    place(m_left, QRectF(content.left(), content.top(), room - right, content.height()));
    place(m_right, QRectF(content.left() + room - right + m_spacing, content.top(), right, content.height()));
}

// ---- Cards ----

QGraphicsWidget* hmTitledCard(QGraphicsWidget* child, const QString& title, const QString& key,
                              QGraphicsWidget* trailing)
{
    QGraphicsWidget* inside = child;
    if (!title.isEmpty() || trailing) {
        auto* col = new ui::Column;
        col->setCrossAlign(ui::CrossAlign::Stretch);
        if (trailing) {
            auto* head = new ui::Row;
            head->setCrossAlign(ui::CrossAlign::Center);
            if (title.isEmpty())
                head->addStretch(1);
            else
                head->addFlex(new BioPanelTitle(title, 14.0, 1), 1);
            head->addSpacing(4);
            head->add(trailing);
            col->add(head);
        } else {
            col->add(new BioPanelTitle(title, 14.0, 1));
        }
        col->addSpacing(3);
        col->addFlex(child, 1);
        inside = col;
    }
    auto* card = new BioCard(inside, QMarginsF(7, 5, 7, 6), AppColors::white);
    if (!key.isEmpty())
        card->setObjectName(key);
    return card;
}

QGraphicsWidget* hmEffectList(const HmController& c, bool compact, const HmKeep& keep, QGraphicsObject* owner)
{
    const HmController* cc = &c;
    const double size = compact ? 12.5 : 10;
    std::vector<QGraphicsWidget*> rows;
    for (int e = 0; e < kHmEffects; ++e) {
        const auto effect = HmEffect(e);
        // Two lines where a narrow card has the height for them.
        auto* text = bioFitText(QString(), size, 700, AppColors::ink, compact ? 2 : 1, compact ? 12.2 : 7.5);
        text->setObjectName(QStringLiteral("hm-eff-%1-text").arg(e));
        auto* box = new HmRowBox(text, std::nullopt, 0, false);
        const auto look = [cc, effect, compact] {
            const bool on = hmEffectReached(effect, cc->signalRun() ? &*cc->signalRun() : nullptr);
            HmRowBox::Look l;
            l.fill = on ? QColor::fromRgba(kLilacFill) : bioColour(AppColors::white, 0.5);
            l.border = on ? QColor::fromRgba(kHmEffectLilac) : faint();
            l.borderWidth = on ? 1.6 : 1.2;
            if (!compact)
                l.dot = on;
            l.text = hmEffectShown(effect, on);
            l.weight = on ? 900 : 700;
            return l;
        };
        box->setLook(look());
        keep(box, [box, look] { box->setLook(look()); });
        rows.push_back(readableRow(
            [effect] {
                SimReadableContent page;
                page.heading = hmEffectName(effect);
                page.paragraphs = {hmEffectPage(effect)};
                return page;
            },
            box, QStringLiteral("hm-eff-%1").arg(e), owner));
    }
    auto* list = new RowStack(std::move(rows), compact ? 30 : 22, 2);
    list->setObjectName(QStringLiteral("hm-effects"));
    return list;
}

QGraphicsWidget* hmCompareCard(const HmController& c, bool compact, const HmKeep& keep, QGraphicsObject* owner)
{
    const HmController* cc = &c;
    const double size = compact ? 12.5 : 10;
    // Never below 8 px on a 854 × 480 window.
    const double least = compact ? 12.2 : 7.5;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    const auto head = [&](const QString& text) {
        return bioFitText(text, compact ? 12.5 : 10, 900, AppColors::muted, 1, least);
    };
    // The label stands over its values in a narrow card and takes no column there.
    auto columns = std::make_shared<HmCompareColumns>(
        compact ? std::vector<double>{0, 50, 50} : std::vector<double>{27, 37, 36}, 4);
    col->add(bioSized(new HmCompareLine({head(QString()), head(t("МЭДРЭЛИЙН")), head(t("ДААВРЫН"))}, columns, false),
                      -1, 14));
    // The columns are measured for the values a finished run shows, so they keep their widths
    // when the run reveals them.
    HmSignalRun finished;
    finished.advance(1e6);
    const std::vector<int> shown = compact ? std::vector<int>{2, 3, 4} : std::vector<int>{0, 1, 2, 3, 4};
    for (int r : shown) {
        // A narrow card leaves the times to the row's page.
        const HmCompareRow now = hmCompareRow(r, cc->signalRun() ? &*cc->signalRun() : nullptr, !compact);
        const HmCompareRow full = hmCompareRow(r, &finished, !compact);
        auto* label = bioFitText(now.label, size, 900, kHmLabel, compact ? 1 : 2, least);
        // A value with its time may take a third line in the wide card's rows.
        const int lines = compact ? 2 : 3;
        auto* nerve = bioFitText(now.nerve, size, 800, kHmNerveAmber, lines, least);
        auto* hormone = bioFitText(now.hormone, size, 800, kHormoneText, lines, least);
        nerve->setObjectName(QStringLiteral("hm-cmp-%1-nerve").arg(r));
        hormone->setObjectName(QStringLiteral("hm-cmp-%1-hormone").arg(r));
        auto* line = new HmCompareLine({label, nerve, hormone}, columns, true, compact ? 15 : 0);
        // Hidden twins with the finished run's values, for the columns' measure only.
        for (const auto& [column, text] : {std::pair{1, full.nerve}, std::pair{2, full.hormone}}) {
            auto* twin = bioFitText(text, size, 800, kHmNerveAmber, lines, least);
            twin->setParentItem(line);
            twin->setVisible(false);
            columns->addText(column, twin);
        }
        if (!compact)
            columns->addText(0, label);
        keep(line, [cc, r, nerve, hormone, compact] {
            const HmCompareRow shown = hmCompareRow(r, cc->signalRun() ? &*cc->signalRun() : nullptr, !compact);
            nerve->setText(shown.nerve);
            hormone->setText(shown.hormone);
        });
        col->addFlex(readableRow(
                         [cc, r] {
                             SimReadableContent page;
                             page.heading = hmCompareRow(r, nullptr).label;
                             page.paragraphs = hmComparePage(r, cc->signalRun() ? &*cc->signalRun() : nullptr);
                             return page;
                         },
                         line, QStringLiteral("hm-cmp-%1").arg(r), owner),
                     1);
    }
    auto* card = new BioCard(col, QMarginsF(7, 4, 7, 4), AppColors::white);
    card->setObjectName(QStringLiteral("hm-compare"));
    return card;
}

namespace {

// A table row's text; a narrow table leaves the gland to the row's page.
QString hmTableShown(HmHormone hormone, bool known, bool compact)
{
    QString text = compact ? hmTableRowShort(hormone, known) : hmTableRowText(hormone, known);
    // The arrow stays with the word before it, and "?" with the arrow; "→ ?" may take a line of
    // its own, as the table's width is measured with every target known («Wachstumshormon» over
    // «→ ?» beside «Vordere Hypophyse»).
    if (known)
        text.replace(QString::fromUtf8(" → "), QChar(0x00A0) + QString::fromUtf8("→ "));
    text.replace(QString::fromUtf8("→ ?"), QString::fromUtf8("→") + QChar(0x00A0) + QStringLiteral("?"));
    return text;
}

}  // namespace

double hmTableCardWholeWidth(const QGraphicsWidget* table)
{
    // A row's text stands between its mark (6 + 11 + 5) and its reading icon (12 + 4 + 5).
    // The card pads its content by its inset (7) and its frame (2.5) on each side.
    constexpr double rowChrome = 22 + 21, cardMargins = 2 * (7 + 2.5);
    double least = 0;
    for (QGraphicsItem* child : table->childItems()) {
        const auto* text = dynamic_cast<const FitText*>(child);
        if (text && text->objectName() == QLatin1String("hm-row-measure"))
            least = std::max(least, leastWholeWidth(text));
    }
    return least > 0 ? least + rowChrome + cardMargins + 1 : 0;
}

QGraphicsWidget* hmHormoneTable(const HmController& c, bool compact, const HmKeep& keep, QGraphicsObject* owner)
{
    const HmController* cc = &c;
    std::vector<QGraphicsWidget*> rows;
    for (int h = 0; h < kHmHormones; ++h) {
        const auto hormone = HmHormone(h);
        // Three lines: a gland, a hormone and its targets rarely fit two in the table's width.
        auto* text = bioFitText(QString(), compact ? 12.5 : 10.5, 800, AppColors::ink, 3, compact ? 12.2 : 7.5);
        text->setObjectName(QStringLiteral("hm-row-%1-text").arg(h));
        auto* box = new HmRowBox(text, hormone, 11, true);
        const auto look = [cc, hormone, compact] {
            const bool known = cc->isReleased(hormone);
            HmRowBox::Look l;
            l.fill = known ? QColor(Qt::white) : bioColour(AppColors::white, 0.35);
            l.border = known ? QColor::fromRgba(AppColors::ink) : faint();
            l.borderWidth = known ? 1.6 : 1.2;
            // A narrow table leaves the gland to the row's page.
            l.text = hmTableShown(hormone, known, compact);
            l.textColour = known ? AppColors::ink : AppColors::muted;
            l.weight = 800;
            return l;
        };
        box->setLook(look());
        keep(box, [box, look] { box->setLook(look()); });
        rows.push_back(readableRow(
            [cc, hormone] {
                SimReadableContent page;
                page.heading = hmHormoneName(hormone);
                page.paragraphs = {hmTablePage(hormone, cc->isReleased(hormone))};
                return page;
            },
            box, QStringLiteral("hm-row-%1").arg(h), owner));
    }
    auto* table = new RowStack(std::move(rows), 34, compact ? 2 : 3);
    table->setObjectName(QStringLiteral("hm-table"));
    // Hidden twins of the rows' texts with every target known, for the table's measure only.
    for (int h = 0; h < kHmHormones; ++h) {
        auto* twin = bioFitText(hmTableShown(HmHormone(h), true, compact), compact ? 12.5 : 10.5, 800, AppColors::ink,
                                3, compact ? 12.2 : 7.5);
        twin->setObjectName(QStringLiteral("hm-row-measure"));
        twin->setParentItem(table);
        twin->setVisible(false);
    }
    return table;
}

}  // namespace zirvel

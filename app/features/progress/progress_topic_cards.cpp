#include "app/features/progress/progress_topic_cards.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/progress/progress_badge_card.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"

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

TextStyle bodyText(double size, int weight = 800, quint32 color = kTextInk)
{
    return AppText::display(size,
                            {.color = color, .height = 1.25, .letterSpacing = 0, .weight = weight});
}

FitText* text(const QString& source, const TextStyle& style, int lines = 1, double min = 8)
{
    auto* t = new FitText(source, style);
    t->setMaxLines(lines);
    t->setMinFontSize(min);
    return t;
}

PaperCard* card(QGraphicsWidget* child, const QString& key)
{
    auto* c = new PaperCard(child);
    c->setColor(AppColors::white);
    c->setRadius(18);
    c->setBorderWidth(2.5);
    c->setShadowOffset(QPointF(0, 5));
    c->setPadding(QMarginsF(16, 14, 16, 14));
    c->setObjectName(key);
    return c;
}

QGraphicsWidget* sectionTitle(const QString& title, QGraphicsWidget* trailing)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->addFlex(text(title, head(20)));
    if (trailing) {
        row->addSpacing(8);
        row->add(trailing);
    }
    return row;
}

// The first and final results as two bars over one track, the shorter drawn on top.
class GainBars : public QGraphicsWidget {
public:
    GainBars(std::optional<int> first, int final)
        : m_first(first)
        , m_final(final)
    {
        setMinimumHeight(16);
        setMaximumHeight(16);
        setPreferredHeight(16);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect().adjusted(1.25, 1.25, -1.25, -1.25);
        QPainterPath shape;
        shape.addRoundedRect(r, 8, 8);
        painter->fillPath(shape, QColor::fromRgba(0xFFFFF1DD));
        painter->save();
        painter->setClipPath(shape);
        const auto bar = [&](int percent, quint32 colour) {
            const double f = std::clamp(percent / 100.0, 0.0, 1.0);
            painter->fillRect(QRectF(r.left(), r.top(), r.width() * f, r.height()),
                              QColor::fromRgba(colour));
        };
        constexpr quint32 dark = 0xFF12755A, pale = 0xFF9CCFBF;
        if (!m_first) {
            bar(m_final, dark);
        } else if (m_final < *m_first) {
            bar(*m_first, pale);
            bar(m_final, dark);
        } else {
            bar(m_final, dark);
            bar(*m_first, pale);
        }
        painter->restore();
        painter->setPen(QPen(QColor::fromRgba(AppColors::ink), 2.5));
        painter->drawPath(shape);
    }

private:
    std::optional<int> m_first;
    int m_final;
};

QGraphicsWidget* finalOnlyPill()
{
    auto* pill = new DecoratedBox(
        text(QStringLiteral("ЭЦСИЙН"),
             AppText::body(10, {.color = AppColors::muted, .letterSpacing = 1.2, .weight = 900})));
    BoxStyle style;
    const QColor muted = QColor::fromRgba(AppColors::muted);
    style.fill =
        QColor(255 + int((muted.red() - 255) * 0.16), 255 + int((muted.green() - 255) * 0.16),
               255 + int((muted.blue() - 255) * 0.16));
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 2;
    style.radius = 999;
    pill->setBoxStyle(style);
    pill->setPadding(QMarginsF(8, 2, 8, 2));
    return pill;
}

// Lays out a title column of min(share × width, cap), then the rest of the row.
class SharedRow : public LayoutBox {
public:
    SharedRow(QGraphicsWidget* title, QGraphicsWidget* rest, double share, double cap,
              double minHeight)
        : m_title(title)
        , m_rest(rest)
        , m_share(share)
        , m_cap(cap)
        , m_minHeight(minHeight)
    {
        adopt(m_title);
        adopt(m_rest);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double width = std::max<qreal>(0, constraint.width());
        const double t = std::min(width * m_share, m_cap);
        const double h = std::max({m_minHeight, measure(m_title, QSizeF(t, -1)).height(),
                                   measure(m_rest, QSizeF(width - t, -1)).height()});
        return {width, h};
    }
    void arrange(const QRectF& content) override
    {
        const double t = std::min(content.width() * m_share, m_cap);
        const double th = measure(m_title, QSizeF(t, -1)).height();
        place(m_title, QRectF(content.left(), content.center().y() - th / 2, t, th));
        const double rh = measure(m_rest, QSizeF(content.width() - t, -1)).height();
        place(m_rest,
              QRectF(content.left() + t, content.center().y() - rh / 2, content.width() - t, rh));
    }

private:
    QGraphicsWidget* m_title;
    QGraphicsWidget* m_rest;
    double m_share, m_cap, m_minHeight;
};

QGraphicsWidget* gainRow(const Topic& topic, const TopicTestResult& result)
{
    auto* titles = new Column;
    titles->setCrossAlign(CrossAlign::Stretch);
    // A topic's title shrinks rather than break a word («Reaktionsgleichungen»).
    FitText* title = text(zirvel::tr(topic.title), head(14), 2, 11);
    title->setWholeWords(true);
    titles->add(title);
    auto* line = text(testGainScoreLine(result), bodyText(11));
    line->setObjectName(QStringLiteral("test-gain-line"));
    titles->add(line);
    auto* rest = new Row;
    rest->setCrossAlign(CrossAlign::Center);
    rest->addSpacing(10);
    auto* bars = new GainBars(result.pre ? std::optional<int>(result.pre->percent()) : std::nullopt,
                              result.post->percent());
    bars->setObjectName(QStringLiteral("test-gain-bars"));
    rest->addFlex(bars);
    rest->addSpacing(10);
    if (result.pre)
        rest->add(new TopicTestDeltaChip(result.deltaPercent().value_or(0), 11));
    else
        rest->add(finalOnlyPill());
    auto* row = new SharedRow(titles, rest, 0.4, 170, 40);
    row->setObjectName(QStringLiteral("test-gain-row:") + topic.slug);
    return row;
}

// The star count, the activities done and their total, scaled down to fit 104.
class CountBox : public LayoutBox {
public:
    explicit CountBox(QGraphicsWidget* content)
        : m_content(content)
    {
        adopt(m_content);
    }

protected:
    QSizeF measureContent(QSizeF) const override { return {104, measure(m_content).height()}; }
    void arrange(const QRectF& content) override
    {
        const QSizeF natural = measure(m_content);
        const double k =
            natural.width() > content.width() ? content.width() / natural.width() : 1.0;
        place(m_content, QRectF(0, 0, natural.width(), natural.height()));
        m_content->setScale(k);
        m_content->setPos(content.right() - natural.width() * k,
                          content.center().y() - natural.height() * k / 2);
    }

private:
    QGraphicsWidget* m_content;
};

// A topic row's content, 4 clear of its edges, over a pale rule 2 wide along its bottom.
class RuledRow : public LayoutBox {
public:
    explicit RuledRow(QGraphicsWidget* content)
        : m_content(content)
    {
        adopt(m_content);
        setPadding(QMarginsF(0, 4, 0, 4));
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->fillRect(QRectF(0, size().height() - 2, size().width(), 2),
                          QColor::fromRgba(0xFFFFF1DD));
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return measure(m_content, constraint);
    }
    void arrange(const QRectF& content) override { place(m_content, content); }

private:
    QGraphicsWidget* m_content;
};

QGraphicsWidget* topicRow(const Topic& topic, const TopicsCardInput& in, bool compact)
{
    const std::vector<CompletedActivity> done = in.completedByTopic.value(topic.id);
    int stars = 0;
    for (const CompletedActivity& a : done)
        stars += a.stars;
    std::optional<int> total;
    if (in.activityCount && in.activityCount->contains(topic.id))
        total = in.activityCount->value(topic.id);

    auto* counts = new Row;
    counts->setCrossAlign(CrossAlign::Center);
    if (stars > 0) {
        counts->add(
            text(QString::fromUtf8("★"), AppText::body(16, {.color = 0xFFFFD166, .weight = 900})));
        counts->add(text(QString::number(stars), bodyText(13, 800, AppColors::ink)));
        counts->addSpacing(6);
    }
    QString doneText = QString::number(done.size());
    if (total)
        doneText += QStringLiteral(" / ") + QString::number(*total);
    counts->add(text(doneText, bodyText(13, 800, AppColors::ink)));

    auto* rest = new Row;
    rest->setCrossAlign(CrossAlign::Center);
    rest->addSpacing(10);
    rest->addFlex(new ProgressBar(total && *total != 0 ? double(done.size()) / *total : 0.0));
    rest->addSpacing(10);
    rest->add(new CountBox(counts));

    auto* title = text(zirvel::tr(topic.title), head(15, 1.15), 2, 10);
    title->setWholeWords(true);
    auto* row = new SharedRow(title, rest, compact ? 0.42 : 0.36, 240, 46);
    auto* area = new GestureArea;
    auto* ruled = new RuledRow(row);
    ruled->setObjectName(QStringLiteral("progress-topic-rule"));
    area->setContent(ruled);
    const QString slug = topic.slug;
    const auto open = in.open;
    area->setOnTap([open, slug] {
        if (open)
            open(slug);
    });
    area->setObjectName(QStringLiteral("progress-topic-") + topic.slug);
    return area;
}

}  // namespace

QString testGainScoreLine(const TopicTestResult& result)
{
    if (!result.post)
        return {};
    const TopicTestAttempt& f = *result.post;
    if (!result.pre)
        return QString::fromUtf8("— → ") + QString::number(f.score) + QStringLiteral(" / ")
               + QString::number(f.total);
    const TopicTestAttempt& p = *result.pre;
    if (p.total == f.total)
        return QString::number(p.score) + QString::fromUtf8(" → ") + QString::number(f.score)
               + QStringLiteral(" / ") + QString::number(f.total);
    return QString::number(p.score) + QLatin1Char('/') + QString::number(p.total)
           + QString::fromUtf8(" → ") + QString::number(f.score) + QLatin1Char('/')
           + QString::number(f.total);
}

QGraphicsWidget* makeTestGainCard(const std::vector<Topic>& visibleTopics,
                                  const UserProgress& progress)
{
    std::vector<TopicTestResult> all;
    for (const auto& [id, result] : progress.topicTests.entries())
        all.push_back(result);
    const std::optional<int> average = averageTopicTestDelta(all);

    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    QGraphicsWidget* chip = nullptr;
    if (average) {
        chip = new TopicTestDeltaChip(*average, 13);
        chip->setObjectName(QStringLiteral("test-gain-avg"));
    }
    column->add(sectionTitle(QStringLiteral("Сорилын ахиц"), chip));
    column->add(text(QStringLiteral("Сэдвийн эхний ба эцсийн сорилын зөрүү"), bodyText(12), 2));
    column->addSpacing(8);

    int firstOnly = 0;
    auto* rows = new Column;
    rows->setCrossAlign(CrossAlign::Stretch);
    rows->setSpacing(8);
    int shown = 0;
    for (const Topic& topic : visibleTopics) {
        const TopicTestResult* r = progress.topicTests.find(topic.id);
        if (!r)
            continue;
        if (r->post) {
            rows->add(gainRow(topic, *r));
            ++shown;
        } else if (r->pre) {
            ++firstOnly;
        }
    }
    if (shown > 0) {
        column->add(rows);
    } else {
        delete rows;
        column->add(text(QStringLiteral("Сэдвийн эхний сорилоо өгөөд, дуусгасны дараа дахин өгөхөд "
                                        "ахиц энд харагдана."),
                         bodyText(13, 700), 4));
        if (firstOnly > 0) {
            column->addSpacing(6);
            auto* count = text(zirvel::trCount(QStringLiteral("Эхний сорил өгсөн: {0} сэдэв"), firstOnly),
                               bodyText(13, 700), 2);
            count->setObjectName(QStringLiteral("test-gain-first-only"));
            column->add(count);
        }
    }
    return card(column, QStringLiteral("test-gain-card"));
}

QGraphicsWidget* makeTopicsCard(const TopicsCardInput& in, bool compact)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    auto* counts = text(
        zirvel::trArgs(QStringLiteral("эхэлсэн {0} · дуусгасан {1}"),
                       {QString::number(in.startedTopics), QString::number(in.completedTopics)}),
        bodyText(12));
    counts->setTextAlign(Qt::AlignRight);
    column->add(sectionTitle(QStringLiteral("Сэдвүүд"), counts));
    column->addSpacing(4);

    std::vector<const Topic*> shown;
    for (const Topic& t : in.visibleTopics)
        if (!in.completedByTopic.value(t.id).empty())
            shown.push_back(&t);
    if (shown.empty()) {
        column->addSpacing(6);
        column->add(text(QStringLiteral("Даалгавар хийж эхэлсэн сэдвүүд энд харагдана."),
                         bodyText(13, 700), 3));
        column->addSpacing(6);
    } else if (!in.subjectTitles) {
        for (const Topic* t : shown)
            column->add(topicRow(*t, in, compact));
    } else {
        for (const auto& [code, title] : *in.subjectTitles) {
            bool headed = false;
            for (const Topic* t : shown) {
                if (t->subjectId != code)
                    continue;
                if (!headed) {
                    headed = true;
                    column->addSpacing(10);
                    auto* heading = new FitText(title.toUpper(),
                                                AppText::display(12, {.color = AppColors::muted,
                                                                      .height = 1.25,
                                                                      .letterSpacing = 0,
                                                                      .weight = 900}));
                    heading->setObjectName(QStringLiteral("progress-subject-") + code);
                    column->add(heading);
                    column->addSpacing(2);
                }
                column->add(topicRow(*t, in, compact));
            }
        }
    }
    return card(column, QStringLiteral("progress-topics"));
}

}  // namespace zirvel

#include "app/features/topic_test/topic_test_result.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/topic_test/test_page.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <algorithm>

namespace zirvel {

using namespace platform::ui;

namespace {

constexpr quint32 kCream = 0xFFFFF1DD;

BoxStyle style(QColor fill, double border, double radius, double shadow = 0)
{
    BoxStyle s;
    s.fill = fill;
    s.borderColor = QColor::fromRgba(AppColors::ink);
    s.borderWidth = border;
    s.radius = radius;
    if (shadow > 0)
        s.shadows = {BoxShadow{QColor::fromRgba(AppColors::ink), QPointF(0, shadow), 0, 0}};
    return s;
}

QGraphicsWidget* chip(int i, bool wrong, std::function<void()> onTap)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Center);
    column->add(pageText(QString::number(i + 1),
                         AppText::body(12, {.color = wrong ? AppColors::white : AppColors::ink,
                                            .weight = 900}),
                         1, 8, Qt::AlignCenter));
    column->add(pageText(wrong ? QStringLiteral("✕") : QStringLiteral("✓"),
                         AppText::body(11, {.color = wrong ? AppColors::white : AppColors::green,
                                            .weight = 900}),
                         1, 8, Qt::AlignCenter));
    auto* box = new DecoratedBox(new Align(Qt::AlignCenter, column));
    box->setBoxStyle(wrong ? style(QColor::fromRgba(AppColors::readable(AppColors::red)), 2, 10, 2)
                           : style(overWhite(QColor::fromRgba(AppColors::green), 0.16), 2, 10));
    auto* press = tapArea(new SizedBox(QSizeF(36, 36), box), std::move(onTap), QStringLiteral("topic-test-chip-%1").arg(i));
    press->setToolTip(trArgs(wrong ? QStringLiteral("Асуулт {0} — буруу")
                                   : QStringLiteral("Асуулт {0} — зөв"),
                             {QString::number(i + 1)}));
    return press;
}

class CompareTrack : public QGraphicsWidget {
public:
    CompareTrack(double fraction, quint32 colour)
        : m_fraction(std::clamp(fraction, 0.0, 1.0))
        , m_colour(colour)
    {
        setAcceptedMouseButtons(Qt::NoButton);
        setMinimumHeight(10);
        setPreferredSize(100, 10);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const QRectF r = rect().adjusted(1, 1, -1, -1);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor::fromRgba(kCream));
        painter->drawRoundedRect(r, r.height() / 2, r.height() / 2);
        if (m_fraction > 0) {
            QRectF fill = r;
            fill.setWidth(std::max(r.height(), r.width() * m_fraction));
            painter->setBrush(QColor::fromRgba(m_colour));
            painter->drawRoundedRect(fill, r.height() / 2, r.height() / 2);
        }
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(QColor::fromRgba(AppColors::ink), 1.5));
        painter->drawRoundedRect(r, r.height() / 2, r.height() / 2);
    }
    double fraction() const { return m_fraction; }

private:
    double m_fraction;
    quint32 m_colour;
};

}  // namespace

QGraphicsWidget* makeTopicTestResultCard(const TopicTestResultInputs& in)
{
    const TopicTestOutcome& o = in.outcome;
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(10);
    column->add(pageText(QStringLiteral("ДҮН"),
                         AppText::body(12, {.color = in.accent, .letterSpacing = 2, .weight = 900}),
                         1, 9));
    auto* scoreRow = new Row;
    scoreRow->setCrossAlign(CrossAlign::Center);
    scoreRow->setSpacing(12);
    auto* score = pageText(QStringLiteral("%1 / %2").arg(o.score).arg(o.total),
                           AppText::display(44, {.color = AppColors::ink, .weight = 900}), 1, 24);
    score->setObjectName(QStringLiteral("topic-test-score"));
    scoreRow->add(score);
    auto* percent = new DecoratedBox(pageText(QString::number(o.percent) + QLatin1Char('%'),
                                              AppText::body(15, {.color = AppColors::ink,
                                                                 .weight = 900}),
                                              1, 10));
    percent->setBoxStyle(style(overWhite(QColor::fromRgba(in.accent), 0.2), 2, 999));
    percent->setPadding(QMarginsF(10, 4, 10, 4));
    percent->setObjectName(QStringLiteral("topic-test-percent"));
    scoreRow->add(percent);
    column->add(scoreRow);

    column->add(pageText(zirvel::tr(QStringLiteral("Асуулт бүрээр")).toUpper(),
                         AppText::body(11, {.color = AppColors::muted, .letterSpacing = 1.2,
                                            .weight = 900}),
                         1, 8));
    auto* chips = new Flow;
    chips->setSpacing(6);
    chips->setRunSpacing(6);
    for (int i = 0; i < in.questionCount; ++i) {
        const bool wrong = std::find(in.wrong.begin(), in.wrong.end(), i) != in.wrong.end();
        chips->add(chip(i, wrong, [review = in.onReview, i] { review(i); }));
    }
    column->add(chips);

    if (o.pre) {
        const auto bar = [](const QString& label, int p, quint32 colour, const QString& key) {
            auto* row = new Row;
            row->setCrossAlign(CrossAlign::Center);
            row->setSpacing(8);
            row->add(new SizedBox(
                QSizeF(60, -1),
                pageText(label, AppText::body(11, {.color = AppColors::muted, .weight = 900}), 1, 8)));
            auto* track = new CompareTrack(p / 100.0, colour);
            track->setObjectName(key);
            row->addFlex(new SizedBox(QSizeF(-1, 10), track));
            row->add(new SizedBox(QSizeF(38, -1),
                                  pageText(QString::number(p) + QLatin1Char('%'),
                                           AppText::body(12, {.color = AppColors::ink, .weight = 900}),
                                           1, 8, Qt::AlignRight)));
            return row;
        };
        QColor grey = QColor::fromRgba(AppColors::muted);
        grey.setAlphaF(0.35);
        column->add(bar(QStringLiteral("ЭХНИЙ"), o.pre->percent(), grey.rgba(),
                        QStringLiteral("topic-test-bar-pre")));
        column->add(bar(QStringLiteral("ЭЦСИЙН"), o.percent, in.accent,
                        QStringLiteral("topic-test-bar-post")));
        auto* delta = new TopicTestDeltaChip(o.delta, 13);
        delta->setObjectName(QStringLiteral("topic-test-delta"));
        column->add(new Align(Qt::AlignLeft, delta));
    }
    auto* message = pageText(trArgs(o.message.source, o.message.args),
                             AppText::body(16, {.color = AppColors::ink, .weight = 800}), 4, 11);
    message->setObjectName(QStringLiteral("topic-test-message"));
    column->add(message);
    if (in.phase != QLatin1String("post"))
        column->add(pageText(QStringLiteral("Сэдвээ дуусгасны дараа ижил сорилоо дахин өгч ахицаа "
                                            "харна."),
                             AppText::body(12, {.color = AppColors::muted, .weight = 700}), 3, 9));
    if (in.saveFailed) {
        auto* note = pageText(QStringLiteral("Дүн серверт хадгалагдсангүй — дараа дахин өгөөрэй."),
                              AppText::body(12, {.color = AppColors::muted, .weight = 700}), 3, 9);
        note->setObjectName(QStringLiteral("topic-test-save-failed"));
        column->add(note);
    }
    auto* buttons = new Flow;
    buttons->setSpacing(10);
    buttons->setRunSpacing(10);
    auto* done = pillButton(QStringLiteral("БОЛЛОО"), in.accent, !o.reviewFirst,
                            QStringLiteral("topic-test-done"), in.onDone);
    auto* review = pillButton(o.reviewLabel, in.accent, o.reviewFirst,
                              QStringLiteral("topic-test-review"),
                              [r = in.onReview] { r(std::nullopt); });
    if (o.reviewFirst) {
        buttons->add(review);
        buttons->add(done);
    } else {
        buttons->add(done);
        buttons->add(review);
    }
    column->addSpacing(4);
    column->add(buttons);

    auto* card = new PaperCard(column);
    card->setTilt(1);
    card->setPadding(QMarginsF(24, 22, 24, 22));
    card->setObjectName(QStringLiteral("topic-test-result"));
    return card;
}

}  // namespace zirvel

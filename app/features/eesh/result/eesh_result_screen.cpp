#include "app/features/eesh/result/eesh_result_screen.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/widgets/text_button_box.h"
#include "app/features/eesh/common/eesh_styles.h"
#include "app/features/eesh/eesh_subject.h"
#include "app/features/eesh/common/eesh_texts.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "app/features/eesh/result/eesh_breakdown.h"
#include "app/features/eesh/result/eesh_result_figures.h"
#include "app/features/eesh/result/eesh_task_grid.h"
#include "app/features/eesh/result/eesh_timing.h"
#include "app/features/eesh/result/eesh_timing_bars.h"
#include "app/state/eesh_providers.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/state/providers.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"

#include <QUrl>
#include <algorithm>
#include <cmath>

namespace zirvel {

using platform::ui::Column;
using platform::ui::CrossAlign;
using platform::ui::Row;
using platform::ui::SizedBox;
using namespace eesh_look;

namespace {

FitText* text(const QString& source, const TextStyle& style, double minSize,
              Qt::Alignment align = Qt::AlignLeft, int lines = 1)
{
    auto* t = kitText(source, style, lines);
    t->setMinFontSize(minSize);
    t->setTextAlign(align);
    return t;
}

QString encoded(const QString& id)
{
    return QString::fromUtf8(QUrl::toPercentEncoding(id));
}

QGraphicsWidget* stat(const QString& value, const QString& label)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(2);
    column->add(text(value, eeshHead(18), 11, Qt::AlignHCenter));
    column->add(text(label, eeshText(12, kMuted), 10, Qt::AlignHCenter));
    return eeshCard(column, std::nullopt, {}, 3, QMarginsF(6, 8, 6, 8));
}

}  // namespace

EeshResultScreen::EeshResultScreen(QString attemptId, platform::state::ProviderContainer& container,
                                   platform::router::Router* router, QGraphicsItem* parent)
    : EeshScreen(container, router, parent), m_id(std::move(attemptId))
{
    setObjectName(QStringLiteral("eesh-result-screen"));
    watchProviders();
}

void EeshResultScreen::build(platform::state::Consumer& c)
{
    const auto attempt = c.watch(eeshAttemptProvider(m_id));
    m_attempt.reset();
    m_error = nullptr;
    if (const EeshAttempt* a = attempt.valueOrNull())
        m_attempt = *a;
    else if (const auto* e = attempt.error())
        m_error = e->exception;
    m_groups.clear();
    m_history.clear();
    m_target.reset();
    if (m_attempt && m_attempt->finished && !m_attempt->resultsHidden()) {
        const auto groups = c.watch(eeshGroupsProvider);
        if (const auto* g = groups.valueOrNull())
            m_groups = *g;
        const auto history = c.watch(eeshHistoryProvider);
        if (const auto* h = history.valueOrNull())
            m_history = h->items;
        if (m_attempt->isFullPaper())
            m_target = c.watch(eeshRawTargetProvider);
    }
    rebuild();
}

void EeshResultScreen::showTiming(bool on)
{
    m_timing = on;
    rebuild();
}

void EeshResultScreen::showChapters(bool on)
{
    m_chapters = on;
    rebuild();
}

// A tap rebuilds the page only after its own handler has returned, since the rebuild deletes
// the tapped control.
void EeshResultScreen::later(std::function<void()> step)
{
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}

void EeshResultScreen::push(const QString& location)
{
    if (m_router)
        (void)m_router->push(location);
}

QGraphicsWidget* EeshResultScreen::buildContent(QSizeF size)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(10);
    const QSizeF inner(std::max(0.0, size.width() - 28), std::max(0.0, size.height() - 18));
    if (m_attempt && m_attempt->finished) {
        column->addFlex(buildFinished(*m_attempt, inner));
    } else {
        column->add(eeshBackRow(eeshBack({}, QStringLiteral("/eesh"), m_router)));
        if (m_attempt) {
            auto* running = new Column;
            running->setCrossAlign(CrossAlign::Center);
            running->setSpacing(12);
            running->add(text(QStringLiteral("Шалгалт дуусаагүй байна"), eeshHead(18), 12, Qt::AlignHCenter));
            const QString id = m_attempt->id.isEmpty() ? m_id : m_attempt->id;
            running->add(eeshPill({.label = QStringLiteral("Үргэлжлүүлэх"),
                                   .onTap = [r = m_router, id] {
                                       if (r)
                                           r->replace(QStringLiteral("/eesh/attempt/") + encoded(id));
                                   },
                                   .height = 44,
                                   .primary = true,
                                   .key = QStringLiteral("eesh-result-continue")}));
            column->addStretch();
            column->add(running);
            column->addStretch();
        } else {
            column->addFlex(eeshLoadFace(m_error, reloading(eeshAttemptProvider(m_id))));
        }
    }
    return new EeshPage(column);
}

QGraphicsWidget* EeshResultScreen::buildFinished(const EeshAttempt& a, QSizeF size)
{
    const bool hidden = a.resultsHidden();
    const bool timing = eesh_result::hasTiming(a);
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(10);
    auto* top = new Row;
    top->setSpacing(8);
    top->setCrossAlign(CrossAlign::Center);
    top->add(eeshBack({}, QStringLiteral("/eesh"), m_router));
    QStringList title;
    for (const QString& part :
         {eeshPaperTitle(a), eeshScoreText(a.score, a.maxScore, a.isFullPaper() ? a.scaled : std::nullopt)})
        if (!part.isEmpty())
            title << part;
    auto* titleText = text(title.join(QStringLiteral(" · ")), eeshHead(20), 12);
    titleText->setObjectName(QStringLiteral("eesh-result-title"));
    top->addFlex(titleText);
    if (!hidden) {
        const bool showTimingNow = m_timing && timing;
        top->add(eeshTab(QStringLiteral("Дүн"), !showTimingNow, [this] { later([this] { showTiming(false); }); },
                         QStringLiteral("eesh-result-tab-score")));
        top->add(eeshTab(QStringLiteral("Хариу"), false,
                         [this, id = a.id] { push(QStringLiteral("/eesh/review/") + encoded(id)); },
                         QStringLiteral("eesh-result-tab-review")));
        if (timing)
            top->add(eeshTab(QStringLiteral("Хугацаа"), showTimingNow, [this] { later([this] { showTiming(true); }); },
                             QStringLiteral("eesh-result-tab-timing")));
    }
    column->add(top);
    const QSizeF body(std::min(size.width(), 1100.0), std::max(0.0, size.height() - 54));
    if (hidden) {
        column->add(buildHidden(a));
        column->addStretch();
    }
    else if (m_timing && timing)
        column->addFlex(buildTiming(a, body.width()));
    else
        column->addFlex(buildSummary(a, body));
    auto* box = new SizedBox;
    box->setMaxSize(QSizeF(1100, -1));
    box->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    box->setChild(column);
    return box;
}

QGraphicsWidget* EeshResultScreen::buildSummary(const EeshAttempt& a, QSizeF size)
{
    const int percent = eesh_result::displayedPercent(a);
    const std::optional<int> delta = eesh_result::change(a, percent, m_history);
    const EeshBreakdown breakdown = EeshBreakdown::of(a);

    auto* score = new Column;
    score->setCrossAlign(CrossAlign::Center);
    score->setSpacing(2);
    QString top = eeshPaperTitle(a);
    if (a.isFirst)
        top += QStringLiteral(" · ") + zirvel::tr(QStringLiteral("анхны оролдлого"));
    // The card is narrow beside the grid: a long paper name with the first-try mark takes a
    // second line instead of losing its end.
    auto* paper = text(top, eeshText(13, kMuted), 10, Qt::AlignHCenter, 2);
    paper->setWholeWords(true);
    paper->setObjectName(QStringLiteral("eesh-result-paper"));
    score->add(paper);
    auto* big = text(QString::number(percent), eeshHead(54), 24, Qt::AlignHCenter);
    big->setObjectName(QStringLiteral("eesh-result-percent"));
    score->add(big);
    score->add(text(QStringLiteral("100-аас"), eeshText(13, kMuted), 10, Qt::AlignHCenter));
    if (a.isFullPaper() && a.scaled) {
        auto* scaled = text(trCount(QStringLiteral("≈{0} ЭЕШ оноо"), *a.scaled),
                            eeshHead(15), 10, Qt::AlignHCenter);
        scaled->setObjectName(QStringLiteral("eesh-result-scaled"));
        score->add(scaled);
    }
    if (m_target) {
        auto* target = new FitText(QString(), eeshText(13, percent >= *m_target ? kGreen : kInk));
        target->setText(eeshRawTargetResultText(percent, *m_target));
        target->setMaxLines(2);
        target->setMinFontSize(9);
        target->setTextAlign(Qt::AlignHCenter);
        target->setObjectName(QStringLiteral("eesh-result-target"));
        score->add(target);
    }
    if (delta) {
        const auto line = eesh_result::changeLine(*delta);
        auto* change = text(line.text, eeshText(13, line.color), 9, Qt::AlignHCenter, 2);
        change->setObjectName(QStringLiteral("eesh-result-change"));
        score->add(change);
    }
    auto* scoreCard = eeshCard(score, kYellow);
    scoreCard->setObjectName(QStringLiteral("eesh-result-score"));

    auto* stats = new Row;
    stats->setSpacing(8);
    stats->addFlex(stat(formatScore(breakdown.choiceEarned) + u'/' + formatScore(breakdown.choiceMax),
                        QStringLiteral("Сонгох")));
    stats->addFlex(stat(formatScore(breakdown.openEarned) + u'/' + formatScore(breakdown.openMax),
                        QStringLiteral("Задгай")));
    // The minutes' word in the form of the number above it; without a duration, the plural.
    const std::optional<int> minutes =
        a.durationSec ? std::optional(static_cast<int>(std::round(*a.durationSec / 60.0))) : std::nullopt;
    stats->addFlex(stat(minutes ? QString::number(*minutes) : QStringLiteral("—"),
                        trCount(QStringLiteral("минут"), minutes.value_or(5))));

    auto* actions = new Row;
    actions->setSpacing(10);
    actions->addFlex(eeshPill({.label = QStringLiteral("Бүх хариуг харах"),
                               .onTap = [this, id = a.id] { push(QStringLiteral("/eesh/review/") + encoded(id)); },
                               .height = 50,
                               .primary = true,
                               .maxLines = 2,
                               .key = QStringLiteral("eesh-result-review")}));
    if (!breakdown.chapters.empty()) {
        const QString location = eeshChapterLocation(breakdown.chapters.front().chapter, m_groups);
        actions->addFlex(eeshPill({.label = QStringLiteral("Сул сэдвээ давтах"),
                                   .onTap = [this, location] { push(location); },
                                   .height = 50,
                                   .maxLines = 2,
                                   .key = QStringLiteral("eesh-result-weak")}));
    }

    const bool wide = eesh_result::wideLayout(size.width());
    const double leftWidth = wide ? std::clamp(size.width() * 0.24, 180.0, 260.0)
                                  : std::clamp(size.width() * 0.31, 200.0, 300.0);
    auto* left = new Column;
    left->setCrossAlign(CrossAlign::Stretch);
    left->setSpacing(10);
    left->addFlex(scoreCard);
    left->add(stats);
    auto* row = new Row;
    row->setSpacing(12);
    row->setCrossAlign(CrossAlign::Stretch);
    row->add(new SizedBox(QSizeF(leftWidth, -1), left));
    auto openTask = [this, id = a.id](const EeshTask& task) {
        push(QStringLiteral("/eesh/review/") + encoded(id) + QStringLiteral("?task=") + encoded(task.id));
    };
    auto openChapter = [this](const QString& chapter) { push(eeshChapterLocation(chapter, m_groups)); };
    if (wide) {
        const double gridWidth = std::clamp(size.width() * 0.4, 300.0, 400.0);
        auto* gridCard = eeshCard(new EeshTaskGrid(a, openTask, true), std::nullopt, {}, 5, QMarginsF(12, 10, 12, 10));
        gridCard->setObjectName(QStringLiteral("eesh-result-grid"));
        row->add(new SizedBox(QSizeF(gridWidth, -1), gridCard));
        const double restWidth = std::max(0.0, size.width() - leftWidth - gridWidth - 24);
        auto* chaptersCard = eeshCard(makeEeshChapters(breakdown.chapters, m_groups, restWidth - 28, openChapter),
                                      std::nullopt, {}, 5, QMarginsF(12, 10, 12, 10));
        chaptersCard->setObjectName(QStringLiteral("eesh-result-chapters"));
        auto* right = new Column;
        right->setCrossAlign(CrossAlign::Stretch);
        right->setSpacing(12);
        right->addFlex(chaptersCard);
        right->add(actions);
        row->addFlex(right);
        return row;
    }
    // Narrow: one card whose switch picks the task grid or the chapters.
    const double restWidth = std::max(0.0, size.width() - leftWidth - 12);
    auto* pane = new EeshSegmented({.labels = {zirvel::tr(QStringLiteral("Даалгавар")),
                                               zirvel::tr(QStringLiteral("Бүлгээр"))},
                                    .semanticLabels = {zirvel::tr(QStringLiteral("Даалгавар бүрээр")),
                                                       zirvel::tr(QStringLiteral("Бүлгээр"))},
                                    .keys = {QStringLiteral("eesh-result-pane-tasks"),
                                             QStringLiteral("eesh-result-pane-chapters")},
                                    .selected = m_chapters ? 1 : 0,
                                    .onChanged = [this](int k) {
                                        later([this, k] { showChapters(k == 1); });
                                    },
                                    .height = size.height() < 260 ? 30.0 : 34.0,
                                    .fontSize = 12.5,
                                    .segmentInset = 12});
    pane->setObjectName(QStringLiteral("eesh-result-pane"));
    QGraphicsWidget* body = m_chapters ? makeEeshChapters(breakdown.chapters, m_groups, restWidth - 24, openChapter, pane)
                                       : static_cast<QGraphicsWidget*>(new EeshTaskGrid(a, openTask, false, pane));
    auto* card = eeshCard(body, std::nullopt, {}, 5, QMarginsF(12, 10, 12, 10));
    card->setObjectName(QStringLiteral("eesh-result-grid"));
    auto* right = new Column;
    right->setCrossAlign(CrossAlign::Stretch);
    right->setSpacing(10);
    right->addFlex(card);
    right->add(actions);
    row->addFlex(right);
    return row;
}

QGraphicsWidget* EeshResultScreen::buildTiming(const EeshAttempt& a, double width)
{
    auto timing = std::make_shared<const EeshTiming>(EeshTiming::of(a));
    // Times that name no task of the paper, or none at all: nothing to chart.
    if (timing->isEmpty() || timing->bars.empty()) {
        auto* empty = eeshCard(eeshMessage(zirvel::tr(QStringLiteral("Хугацааны мэдээлэл алга.")), EeshIcon::timerOff));
        empty->setObjectName(QStringLiteral("eesh-timing-empty"));
        return empty;
    }
    const size_t selected = eesh_timing::selectedBar(*timing, m_selectedBar);
    auto* chart = new Column;
    chart->setCrossAlign(CrossAlign::Stretch);
    chart->setSpacing(4);
    auto* legend = new Row;
    legend->setCrossAlign(CrossAlign::Center);
    legend->addFlex(text(QStringLiteral("Даалгавар бүрт зарцуулсан хугацаа"), eeshHead(14), 10));
    // The swatches of the outcome colours, from 380 px of legend on (the card's inset aside).
    if (width - 28 >= 380) {
        legend->setObjectName(QStringLiteral("eesh-timing-legend"));
        for (const auto& [status, label] : {std::pair{EeshTimeStatus::ok, QStringLiteral("Зөв")},
                                            std::pair{EeshTimeStatus::bad, QStringLiteral("Буруу")},
                                            std::pair{EeshTimeStatus::none, QStringLiteral("Хариулаагүй")}}) {
            legend->addSpacing(10);
            auto* swatch = new platform::ui::SizedBox(QSizeF(12, 12));
            auto* box = new DecoratedBox(swatch);
            box->setBoxStyle({.fill = QColor::fromRgba(eesh_timing::outcomeColor(status)),
                              .borderColor = QColor::fromRgba(kInk),
                              .borderWidth = 1.5,
                              .radius = 3});
            box->setPadsBorder(false);
            legend->add(box);
            legend->addSpacing(4);
            legend->add(text(label, eeshText(11, kMuted), 8));
        }
    }
    chart->add(legend);
    auto* bars = new EeshTimingBars(timing, selected, [this](size_t i) {
        later([this, i] {
            m_selectedBar = i;
            rebuild();
        });
    });
    chart->addFlex(bars);
    auto* axis = new Row;
    axis->setMainAlign(platform::ui::MainAlign::SpaceBetween);
    for (const QString& label : eesh_timing::axisLabels(timing->bars))
        axis->add(text(label, eeshText(11, kDisabled), 8));
    chart->add(axis);
    const EeshTimingBar& bar = timing->bars[selected];
    auto* line = new Row;
    line->setSpacing(10);
    line->setCrossAlign(CrossAlign::Center);
    auto* picked = text(trArgs(QStringLiteral("{0}-р даалгавар · {1} · {2}"),
                               {bar.task.no, eeshDur(bar.sec), eeshTimeStatusWord(bar.status)}),
                        eeshText(14), 11);
    picked->setObjectName(QStringLiteral("eesh-timing-selected"));
    line->addFlex(picked);
    // A text button that reads as a link, underlined.
    auto* review = new TextButtonBox(
        QStringLiteral("eesh-timing-review"),
        new UnderlinedText(eeshLabel(QStringLiteral("Хариу, бодолт"), eeshText(14, kInk, std::nullopt, 800)), kInk),
        [this, id = a.id, task = bar.task.id] {
            push(QStringLiteral("/eesh/review/") + encoded(id) + QStringLiteral("?task=") + encoded(task));
        });
    review->setPadding(QMarginsF(8, 4, 8, 4));
    review->setMinHeight(30);
    line->add(review);
    chart->add(line);
    auto* card = eeshCard(chart);
    card->setObjectName(QStringLiteral("eesh-timing-chart"));

    auto numbers = [](const std::vector<EeshTimingBar>& list) {
        if (list.empty())
            return zirvel::tr(QStringLiteral("Алга"));
        QStringList nos;
        for (const EeshTimingBar& b : list)
            nos << trArgs(QStringLiteral("{0}-р даалгавар"), {b.task.no});
        return nos.join(QStringLiteral(", "));
    };
    auto insight = [](const QString& title, const QString& value, std::optional<quint32> fill,
                      const QString& key) {
        auto* column = new Column;
        column->setCrossAlign(CrossAlign::Stretch);
        column->setSpacing(2);
        column->add(text(title, eeshText(12, kMuted), 10));
        column->add(text(value, eeshHead(14), 10, Qt::AlignLeft, 2));
        auto* c = eeshCard(column, fill, {}, 3, QMarginsF(10, 6, 10, 6));
        c->setObjectName(key);
        return new SizedBox(QSizeF(-1, 60), c);
    };
    QString slowest = QStringLiteral("—");
    if (const auto i = timing->slowest()) {
        const EeshTimingBar& b = timing->bars[*i];
        slowest = trCount(QStringLiteral("{0} — {1} ({2} оноо)"), std::llround(b.task.points),
                          {b.task.no, eeshDur(b.sec), formatScore(b.task.points)});
    }
    const auto rushed = timing->rushedWrong();
    auto* insights = new Row;
    insights->setSpacing(10);
    insights->addFlex(insight(QStringLiteral("Хамгийн удаан"), slowest, std::nullopt,
                              QStringLiteral("eesh-timing-slowest")));
    insights->addFlex(insight(QStringLiteral("1 оноотойд 3+ мин"), numbers(timing->slowEasy()),
                              std::nullopt, QStringLiteral("eesh-timing-slow-easy")));
    insights->addFlex(insight(QStringLiteral("Яарч алдсан (30 с хүрэхгүй)"), numbers(rushed),
                              rushed.empty() ? std::nullopt : std::optional<quint32>(kCream),
                              QStringLiteral("eesh-timing-rushed")));
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(10);
    column->addFlex(card);
    column->add(insights);
    return column;
}

QGraphicsWidget* EeshResultScreen::buildHidden(const EeshAttempt& a)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Center);
    column->setSpacing(8);
    column->add(text(eeshScoreText(a.score, a.maxScore), eeshHead(30), 14, Qt::AlignHCenter));
    if (a.durationSec)
        column->add(text(eeshMinSec(a.durationSec), eeshText(15, kMuted), 10, Qt::AlignHCenter));
    column->add(text(eesh_result::releaseText(a.contestEndsAt), eeshText(14), 10, Qt::AlignHCenter, 3));
    column->addSpacing(4);
    column->add(eeshPill({.label = QStringLiteral("Дүнгийн самбар"),
                          .onTap = [this, location = eesh_result::boardLocation(a)] { push(location); },
                          .height = 44,
                          .primary = true,
                          .key = QStringLiteral("eesh-result-board")}));
    auto* card = eeshCard(column, kLilac);
    card->setObjectName(QStringLiteral("eesh-result-hidden"));
    auto* box = new SizedBox;
    box->setMaxSize(QSizeF(520, -1));
    box->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    box->setChild(card);
    return box;
}

QGraphicsWidget* makeEeshResultScreen(const QString& attemptId,
                                      platform::state::ProviderContainer& container,
                                      platform::router::Router* router)
{
    return new EeshResultScreen(attemptId, container, router);
}

}  // namespace zirvel

#include "app/features/eesh/contest/eesh_board_screen.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_styles.h"
#include "app/features/eesh/common/eesh_texts.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "app/features/eesh/contest/eesh_board_row.h"
#include "app/state/eesh_providers.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/state/providers.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/motion/guarded_task.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

using platform::ui::Column;
using platform::ui::CrossAlign;
using platform::ui::Row;
using platform::ui::SizedBox;
using namespace eesh_look;

namespace {

QGraphicsWidget* fixed(double width, const QString& text, const TextStyle& style,
                       Qt::Alignment align = Qt::AlignRight)
{
    return new SizedBox(QSizeF(width, -1), eeshLabel(text, style, 1, align));
}

}  // namespace

EeshBoardScreen::EeshBoardScreen(QString contestId, platform::state::ProviderContainer& container,
                                 platform::router::Router* router, QGraphicsItem* parent)
    : EeshScreen(container, router, parent), m_id(std::move(contestId))
{
    setObjectName(QStringLiteral("eesh-board-screen"));
    watchProviders();
}

void EeshBoardScreen::selectScope(const QString& scope)
{
    if (scope == m_scope)
        return;
    if (scope != u"all" && scope != u"friends" && !(scope == u"class" && m_classTab.shown))
        return;
    m_scope = scope;
    m_consumer->rebuild();
}

void EeshBoardScreen::build(platform::state::Consumer& c)
{
    const auto board = c.watch(eeshContestBoardProvider({m_id, m_scope}));
    m_board = board.valueOrNull() ? std::optional(*board.valueOrNull()) : std::nullopt;
    m_boardError = !m_board && board.error() ? board.error()->exception : nullptr;
    if (m_scope == u"all") {
        m_all = m_board;
    } else {
        const auto all = c.watch(eeshContestBoardProvider({m_id, QStringLiteral("all")}));
        m_all = all.valueOrNull() ? std::optional(*all.valueOrNull()) : std::nullopt;
    }
    if (m_board)
        m_classTab.seen(*m_board);

    std::optional<EeshContestCurrent> current;
    m_subject = c.watch(eeshSubjectProvider);
    const auto cur = c.watch(eeshContestProvider);
    if (cur.valueOrNull() && cur.valueOrNull()->contest && cur.valueOrNull()->contest->id == m_id)
        current = *cur.valueOrNull();
    m_contest = m_board && m_board->contest ? m_board->contest : current ? current->contest : std::nullopt;
    m_attemptId = m_board && m_board->myAttemptId ? m_board->myAttemptId
                  : current && current->myAttempt && !current->myAttempt->id.isEmpty()
                      ? std::optional(current->myAttempt->id)
                      : std::nullopt;
    const auto clock = c.watch(eeshClockProvider);
    const QDateTime now = clock ? clock() : QDateTime::currentDateTimeUtc();
    m_closed = m_contest ? m_contest->closedAt(now) : m_board.has_value();
    rebuild();
}

QGraphicsWidget* EeshBoardScreen::buildContent(QSizeF size)
{
    const double inner = std::min(std::max(0.0, size.width() - 28), 1100.0);

    auto* title = eeshLabel(eeshScreenTitle(m_contest && m_contest->no
                                                ? trArgs(QStringLiteral("Сорил №{0} · дүн"),
                                                         {QString::number(*m_contest->no)})
                                                : zirvel::tr(QStringLiteral("Сорилын дүн")),
                                            m_subject),
                            eeshHead(24, kInk, 1.0), 1, Qt::AlignLeft, 14);
    title->setObjectName(QStringLiteral("eesh-board-title"));
    auto* header = eeshHeader(eeshBack({}, QStringLiteral("/eesh/contest"), m_router), title);
    QPointer<EeshBoardScreen> self(this);
    auto tab = [&](const QString& scope, const QString& text) {
        header->addSpacing(6);
        header->add(eeshTab(text, scope == m_scope,
                            [self, scope] {
                                if (self)
                                    self->selectScope(scope);
                            },
                            QStringLiteral("eesh-board-tab-") + scope));
    };
    tab(QStringLiteral("all"), zirvel::tr(QStringLiteral("Бүгд")));
    if (m_classTab.shown)
        tab(QStringLiteral("class"), m_classTab.label.isEmpty()
                                         ? zirvel::tr(QStringLiteral("Анги"))
                                         : trArgs(QStringLiteral("{0} анги"), {m_classTab.label}));
    tab(QStringLiteral("friends"), zirvel::tr(QStringLiteral("Найзууд")));

    auto* left = new Column;
    left->setCrossAlign(CrossAlign::Stretch);
    left->add(buildRankCard());
    left->addSpacing(12);
    left->addFlex(buildAnswersCard());
    auto* body = new Row;
    body->setCrossAlign(CrossAlign::Stretch);
    body->add(new SizedBox(QSizeF(std::clamp(inner * 0.3, 200.0, 290.0), -1), left));
    body->addSpacing(14);
    auto* list = eeshCard(buildList(), std::nullopt, {}, 5, QMarginsF(10, 10, 10, 10));
    list->setObjectName(QStringLiteral("eesh-board-list"));
    body->addFlex(list);
    return eeshFramedPage(header, body);
}

QGraphicsWidget* EeshBoardScreen::buildRankCard()
{
    auto* col = new Column;
    col->setCrossAlign(CrossAlign::Stretch);
    col->add(eeshLabel(QStringLiteral("Таны байр"), eeshText(14, kMuted, std::nullopt, 800)));
    if (!m_all || !m_all->me) {
        auto* none = eeshLabel(m_all ? zirvel::tr(QStringLiteral("Оролцоогүй")) : QStringLiteral("…"), eeshHead(28), 1,
                           Qt::AlignLeft, 14);
        none->setObjectName(QStringLiteral("eesh-board-my-rank"));
        col->add(none);
    } else {
        const EeshBoardRow& me = *m_all->me;
        // The rank large, " / total" smaller beside it on the same baseline; the line shrinks as a whole.
        auto* rankLine = new Row;
        rankLine->setCrossAlign(CrossAlign::End);
        auto* rank = kitText(QString::number(me.rank), eeshHead(40, kInk, 1.0), 1);
        rank->setObjectName(QStringLiteral("eesh-board-my-rank"));
        rankLine->add(rank);
        if (m_all->total > 0) {
            auto* total = kitText(QStringLiteral(" / ") + QString::number(m_all->total), eeshHead(20, kInk, 1.0), 1);
            total->setObjectName(QStringLiteral("eesh-board-my-total"));
            rankLine->add(new SizedBox(QSizeF(-1, -1), total));
        }
        auto* fit = new platform::ui::FitBox(platform::ui::FitBox::Fit::ScaleDown, rankLine);
        fit->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        col->add(fit);
        // "45 / 50 points" counts the points of the whole contest, a score alone its own.
        const std::optional<double> max = m_contest ? m_contest->maxScore : std::nullopt;
        QString line = trCount(QStringLiteral("{0} оноо"), std::llround(max && *max > 0 ? *max : me.score),
                               {eeshScoreText(me.score, max)});
        if (me.durationSec)
            line += QStringLiteral(" · ") + eeshMinSec(me.durationSec);
        auto* score = eeshLabel(line, eeshText(14, kInk, std::nullopt, 800), 1, Qt::AlignLeft, 11);
        score->setObjectName(QStringLiteral("eesh-board-my-score"));
        col->add(score);
    }
    auto* card = eeshCard(col, kLilac);
    card->setObjectName(QStringLiteral("eesh-board-me"));
    return card;
}

QGraphicsWidget* EeshBoardScreen::buildAnswersCard()
{
    auto* col = new Column;
    col->setCrossAlign(CrossAlign::Stretch);
    col->add(eeshLabel(QStringLiteral("Хариу, бодолт"), eeshText(14, kMuted, std::nullopt, 800)));
    col->addSpacing(8);
    if (m_closed) {
        const auto location = m_attemptId ? eeshReviewLocation(*m_attemptId) : std::nullopt;
        if (location) {
            auto* row = new Row;
            row->add(eeshPill({.label = QStringLiteral("Хариу харах"),
                               .onTap = [router = m_router, l = *location] {
                                   platform::ui::launch([router, l]() -> QCoro::Task<void> {
                                       if (router)
                                           co_await router->push(l);
                                   });
                               },
                               .color = kOrange, .textColor = kWhite, .height = 44, .primary = true,
                               .key = QStringLiteral("eesh-board-review")}));
            row->addStretch();
            col->add(row);
        } else {
            col->add(eeshLabel(QStringLiteral("Сорил дууссан."), eeshText(14), 2));
        }
    } else {
        const QString when =
            m_contest && m_contest->endsAt
                ? trArgs(QStringLiteral("{0}-д нээгдэнэ. Тэр хүртэл дүн, байр л харагдана."),
                         {eeshWeekday(*m_contest->endsAt) + QLatin1Char(' ') + eeshHm(*m_contest->endsAt)})
                : zirvel::tr(QStringLiteral("Сорил дуусмагц нээгдэнэ. Тэр хүртэл дүн, байр л харагдана."));
        auto* locked = eeshLabel(when, eeshText(14), 4);
        locked->setObjectName(QStringLiteral("eesh-board-locked"));
        col->add(locked);
        col->addSpacing(6);
        col->add(eeshLabel(QStringLiteral("Дараагийн сорил: Даваа 00:00"), eeshText(13, kMuted, std::nullopt, 800), 2));
    }
    col->addStretch();
    auto* scroll = new platform::ui::ScrollView;
    scroll->setContent(col);
    auto* card = eeshCard(scroll);
    card->setObjectName(QStringLiteral("eesh-board-answers"));
    return card;
}

QGraphicsWidget* EeshBoardScreen::buildList()
{
    if (!m_board) {
        return eeshLoadFace(m_boardError, reloading(eeshContestBoardProvider({m_id, m_scope})));
    }
    if (m_board->rows.empty() && !m_board->me)
        return eeshMessage(m_scope == u"friends" ? zirvel::tr(QStringLiteral("Найзуудаас оролцсон хүн алга."))
                                                 : zirvel::tr(QStringLiteral("Одоогоор оролцсон хүн алга.")),
                           EeshIcon::trophy);
    auto* col = new Column;
    col->setCrossAlign(CrossAlign::Stretch);
    auto* head = new Row;
    head->setCrossAlign(CrossAlign::Center);
    const TextStyle small = eeshText(12, kMuted, std::nullopt, 800);
    head->add(fixed(40, QStringLiteral("#"), small, Qt::AlignLeft));
    head->addFlex(eeshLabel(QStringLiteral("Нэр"), small));
    head->add(fixed(44, QStringLiteral("Оноо"), small));
    head->add(fixed(52, QStringLiteral("Хугацаа"), small));
    col->add(head);
    col->addSpacing(4);
    auto* rows = new Column;
    rows->setCrossAlign(CrossAlign::Stretch);
    for (const std::optional<EeshBoardRow>& line : eeshBoardLines(*m_board)) {
        if (line) {
            rows->add(eeshBoardRowView(*line, false));
        } else {
            auto* gap = eeshLabel(QStringLiteral("⋯"), eeshHead(16, kMuted), 1, Qt::AlignHCenter);
            gap->setObjectName(QStringLiteral("eesh-board-gap"));
            rows->add(gap);
        }
    }
    auto* scroll = new platform::ui::ScrollView;
    scroll->setContent(rows);
    col->addFlex(scroll);
    return col;
}

QGraphicsWidget* makeEeshBoardScreen(QString contestId, platform::state::ProviderContainer& container,
                                     platform::router::Router* router)
{
    return new EeshBoardScreen(std::move(contestId), container, router);
}

}  // namespace zirvel

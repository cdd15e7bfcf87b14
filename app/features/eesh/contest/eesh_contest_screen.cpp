#include "app/features/eesh/contest/eesh_contest_screen.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/widgets/text_button_box.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_styles.h"
#include "app/features/eesh/common/eesh_texts.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "app/features/eesh/contest/eesh_board_row.h"
#include "app/features/eesh/contest/eesh_contest_rules.h"
#include "app/features/eesh/eesh_start.h"
#include "app/state/eesh_providers.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/state/providers.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/motion/guarded_task.h"

#include <QPainter>
#include <algorithm>

namespace zirvel {

using platform::ui::Column;
using platform::ui::CrossAlign;
using platform::ui::Row;
using platform::ui::SizedBox;
using namespace eesh_look;

namespace {

// The purple dot before each rule.
class RuleDot : public QGraphicsWidget {
public:
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor::fromRgba(kViolet));
        p->drawEllipse(QRectF(0, 6, 9, 9));
    }
};

QGraphicsWidget* bullet(const QString& text)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Start);
    row->add(new SizedBox(QSizeF(9, 20), new RuleDot));
    row->addSpacing(8);
    row->addFlex(eeshLabel(text, eeshText(14, kInk, 1.3), 3));
    return row;
}

}  // namespace

QString eeshContestTaskRule(const EeshContest& contest)
{
    const QString count = QString::number(contest.taskCount);
    if (!contest.maxScore)
        return trCount(QStringLiteral("{0} даалгавар, 20 минут, нэг л удаа"), contest.taskCount);
    return trCount(QStringLiteral("{0} даалгавар ({1} оноо), 20 минут, нэг л удаа"), contest.taskCount,
                   {count, formatScore(*contest.maxScore)});
}

EeshContestScreen::EeshContestScreen(platform::state::ProviderContainer& container,
                                     platform::router::Router* router, QGraphicsItem* parent)
    : EeshScreen(container, router, parent)
{
    setObjectName(QStringLiteral("eesh-contest-screen"));
    watchProviders();
}

void EeshContestScreen::build(platform::state::Consumer& c)
{
    m_subject = c.watch(eeshSubjectProvider);
    const auto current = c.watch(eeshContestProvider);
    m_current = current.valueOrNull() ? std::optional(*current.valueOrNull()) : std::nullopt;
    m_error = !m_current && current.error() ? current.error()->exception : nullptr;
    const auto clock = c.watch(eeshClockProvider);
    m_now = clock ? clock() : QDateTime::currentDateTimeUtc();
    rebuild();
}

void EeshContestScreen::open(const std::optional<QString>& location)
{
    if (!location || !m_router)
        return;
    platform::ui::launch([router = m_router, l = *location]() -> QCoro::Task<void> {
        if (router)
            co_await router->push(l);
    });
}

void EeshContestScreen::start(const EeshContest& contest)
{
    if (m_busy)
        return;
    QPointer<EeshContestScreen> self(this);
    const QString body = trCount(QStringLiteral("{0} даалгавар, 20 минут. Нэг л удаа оролцоно — хугацаа шууд эхэлнэ."),
                                 contest.taskCount);
    platform::ui::launch([self, body]() -> QCoro::Task<void> {
        if (!self)
            co_return;
        const bool yes = co_await eeshConfirm(self.data(), zirvel::tr(QStringLiteral("Сорил эхлэх үү?")), body,
                                              zirvel::tr(QStringLiteral("Эхлэх")));
        if (!yes || !self || self->m_busy)
            co_return;
        auto* c = self->m_container.get();
        if (!c)
            co_return;
        startEeshAttempt(self.data(), *c, self->m_router, {.mode = EeshMode::contest}, [self](bool busy) {
            if (!self)
                return;
            self->m_busy = busy;
            self->rebuild();
        });
    });
}

QGraphicsWidget* EeshContestScreen::buildContent(QSizeF size)
{
    const double inner = std::min(std::max(0.0, size.width() - 28), 1100.0);

    auto* title = eeshLabel(eeshScreenTitle(zirvel::tr(QStringLiteral("7 хоногийн сорил")), m_subject),
                            eeshHead(26, kInk, 1.0), 1, Qt::AlignLeft, 16);
    title->setObjectName(QStringLiteral("eesh-contest-title"));
    auto* header = eeshHeader(eeshBack({}, QStringLiteral("/eesh"), m_router), title);
    const std::optional<EeshContest> contest = m_current ? m_current->contest : std::nullopt;
    if (contest && contest->endsAt) {
        const bool closed = contest->closedAt(m_now);
        header->addSpacing(10);
        auto* left = eeshLabel(closed ? zirvel::tr(QStringLiteral("Хаагдсан"))
                                  : trArgs(QStringLiteral("Дуусахад {0}"),
                                           {eeshLeft(std::chrono::milliseconds(m_now.msecsTo(*contest->endsAt)))}),
                           eeshText(14, kInk, std::nullopt, 800));
        left->setObjectName(QStringLiteral("eesh-contest-left"));
        header->add(left);
    }

    QGraphicsWidget* body;
    if (m_current) {
        auto* row = new Row;
        row->setCrossAlign(CrossAlign::Stretch);
        if (contest) {
            row->addFlex(buildRules(*m_current, m_now));
        } else {
            auto* none = eeshCard(eeshMessage(zirvel::tr(QStringLiteral("Энэ 7 хоногийн сорил удахгүй нээгдэнэ.")),
                                              EeshIcon::trophy),
                                  kLilac);
            none->setObjectName(QStringLiteral("eesh-contest-none"));
            row->addFlex(none);
        }
        row->addSpacing(14);
        row->add(new SizedBox(QSizeF(std::clamp(inner * 0.42, 230.0, 380.0), -1), buildPrevious(*m_current)));
        body = row;
    } else {
        body = eeshLoadFace(m_error, reloading(eeshContestProvider));
    }
    return eeshFramedPage(header, body);
}

QGraphicsWidget* EeshContestScreen::buildRules(const EeshContestCurrent& current, const QDateTime& now)
{
    const EeshContest& contest = *current.contest;
    const std::optional<EeshContestMine>& mine = current.myAttempt;
    auto* col = new Column;
    col->setCrossAlign(CrossAlign::Stretch);

    QStringList heading;
    if (contest.no)
        heading << QStringLiteral("№") + QString::number(*contest.no);
    if (contest.startsAt && contest.endsAt)
        heading << eeshMd(*contest.startsAt) + QStringLiteral(" – ") + eeshMd(*contest.endsAt);
    if (!heading.isEmpty())
        col->add(eeshLabel(heading.join(QStringLiteral(" · ")), eeshHead(22, kInk, 1.1), 1, Qt::AlignLeft, 14));

    QStringList meta;
    if (contest.endsAt)
        meta << eeshUntil(*contest.endsAt);
    if (contest.participants > 0)
        meta << trArgs(QStringLiteral("{0} хүн оролцсон"), {QString::number(contest.participants)});
    if (!meta.isEmpty()) {
        auto* m = eeshLabel(meta.join(QStringLiteral(" · ")), eeshText(13, kMuted, std::nullopt, 800), 2);
        m->setObjectName(QStringLiteral("eesh-contest-meta"));
        col->add(m);
    }
    if (mine && mine->finished()) {
        QStringList parts{trArgs(QStringLiteral("Таны дүн: {0}"), {eeshScoreText(mine->score, contest.maxScore)})};
        if (mine->durationSec)
            parts << eeshMinSec(mine->durationSec);
        if (mine->rank)
            parts << trArgs(QStringLiteral("{0}-р байр"), {QString::number(*mine->rank)});
        col->addSpacing(6);
        auto* result = eeshLabel(parts.join(QStringLiteral(" · ")), eeshHead(16), 2);
        result->setObjectName(QStringLiteral("eesh-contest-mine"));
        col->add(result);
    }
    col->addSpacing(10);
    auto* first = bullet(eeshContestTaskRule(contest));
    first->setObjectName(QStringLiteral("eesh-contest-rule-tasks"));
    col->add(first);
    col->addSpacing(6);
    col->add(bullet(zirvel::tr(QStringLiteral("Бүгдэд ижил даалгавар. Оноо тэнцвэл хурдан нь түрүүлнэ."))));
    col->addSpacing(6);
    auto* answers = bullet(contest.endsAt
                               ? trArgs(QStringLiteral("Хариу, бодолт {0} {1}-д нээгдэнэ"),
                                        {eeshWeekday(*contest.endsAt), eeshHm(*contest.endsAt)})
                               : zirvel::tr(QStringLiteral("Хариу, бодолт сорил дуусмагц нээгдэнэ")));
    answers->setObjectName(QStringLiteral("eesh-contest-rule-answers"));
    col->add(answers);
    auto* scroll = new platform::ui::ScrollView;
    scroll->setContent(col);

    QString actionLabel;
    std::function<void()> action;
    QPointer<EeshContestScreen> self(this);
    switch (eeshContestAction(contest, mine, now)) {
    case EeshContestAction::results:
        actionLabel = zirvel::tr(QStringLiteral("Дүн харах"));
        action = [self, loc = eeshBoardLocation(contest.id)] {
            if (self)
                self->open(loc);
        };
        break;
    case EeshContestAction::continueAttempt:
        actionLabel = zirvel::tr(QStringLiteral("Үргэлжлүүлэх"));
        action = [self, loc = eeshAttemptLocation(mine->id)] {
            if (self)
                self->open(loc);
        };
        break;
    case EeshContestAction::start:
        actionLabel = zirvel::tr(QStringLiteral("Эхлэх"));
        if (!m_busy)
            action = [self, contest] {
                if (self)
                    self->start(contest);
            };
        break;
    }
    auto* outer = new Column;
    outer->setCrossAlign(CrossAlign::Stretch);
    outer->addFlex(scroll);
    outer->addSpacing(10);
    auto* actionRow = new Row;
    actionRow->add(eeshPill({.label = actionLabel, .onTap = action, .color = kViolet, .textColor = kWhite,
                             .height = 50, .key = QStringLiteral("eesh-contest-start")}));
    actionRow->addStretch();
    outer->add(actionRow);
    auto* card = eeshCard(outer, kLilac);
    card->setObjectName(QStringLiteral("eesh-contest-rules"));
    return card;
}

QGraphicsWidget* EeshContestScreen::buildPrevious(const EeshContestCurrent& current)
{
    auto* col = new Column;
    col->setCrossAlign(CrossAlign::Stretch);
    auto* head = new Row;
    head->setCrossAlign(CrossAlign::End);
    head->addFlex(eeshLabel(current.previousNo ? trArgs(QStringLiteral("Өнгөрсөн 7 хоног · №{0}"),
                                                    {QString::number(*current.previousNo)})
                                           : zirvel::tr(QStringLiteral("Өнгөрсөн 7 хоног")),
                        eeshHead(17), 1, Qt::AlignLeft, 12));
    if (current.previousParticipants) {
        head->addSpacing(8);
        head->add(eeshLabel(trCount(QStringLiteral("{0} хүн"), *current.previousParticipants),
                        eeshText(13, kMuted, std::nullopt, 800)));
    }
    col->add(head);
    col->addSpacing(8);
    if (current.previousTop.empty()) {
        col->addFlex(eeshLabel(QStringLiteral("Өнгөрсөн 7 хоногийн шилдэгүүд энд гарна."), eeshText(14, kMuted), 3,
                           Qt::AlignCenter));
    } else {
        auto* rows = new Column;
        rows->setCrossAlign(CrossAlign::Stretch);
        const std::size_t n = std::min<std::size_t>(current.previousTop.size(), 7);
        for (std::size_t i = 0; i < n; ++i)
            rows->add(eeshBoardRowView(current.previousTop[i], true));
        auto* scroll = new platform::ui::ScrollView;
        scroll->setContent(rows);
        col->addFlex(scroll);
    }
    if (current.previousId && !current.previousId->isEmpty()) {
        col->addSpacing(8);
        QPointer<EeshContestScreen> self(this);
        // A bold text button that reads as a link, underlined.
        auto* board = new TextButtonBox(
            QStringLiteral("eesh-contest-previous-board"),
            new UnderlinedText(eeshLabel(QStringLiteral("Бүтэн жагсаалт, хариу"), eeshText(14, kInk, std::nullopt, 900)),
                               kInk),
            [self, loc = eeshBoardLocation(*current.previousId)] {
                if (self)
                    self->open(loc);
            });
        board->setMinHeight(40);
        col->add(board, platform::ui::CrossAlign::Start);
    }
    auto* card = eeshCard(col);
    card->setObjectName(QStringLiteral("eesh-contest-previous"));
    return card;
}

QGraphicsWidget* makeEeshContestScreen(platform::state::ProviderContainer& container,
                                       platform::router::Router* router)
{
    return new EeshContestScreen(container, router);
}

}  // namespace zirvel

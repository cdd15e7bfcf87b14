#include "app/features/eesh/plan/eesh_plan_screen.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/item_context.h"
#include "app/core/widgets/sticker_button.h"
#include "app/data/models/eesh_json.h"
#include "app/data/repositories/eesh_repository.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_styles.h"
#include "app/features/eesh/common/eesh_texts.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "app/features/eesh/eesh_start.h"
#include "app/state/eesh_providers.h"
#include "platform/router/location.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/state/providers.h"
#include "platform/ui/a11y/semantics.h"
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

constexpr quint32 kDoneGreen = 0xFF1A936F;

FitText* keyed(FitText* t, const char* key)
{
    t->setObjectName(QString::fromLatin1(key));
    return t;
}

// The thin rule above each plan item.
class RuleLine : public QGraphicsWidget {
public:
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->fillRect(rect(), QColor::fromRgba(kRule));
    }
};

bool itemDone(const EeshPlanItem& item)
{
    return item.of >= 1 && item.done >= item.of;
}

}  // namespace

std::optional<EeshPlanItemText> eeshPlanItemText(const EeshPlanItem& item,
                                                 const std::vector<Group>& groups)
{
    const QString of = QString::number(item.of);
    if (item.key == u"mini")
        return EeshPlanItemText{item.of < 2 ? zirvel::tr(QStringLiteral("Мини шалгалт 1 удаа"))
                                            : trCount(QStringLiteral("Мини шалгалт {0} удаа"), item.of, {of}),
                                zirvel::tr(QStringLiteral("Эхлэх")), {}};
    if (item.key == u"mistakes")
        return EeshPlanItemText{trCount(QStringLiteral("Алдааны дэвтэр {0} өдөр давтах"), item.of),
                                zirvel::tr(QStringLiteral("Давтах")), QStringLiteral("/eesh/mistakes")};
    if (item.key == u"weak") {
        if (!item.chapter || item.chapter->isEmpty())
            return EeshPlanItemText{trCount(QStringLiteral("Дасгалын талбайд {0} даалгавар"), item.of),
                                    zirvel::tr(QStringLiteral("Эхлэх")), QStringLiteral("/eesh/playground")};
        return EeshPlanItemText{
            trCount(QStringLiteral("{0}: дасгалын талбайд {1} даалгавар"), item.of,
                    {eeshChapterName(item.chapter, groups), of}),
            zirvel::tr(QStringLiteral("Эхлэх")),
            QStringLiteral("/eesh/playground?chapter=") + platform::router::encodeQueryComponent(*item.chapter)};
    }
    if (item.key == u"contest")
        return EeshPlanItemText{zirvel::tr(QStringLiteral("7 хоногийн сорилд оролцох")),
                                zirvel::tr(QStringLiteral("Оролцох")), QStringLiteral("/eesh/contest")};
    return std::nullopt;
}

EeshPlanScreen::EeshPlanScreen(platform::state::ProviderContainer& container,
                               platform::router::Router* router, QGraphicsItem* parent, int saveDelayMs)
    : EeshScreen(container, router, parent)
{
    setObjectName(QStringLiteral("eesh-plan-screen"));
    m_saver = std::make_unique<EeshTargetSaver>([this](int value) { save(value); }, saveDelayMs);
    watchProviders();
}

EeshPlanScreen::~EeshPlanScreen()
{
    m_saver->flush();
    m_consumer.reset();
}

std::optional<int> EeshPlanScreen::shownTarget() const
{
    if (m_saver->pending())
        return m_saver->pending();
    return m_plan ? m_plan->target : std::nullopt;
}

void EeshPlanScreen::build(platform::state::Consumer& c)
{
    const auto plan = c.watch(eeshPlanProvider);
    if (plan.valueOrNull())
        m_plan = *plan.valueOrNull();  // a plan already shown stays while it reloads
    m_error = !plan.valueOrNull() && plan.error() ? plan.error()->exception : nullptr;
    const auto groups = c.watch(eeshGroupsProvider);
    m_groups = groups.valueOrNull() ? *groups.valueOrNull() : std::vector<Group>{};
    m_otherSubject = c.watch(eeshSubjectProvider).idPrefix.has_value();
    rebuild();
}

void EeshPlanScreen::stepTarget(int direction)
{
    if (!m_plan)
        return;
    if (m_saver->step(*m_plan, direction))
        rebuild();
}

// Sends one target. The reply is applied while the page is there; the plan is fetched again in
// any case, also when the page closed with this save still waiting.
void EeshPlanScreen::save(int value)
{
    auto* c = m_container.get();
    if (!c)
        return;
    const auto repo = c->read(eeshRepoProvider);
    QPointer<EeshPlanScreen> self(this);
    EeshTargetSaver* saver = m_saver.get();
    platform::ui::launch([repo, value, self, saver, h = m_container]() -> QCoro::Task<void> {
        try {
            const int confirmed = co_await repo->setTarget(value);
            if (self) {
                saver->confirmed(value, confirmed);
                self->rebuild();
            }
        } catch (...) {
            if (self)
                showSnack(self.data(), zirvel::tr(QStringLiteral("Зорилгыг хадгалж чадсангүй. Дахин оролдоно уу.")));
        }
        if (auto* c = h.get())
            c->invalidate(eeshPlanProvider);
    });
}

void EeshPlanScreen::go(const EeshPlanItem& item)
{
    const auto text = eeshPlanItemText(item, m_groups);
    auto* c = m_container.get();
    if (!text || !c || m_busy)
        return;
    QPointer<EeshPlanScreen> self(this);
    if (text->location.isEmpty()) {
        startEeshAttempt(this, *c, m_router, {.mode = EeshMode::mini}, [self, h = m_container](bool busy) {
            if (!self)
                return;
            self->m_busy = busy;
            if (!busy)
                if (auto* c = h.get())
                    c->invalidate(eeshPlanProvider);
            self->rebuild();
        });
        return;
    }
    if (!m_router)
        return;
    platform::ui::launch([self, router = m_router, location = text->location,
                          h = m_container]() -> QCoro::Task<void> {
        co_await router->push(location);
        if (self)
            if (auto* c = h.get())
                c->invalidate(eeshPlanProvider);
    });
}

QGraphicsWidget* EeshPlanScreen::buildContent(QSizeF size)
{
    const double inner = std::max(0.0, size.width() - 28);

    auto* title = eeshLabel(QStringLiteral("Зорилго, төлөвлөгөө"), eeshHead(26, kInk, 1.0));
    title->setMinFontSize(16);
    return eeshFramedPage(eeshHeader(eeshBack({}, QStringLiteral("/eesh"), m_router), title),
                          m_plan ? buildBody(std::min(inner, 1100.0))
                                 : eeshLoadFace(m_error, reloading(eeshPlanProvider)));
}

QGraphicsWidget* EeshPlanScreen::buildBody(double width)
{
    const EeshPlan& plan = *m_plan;
    auto* left = new Column;
    left->setCrossAlign(CrossAlign::Stretch);
    if (plan.examDate) {
        left->add(buildDateCard(plan));
        left->addSpacing(12);
    }
    left->addFlex(buildTargetCard(plan));
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Stretch);
    row->add(new SizedBox(QSizeF(std::clamp(width * 0.33, 210.0, 320.0), -1), left));
    row->addSpacing(14);
    row->addFlex(buildWeekCard(plan));
    return row;
}

QGraphicsWidget* EeshPlanScreen::buildDateCard(const EeshPlan& plan)
{
    const int days = plan.daysLeft.value_or(0);
    auto* col = new Column;
    col->setCrossAlign(CrossAlign::Stretch);
    col->add(eeshLabel(trArgs(QStringLiteral("ЭЕШ · {0}"),
                          {eeshUb(*plan.examDate).toString(QStringLiteral("yyyy.MM.dd"))}),
                   eeshText(14, kMuted, std::nullopt, 800)));
    col->add(keyed(eeshLabel(trCount(QStringLiteral("{0} хоног"), days), eeshHead(34)),
                   "eesh-plan-days"));
    col->add(keyed(eeshLabel(days < 7 ? zirvel::tr(QStringLiteral("Энэ 7 хоногт"))
                                  : trCount(QStringLiteral("{0} долоо хоног үлдлээ"), days / 7),
                         eeshText(13, kMuted, std::nullopt, 800)),
                   "eesh-plan-weeks"));
    auto* card = eeshCard(col, kLilac);
    card->setObjectName(QStringLiteral("eesh-plan-date"));
    return card;
}

QGraphicsWidget* EeshPlanScreen::buildTargetCard(const EeshPlan& plan)
{
    const bool raw = plan.rawTarget();
    const std::optional<int> shown = shownTarget();
    auto* col = new Column;
    col->setCrossAlign(CrossAlign::Stretch);
    col->add(raw ? eeshLabel(QStringLiteral("Миний зорилго (100-аас)"),  // l10n: source only
                         eeshText(14, kMuted, std::nullopt, 800), 2)
                 : eeshLabel(QStringLiteral("Миний зорилго (ЭЕШ оноо)"), eeshText(14, kMuted, std::nullopt, 800), 2));
    col->addSpacing(8);

    auto* steps = new Row;
    steps->setCrossAlign(CrossAlign::Center);
    QPointer<EeshPlanScreen> self(this);
    auto* minus = eeshPill({.icon = EeshIcon::minus,
                            .onTap = eeshTargetMinusEnabled(plan, shown)
                                         ? std::function<void()>([self] { if (self) self->stepTarget(-1); })
                                         : std::function<void()>(),
                            .height = 44, .key = QStringLiteral("eesh-target-minus")});
    platform::ui::setSemantics(minus, {.label = zirvel::tr(QStringLiteral("Хасах")),
                                       .role = platform::ui::SemanticsRole::Button});
    steps->add(minus);
    auto* value = eeshLabel(shown ? QString::number(*shown) : QStringLiteral("—"), eeshHead(40), 1, Qt::AlignHCenter);
    value->setObjectName(QStringLiteral("eesh-target-value"));
    platform::ui::setSemantics(
        value, {.label = raw && shown ? trArgs(QStringLiteral("Зорилго {0} / 100"), {QString::number(*shown)})
                                      : trArgs(QStringLiteral("Зорилго {0}"),
                                               {shown ? QString::number(*shown) : QStringLiteral("—")})});
    steps->addFlex(value);
    auto* plus = eeshPill({.icon = EeshIcon::plus,
                           .onTap = eeshTargetPlusEnabled(plan, shown)
                                        ? std::function<void()>([self] { if (self) self->stepTarget(1); })
                                        : std::function<void()>(),
                           .height = 44, .key = QStringLiteral("eesh-target-plus")});
    platform::ui::setSemantics(plus, {.label = zirvel::tr(QStringLiteral("Нэмэх")),
                                      .role = platform::ui::SemanticsRole::Button});
    steps->add(plus);
    col->add(steps);
    col->addSpacing(8);

    if (raw && plan.currentRaw) {
        col->add(keyed(eeshLabel(eeshRawCurrentText(*plan.currentRaw), eeshText(13, kMuted, std::nullopt, 800), 2),
                       "eesh-target-now"));
    } else if (!raw && plan.currentScaled) {
        col->add(keyed(eeshLabel(trArgs(QStringLiteral("Одоо ≈{0} · сүүлийн 3 шалгалтаар"),
                                    {QString::number(*plan.currentScaled)}),
                             eeshText(13, kMuted, std::nullopt, 800), 2),
                       "eesh-target-now"));
    }
    const EeshGapLine gap = eeshTargetGap(plan, shown, m_otherSubject);
    col->add(keyed(eeshLabel(gap.text, eeshText(14, gap.reached ? kGreen : kInk, std::nullopt, 800), 3),
                   "eesh-target-gap"));
    col->addStretch();
    auto* card = eeshCard(col);
    card->setObjectName(QStringLiteral("eesh-plan-target"));
    return card;
}

QGraphicsWidget* EeshPlanScreen::buildWeekCard(const EeshPlan& plan)
{
    auto* col = new Column;
    col->setCrossAlign(CrossAlign::Stretch);
    auto* head = new Row;
    head->setCrossAlign(CrossAlign::Center);
    const QString range = eeshWeekRange(plan.weekStart, plan.weekEnd);
    head->addFlex(keyed(eeshLabel(range.isEmpty() ? zirvel::tr(QStringLiteral("Энэ 7 хоног"))
                                              : trArgs(QStringLiteral("Энэ 7 хоног · {0}"), {range}),
                              eeshHead(18)),
                        "eesh-plan-week-title"));
    head->addSpacing(8);
    head->add(keyed(eeshLabel(trArgs(QStringLiteral("{0}/{1} биелсэн"),
                                 {QString::number(plan.doneCount()), QString::number(plan.items.size())}),
                          eeshText(14, kMuted, std::nullopt, 800)),
                    "eesh-plan-done"));
    col->add(head);
    col->addSpacing(8);

    auto* rows = new Column;
    rows->setCrossAlign(CrossAlign::Stretch);
    QPointer<EeshPlanScreen> self(this);
    for (const EeshPlanItem& item : plan.items) {
        const auto text = eeshPlanItemText(item, m_groups);
        if (!text)
            continue;
        const bool done = itemDone(item);
        auto* line = new Row;
        line->setCrossAlign(CrossAlign::Center);
        QGraphicsWidget* mark = done ? static_cast<QGraphicsWidget*>(new EeshIconView(EeshIcon::check, 18, kWhite))
                                     : new SizedBox(QSizeF(18, 18));
        auto* box = eeshCard(mark, done ? kDoneGreen : kWhite, {}, 0, QMarginsF(2, 2, 2, 2));
        platform::ui::setSemantics(box, {.label = done ? zirvel::tr(QStringLiteral("Биелсэн"))
                                                       : zirvel::tr(QStringLiteral("Биелээгүй"))});
        line->add(new SizedBox(QSizeF(28, 28), box));
        line->addSpacing(10);
        auto* textCol = new Column;
        textCol->setCrossAlign(CrossAlign::Stretch);
        textCol->add(eeshLabel(text->title, eeshHead(15), 2));
        textCol->addSpacing(4);
        auto* progress = new Row;
        progress->setCrossAlign(CrossAlign::Center);
        progress->add(new SizedBox(QSizeF(160, 10), new EeshBar(item.percent(), 10, kDoneGreen)));
        progress->addSpacing(8);
        progress->add(eeshLabel(QString::number(item.done) + QLatin1Char('/') + QString::number(item.of),
                            eeshText(13, kMuted, std::nullopt, 800)));
        progress->addStretch();
        textCol->add(progress);
        line->addFlex(textCol);
        if (!done) {
            line->addSpacing(8);
            std::function<void()> onGo;
            if (!m_busy)
                onGo = [self, item] {
                    if (self)
                        self->go(item);
                };
            line->add(eeshPill({.label = text->goLabel, .onTap = onGo, .color = kOrange, .textColor = kWhite,
                                .height = 40, .primary = true,
                                .key = QStringLiteral("eesh-plan-go-") + item.key}));
        }
        auto* rowBox = new Column;
        rowBox->setCrossAlign(CrossAlign::Stretch);
        rowBox->add(new SizedBox(QSizeF(-1, 1), new RuleLine));
        rowBox->addSpacing(8);
        rowBox->add(line);
        rowBox->addSpacing(8);
        rowBox->setObjectName(QStringLiteral("eesh-plan-item-") + item.key);
        rows->add(rowBox);
    }
    if (rows->childItems().isEmpty()) {
        delete rows;
        col->addFlex(keyed(eeshLabel(QStringLiteral("Энэ 7 хоногийн зорилт удахгүй гарна"), eeshText(14, kMuted), 3,
                                 Qt::AlignHCenter),
                           "eesh-plan-empty"));
    } else {
        auto* scroll = new platform::ui::ScrollView;
        scroll->setContent(rows);
        col->addFlex(scroll);
    }
    col->addSpacing(6);
    col->add(eeshLabel(QStringLiteral("Даваа гариг бүр зорилт шинэчлэгдэнэ."), eeshText(12, kMuted), 2));
    auto* card = eeshCard(col);
    card->setObjectName(QStringLiteral("eesh-plan-week"));
    return card;
}

QGraphicsWidget* makeEeshPlanScreen(platform::state::ProviderContainer& container,
                                    platform::router::Router* router)
{
    return new EeshPlanScreen(container, router);
}

}  // namespace zirvel

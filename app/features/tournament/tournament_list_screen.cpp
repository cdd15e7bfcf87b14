#include "app/features/tournament/tournament_list_screen.h"

#include "app/core/decorations/decorations.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/tournament/tour_actions.h"
#include "app/features/tournament/tour_views.h"
#include "app/state/auth_controller.h"
#include "app/state/tournament/tournament_providers.h"
#include "platform/ui/layout/scrollable.h"
#include "platform/time/clock.h"
#include "platform/router/location.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/retired_parts.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/guarded_task.h"

#include <QGraphicsSceneResizeEvent>
#include <QPointer>

namespace zirvel {

using namespace platform::ui;
namespace state = platform::state;

namespace {

class TournamentListScreen : public QGraphicsWidget {
public:
    TournamentListScreen(state::ProviderContainer& container, platform::router::Router& router)
        : m_container(container)
        , m_router(&router)
    {
        setObjectName(QStringLiteral("tour-list-screen"));
        m_background = new DotPaperBackground(AppColors::ink, 28, 1.4, this);
        m_consumer = std::make_unique<state::Consumer>(container, [this](state::Consumer& c) { build(c); });
        m_consumer->rebuild();
        // Registrations come and go on other learners' apps: the list asks again while it is
        // shown, so each card's count follows (a reload keeps the cards until the answer).
        m_refresh = platform::time::every(kRefresh, [this] {
            if (isVisible() && scene())
                m_container.invalidate(tournamentListProvider);
        });
    }
    ~TournamentListScreen() override
    {
        m_refresh = {};
        m_consumer.reset();
    }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override
    {
        QGraphicsWidget::resizeEvent(event);
        if (m_consumer && event->oldSize() != event->newSize())
            m_consumer->rebuild();
    }

private:
    void open(const QString& id)
    {
        if (m_router)
            (void)m_router->push(platform::router::Location::fromSegments({QStringLiteral("tournament"), id}).format());
    }

    QGraphicsWidget* message(const QString& source, QGraphicsWidget* action)
    {
        auto* col = new Column;
        col->setSpacing(14);
        col->setCrossAlign(CrossAlign::Center);
        auto* t = kitText(source, AppText::body(15, {.color = AppColors::inkSoft, .weight = 700}), 3);
        t->setTextAlign(Qt::AlignHCenter);
        t->setObjectName(QStringLiteral("tour-list-message"));
        col->add(t);
        if (action)
            col->add(new SizedBox(QSizeF(240, -1), action));
        return new Align(Qt::AlignCenter, col);
    }

    void build(state::Consumer& c)
    {
        const auto list = c.watch(tournamentListProvider);
        const AuthState auth = c.watch(authControllerProvider);
        const std::optional<QString> myId = auth.user ? std::optional<QString>(auth.user->id) : std::nullopt;
        const bool signedIn = myId.has_value();
        const bool signChange = m_signedIn && *m_signedIn != signedIn;
        m_signedIn = signedIn;

        const QRectF box = rect();
        m_background->setGeometry(box);
        // The list keeps its place across a rebuild (a refreshed count, a registration).
        std::optional<qreal> scrolled;
        if (m_page)
            for (QGraphicsItem* item : m_page->childItems())
                if (auto* list = findScroll(item))
                    scrolled = list->offset();
        // The rebuild may come from a tap on the old page's own button: it is retired, not deleted.
        if (m_page)
            m_retired.retire(m_page);
        const double width = std::min(1180.0, box.width() - 32);
        const bool compact = box.height() < 320;
        auto* page = new Column;
        page->setSpacing(compact ? 8 : 14);
        page->setCrossAlign(CrossAlign::Stretch);
        const QPointer<platform::router::Router> router = m_router;
        page->add(makeTourHeader(QStringLiteral("Тэмцээн"), QStringLiteral("Бүртгүүлээд шат шатаар ялж, аварга бол"),
                                 [router] {
                                     if (router)
                                         router->popOrGo(QStringLiteral("/"));
                                 },
                                 {}, compact ? 24 : 28));
        const double headerH = compact ? 48 : 60;
        const double listH = std::max(0.0, box.height() - (compact ? 12 : 24) - headerH - (compact ? 8 : 14));
        QGraphicsWidget* body = nullptr;
        const bool spinner = list.isLoading() && (!list.isReloading() || signChange || (!list.hasValue() && !list.hasError()));
        if (list.hasError() && !(spinner && signChange)) {
            body = message(QStringLiteral("Ачаалж чадсангүй. Холболтоо шалгаарай."),
                           makeTourButton(QStringLiteral("tour-list-retry"), QStringLiteral("ДАХИН ОРОЛДОХ"),
                                          [this] { m_container.invalidate(tournamentListProvider); },
                                          AppColors::orange, AppColors::white, 44, 14));
        } else if (const auto* items = list.valueOrNull(); items && !(list.isLoading() && signChange)) {
            if (items->isEmpty()) {
                body = message(QStringLiteral("Одоогоор тэмцээн зарлагдаагүй байна. Удахгүй!"), nullptr);
            } else {
                const double cardW = std::clamp((width - 32) / 3, 220.0, 340.0);
                auto* row = new Row;
                row->setSpacing(16);
                row->setCrossAlign(CrossAlign::Start);
                for (const Tournament& t : *items) {
                    const QString id = t.id;
                    const Tournament copy = t;
                    auto* card = makeTournamentCard(
                        t, listH - 8, myId, [this, id] { open(id); },
                        [this, copy] {
                            TourActionContext ctx{&m_container, m_router, this};
                            launch([ctx, copy] { return tourRegister(ctx, copy); });
                        });
                    row->add(new SizedBox(QSizeF(cardW, listH - 8), card));
                }
                auto* scroll = new ScrollView(Qt::Horizontal);
                scroll->setObjectName(QStringLiteral("tour-list"));
                scroll->setBounce(true);
                scroll->setContent(row);
                body = scroll;
            }
        } else {
            auto* spin = new Spinner(QColor::fromRgba(AppColors::orange), 28);
            spin->setObjectName(QStringLiteral("tour-list-loading"));
            body = new Align(Qt::AlignCenter, spin);
        }
        page->addFlex(body);
        m_page = page;
        m_page->setParentItem(this);
        const double pad = compact ? 6 : 12;
        m_page->setGeometry(QRectF((box.width() - width) / 2, pad, width, box.height() - 2 * pad));
        if (scrolled)
            for (QGraphicsItem* item : m_page->childItems())
                if (auto* list = findScroll(item))
                    list->jumpTo(*scrolled);
    }

    static Scrollable* findScroll(QGraphicsItem* item)
    {
        if (auto* object = item->toGraphicsObject(); object && object->objectName() == QLatin1String("tour-list"))
            return dynamic_cast<Scrollable*>(object);
        for (QGraphicsItem* child : item->childItems())
            if (Scrollable* found = findScroll(child))
                return found;
        return nullptr;
    }

    static constexpr std::chrono::milliseconds kRefresh{15000};
    platform::time::Timer m_refresh;

    state::ProviderContainer& m_container;
    QPointer<platform::router::Router> m_router;
    std::unique_ptr<state::Consumer> m_consumer;
    std::optional<bool> m_signedIn;
    QGraphicsWidget* m_background = nullptr;
    QGraphicsWidget* m_page = nullptr;
    platform::ui::RetiredParts m_retired;
};

}  // namespace

QGraphicsWidget* makeTournamentListScreen(platform::state::ProviderContainer& container,
                                          platform::router::Router& router)
{
    return new TournamentListScreen(container, router);
}

}  // namespace zirvel

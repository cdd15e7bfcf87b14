#include "app/shell/splash_screen.h"

#include "app/core/decorations/atom_buddy.h"
#include "app/core/decorations/decorations.h"
#include "app/core/l10n/app_locale.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/first_run_prefs.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/shell/live_wiring.h"
#include "app/shell/routes.h"
#include "app/state/auth_controller.h"
#include "app/state/catalogue/subject_providers.h"
#include "platform/router/router.h"
#include "platform/state/providers.h"
#include "platform/time/animation_controller.h"
#include "platform/time/curves.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/motion/guarded_task.h"

#include <QGraphicsSceneResizeEvent>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace zirvel {

using namespace std::chrono_literals;

namespace {

std::optional<int> g_minimumOverride;

double clamp01(double x)
{
    return std::clamp(x, 0.0, 1.0);
}

class InkDot : public QGraphicsWidget {
public:
    InkDot()
    {
        setPreferredSize(12, 12);
        setMinimumSize(12, 12);
        setMaximumSize(12, 12);
        setTransformOriginPoint(6, 6);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(AppColors::color(AppColors::ink));
        painter->drawEllipse(QRectF(0, 0, 12, 12));
    }
};

QCoro::Task<void> leaveAsGuest(QPointer<SplashScreen> self,
                               QPointer<platform::router::Router> router)
{
    bool seen = false;
    try {
        const bool read = co_await FirstRunPrefs::get(QStringLiteral("onboarding_seen_v1"));
        seen = read;
    } catch (...) {
    }
    if (!self || !router)
        co_return;
    const bool intro = !seen && hasScreen(QStringLiteral("/onboarding"));
    router->go(intro ? QStringLiteral("/onboarding") : QStringLiteral("/"));
}

}  // namespace

SplashScreen::SplashScreen(platform::state::ProviderContainer& container,
                           platform::router::Router& router, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_container(container.handle())
    , m_router(&router)
    , m_entry(std::make_unique<platform::time::AnimationController>(1900ms))
    , m_dots(std::make_unique<platform::time::AnimationController>(1200ms))
{
    setObjectName(QStringLiteral("splash"));
    setFlag(ItemClipsChildrenToShape);

    m_background = new DotPaperBackground(AppColors::ink, 28, 1.4, this);
    m_decorations << new Blob(260, AppColors::yellow, 1, 0.55, this)
                  << new Blob(200, AppColors::sky, 2, 0.35, this)
                  << new Blob(180, AppColors::pink, 3, 0.3, this)
                  << new Blob(230, AppColors::leaf, 4, 0.3, this)
                  << new AtomOrbitDecoration(420, AppColors::ink, 0.08, this);

    m_centre = new QGraphicsWidget(this);
    auto* column = new platform::ui::Column(m_centre);
    column->setCrossAlign(platform::ui::CrossAlign::Center);
    m_mascot = column->add(new AtomBuddy(AtomBuddySize::lg, true));
    const QSizeF mascotSize = m_mascot->preferredSize();
    m_mascot->setTransformOriginPoint(mascotSize.width() / 2, mascotSize.height() / 2);
    column->addSpacing(22);
    auto* titleBlock = new platform::ui::Column;
    titleBlock->setCrossAlign(platform::ui::CrossAlign::Center);
    auto* title = new FitText(QStringLiteral("Zirvel chem"),
                              AppText::display(60, {.letterSpacing = -2, .weight = 900}));
    title->setObjectName(QStringLiteral("splash-title"));
    titleBlock->add(title);
    titleBlock->add(new WavyUnderline(170, AppColors::orange, 5));
    m_title = column->add(titleBlock);
    column->addSpacing(20);

    bool multi = false;
    try {
        multi = container.read(multiSubjectProvider);
    } catch (...) {
    }
    // Not a FitText: the two-subject tagline is shown untranslated whatever the language.
    const TextStyle taglineStyle = AppText::body(13, {.letterSpacing = 3, .weight = 800});
    auto* tagline = new platform::ui::TextBlock(taglineFor(multi));
    tagline->setFont(taglineStyle.font());
    tagline->setColor(AppColors::color(taglineStyle.color));
    tagline->setObjectName(QStringLiteral("splash-tagline"));
    m_tagline = column->add(tagline);
    column->addSpacing(32);
    auto* dots = new platform::ui::Row;
    dots->setSpacing(10);
    for (int i = 0; i < 3; ++i)
        m_dotItems << dots->add(new InkDot);
    m_dotsRow = column->add(dots);
    column->adjustSize();
    m_centre->resize(column->size());

    m_entry->addListener([this] { applyEntry(); });
    m_dots->addListener([this] {
        for (int i = 0; i < m_dotItems.size(); ++i)
            m_dotItems[i]->setScale(dotScale(i, m_dots->value()));
    });
    applyEntry();
    m_entry->forward();
    m_dots->repeat();

    const int minimum = g_minimumOverride.value_or(kMinimumMs);
    m_minTimer = platform::time::after(std::chrono::milliseconds(minimum), [this] {
        m_minTimeDone = true;
        tryAdvance();
    });
    m_fallbackTimer = platform::time::after(std::chrono::milliseconds(kFallbackMs), [this] {
        m_minTimeDone = true;
        navigate();
    });
    m_authSub = container.listen(authControllerProvider, [this](const AuthState&) {
        // Let the change settle before leaving (the router may be in the middle of a build).
        platform::time::defer([self = QPointer<SplashScreen>(this)] {
            if (self)
                self->tryAdvance();
        });
    });
}

SplashScreen::~SplashScreen()
{
    *m_alive = false;
}

QString SplashScreen::taglineFor(bool multiSubject)
{
    return multiSubject ? zirvel::tr(QStringLiteral("Тоглонгоо хими, биологи сурцгаая"))
                        : zirvel::tr(QStringLiteral("Тоглонгоо хими сурцгаая"));
}

double SplashScreen::dotScale(int index, double d)
{
    const double phase = std::fmod(d + 0.2 * index, 1.0);
    return 0.7 + 0.25 * (1 + std::sin(2 * std::numbers::pi * phase));
}

void SplashScreen::setMinimumWaitForTest(std::optional<int> ms)
{
    g_minimumOverride = ms;
}

void SplashScreen::applyEntry()
{
    const double t = m_entry->value();
    const double s = platform::time::curves::elasticOut(clamp01(t / 0.55));
    m_mascot->setScale(s);
    m_mascot->setRotation((1 - s) * -0.6 * 180 / std::numbers::pi);
    const double o = clamp01((t - 0.3) / 0.35);
    m_title->setOpacity(o);
    m_title->setTransform(QTransform::fromTranslate(0, (1 - o) * 30));
    m_tagline->setOpacity(clamp01((t - 0.5) / 0.3));
    m_dotsRow->setOpacity(clamp01((t - 0.7) / 0.3));
}

void SplashScreen::tryAdvance()
{
    if (m_navigated || !m_minTimeDone)
        return;
    auto* container = m_container.get();
    if (!container || container->read(authControllerProvider).loading)
        return;
    navigate();
}

void SplashScreen::navigate()
{
    auto* container = m_container.get();
    if (m_navigated || !container || !m_router)
        return;
    m_navigated = true;
    m_minTimer.cancel();
    m_fallbackTimer.cancel();
    // Until the first-run screens exist, their steps are skipped and the user lands on home.
    if (!service(appLocaleProvider).hasChosen() && hasScreen(QStringLiteral("/language"))) {
        m_router->go(QStringLiteral("/language"));
        return;
    }
    const AuthState auth = container->read(authControllerProvider);
    // A state that never settled counts as signed out.
    if (!auth.user || auth.loading) {
        PendingNav::target().reset();
        platform::ui::launch([self = QPointer<SplashScreen>(this), router = m_router] {
            return leaveAsGuest(self, router);
        });
        return;
    }
    const std::optional<QString> held = PendingNav::take();
    QPointer<platform::router::Router> router = m_router;
    router->go(QStringLiteral("/"));
    if (held && router)
        router->push(*held);
}

void SplashScreen::layoutScene()
{
    const QSizeF area = size();
    m_background->setGeometry(QRectF(QPointF(0, 0), area));
    const double w = area.width();
    const double h = area.height();
    const QPointF spots[] = {
        {-90, -80}, {w - 150, -60}, {-70, h - 150}, {w - 190, h - 170}, {w - 330, h - 300}};
    for (int i = 0; i < m_decorations.size(); ++i)
        m_decorations[i]->setPos(spots[i]);
    const QSizeF natural = m_centre->size();
    const double fit = std::min({1.0, (w - 32) / natural.width(), (h - 32) / natural.height()});
    const double scale = std::max(0.1, fit);
    m_centre->setScale(scale);
    m_centre->setPos((w - natural.width() * scale) / 2, (h - natural.height() * scale) / 2);
}

void SplashScreen::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    layoutScene();
}

void SplashScreen::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(rect(), AppColors::color(AppColors::paper));
}

}  // namespace zirvel

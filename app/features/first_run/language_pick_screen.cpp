#include "app/features/first_run/language_pick_screen.h"

#include "app/core/decorations/atom_buddy.h"
#include "app/core/l10n/app_locale.h"
#include "app/core/services/first_run_prefs.h"
#include "app/core/services/geo_country.h"
#include "app/core/widgets/bounded_panel.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/flag_badge.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "app/state/auth_controller.h"
#include "platform/router/router.h"
#include "platform/ui/layout/grid.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/text_block.h"

namespace zirvel {

using namespace platform::ui;

namespace {
// The yellow at about a third over white.
constexpr quint32 kSuggestedTint = 0xFFFFEFC9;

QGraphicsWidget* languageTile(const LanguageChoice& choice, bool suggested,
                              std::function<void()> onTap)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(10);
    row->add(new LangFlag(choice.code, 28));
    auto* name = new TextBlock(choice.name.isEmpty() ? choice.code : choice.name);
    name->setFont(AppText::body(16, {.weight = 800}).font());
    name->setColor(AppColors::color(AppColors::ink));
    name->setMaxLines(1);
    name->setOverflowFade(24);
    row->addFlex(name);
    if (suggested)
        row->add(kitIcon(KitIcon::arrowForward, 18, AppColors::ink));
    auto* button = new StickerButton(row, std::move(onTap));
    button->setObjectName(QStringLiteral("pick-lang-") + choice.code);
    button->setBackground(suggested ? kSuggestedTint : AppColors::white);
    button->setBorderWidth(suggested ? 3 : 2);
    button->setRadius(16);
    button->setDepth(3);
    button->setPadding(QMarginsF(12, 0, 12, 0));
    return new SizedBox(QSizeF(-1, 50), button);
}
}  // namespace

const std::vector<LanguageChoice>& languagePickOrder()
{
    static const std::vector<LanguageChoice> order = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("mn"), QString::fromUtf8("Монгол")},   // l10n: source only
        {QStringLiteral("ru"), QString::fromUtf8("Русский")},  // l10n: source only
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QString::fromUtf8("Français")},
        {QStringLiteral("es"), QString::fromUtf8("Español")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("sv"), QStringLiteral("Svenska")},
        {QStringLiteral("kk"), QString::fromUtf8("Қазақша")},  // l10n: source only
        {QStringLiteral("uz"), QString::fromUtf8("Oʻzbekcha")},
        {QStringLiteral("ky"), QString::fromUtf8("Кыргызча")},  // l10n: source only
    };
    return order;
}

LanguagePickScreen::LanguagePickScreen(AccountScreenContext context, QGraphicsItem* parent)
    : AccountPaperPage(AppColors::yellow, AppColors::sky, parent)
    , m_context(std::move(context))
    , m_router(m_context.router)
{
    setObjectName(QStringLiteral("language-pick"));
    m_suggestion = service(appLocaleProvider).suggested();

    auto* left = new Column;
    left->setCrossAlign(CrossAlign::Start);
    left->add(new AtomBuddy(AtomBuddySize::md));
    left->addSpacing(18);
    // Nobody has chosen a language yet: both lines stay as they are. The closing particle is
    // bound to its verb by a no-break space, so a narrow column never leaves «уу» alone on the
    // last line.
    QString title = QString::fromUtf8("Хэлээ сонгоно уу");
    title[title.lastIndexOf(QLatin1Char(' '))] = QChar::Nbsp;
    auto* heading = verbatimText(title, AppText::display(34, {.letterSpacing = -0.5, .weight = 900}), 2);
    heading->setObjectName(QStringLiteral("language-heading"));
    left->add(heading);
    left->addSpacing(6);
    left->add(verbatimText(QStringLiteral("Choose your language"),
                           AppText::body(18, {.color = AppColors::muted, .weight = 700}), 2));

    m_grid = new Grid(m_columns);
    m_grid->setSpacing(10, 6);
    fillGrid();

    auto* columns = new Row;
    columns->setCrossAlign(CrossAlign::Center);
    columns->setSpacing(32);
    columns->addFlex(left, 2);
    columns->addFlex(m_grid, 3);

    auto* scroll = new ScrollView;
    scroll->setScrollBarPolicy(ScrollBarPolicy::AlwaysOn);
    scroll->setFillViewport(true);
    scroll->setContent(new Align(
        Qt::AlignCenter, new BoundedPanel(1150, new Padding(QMarginsF(32, 28, 32, 28), columns))));
    setContent(scroll);

    m_country = GeoCountry::code().listen([this](const std::optional<QString>&) {
        const QString next = service(appLocaleProvider).suggested();
        if (next == m_suggestion)
            return;
        m_suggestion = next;
        fillGrid();
    });
}

void LanguagePickScreen::fillGrid()
{
    m_grid->clear();
    for (const LanguageChoice& choice : languagePickOrder()) {
        const QString code = choice.code;
        m_grid->add(languageTile(choice, code == m_suggestion, [this, code] { choose(code); }));
    }
}

void LanguagePickScreen::setGeometry(const QRectF& rect)
{
    const int columns = rect.width() >= 1000 ? 3 : 2;
    if (columns != m_columns) {
        m_columns = columns;
        auto* old = m_grid;
        m_grid = new Grid(m_columns);
        m_grid->setSpacing(10, 6);
        fillGrid();
        if (auto* row = qobject_cast<Row*>(old->parentWidget())) {
            row->remove(old);
            row->addFlex(m_grid, 3);
        }
        delete old;  // nothing of it is running here
    }
    AccountPaperPage::setGeometry(rect);
}

void LanguagePickScreen::choose(const QString& code)
{
    if (m_busy)
        return;
    m_busy = true;
    apply(this, code);
}

QCoro::Task<void> LanguagePickScreen::apply(QPointer<LanguagePickScreen> self, QString code)
{
    co_await service(appLocaleProvider).set(code);
    if (!self || !pageShown(self.data(), self->m_router))
        co_return;
    co_await leave(self);
}

QCoro::Task<void> LanguagePickScreen::leave(QPointer<LanguagePickScreen> self)
{
    const AuthState auth = self->m_context.container->read(authControllerProvider);
    const auto takeTarget = self->m_context.takePendingNav;
    if (!auth.user) {
        if (takeTarget)
            takeTarget();
        const bool seen = co_await FirstRunPrefs::get(QString::fromLatin1(kOnboardingSeenKey));
        if (!self || !pageShown(self.data(), self->m_router))
            co_return;
        self->m_router->go(seen ? QStringLiteral("/") : QStringLiteral("/onboarding"));
        co_return;
    }
    const std::optional<QString> target = takeTarget ? takeTarget() : std::nullopt;
    const QPointer<platform::router::Router> router = self->m_router;
    router->go(QStringLiteral("/"));
    if (target && router)
        router->push(*target);
}

QGraphicsWidget* makeLanguagePickScreen(const AccountScreenContext& context)
{
    return new LanguagePickScreen(context);
}

}  // namespace zirvel

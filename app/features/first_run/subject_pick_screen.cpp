#include "app/features/first_run/subject_pick_screen.h"

#include "app/features/subjects/subject_sheet.h"

#include "app/core/content/content_image.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/analytics.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/item_context.h"
#include "app/core/widgets/sticker_button.h"
#include "app/state/catalogue/current_subject.h"
#include "app/state/catalogue/subject_providers.h"
#include "platform/router/router.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/text/text_scale.h"

namespace zirvel {

using namespace platform::ui;

namespace {
// The subject's colour at 16 % over white.
quint32 lightTint(QRgb color)
{
    const QColor c = QColor::fromRgb(color);
    const auto mix = [](int v) { return int(std::lround(255 - (255 - v) * 0.16)); };
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue())).rgba();
}

QGraphicsWidget* pickCard(const Subject& subject, const SubjectPickSizing& z,
                          std::function<void()> onTap)
{
    const double s = z.scale;
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    auto* iconBox =
        new DecoratedBox(new Align(Qt::AlignCenter, subjectIcon(subject, z.iconBox * 0.75)));
    BoxStyle box;
    box.fill = AppColors::color(lightTint(subject.color));
    box.radius = 20 * s;
    iconBox->setBoxStyle(box);
    column->add(new SizedBox(QSizeF(-1, z.iconBox), iconBox));
    column->addSpacing(10 * s);
    auto* title =
        new FitText(subject.title, AppText::display(24 * s, {.height = 1.2, .weight = 900}));
    title->setMinFontSize(12);
    title->setTextAlign(Qt::AlignHCenter);
    column->add(title);

    auto* card = new PaperCard(column, std::move(onTap));
    card->setObjectName(QStringLiteral("subject-pick-") + subject.id);
    setSemantics(card, {.label = zirvel::tr(subject.title),
                        .role = SemanticsRole::Button,
                        .mergeDescendants = true});
    card->setRadius(24 * s);
    card->setPadding(QMarginsF(12 * s, 12 * s, 12 * s, 12 * s));
    return new SizedBox(QSizeF(z.cardWidth, -1), card);
}
}  // namespace

SubjectPickSizing subjectPickSizing(QSizeF window, QSizeF available, int cardCount,
                                    double textScale)
{
    SubjectPickSizing z;
    const double s = isTabletSize(window) ? 1.25 : 1.0;
    const double W = available.width();
    const double H = available.height();
    z.scale = s;
    z.sideMargin = std::min(0.05 * W, 44.0);
    z.verticalMargin = std::min(26 * s, 0.06 * H);
    const double heading = 32 * s * textScale * 1.1 + 6 * s + 15 * s * textScale * 1.35 + 20 * s;
    const double extras = 24 * s + 10 * s + 24 * s * textScale * 1.2 + 11;
    z.iconBox = std::clamp(H - 2 * z.verticalMargin - heading - extras, 56.0, 150 * s);
    const int n = std::max(1, cardCount);
    z.gap = 20 * s;
    const double share = (W - 2 * z.sideMargin - z.gap * (n - 1)) / n;
    z.cardWidth = std::min({220 * s, 1.47 * z.iconBox + 24 * s, share});
    return z;
}

SubjectPickScreen::SubjectPickScreen(AccountScreenContext context, QGraphicsItem* parent)
    : AccountPaperPage(AppColors::leaf, AppColors::sky, parent)
    , m_context(std::move(context))
    , m_router(m_context.router)
{
    setObjectName(QStringLiteral("subject-pick"));
    if (m_context.container)
        m_subjects = m_context.container->read(visibleSubjectsProvider);
    m_scroll = new ScrollView;
    m_scroll->setFillViewport(true);
    setContent(m_scroll);
    if (m_router) {
        // Backing out leaves the same way as the screen's own way out.
        m_backHandler = m_router->addBackHandler(
            [this] {
                leave();
                return true;
            },
            this);
    }
}

SubjectPickScreen::~SubjectPickScreen()
{
    if (m_router && m_backHandler)
        m_router->removeBackHandler(m_backHandler);
}

void SubjectPickScreen::setGeometry(const QRectF& rect)
{
    if (rect.size() != m_builtFor && rect.width() > 0 && rect.height() > 0)
        rebuild(rect.size());
    AccountPaperPage::setGeometry(rect);
}

void SubjectPickScreen::rebuild(QSizeF size)
{
    m_builtFor = size;
    QSizeF window = windowSizeOf(this);
    if (window.isEmpty())
        window = size;
    m_sizing = subjectPickSizing(window, size, int(m_subjects.size()), TextScale::at(this));
    const SubjectPickSizing& z = m_sizing;
    const double s = z.scale;

    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Center);
    auto* heading = new FitText(
        QString::fromUtf8("Аль хичээлээс эхлэх вэ?"),
        AppText::display(32 * s, {.height = 1.1, .letterSpacing = -0.5, .weight = 900}));
    heading->setMinFontSize(16);
    heading->setTextAlign(Qt::AlignHCenter);
    column->add(heading, CrossAlign::Stretch);
    column->addSpacing(6 * s);
    auto* subtitle = new FitText(
        QString::fromUtf8("Дараа нь нүүр хуудаснаас сольж болно."),
        AppText::body(15 * s, {.color = AppColors::muted, .height = 1.35, .weight = 700}));
    subtitle->setMaxLines(2);
    subtitle->setTextAlign(Qt::AlignHCenter);
    column->add(subtitle, CrossAlign::Stretch);
    column->addSpacing(20 * s);
    auto* cards = new Row;
    cards->setSpacing(z.gap);
    for (const Subject& subject : m_subjects)
        cards->add(pickCard(subject, z, [this, subject] { pick(subject); }));
    column->add(cards);

    m_scroll->setContent(new Align(
        Qt::AlignCenter,
        new Padding(QMarginsF(z.sideMargin, z.verticalMargin, z.sideMargin, z.verticalMargin),
                    column)));
}

void SubjectPickScreen::pick(const Subject& subject)
{
    if (m_picking)
        return;
    m_picking = true;
    pickTask(this, subject);
}

QCoro::Task<void> SubjectPickScreen::pickTask(QPointer<SubjectPickScreen> self, Subject subject)
{
    auto* container = self->m_context.container;
    const bool multi = container && container->read(multiSubjectProvider);
    if (multi) {
        bool ready = true;
        if (const auto ensure = self->m_context.ensureSubjectReady)
            ready = co_await ensure(subject);
        if (!self || !pageShown(self.data(), self->m_router)) {
            co_return;
        }
        if (!ready) {
            self->m_picking = false;
            co_return;
        }
        const auto controller = container->notifier(currentSubjectProvider);
        co_await controller->set(subject);
        service(analyticsProvider).subjectPick(subject.id);
    }
    if (self && pageShown(self.data(), self->m_router))
        self->leave();
}

void SubjectPickScreen::leave()
{
    leavePage(m_router, QStringLiteral("/"));
}

QGraphicsWidget* makeSubjectPickScreen(const AccountScreenContext& context)
{
    return new SubjectPickScreen(context);
}

}  // namespace zirvel

#include "app/features/first_run/onboarding_screen.h"

#include "app/core/decorations/atom_buddy.h"
#include "app/core/decorations/decorations.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/first_run_prefs.h"
#include "app/core/widgets/bounded_panel.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/widgets/text_button_box.h"
#include "app/features/first_run/language_pick_screen.h"
#include "app/state/auth_controller.h"
#include "app/state/catalogue/subject_providers.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/time/curves.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/paint/subtree_cache.h"

#include <QPainter>

namespace zirvel {

using namespace platform::ui;

namespace {
quint32 tint(quint32 argb, double amount)
{
    const QColor c = AppColors::color(argb);
    const auto mix = [amount](int v) { return int(std::lround(255 - (255 - v) * amount)); };
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue())).rgba();
}

QGraphicsWidget* slideCard(const OnboardingSlide& slide, bool last, std::function<void()> onNext)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);

    auto* top = new Row;
    top->setCrossAlign(CrossAlign::Center);
    auto* emojiBox = new DecoratedBox(new Align(Qt::AlignCenter, new EmojiIcon(slide.emoji, 28)));
    BoxStyle box;
    box.fill = AppColors::color(tint(slide.first, 0.22));
    box.borderColor = AppColors::color(AppColors::ink);
    box.borderWidth = 2;
    box.radius = 14;
    emojiBox->setBoxStyle(box);
    top->add(new SizedBox(QSizeF(48, 48), emojiBox));
    top->addSpacing(12);
    auto* step = kitText(slide.step,
                         AppText::body(13, {.color = AppColors::muted, .letterSpacing = 2, .weight = 900}));
    step->setObjectName(QStringLiteral("onboarding-step"));
    top->addFlex(step);
    top->addSpacing(118);  // room for the tape
    column->add(top);
    column->addSpacing(18);

    auto* title = kitText(
        slide.title, AppText::display(40, {.height = 1.05, .letterSpacing = -1, .weight = 900}), 4);
    title->setObjectName(QStringLiteral("onboarding-title"));
    column->add(title);
    column->addSpacing(12);
    column->add(
        kitText(slide.body, AppText::body(17, {.color = AppColors::inkSoft, .height = 1.35}), 4));
    column->addSpacing(22);

    auto* label = new Row;
    label->setCrossAlign(CrossAlign::Center);
    label->setSpacing(8);
    label->add(kitText(
        last ? QString::fromUtf8("ЭХЛЭХ") : QString::fromUtf8("ЦААШ"),
        AppText::body(17, {.color = AppColors::white, .letterSpacing = 1.5, .weight = 900})));
    label->add(kitIcon(KitIcon::arrowForward, 20, AppColors::white));
    auto* next = new StickerButton(label, std::move(onNext));
    next->setObjectName(QStringLiteral("onboarding-next"));
    next->setBackground(AppColors::orange);
    next->setForeground(AppColors::white);
    next->setPadding(QMarginsF(24, 14, 24, 14));
    column->add(next, CrossAlign::Start);

    auto* card = new PaperCard(column);
    card->setObjectName(QStringLiteral("onboarding-card"));
    card->setTilt(-1.2);
    card->setPadding(QMarginsF(30, 28, 30, 28));

    auto* stack = new Stack;
    stack->add(new Padding(QMarginsF(0, 10, 0, 0), card));
    // The tape's word reads at the step line's size: the card shrinks as a whole in a small
    // window, and a smaller word would fall below what a learner reads there.
    auto* tape = new PaperTape(114, 30, slide.second, 6, zirvel::tr(QString::fromUtf8("БҮЛЭГ")));
    tape->setLabelSize(13);
    tape->setObjectName(QStringLiteral("onboarding-tape"));
    stack->add(new Padding(QMarginsF(0, 0, 24, 0), tape), Qt::AlignTop | Qt::AlignRight);
    return stack;
}
}  // namespace

OnboardingSlide onboardingSlide(int index, bool multiSubject)
{
    switch (index) {
    case 0:
        return {QString::fromUtf8("🧪"),
                QString::fromUtf8("АЛХАМ 01"),
                QString::fromUtf8("Тогло.\nТурш.\nНээж ол."),
                QString::fromUtf8("Хийн бөмбөлөг, өнгө, атом молекулуудтай туршилт хий."),
                0xFF3D84C6,
                0xFFE95A8F};
    case 1:
        if (multiSubject)
            return {QString::fromUtf8("\u2697\uFE0F"),
                    QString::fromUtf8("АЛХАМ 02"),
                    QString::fromUtf8("Хими, биологийн\nсэдвүүдийг адал\nявдалтай сурцгаая."),
                    QString::fromUtf8("Атом, урвал, эс, удамшил — сэдэв бүр шинэ нээлт."),
                    0xFF4F9E53,
                    0xFFEAB308};
        return {QString::fromUtf8("\u2697\uFE0F"),
                QString::fromUtf8("АЛХАМ 02"),
                QString::fromUtf8("Химийн сэдвүүдийг\nадал явдалтай\nсурцгаая."),
                QString::fromUtf8("Атом, холбоо, урвал, органик — сэдэв бүр шинэ нээлт."),
                0xFF4F9E53,
                0xFFEAB308};
    default:
        return {QString::fromUtf8("⭐"),
                QString::fromUtf8("АЛХАМ 03"),
                QString::fromUtf8("Од,\nстикер\nцуглуул."),
                QString::fromUtf8("Өдөр бүр тоглож, цуглуулгаа нэмээрэй."),
                0xFFFFD166,
                0xFFE95A8F};
    }
}

PageDots::PageDots(int count, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_count(count)
{
    setObjectName(QStringLiteral("onboarding-dots"));
    m_move.setDuration(std::chrono::milliseconds(300));
    m_move.setCurve(platform::time::curves::easeOut);
    m_move.onValue([this](const double&) { update(); });
}

void PageDots::setCurrent(int index)
{
    if (index == m_current)
        return;
    m_previous = m_current;
    m_current = index;
    m_move.start(0.0, 1.0);
}

QSizeF PageDots::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (which == Qt::MinimumSize || which == Qt::PreferredSize)
        return QSizeF(42 + (m_count - 1) * 12 + (m_count - 1) * 8, 12);
    return QGraphicsWidget::sizeHint(which, constraint);
}

void PageDots::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const double t = m_move.value();
    double x = 0;
    for (int i = 0; i < m_count; ++i) {
        double grow = 0;  // 0 a dot, 1 the pill
        if (i == m_current)
            grow = t;
        else if (i == m_previous && m_previous != m_current)
            grow = 1 - t;
        const double w = 12 + 30 * grow;
        const QColor grey = AppColors::color(0x402A1F1D);
        const QColor ink = AppColors::color(AppColors::ink);
        QColor c;
        c.setRgbF(grey.redF() + (ink.redF() - grey.redF()) * grow,
                  grey.greenF() + (ink.greenF() - grey.greenF()) * grow,
                  grey.blueF() + (ink.blueF() - grey.blueF()) * grow,
                  grey.alphaF() + (ink.alphaF() - grey.alphaF()) * grow);
        painter->setBrush(c);
        painter->drawRoundedRect(QRectF(x, 0, w, 12), 6, 6);
        x += w + 8;
    }
}

OnboardingScreen::OnboardingScreen(AccountScreenContext context, QGraphicsItem* parent)
    : AccountPaperPage(onboardingSlide(0, false).first, onboardingSlide(0, false).second, parent)
    , m_context(std::move(context))
    , m_router(m_context.router)
{
    setObjectName(QStringLiteral("onboarding"));

    auto* left = new Column;
    left->setCrossAlign(CrossAlign::Start);
    left->add(new AtomBuddy(AtomBuddySize::lg));
    left->addSpacing(24);
    m_dots = left->add(new PageDots(kOnboardingPages));
    left->addSpacing(22);
    auto* skip =
        new TextButtonBox(QStringLiteral("onboarding-skip"),
                          kitText(QString::fromUtf8("алгасах →"),
                                  AppText::body(16, {.color = AppColors::muted, .weight = 800})),
                          [this] { finish(); });
    left->add(skip);
    auto* login = new TextButtonBox(
        QStringLiteral("onboarding-login"),
        kitText(QString::fromUtf8("Бүртгэлтэй юу? Нэвтрэх"),
                AppText::body(16, {.color = AppColors::orangeDeep, .weight = 800})),
        [this] { this->login(); });
    m_login = left->add(login);

    m_slot = new Stack;
    auto* columns = new Row;
    columns->setCrossAlign(CrossAlign::Center);
    columns->setSpacing(36);
    columns->addFlex(new FitBox(FitBox::Fit::ScaleDown, left), 2);
    columns->addFlex(new FitBox(FitBox::Fit::ScaleDown, new BoundedPanel(580, m_slot)), 3);

    auto* scroll = new ScrollView;
    scroll->setFillViewport(true);
    scroll->setContent(new Align(
        Qt::AlignCenter, new BoundedPanel(1150, new Padding(QMarginsF(32, 24, 32, 24), columns))));
    setContent(scroll);

    m_enter.setDuration(std::chrono::milliseconds(400));
    m_enter.setCurve(platform::time::curves::easeOut);
    m_enter.onValue([this](const double& t) {
        if (!m_card)
            return;
        platform::ui::SubtreeCache::fade(m_card, t);
        m_card->setTransform(QTransform::fromTranslate((1 - t) * 0.12 * m_card->size().width(), 0));
    });

    if (m_context.container) {
        m_consumer = std::make_unique<platform::state::Consumer>(
            *m_context.container, [this](platform::state::Consumer& c) { build(c); });
        m_consumer->rebuild();
    } else {
        showSlide(false);
    }
}

OnboardingScreen::~OnboardingScreen() = default;

void OnboardingScreen::build(platform::state::Consumer& consumer)
{
    const bool multi = consumer.watch(multiSubjectProvider);
    const bool signedIn = consumer.watch(authControllerProvider).user.has_value();
    const bool changed = multi != m_multiSubject || !m_card;
    m_multiSubject = multi;
    m_signedIn = signedIn;
    if (m_login)
        m_login->setVisible(!m_signedIn);
    if (changed)
        showSlide(false);
}

void OnboardingScreen::showSlide(bool animate)
{
    const OnboardingSlide slide = onboardingSlide(m_page, m_multiSubject);
    setBlobColors(slide.first, slide.second);
    m_dots->setCurrent(m_page);
    if (m_card) {
        // The card's own button may be running this: hide it now, delete it later.
        m_slot->remove(m_card.data());
        m_card->hide();
        m_card->deleteLater();
    }
    m_card = slideCard(slide, m_page == kOnboardingPages - 1, [this] { next(); });
    m_slot->add(m_card.data());
    if (animate)
        m_enter.start(0.0, 1.0);
    else
        m_enter.jumpTo(1.0);
}

void OnboardingScreen::next()
{
    if (m_page < kOnboardingPages - 1) {
        ++m_page;
        showSlide(true);
        return;
    }
    finish();
}

void OnboardingScreen::finish()
{
    if (m_leaving)
        return;
    m_leaving = true;
    FirstRunPrefs::set(QString::fromLatin1(kOnboardingSeenKey));  // runs on by itself
    if (m_multiSubject) {
        finishWithSubject(this);
        return;
    }
    if (m_router)
        m_router->go(QStringLiteral("/"));
}

QCoro::Task<void> OnboardingScreen::finishWithSubject(QPointer<OnboardingScreen> self)
{
    bool ask = false;
    if (const auto shouldAsk = self->m_context.shouldAskSubject) {
        try {
            ask = co_await shouldAsk();
        } catch (...) {
            ask = false;
        }
    }
    if (!self || !pageShown(self.data(), self->m_router))
        co_return;
    self->m_router->go(ask ? QStringLiteral("/subject") : QStringLiteral("/"));
}

void OnboardingScreen::login()
{
    if (m_leaving)
        return;
    m_leaving = true;
    FirstRunPrefs::set(QString::fromLatin1(kOnboardingSeenKey));  // runs on by itself
    if (m_router)
        m_router->go(QStringLiteral("/login"));
}

QGraphicsWidget* makeOnboardingScreen(const AccountScreenContext& context)
{
    return new OnboardingScreen(context);
}

}  // namespace zirvel

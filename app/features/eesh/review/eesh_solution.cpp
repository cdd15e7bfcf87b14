#include "app/features/eesh/review/eesh_solution.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/eesh/common/eesh_styles.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "app/features/eesh/review/eesh_review_walk.h"
#include "app/features/eesh/task/eesh_answer_controls.h"
#include "app/features/eesh/task/eesh_pad_layout.h"
#include "app/features/eesh/task/eesh_scroll_image.h"
#include "app/features/eesh/task/eesh_task_image.h"
#include "app/state/eesh_providers.h"
#include "platform/ui/motion/guarded_task.h"
#include "app/state/repository_providers.h"
#include "app/state/topic_providers.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/state/providers.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"

namespace zirvel {

using platform::ui::Column;
using platform::ui::CrossAlign;
using platform::ui::Row;
using platform::ui::SizedBox;
using namespace eesh_look;

namespace {

FitText* wrapped(const QString& shown, const TextStyle& style, const QString& key = {})
{
    auto* t = new FitText(QString(), style);
    t->setText(shown);
    t->setMaxLines(1000);
    // Whole words: a short ending stays on the line of its formula («O₂-ийн»), not after a
    // line's closing hyphen.
    t->setWholeWords(true);
    if (!key.isEmpty())
        t->setObjectName(key);
    return t;
}

}  // namespace

EeshScrollImage* makeEeshTaskBody(const EeshTask& task, EeshTaskMarks marks, QGraphicsWidget* footer,
                                  platform::state::ProviderContainer& container, QString zoomTitle,
                                  std::optional<QString> title)
{
    EeshImageSource source = [h = container.handle()]() -> std::shared_ptr<EeshImageLoader> {
        auto* c = h.get();
        return c ? c->read(eeshImageLoaderProvider) : nullptr;
    };
    // The viewer opens over the body, which exists only once the zoom action is made.
    auto self = std::make_shared<QPointer<EeshScrollImage>>();
    auto zoom = [self, task, source, zoomTitle] {
        if (!*self || task.imgs.empty())
            return;
        QPointer<EeshScrollImage> over = *self;
        platform::ui::launch([over, task, source, zoomTitle] {
            return showEeshImageViewer(over.data(), task.imgs, zoomTitle, 0, source);
        });
    };
    auto* body = new EeshScrollImage({.task = task, .onZoom = zoom, .footer = footer,
                                      .title = std::move(title), .marks = std::move(marks),
                                      .images = source});
    *self = body;
    return body;
}

EeshLinkKind eeshLinkKind(const QString& type)
{
    if (type == u"topic")
        return {QStringLiteral("Сэдэв"), 0xFFFFE3D3, 0xFFF0662B, EeshIcon::notes};
    if (type == u"intro")
        return {QStringLiteral("Танилцуулга"), 0xFFDCEBFA, 0xFF3D84C6, EeshIcon::play};
    if (type == u"sim")
        return {QStringLiteral("Симулятор"), 0xFFD5F0E8, 0xFF1A936F, EeshIcon::flask};
    return {QStringLiteral("Даалгавар"), 0xFFFFF0C2, 0xFFEAB308, EeshIcon::check};
}

QString eeshLinkTitle(const EeshLinkKind& kind, const std::optional<QString>& catalogueTitle)
{
    return catalogueTitle ? tr(*catalogueTitle) : tr(kind.label);
}

QString eeshLinkKey(const EeshLink& link)
{
    const QString id = link.slug ? *link.slug : link.activityId ? *link.activityId : link.simId.value_or(QString());
    return QStringLiteral("eesh-link-") + link.type + u'-' + id;
}

QGraphicsWidget* makeEeshSolution(const EeshTask& task, const EeshTaskResult* result,
                                  const std::optional<EeshAnswer>& answer)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setObjectName(QStringLiteral("eesh-solution-block"));
    column->addSpacing(10);
    if (task.isOpen() && result && result->answer) {
        column->add(wrapped(tr(QStringLiteral("Нүд бүрийн хариу")), eeshHead(15)));
        column->addSpacing(6);
        EeshPadParams pad;
        pad.slots = task.slotKeys();
        if (answer)
            for (const auto& [key, digit] : answer->slots())
                pad.values.insert(key, digit);
        QHash<QString, int> correct;
        for (const auto& [key, digit] : result->answer->slots())
            correct.insert(key, digit);
        pad.correct = correct;
        pad.groups = eeshPadGroups(task);
        pad.notation = eeshSlotNotation(task);
        auto* view = new EeshOpenPad(std::move(pad));
        view->setObjectName(QStringLiteral("eesh-solution-pad"));
        column->add(new SizedBox(QSizeF(-1, eesh_review::solutionPadHeight(task)), view));
        column->addSpacing(8);
    }
    column->add(wrapped(tr(QStringLiteral("Бодолт")), eeshHead(15, kGreen)));
    column->addSpacing(2);
    const bool hasSolution = result && result->solution && !result->solution->trimmed().isEmpty();
    column->add(wrapped(hasSolution ? *result->solution : tr(QStringLiteral("Бодолт удахгүй нэмэгдэнэ.")),
                        eeshText(15, kInk, 1.38), QStringLiteral("eesh-solution")));
    if (result && answer && answer->choice()) {
        const auto why = result->wrong.find(answer->choice()->toUpper());
        if (why != result->wrong.end()) {
            column->addSpacing(8);
            column->add(wrapped(trArgs(QStringLiteral("Яагаад {0} буруу вэ?"), {*answer->choice()}),
                                eeshHead(15, kRed)));
            column->addSpacing(2);
            column->add(wrapped(why->second, eeshText(15, kInk, 1.38), QStringLiteral("eesh-why-wrong")));
        }
    }
    return column;
}

// ---- link tiles ------------------------------------------------------------------------------

EeshLinkTile::EeshLinkTile(EeshLink link, bool compact, platform::state::ProviderContainer& container,
                           platform::router::Router* router, QGraphicsItem* parent)
    : LayoutBox(parent), m_link(std::move(link)), m_compact(compact), m_router(router)
{
    setObjectName(eeshLinkKey(m_link));
    const EeshLinkKind kind = eeshLinkKind(m_link.type);
    auto* badge = new DecoratedBox(new SizedBox(QSizeF(30 - 4, 30 - 4),
                                                new EeshIconView(kind.icon, 17, AppColors::readable(kind.accent))));
    badge->setBoxStyle({.fill = QColor::fromRgba(kind.tile), .borderColor = QColor::fromRgba(kInk),
                        .borderWidth = 2, .radius = 9});
    auto* lines = new Column;
    lines->setCrossAlign(CrossAlign::Stretch);
    auto* kindText = kitText(kind.label, eeshText(12, kInk, std::nullopt, 800));
    kindText->setMinFontSize(9);
    lines->add(kindText);
    m_title = kitText(QString(), eeshHead(14));
    m_title->setMinFontSize(10);
    m_title->setObjectName(QStringLiteral("eesh-link-title"));
    lines->add(m_title);
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->add(new SizedBox(QSizeF(30, 30), badge));
    row->addSpacing(10);
    row->addFlex(lines);
    auto* box = new SizedBox;
    box->setMinSize(QSizeF(-1, m_compact ? 44 : 50));
    box->setChild(row);
    auto* card = new PaperCard(box, [this] { open(); });
    card->setColor(kWhite);
    card->setRadius(12);
    card->setBorderWidth(2.5);
    card->setShadowOffset(QPointF(0, 0));
    card->setPadding(QMarginsF(8, 4, 10, 4));
    card->setParentItem(this);
    m_card = card;
    m_consumer = std::make_unique<platform::state::Consumer>(
        container, [this](platform::state::Consumer& c) { build(c); });
    m_consumer->rebuild();
}

EeshLinkTile::~EeshLinkTile()
{
    m_consumer.reset();
}

void EeshLinkTile::build(platform::state::Consumer& c)
{
    std::optional<QString> found;
    if (m_link.type == u"topic") {
        const auto v = c.watch(topicBySlugProvider(m_link.slug.value_or(QString())));
        if (const auto* t = v.valueOrNull(); t && *t)
            found = (*t)->title;
    } else if (m_link.type == u"sim") {
        const auto v = c.watch(simulatorByIdProvider(m_link.simId.value_or(QString())));
        if (const auto* s = v.valueOrNull(); s && *s)
            found = (*s)->title;
    } else {
        const auto v = c.watch(activityByIdProvider(m_link.activityId.value_or(QString())));
        if (const auto* a = v.valueOrNull(); a && *a)
            found = (*a)->title;
    }
    m_title->setText(eeshLinkTitle(eeshLinkKind(m_link.type), found));
}

QString EeshLinkTile::title() const
{
    return m_title->text();
}

void EeshLinkTile::open()
{
    if (const auto route = m_link.route(); route && m_router)
        (void)m_router->push(*route);
}

QSizeF EeshLinkTile::measureContent(QSizeF constraint) const
{
    return measure(m_card, constraint);
}

void EeshLinkTile::arrange(const QRectF& content)
{
    place(m_card, content);
}

QGraphicsWidget* makeEeshLinksColumn(const std::vector<EeshLink>& links,
                                     platform::state::ProviderContainer& container,
                                     platform::router::Router* router)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setObjectName(QStringLiteral("eesh-links"));
    column->addSpacing(8);
    column->add(kitText(QStringLiteral("Холбогдох хичээл"), eeshHead(17)));
    column->addSpacing(7);
    if (links.empty()) {
        auto* none = kitText(QStringLiteral("Холбоос алга"), eeshText(14), 2);
        none->setObjectName(QStringLiteral("eesh-links-none"));
        column->add(none);
        column->addStretch();
        return column;
    }
    auto* list = new Column;
    list->setCrossAlign(CrossAlign::Stretch);
    list->setSpacing(7);
    for (const EeshLink& link : links)
        list->add(new EeshLinkTile(link, false, container, router));
    list->addSpacing(6 - 7);
    auto* scroll = new platform::ui::ScrollView(Qt::Vertical);
    scroll->setContent(list);
    column->addFlex(scroll);
    return column;
}

}  // namespace zirvel

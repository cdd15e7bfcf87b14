#include "app/features/eesh/eesh_topic_card.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/subjects/subject.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_styles.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "app/state/catalogue/current_subject.h"
#include "app/state/eesh_providers.h"
#include "app/state/topic_providers.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/state/providers.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/motion/guarded_task.h"
#include "platform/ui/text/text_scale.h"

#include <QPainter>
#include <QUrl>
#include <algorithm>

namespace zirvel {

using platform::ui::Column;
using platform::ui::CrossAlign;
using namespace eesh_look;

namespace {

constexpr int kFirstYear = 2015;
constexpr int kLastYear = 2025;

// The bars on a common base line with the years' last two digits below.
class YearBars : public QGraphicsWidget {
public:
    explicit YearBars(std::vector<EeshTopicYearBar> bars) : m_bars(std::move(bars))
    {
        setMinimumHeight(64);
        setMaximumHeight(64);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const double w = size().width();
        const double slot = (w - 3.0 * (m_bars.size() - 1)) / m_bars.size();
        const double scale = platform::ui::TextScale::at(this);
        const double line = 1.2 * 11 * scale + 1;
        const double base = size().height() - line - 3;
        const bool oddOnly = eeshTopicOddYearsOnly(w);
        p->setFont(eeshHead(11).fontAt(11 * scale));
        for (std::size_t i = 0; i < m_bars.size(); ++i) {
            const EeshTopicYearBar& b = m_bars[i];
            const double x = i * (slot + 3);
            const QRectF bar(x + 0.75, base - b.height, std::max(0.0, slot - 1.5), b.height);
            QPainterPath path;
            const double r = std::min(3.0, b.height / 2);
            path.moveTo(bar.bottomLeft());
            path.lineTo(bar.left(), bar.top() + r);
            path.quadTo(bar.topLeft(), QPointF(bar.left() + r, bar.top()));
            path.lineTo(bar.right() - r, bar.top());
            path.quadTo(bar.topRight(), QPointF(bar.right(), bar.top() + r));
            path.lineTo(bar.bottomRight());
            path.closeSubpath();
            p->setPen(QPen(QColor::fromRgba(kInk), 1.5));
            p->setBrush(QColor::fromRgba(b.filled ? kOrange : kWhite));
            p->drawPath(path);
            if (!oddOnly || b.year % 2 == 1) {
                p->setPen(QColor::fromRgba(kInk));
                p->drawText(QRectF(x - 4, base + 3, slot + 8, line), Qt::AlignHCenter | Qt::AlignTop,
                            QString::number(b.year % 100).rightJustified(2, QLatin1Char('0')));
            }
        }
    }

private:
    std::vector<EeshTopicYearBar> m_bars;
};

}  // namespace

std::vector<EeshTopicYearBar> eeshTopicYearBars(const std::map<int, int>& byYear)
{
    int peak = 1;
    for (const auto& [year, count] : byYear)
        peak = std::max(peak, count);
    std::vector<EeshTopicYearBar> out;
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        const auto it = byYear.find(year);
        const int count = it == byYear.end() ? 0 : std::max(0, it->second);
        out.push_back({year, count, count * 38.0 / peak + 2, count >= 1});
    }
    return out;
}

QString eeshTopicYearsSpoken(const std::map<int, int>& byYear)
{
    QStringList parts;
    for (int year = kFirstYear; year <= kLastYear; ++year)
        if (const auto it = byYear.find(year); it != byYear.end() && it->second > 0)
            parts << trArgs(QStringLiteral("{0}: {1}"), {QString::number(year), QString::number(it->second)});
    return parts.join(QStringLiteral(", "));
}

EeshTopicCard::EeshTopicCard(QString topicSlug, platform::state::ProviderContainer* container,
                             platform::router::Router* router, QGraphicsItem* parent)
    : LayoutBox(parent), m_slug(std::move(topicSlug)), m_router(router)
{
    setObjectName(QStringLiteral("eesh-topic-card"));
    setVisible(false);
    if (!container)
        return;
    m_container = container->handle();
    m_consumer = std::make_unique<platform::state::Consumer>(
        *container, [this](platform::state::Consumer& c) { build(c); });
    m_consumer->rebuild();
}

EeshTopicCard::~EeshTopicCard()
{
    m_consumer.reset();
}

void EeshTopicCard::build(platform::state::Consumer& c)
{
    if (m_body) {
        delete m_body;
        m_body = nullptr;
    }
    std::optional<EeshTopicStats> stats;
    if (c.watch(eeshVisibleProvider)) {
        const auto value = c.watch(eeshTopicStatsProvider(m_slug));
        if (value.valueOrNull() && *value.valueOrNull())
            stats = **value.valueOrNull();
    }
    const auto topic = c.watch(topicBySlugProvider(m_slug));
    m_group = topic.valueOrNull() && *topic.valueOrNull() ? (*topic.valueOrNull())->groupId : QString();
    if (!stats || stats->total <= 0) {
        setVisible(false);
        updateGeometry();
        return;
    }
    auto* col = new Column;
    col->setCrossAlign(CrossAlign::Stretch);
    col->add(kitText(QStringLiteral("ЭЕШ-д энэ сэдвээс"), eeshText(13, kMuted, std::nullopt, 800), 2));
    auto* total = kitText(trCount(QStringLiteral("{0} даалгавар"), stats->total), eeshHead(26));
    total->setMinFontSize(16);
    col->add(total);
    col->addSpacing(6);
    auto* bars = new YearBars(eeshTopicYearBars(stats->byYear));
    bars->setObjectName(QStringLiteral("eesh-topic-bars"));
    platform::ui::setSemantics(bars, {.label = eeshTopicYearsSpoken(stats->byYear)});
    col->add(bars);
    col->addSpacing(6);
    col->add(kitText(trArgs(QStringLiteral("Зөв бодсон: {0}"), {QString::number(stats->correct)}),
                     eeshText(13, kInk, std::nullopt, 800)));
    col->addSpacing(8);
    col->add(eeshPill({.label = zirvel::tr(QStringLiteral("ЭЕШ-ийн бодлого бодох")), .onTap = [this] { practise(); },
                       .color = kOrange, .textColor = kWhite, .height = 52, .primary = true, .maxLines = 2,
                       .key = QStringLiteral("eesh-topic-cta")}));
    auto* card = eeshCard(col, kCream);
    adopt(card);
    m_body = card;
    setVisible(true);
    updateGeometry();
}

void EeshTopicCard::practise()
{
    const QPointer<EeshTopicCard> self(this);
    platform::ui::launch([self]() -> QCoro::Task<void> {
        if (!self)
            co_return;
        const platform::state::ContainerHandle handle = self->m_container;
        auto* c = handle.get();
        if (!c)
            co_return;
        const Subject subject = subjectOfId(self->m_slug);
        if (c->read(eeshSubjectProvider).id != subject.id) {
            try {
                co_await c->notifier(currentSubjectProvider)->set(subject, QStringLiteral("eesh"));
            } catch (...) {
            }
            c = handle.get();
            if (!c || c->read(eeshSubjectProvider).id != subject.id)
                co_return;
        }
        if (!self || !self->m_router)
            co_return;
        QString location = QStringLiteral("/eesh/playground");
        if (!self->m_group.isEmpty())
            location += QStringLiteral("?chapter=") + QString::fromLatin1(QUrl::toPercentEncoding(self->m_group));
        co_await self->m_router->push(location);
    });
}

QSizeF EeshTopicCard::measureContent(QSizeF constraint) const
{
    if (!m_body)
        return {0, 0};
    const QSizeF body = m_body->effectiveSizeHint(Qt::PreferredSize, QSizeF(constraint.width(), -1));
    return {constraint.width() > 0 ? constraint.width() : body.width(), body.height() + 14};
}

void EeshTopicCard::arrange(const QRectF& content)
{
    if (m_body)
        place(m_body, content.adjusted(0, 14, 0, 0));
}

}  // namespace zirvel

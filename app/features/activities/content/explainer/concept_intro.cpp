#include "app/features/activities/content/explainer/concept_intro.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/content_readers.h"
#include "app/features/activities/content/intro_video.h"
#include "platform/state/providers.h"
#include "platform/ui/motion/item_motion.h"

#include <QPainter>
#include <array>
#include <cmath>
#include <memory>

namespace zirvel {

using namespace platform::ui;

namespace {

constexpr std::array<quint32, 5> kPalette = {0xFF8E5CD4, 0xFF3D84C6, 0xFFE95A8F, 0xFF4F9E53,
                                             0xFFE97A2B};

QColor overWhite(quint32 argb, double amount)
{
    const QColor c = QColor::fromRgba(argb);
    const auto mix = [amount](int v) { return int(std::lround(255 + (v - 255) * amount)); };
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}

}  // namespace

ConceptIntroContent conceptIntroContent(const QString& title, const boost::json::object& data)
{
    ConceptIntroContent out;
    if (const auto* icon = data.if_contains("iconAsset"); icon && icon->is_string())
        out.iconAsset = content::str(icon);
    out.emoji = content::strOr(data, "emoji", QString::fromUtf8("🧪"));
    const QString introduction = QStringLiteral("Танилцуулга");
    if (const auto* points = data.if_contains("points"); points && points->is_array()) {
        for (const auto& point : points->as_array()) {
            if (!point.is_object())
                continue;
            const auto& map = point.as_object();
            out.steps.push_back({content::str(map, "caption"),
                                 content::strOr(map, "label", introduction),
                                 kPalette[out.steps.size() % kPalette.size()]});
        }
    }
    if (out.steps.empty())
        out.steps.push_back({title, introduction, kPalette[0]});
    return out;
}

ConceptVisual::ConceptVisual(const std::optional<QString>& iconAsset, const QString& emoji,
                             quint32 color, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_color(color)
    , m_iconAsset(iconAsset)
    , m_emoji(emoji)
{
    setObjectName(QStringLiteral("concept-visual"));
    setFlag(ItemHasNoContents, false);
    // The disc pops in at each new colour.
    setCentreScale(this, 0.9);
    MotionAnimator::of(this)->scaleTo(1, std::chrono::milliseconds(380),
                                      platform::time::curves::easeOutBack);
}

void ConceptVisual::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    const double s = std::min(size().width(), size().height());
    if (s <= 0)
        return;
    if (!m_icon || std::abs(m_iconSide - s) > 0.5) {
        delete m_icon;
        m_iconSide = s;
        m_icon = new EntityIcon(m_iconAsset, m_emoji, 0.58 * s, 0.5 * s, this);
    }
    const QSizeF iconSize = m_icon->effectiveSizeHint(Qt::PreferredSize);
    m_icon->setGeometry(QRectF(QPointF(size().width() - iconSize.width(),
                                       size().height() - iconSize.height()) / 2,
                               iconSize));
}

void ConceptVisual::setLoopPhase(double t)
{
    Motion motion = motionOf(this);
    motion.offset = QPointF(0, 7 * std::sin(2 * M_PI * t));
    setMotion(this, motion);
}

void ConceptVisual::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const double s = std::min(size().width(), size().height());
    const double d = 0.82 * s;
    const QRectF disc(QPointF(size().width() - d, size().height() - d) / 2, QSizeF(d, d));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor::fromRgba(AppColors::ink));
    painter->drawEllipse(disc.translated(0, 6));
    painter->setBrush(overWhite(m_color, 0.2));
    painter->setPen(QPen(QColor::fromRgba(AppColors::ink), 3));
    painter->drawEllipse(disc);
}

void registerConceptIntroKind()
{
    registerActivityKind(QStringLiteral("concept_intro"), [](const ActivityBuildContext& context)
                                                              -> ActivityGame* {
        ConceptIntroContent intro = conceptIntroContent(context.title, *context.data);
        // The activity's videos, paired with the steps by position; filled when the subjects'
        // lists arrive.
        auto videos = std::make_shared<QStringList>();
        ExplainerSetup setup;
        setup.key = QStringLiteral("concept-intro");
        setup.title = context.title;
        setup.successLabel = context.successLabel;
        setup.hint = QStringLiteral("Бүгдийг үзэж дуустал 👉");
        setup.loopPeriod = std::chrono::milliseconds(3000);
        setup.stepDuration = std::chrono::milliseconds(700);
        setup.autoDuration = std::chrono::milliseconds(5200);
        setup.steps = intro.steps;
        setup.picture = [intro, videos](ExplainerFrame& frame, int step) -> QGraphicsWidget* {
            auto* visual = new ConceptVisual(intro.iconAsset, intro.emoji,
                                             frame.currentStep().color);
            if (step < videos->size()) {
                auto* video = new IntroVideo(videos->at(step), visual);
                video->setObjectName(QStringLiteral("concept-video"));
                return video;
            }
            return visual;
        };
        setup.pictureMotion = [](QGraphicsWidget* picture, double t) {
            auto* visual = qobject_cast<ConceptVisual*>(picture);
            if (!visual)
                for (QGraphicsItem* child : picture->childItems())
                    if (auto* v = dynamic_cast<ConceptVisual*>(child))
                        visual = v;
            if (visual)
                visual->setLoopPhase(t);
        };
        auto* frame = new ExplainerFrame(std::move(setup), context);
        if (context.container) {
            const QString id = context.activityId;
            auto subscription = std::make_shared<platform::state::Subscription>(
                context.container->listen(
                    introVideosProvider,
                    [frame, videos, id](const auto& value) {
                        const auto* map = value.valueOrNull();
                        const QStringList list = map ? map->value(id) : QStringList();
                        if (list == *videos)
                            return;
                        *videos = list;
                        IntroVideoCache::prefetch(list);
                        frame->setAutoDuration(list.isEmpty() ? std::chrono::milliseconds(5200)
                                                              : kConceptIntroVideoWait);
                        frame->rebuildPicture();
                    },
                    true));
            // The subscription lives as long as the frame.
            QObject::connect(frame, &QObject::destroyed, frame,
                             [subscription]() mutable { subscription.reset(); });
        }
        return frame;
    });
}

}  // namespace zirvel

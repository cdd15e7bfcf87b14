#include "app/features/activities/content/explainer/scene_slideshow.h"

#include "app/core/content/content_image.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/activities/content/content_readers.h"
#include "app/features/activities/content/explainer/explainer_frame.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/motion/item_motion.h"

#include <array>
#include <cmath>

namespace zirvel {

using namespace platform::ui;

std::vector<ExplainerScene> explainerScenes(const boost::json::object& data)
{
    std::vector<ExplainerScene> scenes;
    const auto* list = data.if_contains("scenes");
    if (!list || !list->is_array())
        return scenes;
    for (const auto& value : list->as_array()) {
        if (!value.is_object())
            continue;
        ExplainerScene scene{content::str(value.as_object(), "image"),
                             content::str(value.as_object(), "caption")};
        if (!scene.image.isEmpty() && !scene.caption.isEmpty())
            scenes.push_back(std::move(scene));
    }
    return scenes;
}

quint32 sceneColor(int index)
{
    static constexpr std::array<quint32, 6> palette = {0xFF8E5CD4, 0xFF3D84C6, 0xFFE95A8F,
                                                       0xFF4F9E53, 0xFFE97A2B, 0xFF4DAEE5};
    return palette[size_t(std::abs(index) % 6)];
}

ScenePicture::ScenePicture(const ExplainerScene& scene, quint32 color, ContentStore* store,
                           QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_float(std::chrono::milliseconds(2600))
{
    setObjectName(QStringLiteral("explainer-scene-picture"));
    m_image = new ContentImage(
        scene.image, {}, {}, ImageFit::contain,
        [this, color](const QString& error) -> QGraphicsItem* {
            m_error = error;
            auto* flask = kitIcon(KitIcon::flask, 90, color);
            flask->resize(90, 90);
            flask->setOpacity(0.5);
            flask->setObjectName(QStringLiteral("explainer-scene-flask"));
            return flask;
        },
        store, this);
    m_float.addListener([this] { applyFloat(); });
    m_float.repeat();
    // The scene comes in growing from 0.92 as it fades in.
    setCentreScale(this, 0.92);
    setFade(this, 0);
    MotionAnimator::of(this)->scaleTo(1, std::chrono::milliseconds(420),
                                      platform::time::curves::easeOutBack);
    MotionAnimator::of(this)->fadeTo(1, std::chrono::milliseconds(420));
}

void ScenePicture::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    const QSizeF box = size();
    QSizeF natural = m_image->image().isNull() ? QSizeF() : QSizeF(m_image->image().size());
    if (natural.isEmpty()) {
        // The flask, centred.
        LayoutBox::place(m_image, QRectF(box.width() / 2 - 45, box.height() / 2 - 45, 90, 90));
        if (m_image->errorItem())
            m_image->errorItem()->setPos(0, 0);
    } else {
        natural.scale(box, Qt::KeepAspectRatio);
        // Placed, not set: the picture's minimum is its natural size.
        LayoutBox::place(m_image, QRectF(QPointF((box.width() - natural.width()) / 2,
                                                 (box.height() - natural.height()) / 2),
                                         natural));
    }
    applyFloat();
}

void ScenePicture::applyFloat()
{
    const double f = std::sin(2 * M_PI * m_float.value());
    Motion motion = motionOf(m_image);
    motion.offset = QPointF(0, 7 * f);
    motion.tilt = 0.02 * f * 180 / M_PI;
    setMotion(m_image, motion);
}

void registerSceneSlideshowKind()
{
    registerActivityKind(QStringLiteral("explainer"), [](const ActivityBuildContext& context)
                                                          -> ActivityGame* {
        std::vector<ExplainerScene> scenes = explainerScenes(*context.data);
        if (scenes.empty())
            return nullptr;
        ExplainerSetup setup;
        setup.key = QStringLiteral("explainer");
        setup.title = context.title;
        setup.successLabel = context.successLabel;
        setup.hint = QStringLiteral("Бүх үзэгдлийг үзээрэй 👉");
        setup.autoDuration = std::chrono::milliseconds(5000);
        for (size_t i = 0; i < scenes.size(); ++i)
            setup.steps.push_back({scenes[i].caption, {}, sceneColor(int(i))});
        setup.picture = [scenes](ExplainerFrame&, int step) -> QGraphicsWidget* {
            return new ScenePicture(scenes[size_t(step)], sceneColor(step));
        };
        return new ExplainerFrame(std::move(setup), context);
    });
}

}  // namespace zirvel

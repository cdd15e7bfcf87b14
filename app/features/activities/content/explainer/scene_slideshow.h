#pragma once
// The slideshow explainer: scenes from the content, each a picture and a sentence, in the
// explainer frame. Each scene takes the colour of its place in a palette of six; the picture
// floats gently and a flask stands in for one that cannot be shown.
#include "platform/time/animation_controller.h"

#include <QGraphicsWidget>
#include <boost/json/object.hpp>
#include <vector>

namespace zirvel {

class ContentStore;
class ContentImage;

struct ExplainerScene {
    QString image;
    QString caption;
};

// The complete scenes of the content, in order (both the picture and the caption given).
std::vector<ExplainerScene> explainerScenes(const boost::json::object& data);
quint32 sceneColor(int index);

// A scene's picture: fitted into its box, bobbing and rocking on a 2600 ms loop.
class ScenePicture : public QGraphicsWidget {
    Q_OBJECT
public:
    ScenePicture(const ExplainerScene& scene, quint32 color, ContentStore* store = nullptr,
                 QGraphicsItem* parent = nullptr);
    platform::time::AnimationController& floatLoop() { return m_float; }
    ContentImage* image() const { return m_image; }
    // Why the picture is not shown ("missing <path>", "cannot load <path>"); empty when it is.
    const QString& error() const { return m_error; }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    void applyFloat();
    platform::time::AnimationController m_float;
    QString m_error;
    ContentImage* m_image;
};

void registerSceneSlideshowKind();

}  // namespace zirvel

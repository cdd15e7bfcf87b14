#pragma once
// The grazing lab's catalogue picture: a green summer steppe of the medium stage with six sheep
// and four goats, always the same.
#include "app/features/simulators/sims/grazing/model/gr_scene.h"

class QGraphicsWidget;

namespace zirvel::grazing {

GrSceneInput grPreviewScene();
QGraphicsWidget* grPreviewView();

}  // namespace zirvel::grazing

#include "app/features/simulators/sims/selection/view/sl_preview.h"

#include "app/features/simulators/sims/selection/model/sl_models.h"

#include <QGraphicsWidget>

namespace zirvel::selection {

const SlMothPop& slPreviewCleanPop()
{
    static const SlMothPop pop(3, {SlBark::clean, 10, SlMothStart::half});
    return pop;
}

const SlMothPop& slPreviewSootyPop()
{
    static const SlMothPop pop(4, {SlBark::sooty, 10, SlMothStart::half});
    return pop;
}

QGraphicsWidget* bioSelectionPreview()
{
    return new QGraphicsWidget;
}

}  // namespace zirvel::selection

#include "app/app.h"

#include "app/zirvel_app.h"
#include "platform/app/assets.h"
#include "platform/ui/engine.h"
#include "platform/ui/fonts.h"

namespace zirvel {

int appMain(const std::vector<std::string>& arguments)
{
    (void)arguments;
    auto* engine = platform::ui::Engine::instance();
    if (!engine)
        return 1;
    platform::ui::registerFontsIn(platform::app::assetPath(QStringLiteral("fonts")));
    engine->setRoot(new ZirvelApp);
    return 0;
}

}  // namespace zirvel

#pragma once
#include <QString>

namespace platform::app {

// The folder of built-in assets: $ZIRVEL_ASSETS_DIR when set, else "assets" beside the
// executable or one level above it (the build tree links it there).
QString assetsDir();

// Path of a file under the assets folder ("fonts/Nunito_800ExtraBold.ttf").
QString assetPath(const QString& relative);

}  // namespace platform::app

// Common main() of every test program: an offscreen QApplication with the app's fonts.
#include "platform/time/pending_work.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text/font_fallback.h"

#include <QApplication>
#include <QThreadPool>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ZIRVEL_ASSETS_DIR"))
        qputenv("ZIRVEL_ASSETS_DIR", ZIRVEL_SOURCE_DIR "/assets");
    qputenv("ZIRVEL_TEST_HARNESS", "1");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    platform::ui::registerFontsIn(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/fonts"));
    platform::ui::installFontFallbackChain({QStringLiteral("Nunito"), QStringLiteral("Shantell Sans")});
    const int result = RUN_ALL_TESTS();
    // Work a test left waiting (a sleep, a request) is cancelled and freed before the leak check
    // at exit.
    platform::time::cancelPendingWork();
    // The pool's idle threads are joined here rather than left to wind down while the leak
    // check stops every thread at exit.
    QThreadPool::globalInstance()->waitForDone();
    return result;
}

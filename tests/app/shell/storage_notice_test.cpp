// What the root view tells the learner about the profile folder: each trouble once, in the
// language of the view, and that saving works again when it does.
#include "app/core/l10n/l10n_string.h"
#include "app/shell/storage_notice.h"
#include "app/shell/zirvel_app.h"
#include "frame_fixture.h"
#include "platform/time/fake_time.h"
#include "platform/ui/scene/messenger.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

using platform::storage::StorageError;
using platform::storage::StorageHealth;

class StorageNoticeView : public test::FrameTest {
protected:
    void TearDown() override
    {
        delete app;
        L10n::current().setTable(QStringLiteral("mn"), {});
        FrameTest::TearDown();
    }
    QString shownKey() const
    {
        const platform::ui::SnackBar* bar = app->messenger()->current();
        return bar ? bar->objectName() : QString();
    }
    QString shownText() const
    {
        const platform::ui::SnackBar* bar = app->messenger()->current();
        return bar ? bar->options().text : QString();
    }
    void settle(platform::time::FakeTime& time)
    {
        time.advanceMs(600);
        QCoreApplication::processEvents();
    }
    QGraphicsScene scene;
    QPointer<ZirvelApp> app;
};

TEST_F(StorageNoticeView, ATroubleIsSaidOnceInTheViewsLanguageAndItsEndToo)
{
    platform::time::FakeTime time;
    const QString full = storageTroubleText(platform::storage::WriteTrouble::full);
    L10n::current().setTable(QStringLiteral("en"), {{full, QStringLiteral("The disk is full.")}});
    // Reported before the root view is there (start-up finds it first).
    watchStorageHealth();
    service(platform::storage::storageHealthProvider)
        .reportWriteFailed(
            StorageError(StorageError::Kind::Full, QStringLiteral("No space left on device")));
    app = new ZirvelApp(c());
    scene.addItem(app);
    app->resize(1000, 640);
    settle(time);
    EXPECT_EQ(shownKey(), "storage-banner");
    EXPECT_EQ(shownText(), "The disk is full.");

    // The same trouble again is not said again; the learner closed the banner.
    app->messenger()->hideCurrent();
    settle(time);
    service(platform::storage::storageHealthProvider)
        .reportWriteFailed(
            StorageError(StorageError::Kind::Full, QStringLiteral("No space left on device")));
    settle(time);
    EXPECT_EQ(shownKey(), QString());

    service(platform::storage::storageHealthProvider).reportWritesCaughtUp();
    settle(time);
    EXPECT_EQ(shownKey(), "storage-saved-snack");
}

}  // namespace
}  // namespace zirvel

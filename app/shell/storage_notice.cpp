#include "app/shell/storage_notice.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/shell/realtime_banner.h"
#include "app/shell/zirvel_app.h"
#include "platform/storage/app_files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/storage_health.h"
#include "platform/time/clock.h"
#include "platform/ui/scene/messenger.h"

#include <QObject>
#include <QPointer>
#include <optional>

namespace zirvel {

using platform::storage::DamagedFile;
using platform::storage::Recovery;
using platform::storage::StorageHealth;
using platform::storage::WriteTrouble;

QString storageTroubleText(WriteTrouble trouble)
{
    switch (trouble) {
    case WriteTrouble::none:
        return QString();
    case WriteTrouble::full:
        return tr(QStringLiteral("Диск дүүрсэн байна: таны ахиц хадгалагдсан ч зай гаргах хүртэл "
                                 "шинэ хариулт хадгалагдахгүй."));
    case WriteTrouble::readOnly:
        return tr(QStringLiteral("Профайлын хавтсанд бичих боломжгүй байна: энэ удаагийн ахиц "
                                 "аппыг хаах хүртэл л хадгалагдана."));
    case WriteTrouble::failing:
        return tr(QStringLiteral("Дискэнд бичиж чадсангүй: таны ахиц санах ойд хадгалагдаж, "
                                 "боломжтой болмогц бичигдэнэ."));
    }
    return QString();
}

QString damagedFileText(const DamagedFile& file)
{
    if (file.recovery == Recovery::backup)
        return tr(QStringLiteral("Тохиргооны файл гэмтсэн байсан тул сүүлийн сайн хуулбарыг нь "
                                 "сэргээлээ."));
    return tr(QStringLiteral("Тохиргооны файл гэмтсэн байсан: уншигдах хэсгийг нь ашиглаж, эх "
                             "хувийг нь хадгаллаа."));
}

QString storageSavedAgainText()
{
    return tr(QStringLiteral("Ахиц дахин хадгалагдаж байна ✓"));
}

namespace {

// Writes what waits in memory, or with nothing waiting, checks whether the folder takes a file
// again.
void retry()
{
    platform::storage::Preferences& prefs = platform::storage::preferences();
    if (prefs.hasUnsavedChanges()) {
        prefs.retryUnsaved();
        return;
    }
    try {
        platform::storage::checkWritable(platform::storage::appFiles().root());
        service(platform::storage::storageHealthProvider).reportWritesCaughtUp();
    } catch (const platform::storage::StorageError&) {
    }
}

// The one watcher of the service container's health.
class StorageNotice : public QObject {
public:
    explicit StorageNotice(std::shared_ptr<StorageHealth> health)
        : m_kept(std::move(health))
        , m_health(*m_kept)
    {
        connect(&m_health, &StorageHealth::changed, this, [this] { update(); });
        update();
    }

private:
    void update()
    {
        const StorageHealth& health = m_health;
        const WriteTrouble trouble = health.trouble();
        if (trouble != m_said) {
            if (trouble == WriteTrouble::none) {
                m_waiting.reset();
                m_savedAgain = true;
            } else {
                m_waiting = trouble;
                m_savedAgain = false;
            }
            m_said = trouble;
        }
        const std::vector<DamagedFile> damaged = health.damaged();
        for (std::size_t i = m_damagedSeen; i < damaged.size(); ++i)
            m_damagedWaiting = damaged[i];
        m_damagedSeen = damaged.size();
        // While changes wait in memory they are tried again now and then.
        if (trouble != WriteTrouble::none && !m_retry.isActive())
            m_retry = platform::time::every(kStorageRetryPeriod, [] { retry(); });
        else if (trouble == WriteTrouble::none)
            m_retry.cancel();
        show();
    }

    // Says what waits, once the root view has a place for it; until then it looks again soon.
    void show()
    {
        if (!m_waiting && !m_damagedWaiting && !m_savedAgain)
            return;
        ZirvelApp* app = ZirvelApp::current();
        platform::ui::Messenger* messenger = app ? app->messenger() : nullptr;
        if (!messenger) {
            if (!m_later.isActive())
                m_later = platform::time::after(std::chrono::milliseconds(300), [this] { show(); });
            return;
        }
        if (m_savedAgain) {
            m_savedAgain = false;
            if (m_banner)
                m_banner->dismiss();
            messenger->showSnackBar({.text = storageSavedAgainText(),
                                     .durationMs = 3000,
                                     .key = QStringLiteral("storage-saved-snack")});
        }
        // Worded now, in the language the root view shows. The trouble goes first: it is what
        // the learner must know now.
        QStringList lines;
        if (m_waiting)
            lines << storageTroubleText(*m_waiting);
        if (m_damagedWaiting)
            lines << damagedFileText(*m_damagedWaiting);
        m_waiting.reset();
        m_damagedWaiting.reset();
        if (lines.isEmpty())
            return;
        const QString text = lines.join(u'\n');
        platform::ui::SnackBarOptions options =
            realtimeBanner(QStringLiteral("💾"), text, QString(), QString(), nullptr, 4,
                           int(kStorageBannerMs.count()));
        options.key = QStringLiteral("storage-banner");
        options.background = AppColors::color(AppColors::red);
        m_banner = messenger->showBanner(std::move(options));
    }

    const std::shared_ptr<StorageHealth> m_kept;
    StorageHealth& m_health;
    WriteTrouble m_said = WriteTrouble::none;
    std::optional<WriteTrouble> m_waiting;
    std::optional<DamagedFile> m_damagedWaiting;
    bool m_savedAgain = false;
    std::size_t m_damagedSeen = 0;
    QPointer<platform::ui::SnackBar> m_banner;
    platform::time::Timer m_retry;
    platform::time::Timer m_later;
};

// One watcher for the health of each service container, made by `watchStorageHealth`.
const platform::state::ServiceProvider<StorageNotice>
    storageNoticeProvider("storageNotice", [](platform::state::Ref& ref) {
        return std::make_shared<StorageNotice>(ref.read(platform::storage::storageHealthProvider));
    });

}  // namespace

void checkProfileFolder()
{
    const QString root = platform::storage::appFiles().root();
    try {
        platform::storage::checkWritable(root);
    } catch (const platform::storage::StorageError& error) {
        service(platform::storage::storageHealthProvider).reportWriteFailed(error);
    }
}

void watchStorageHealth()
{
    (void)service(storageNoticeProvider);
}

}  // namespace zirvel

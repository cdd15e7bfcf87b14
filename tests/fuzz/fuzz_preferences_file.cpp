// The preferences file and its last good copy as anything may have left them: read within the
// limits, changed, and read again. The first byte picks whether the rest is the file alone or
// the file and, after the first 0xFF byte, its backup. Besides the sanitizers' findings it stops
// on a broken promise: what the text writer gives reads back as the same members, and a change
// that went through reads back from a fresh store.
#include "fuzz/local_folder.h"
#include "platform/storage/app_files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/storage_health.h"
#include "support/run_task.h"

#include <cstdint>
#include <cstdlib>

using namespace platform::storage;
using zirvel::test::runTask;

namespace {
QTemporaryDir* g_dir = nullptr;

void check(bool promise)
{
    if (!promise)
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    g_dir = &fuzz::startWithAFolder(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    QByteArray main(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QByteArray backup;
    const bool withBackup = data[0] % 2 == 1;
    if (withBackup) {
        const qsizetype cut = main.indexOf('\xff');
        if (cut >= 0) {
            backup = main.mid(cut + 1);
            main.truncate(cut);
        }
    }

    const PreferencesDocument doc =
        readPreferencesText(std::string_view(main.constData(), std::size_t(main.size())));
    const std::string text = writePreferencesText(doc.values, doc.others);
    const PreferencesDocument again = readPreferencesText(text);
    check(!again.damaged && !again.trimmed && again.values == doc.values
          && again.others == doc.others);

    const QString path = g_dir->filePath(QStringLiteral("preferences.json"));
    fuzz::put(path, main);
    if (withBackup)
        fuzz::put(backupPathOf(path), backup);
    {
        // Each input's stores report to a health of their own.
        const platform::state::ServiceScope run;
        FilePreferences prefs(path);
        try {
            (void)runTask(prefs.getString(QStringLiteral("k")));
            (void)runTask(prefs.getStringList(QStringLiteral("l")));
            runTask(prefs.setInt(QStringLiteral("n"), 7));
            runTask(prefs.setString(QStringLiteral("k"), QStringLiteral("v")));
        } catch (const StorageError&) {
        }
        if (!prefs.hasUnsavedChanges()) {
            FilePreferences fresh(path);
            check(runTask(fresh.getInt(QStringLiteral("n"))) == 7);
            check(runTask(fresh.getString(QStringLiteral("k"))) == QStringLiteral("v"));
        }
    }
    // Damaged files are set aside under new names each time: clear them out.
    for (const QString& name : QDir(g_dir->path()).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(g_dir->filePath(name));
    return 0;
}

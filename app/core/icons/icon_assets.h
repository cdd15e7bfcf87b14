#pragma once
// Which built-in pictures exist: the asset paths shipped with the application, else whatever the
// content store has downloaded for the path.
#include <QCoroTask>
#include <QSet>
#include <QString>

namespace zirvel {

class IconAssets {
public:
    // Lists the built-in assets once per run; later calls return at once. A failure leaves
    // the list empty.
    static QCoro::Task<void> load();
    static bool loaded();
    static bool has(const QString& path);

    // Tests replace the built-in list.
    static void setAvailableForTest(QSet<QString> paths);
};

}  // namespace zirvel

#include "app/core/update/store_link.h"

#include <QString>

namespace zirvel {

namespace {
// The store's product id of the app; a deployment may override it.
QString storeProductId()
{
    const QString env = qEnvironmentVariable("ZIRVEL_STORE_PRODUCT_ID");
    return env.isEmpty() ? QStringLiteral("9NZIRVELCHEM") : env;
}
}  // namespace

QUrl storeUri()
{
    return QUrl(QStringLiteral("ms-windows-store://pdp/?ProductId=") + storeProductId());
}

QUrl storeReviewUri()
{
    return QUrl(QStringLiteral("ms-windows-store://review/?ProductId=") + storeProductId());
}

}  // namespace zirvel

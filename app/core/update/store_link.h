#pragma once
#include <QUrl>

namespace zirvel {

// The app's product page in the Microsoft Store app.
QUrl storeUri();
// The store's rating page of the app.
QUrl storeReviewUri();

}  // namespace zirvel

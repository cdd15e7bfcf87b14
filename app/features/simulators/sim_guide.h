#pragma once
// The simulator's written guide on the product's web site, opened in the system browser.
#include "app/data/catalogue/catalogue_records.h"

#include <QString>
#include <QUrl>

namespace zirvel {

// The guide site's origin: a build setting (ZIRVEL_GUIDE_URL), tests may replace it.
QString simGuideHost();
void setSimGuideHostForTest(const QString& origin);  // empty: back to the build's value

// <host>/g/<slug>/<lang>?c=app-guide
QUrl simGuideUri(const QString& slug, const QString& lang);
// Always the interface's language; the simulator's subject plays no part.
QString simGuideLang(const Simulator& simulator);
// Opens the guide; a refused or failed attempt is tried once more, then silently given up.
void openSimGuide(const Simulator& simulator);

}  // namespace zirvel

#pragma once
// Whether a location leads to a page that is built. The shell answers from its route table and
// its screens; whatever offers a way to a page (a home tile, a search page) asks first, so no
// tile or link leads to a page that is not there yet, and one shows by itself once its page is
// built. The answer belongs to the service container the shell started in; in a container where
// no shell has installed one (a test of one screen), every location counts as built.
#include <QString>
#include <functional>

namespace zirvel {

using BuiltPageCheck = std::function<bool(const QString& location)>;
void setBuiltPageCheck(BuiltPageCheck check);

bool leadsToBuiltPage(const QString& location);

}  // namespace zirvel

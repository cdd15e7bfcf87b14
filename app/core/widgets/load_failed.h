#pragma once
// What a page shows in place of content that could not be loaded: a short text in the learner's
// language and a button that loads it again. The failure itself (a request line, a status) is for
// the log, never for the page.
#include <QString>
#include <functional>

class QGraphicsWidget;

namespace zirvel {

// Centred; the text is keyed `key`, the button `key` + "-retry".
QGraphicsWidget* loadFailedNotice(const QString& key, std::function<void()> retry);

}  // namespace zirvel

#pragma once
// What the direct chat shows about its peer and its messages, and its composer's rules, apart
// from the view.
#include "app/data/models/friends.h"
#include "platform/ui/layout/text_input.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace zirvel {

// The composer takes at most this many graphemes (an emoji with its modifiers counts once).
inline constexpr int kDirectChatMaxGraphemes = 500;
platform::ui::TextFilter directComposerFilter();
// The line under a composer whose text has reached the longest a message may be (the field takes
// no more); empty below it.
QString composerLimitText(const QString& text);

// The header's picture of the peer. A peer missing from the friend list (not loaded yet, or no
// longer a friend) is "Найз" with "?" in the avatar, offline, without a presence line.
struct DirectPeer {
    QString name;          // shown as written, never translated (except the fallback)
    QString avatarName;    // the avatar's letter comes from this
    std::optional<QString> avatarUrl;
    bool online = false;
    QString statusLine;    // empty without a friend record
};
// The peer as the friend list has them; one no longer on it (who ended the friendship or blocked
// the learner while the chat was open) keeps the name and picture `known` last had, offline.
DirectPeer directPeer(const std::vector<Friend>& friends, const QString& peerId,
                      const std::optional<DirectPeer>& known = std::nullopt);
// Whether the friend list holds the peer.
bool directPeerListed(const std::vector<Friend>& friends, const QString& peerId);

// A message's time in local time: "HH:mm" for one of the reader's today, the short date before
// it for an earlier or later day ("4 March 00:00"); empty without a time.
QString chatTimeText(const std::optional<QDateTime>& at, const QDateTime& now);

// The chat tightens while a phone's on-screen keyboard covers part of the window; a tablet-sized
// window keeps the full header.
bool directChatCompact(bool keyboardOpen, bool tabletSized);

}  // namespace zirvel

#pragma once
// The user profile's action buttons by the relation between the viewer and the user, and the
// messages of its actions, apart from the view.
#include <QString>
#include <optional>
#include <vector>

namespace zirvel {

enum class ProfileAction { MyProfile, Chat, RequestSent, CancelRequest, Accept, Decline, Unblock,
                           AddFriend, Duel };

struct ProfileButton {
    ProfileAction action;
    QString label;    // translated, upper case
    bool enabled;     // false for the inert "request sent" label and while busy
};

struct ProfileRelation {
    QString friendship = QStringLiteral("none");
    bool hasRequestId = false;
    bool blockedByMe = false;
    std::optional<bool> canDuel;  // absent: a duel is offered to friends only
};

// The buttons in order; empty with the note blockedNoteText() for a user who blocked the viewer.
std::vector<ProfileButton> profileButtons(const ProfileRelation& relation, bool busy);
bool profileShowsBlockedNote(const ProfileRelation& relation);
QString blockedNoteText();

// The message after adding by user id: "accepted" means the two are friends now.
QString addByUserIdMessage(const QString& result);
// Any failed action, an answer to a request without its id included.
QString profileActionFailureText();

}  // namespace zirvel

#pragma once
// The signed-in learner's own avatar as the way to a new profile picture: the picture (or the
// first letter of the name, of the e-mail without one, "?" without a user) with a small camera
// badge at its lower right. A tap picks a picture and uploads it through the sign-in controller;
// the outcome is told in snacks on the calling screen.
#include "app/data/models/app_user.h"

#include <QString>
#include <optional>

class QGraphicsObject;
class QGraphicsWidget;

namespace platform::state {
class ProviderContainer;
}

namespace zirvel {

struct AvatarButtonLook {
    double size = 84;
    double border = 3;
    double badge = 28;      // the camera badge's diameter
    quint32 badgeFill = 0;  // 0: the app's yellow
};

QGraphicsWidget* makeAvatarButton(QGraphicsObject* context, platform::state::ProviderContainer& container,
                                  const std::optional<AppUser>& user, const QString& key,
                                  const AvatarButtonLook& look = {});

}  // namespace zirvel

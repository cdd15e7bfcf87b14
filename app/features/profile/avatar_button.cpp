#include "app/features/profile/avatar_button.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/avatar_upload.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/text_button_box.h"
#include "app/core/widgets/user_avatar.h"
#include "app/features/profile/profile_texts.h"
#include "app/state/auth_controller.h"
#include "platform/state/container.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/guarded_task.h"

#include <QPointer>

namespace zirvel {

using namespace platform::ui;

QGraphicsWidget* makeAvatarButton(QGraphicsObject* context, platform::state::ProviderContainer& container,
                                  const std::optional<AppUser>& user, const QString& key,
                                  const AvatarButtonLook& look)
{
    auto* stack = new Stack;
    auto* avatar = new UserAvatar(user ? user->avatarUrl : std::nullopt,
                                  user ? profileAvatarSeed(*user) : QString(), look.size, look.border);
    avatar->setMinimumSize(look.size, look.size);
    stack->add(avatar);
    auto* camera = new DecoratedBox(
        new Align(Qt::AlignCenter, kitText(QStringLiteral("📷"), AppText::body(look.badge * 0.46))));
    BoxStyle cameraStyle;
    cameraStyle.fill = QColor::fromRgba(look.badgeFill ? look.badgeFill : AppColors::yellow);
    cameraStyle.borderColor = QColor::fromRgba(AppColors::ink);
    cameraStyle.borderWidth = look.badge >= 24 ? 2 : 1.5;
    cameraStyle.radius = look.badge / 2;
    camera->setBoxStyle(cameraStyle);
    camera->setPreferredSize(look.badge, look.badge);
    camera->setMaximumSize(look.badge, look.badge);
    camera->setObjectName(key + QStringLiteral("-camera"));
    stack->add(camera, Qt::AlignRight | Qt::AlignBottom);
    platform::state::ProviderContainer* c = &container;
    auto* button = new TextButtonBox(key, stack, [ctx = QPointer<QGraphicsObject>(context), c] {
        if (!ctx)
            return;
        QGraphicsObject* on = ctx.data();
        launch([on, c]() -> QCoro::Task<void> {
            co_await pickAndUploadAvatar(on, [c](QString image) -> QCoro::Task<void> {
                auto controller = c->notifier(authControllerProvider);
                co_await controller->uploadAvatar(std::move(image));
            });
        });
    });
    button->setPadding(QMarginsF(0, 0, 0, 0));
    return button;
}

}  // namespace zirvel

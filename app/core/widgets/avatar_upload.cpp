#include "app/core/widgets/avatar_upload.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "platform/app/image_picker.h"
#include "platform/http/http_error.h"
#include "platform/ui/scene/messenger.h"

#include <QGraphicsObject>
#include <QPointer>

namespace zirvel {

namespace {
void showSnack(platform::ui::Messenger* messenger, const QString& text, quint32 background)
{
    if (!messenger)
        return;
    platform::ui::SnackBarOptions options;
    options.text = text;
    options.background = QColor::fromRgba(background);
    options.textPixelSize = 13;
    messenger->showSnackBar(std::move(options));
}
}  // namespace

QCoro::Task<void> pickAndUploadAvatar(QGraphicsObject* context, AvatarUpload upload)
{
    // The messenger outlives the screen that asked, so results still reach the window.
    const QPointer<platform::ui::Messenger> messenger = platform::ui::Messenger::of(context);
    try {
        const std::optional<platform::app::PickedImage> picked =
            co_await platform::app::pickImage();
        if (!picked)
            co_return;
        showSnack(messenger, tr(QStringLiteral("Зураг хадгалж байна…")), AppColors::ink);
        const QString base64 = QString::fromLatin1(picked->jpeg.toBase64());
        if (!upload)
            throw std::runtime_error("no upload");
        co_await upload(base64);
        showSnack(messenger,
                  tr(QStringLiteral("Профайл зураг шинэчлэгдлээ! 📸")),
                  AppColors::ink);
    } catch (const platform::http::HttpError& e) {
        const std::optional<QString> server = e.errorText();
        showSnack(messenger,
                  server && !server->isEmpty() ? *server
                                               : tr(QStringLiteral("Зураг оруулж чадсангүй.")),
                  AppColors::red);
    } catch (...) {
        showSnack(messenger, tr(QStringLiteral("Зураг оруулж чадсангүй.")), AppColors::red);
    }
}

}  // namespace zirvel

#pragma once
// Choosing a new profile picture: the user picks an image (scaled to fit 600 × 600, JPEG at
// quality 80), it is sent as Base64 and the outcome is told in snacks on the calling screen.
#include <QCoroTask>
#include <QString>
#include <functional>

class QGraphicsObject;

namespace zirvel {

// Sends the Base64 JPEG to the server and stores the returned user (the sign-in controller's
// upload); throws on failure.
using AvatarUpload = std::function<QCoro::Task<void>(QString imageBase64)>;

// A cancelled pick ends without a message. A failure shows the server's `error` text when the
// reply has one, else a generic text, in a red snack.
QCoro::Task<void> pickAndUploadAvatar(QGraphicsObject* context, AvatarUpload upload);

}  // namespace zirvel

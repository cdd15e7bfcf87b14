#pragma once
// One leaderboard line (rank badge, name, score, time), in a full and a compact size, and the
// locations of a contest's board and of an attempt built from ids that came from the server.
#include "app/data/models/eesh_catalog.h"

#include <QString>
#include <optional>

class QGraphicsWidget;

namespace zirvel {

// The user's own row reads "Та" on a yellow ground.
QGraphicsWidget* eeshBoardRowView(const EeshBoardRow& row, bool compact);

// "/eesh/contest/<id>/board" with the id percent-encoded; none for an id that cannot stand as
// one path segment ("", ".", "..").
std::optional<QString> eeshBoardLocation(const QString& contestId);
// "/eesh/attempt/<id>", likewise.
std::optional<QString> eeshAttemptLocation(const QString& attemptId);
// "/eesh/review/<id>", likewise.
std::optional<QString> eeshReviewLocation(const QString& attemptId);

}  // namespace zirvel

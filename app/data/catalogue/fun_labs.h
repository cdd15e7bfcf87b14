#pragma once
// The fun labs: six small hands-on experiments for chemistry and six for biology, compiled into
// the app. The labs screen, the home labs tile and the global search all read these lists; each
// of them shows a lab only when its route has a page (`leadsToBuiltPage`).
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <vector>

namespace zirvel {

struct FunLab {
    QString id;        // unique over both lists; the suffix of the route and of the card keys
    QString title;     // Mongolian source text
    QString subtitle;  // Mongolian source text
    QString iconAsset;
    quint32 color = 0; // ARGB accent of the card's picture panel
    QString route;     // "/labs/" + id
};

// "chem" and "bio" have their lists, in display order; any other subject none.
const std::vector<FunLab>& funLabsFor(const QString& subjectId);
// The lab list's picture for a subject, when it has one of its own.
std::optional<QString> funLabsIconFor(const QString& subjectId);
// The labs of a subject whose page passes the check, in list order.
std::vector<FunLab> openableFunLabs(const QString& subjectId,
                                    const std::function<bool(const QString& route)>& built);

}  // namespace zirvel

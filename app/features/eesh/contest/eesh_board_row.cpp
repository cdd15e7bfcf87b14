#include "app/features/eesh/contest/eesh_board_row.h"

#include "app/core/json/path_segment.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_styles.h"
#include "app/features/eesh/common/eesh_texts.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "platform/router/location.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"

namespace zirvel {

using platform::ui::CrossAlign;
using platform::ui::Row;
using platform::ui::SizedBox;
using namespace eesh_look;

namespace {

QGraphicsWidget* fixed(double width, const QString& text, const TextStyle& style)
{
    auto* t = kitText(text, style, 1);
    t->setMinFontSize(10);
    t->setTextAlign(Qt::AlignRight | Qt::AlignVCenter);
    return new SizedBox(QSizeF(width, -1), t);
}

std::optional<QString> under(const char* prefix, const QString& id, const char* suffix = "")
{
    if (!isPathSegment(id))
        return std::nullopt;
    return QString::fromLatin1(prefix) + platform::router::encodeSegment(id) + QString::fromLatin1(suffix);
}

}  // namespace

QGraphicsWidget* eeshBoardRowView(const EeshBoardRow& row, bool compact)
{
    auto* line = new Row;
    line->setCrossAlign(CrossAlign::Center);
    line->add(new EeshRankBadge(row.rank, compact ? 26 : 30));
    line->addSpacing(10);
    auto* name = kitText(row.me ? zirvel::tr(QStringLiteral("Та")) : row.name,
                         eeshText(compact ? 13 : 14, kInk, std::nullopt, 800), 1);
    name->setMinFontSize(compact ? 13 : 14);
    line->addFlex(name);
    line->addSpacing(6);
    line->add(fixed(44, formatScore(row.score), eeshHead(compact ? 14 : 16)));
    line->add(fixed(52, eeshMinSec(row.durationSec), eeshText(compact ? 12 : 13, kMuted, std::nullopt, 800)));
    QGraphicsWidget* out = line;
    if (row.me)
        out = eeshCard(line, kYellow, {}, 0, QMarginsF(6, 2, 6, 2));
    auto* box = new SizedBox;
    box->setMinSize(QSizeF(-1, compact ? 34 : 38));
    box->setAlignment(Qt::AlignVCenter);
    box->setChild(out);
    box->setObjectName(QStringLiteral("eesh-board-row-") + QString::number(row.rank) +
                       (row.me ? QStringLiteral("-me") : QString()));
    return box;
}

std::optional<QString> eeshBoardLocation(const QString& contestId)
{
    return under("/eesh/contest/", contestId, "/board");
}

std::optional<QString> eeshAttemptLocation(const QString& attemptId)
{
    return under("/eesh/attempt/", attemptId);
}

std::optional<QString> eeshReviewLocation(const QString& attemptId)
{
    return under("/eesh/review/", attemptId);
}

}  // namespace zirvel

#include "app/features/people/friends_rules.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/refusal_text.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace zirvel {

namespace {
QString codeCore(const QString& code)
{
    QString s = code.trimmed().toUpper();
    s.remove(QStringLiteral("ZRV-"));
    return s;
}
}  // namespace

bool isOwnFriendCode(const QString& typed, const QString& ownCode)
{
    return codeCore(typed) == codeCore(ownCode);
}

AddByCodeStep addByCodeStep(const QString& fieldText, const QString& ownCode, bool busy)
{
    const QString code = fieldText.trimmed();
    if (code.isEmpty() || busy)
        return {};
    if (isOwnFriendCode(code, ownCode))
        return {AddByCodeStep::RefuseSelf, {}};
    return {AddByCodeStep::Send, code};
}

QString friendFailureText(const QByteArray& replyBody)
{
    static constexpr KnownRefusal kKnown[] = {
        {"CODE_NOT_FOUND", u"Ийм кодтой хэрэглэгч олдсонгүй."},
        {"BLOCKED", u"Энэ хэрэглэгчтэй холбогдох боломжгүй."},
        {"USER_NOT_FOUND", u"Хэрэглэгч олдсонгүй."},
        {"REQUEST_NOT_FOUND", u"Найзын хүсэлт олдсонгүй."},
        {"SELF", u"Өөрийгөө нэмэх боломжгүй 😄"},
    };
    const QJsonDocument doc = QJsonDocument::fromJson(replyBody);
    if (doc.isObject()) {
        const QJsonValue code = doc.object().value(QStringLiteral("code"));
        const QJsonValue error = doc.object().value(QStringLiteral("error"));
        if (auto text = refusalText(
                code.isString() ? std::optional<QString>(code.toString()) : std::nullopt,
                error.isString() ? std::optional<QString>(error.toString()) : std::nullopt, kKnown))
            return *text;
    }
    return tr(QStringLiteral("Алдаа гарлаа. Дахин оролдоорой."));
}

QString shownFriendCode(const QString& code)
{
    return code.isEmpty() ? QStringLiteral("···") : code;
}

std::vector<FriendListRow> friendListRows(const FriendsSnapshot& s, bool assistantEnabled)
{
    std::vector<FriendListRow> rows;
    rows.reserve(s.friends.size() + 1);
    if (assistantEnabled)
        rows.push_back({true, -1});
    for (int i = 0; i < int(s.friends.size()); ++i)
        rows.push_back({false, i});
    return rows;
}

bool RowBusySet::tryStart(const QString& id)
{
    if (m_busy.contains(id))
        return false;
    m_busy.insert(id);
    return true;
}

}  // namespace zirvel

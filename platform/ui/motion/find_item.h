#pragma once
// Finding items by their key: the objectName of a QGraphicsObject, or kItemKeyData for plain items.
// Keys often carry the names of enum members ("Stage.g1", "kd-follow-amino"): enums declared with
// Q_ENUM / Q_ENUM_NS give those names here, so member names stay part of what tests can find.
#include <QList>
#include <QMetaEnum>
#include <QString>
#include <chrono>
#include <optional>

class QGraphicsItem;
class QGraphicsScene;

namespace platform::ui {

// Item data slot holding the key of an item that is not a QObject.
inline constexpr int kItemKeyData = 0x4b657901;

QString itemKey(const QGraphicsItem* item);

// The first item with the key under `root` (root included), depth first in stacking order.
QGraphicsItem* findByKey(QGraphicsItem* root, const QString& key);
// The topmost item with the key anywhere in the scene.
QGraphicsItem* findByKey(QGraphicsScene* scene, const QString& key);
// Every item with the key under `root`, depth first in stacking order.
QList<QGraphicsItem*> findAllByKey(QGraphicsItem* root, const QString& key);

template <typename T, typename Where> T* findByKey(Where* where, const QString& key)
{
    return dynamic_cast<T*>(findByKey(where, key));
}

// Scrolls every scroller around `item` so the item shows: `alignment` 0 puts it at the start of
// the viewport, 1 at the end, 0.5 in the middle; without one, a scroller moves only as far as
// needed (not at all when the item already shows). Animated when `duration` is above zero.
struct RevealOptions {
    std::optional<double> alignment;
    std::chrono::milliseconds duration{0};
};
void bringIntoView(QGraphicsItem* item, const RevealOptions& options = {});
// Finds the key under `root` and brings it into view; when it is not built yet (a lazy list, a
// page still laying out) tries again after each of the next `retries` frames. Returns whether
// it was found at once.
bool bringKeyIntoView(QGraphicsItem* root, const QString& key, const RevealOptions& options = {},
                      int retries = 3);

// The member's own name ("g1"); empty for a value that names no member.
template <typename E> QString enumName(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(value)));
}
// The enum's name and the member's, as "Stage.g1".
template <typename E> QString enumText(E value)
{
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    return QString::fromLatin1(meta.enumName()) + QLatin1Char('.')
           + QString::fromLatin1(meta.valueToKey(int(value)));
}
// The member named `name` (the bare name or the "Enum.member" form).
template <typename E> std::optional<E> enumFromName(const QString& name)
{
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    QString member = name;
    const QString prefix = QString::fromLatin1(meta.enumName()) + QLatin1Char('.');
    if (member.startsWith(prefix))
        member = member.mid(prefix.size());
    bool ok = false;
    const int value = meta.keyToValue(member.toLatin1().constData(), &ok);
    return ok ? std::optional<E>(E(value)) : std::nullopt;
}

} // namespace platform::ui

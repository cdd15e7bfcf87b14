#include "app/state/duel_ext/duel_ext.h"

#include "app/core/json/json_errors.h"
#include "app/core/json/json_fields.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/socket_service.h"
#include "app/data/models/element_categories.h"
#include "app/state/duel/duel_controller.h"
#include "app/state/duel_ext/bubbles_ext.h"
#include "app/state/duel_ext/cards_ext.h"
#include "app/state/duel_ext/hotcold_ext.h"
#include "app/state/duel_ext/measure_ext.h"
#include "app/state/duel_ext/numbers_ext.h"
#include "app/state/duel_ext/xo_ext.h"
#include "platform/time/async.h"
#include "platform/time/clock.h"

#include <boost/json/serialize.hpp>

namespace zirvel {

namespace json = boost::json;

namespace {

[[noreturn]] void wrongKind(const char* expected)
{
    throw DataTypeError(std::string("duel message: expected ") + expected);
}

bool absent(const json::value* v)
{
    return !v || v->is_null();
}

}  // namespace

std::optional<int> asInt(const json::value* value)
{
    if (absent(value))
        return std::nullopt;
    if (!jsonf::isNumber(*value))
        wrongKind("a number");
    return jsonf::truncated(*value);
}

std::optional<int> asInt(const json::object& o, std::string_view key)
{
    return asInt(jsonf::present(o, key));
}

std::optional<double> asDouble(const json::value* value)
{
    if (absent(value))
        return std::nullopt;
    if (!jsonf::isNumber(*value))
        wrongKind("a number");
    return value->to_number<double>();
}

std::optional<double> asDouble(const json::object& o, std::string_view key)
{
    return asDouble(jsonf::present(o, key));
}

std::optional<qint64> asTime(const json::object& o, std::string_view key)
{
    const json::value* v = jsonf::present(o, key);
    if (absent(v))
        return std::nullopt;
    if (!jsonf::isNumber(*v))
        wrongKind("a time");
    return jsonf::epochMs(*v);
}

std::optional<QString> asText(const json::object& o, std::string_view key)
{
    const json::value* v = jsonf::present(o, key);
    if (absent(v))
        return std::nullopt;
    if (!v->is_string())
        wrongKind("a text");
    return jsonf::lenient::string(v);
}

QString textForm(const json::value& value)
{
    if (value.is_string())
        return *jsonf::lenient::string(&value);
    return QString::fromStdString(json::serialize(value));
}

bool isTrue(const json::object& o, std::string_view key)
{
    return jsonf::lenient::flag(o, key);
}

std::pair<int, int> scoresOf(const DuelState& state, const json::value* value)
{
    if (!value || !value->is_object())
        return {state.myScore, state.oppScore};
    const json::object& o = value->get_object();
    return {asInt(o, "you").value_or(state.myScore), asInt(o, "opp").value_or(state.oppScore)};
}

qint64 localDeadline(const json::value* value)
{
    const json::value* v = absent(value) ? nullptr : value;
    qint64 ms = 0;
    if (v) {
        if (!jsonf::isNumber(*v))
            wrongKind("a number");
        ms = jsonf::epochMs(*v).value_or(0);
    }
    return platform::time::nowMs() + ms;
}

qint64 localDeadline(const json::object& o, std::string_view key)
{
    return localDeadline(jsonf::present(o, key));
}

// --- The element rule ---

int DuelRule::intValue() const
{
    if (!value || !jsonf::isNumber(*value))
        return 0;
    return jsonf::truncated(*value);
}

DuelRule DuelRule::fromJson(const json::value* value)
{
    DuelRule rule;
    if (!value || !value->is_object())
        return rule;
    const json::object& o = value->get_object();
    rule.kind = jsonf::lenient::string(o, "kind").value_or(QString());
    if (const auto it = o.find("value"); it != o.end())
        rule.value = it->value();
    return rule;
}

bool DuelRule::operator==(const DuelRule& other) const
{
    return kind == other.kind && value == other.value;
}

size_t qHash(const DuelRule& rule, size_t seed)
{
    const QString value = rule.value ? textForm(*rule.value) : QString();
    return ::qHash(rule.kind, seed) ^ (::qHash(value, seed) * 31u);
}

namespace {

// The school label of a group number: 1A, 2A, 3B to 8B, 1B, 2B, 3A to 8A.
QString schoolGroup(int group)
{
    if (group >= 1 && group <= 2)
        return QStringLiteral("%1A").arg(group);
    if (group >= 3 && group <= 7)
        return QStringLiteral("%1B").arg(group);
    if (group >= 8 && group <= 10)
        return QStringLiteral("8B");
    if (group >= 11 && group <= 12)
        return QStringLiteral("%1B").arg(group - 10);
    if (group >= 13 && group <= 18)
        return QStringLiteral("%1A").arg(group - 10);
    return QString::number(group);
}

}  // namespace

QString duelRuleLabel(const DuelRule& rule)
{
    const QString& kind = rule.kind;
    const QString n = QString::number(rule.intValue());
    if (kind == QLatin1String("category"))
        return elementCategoryLabel(rule.value ? textForm(*rule.value) : QString());
    if (kind == QLatin1String("metal"))
        return tr(QStringLiteral("Металл"));
    if (kind == QLatin1String("nonmetal"))
        return tr(QStringLiteral("Металл бус"));
    if (kind == QLatin1String("period"))
        return trArgs(QStringLiteral("{0}-р үе"), {n});
    if (kind == QLatin1String("group")) {
        if (L10n::current().languageCode() != QLatin1String("mn"))
            return trArgs(QStringLiteral("{0}-р бүлэг"), {n});
        // Mongolian readers see the school label of the group.
        return schoolGroup(rule.intValue()) + QStringLiteral(" бүлэг");  // l10n: source only
    }
    if (kind == QLatin1String("gas"))
        return tr(QStringLiteral("Өрөөний температурт хий"));
    if (kind == QLatin1String("zmax"))
        return trArgs(QStringLiteral("Атомын дугаар ≤ {0}"), {n});
    if (kind == QLatin1String("even"))
        return tr(QStringLiteral("Атомын дугаар тэгш"));
    if (kind == QLatin1String("class")) {
        static const std::pair<const char*, const char*> classes[] = {
            {"acid", "Хүчил"}, {"base", "Суурь"}, {"salt", "Давс"}, {"oxide", "Оксид"}};
        const QString value = rule.value ? textForm(*rule.value) : QString();
        for (const auto& [id, text] : classes) {
            if (value == QLatin1String(id))
                return tr(QString::fromUtf8(text));
        }
        return value;
    }
    return kind;
}

// --- Acknowledged requests ---

QCoro::Task<std::optional<json::object>> duelEmitAck(QString event, json::object payload)
{
    auto task = platform::state::service(socketServiceProvider)
                    .emitAck(std::move(event), std::move(payload));
    co_return co_await std::move(task);
}

QCoro::Task<std::optional<json::object>>
duelEmitAckOnceMoreIfLimited(QString event, json::object payload, std::chrono::milliseconds pause,
                             platform::state::AliveToken alive, std::function<bool()> stillWanted)
{
    std::optional<json::object> ack = co_await duelEmitAck(event, payload);
    if (!alive || ackCode(ack) != QLatin1String("RATE_LIMITED"))
        co_return ack;
    co_await platform::time::sleepFor(pause);
    if (!alive || !stillWanted())
        co_return ack;
    co_return co_await duelEmitAck(std::move(event), std::move(payload));
}

bool ackOk(const std::optional<json::object>& ack)
{
    return ack && jsonf::lenient::flag(*ack, "ok");
}

QString ackCode(const std::optional<json::object>& ack)
{
    return ack ? jsonf::lenient::string(*ack, "code").value_or(QString()) : QString();
}

const json::object& ackData(const std::optional<json::object>& ack)
{
    static const json::object empty;
    if (!ack)
        return empty;
    const json::object* data = jsonf::lenient::object(*ack, "data");
    return data ? *data : empty;
}

json::value duelIdValue(const DuelState& state)
{
    return state.duelId ? json::value(jsonf::jstr(*state.duelId)) : json::value();
}

// --- The controller's hooks ---

DuelExtPtr duelExtFromStart(DuelMode mode, const json::object& message, const DuelExtPtr& previous,
                            bool resume)
{
    switch (mode) {
    case DuelMode::hotcold:
        return HotColdExt::fromStart(message, resume);
    case DuelMode::xo:
        return XoExt::fromStart(message, resume);
    case DuelMode::numbers:
        return NumbersExt::fromStart(message, resume);
    case DuelMode::cards:
        return CardsExt::fromStart(message, resume);
    case DuelMode::bubbles:
        return BubblesExt::fromStart(message, resume);
    case DuelMode::measure:
        return MeasureExt::fromStart(message, previous, resume);
    default:
        return nullptr;
    }
}

std::optional<DuelState> duelExtOnEvent(const DuelState& state, const SocketEvent& event,
                                        const std::optional<QString>& myId)
{
    if (!state.ext)
        return std::nullopt;
    const std::optional<QString> duelId = jsonf::lenient::string(event.data, "duelId");
    if (!duelId || duelId != state.duelId)
        return std::nullopt;
    if (extAs<XoExt>(state))
        return XoExt::onEvent(state, event, myId);
    if (extAs<NumbersExt>(state))
        return NumbersExt::onEvent(state, event);
    if (extAs<MeasureExt>(state))
        return MeasureExt::onEvent(state, event);
    if (extAs<HotColdExt>(state))
        return HotColdExt::onEvent(state, event);
    if (extAs<CardsExt>(state))
        return CardsExt::onEvent(state, event);
    if (extAs<BubblesExt>(state))
        return BubblesExt::onEvent(state, event);
    return std::nullopt;
}

void duelExtTick(DuelController& controller)
{
    if (extAs<MeasureExt>(controller.state()))
        measureAutoSubmit(controller);
}

std::pair<std::optional<QString>, std::optional<qint64>> xoResumeTurn(const json::object& message)
{
    return XoExt::resumeTurn(message);
}

}  // namespace zirvel

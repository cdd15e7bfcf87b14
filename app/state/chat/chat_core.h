#pragma once
// What the direct chat and the room chat share: the first page, incoming messages, acknowledged
// sends and optimistic reactions over one message list. A chat supplies its addressee, how a
// reaction changes one of its messages, how it logs and what it does with a refusal.
#include "app/core/json/json_fields.h"
#include "app/core/services/socket_service.h"
#include "app/data/models/chat_reactions.h"
#include "app/data/models/chat_records.h"
#include "app/state/chat/chat_events.h"
#include "app/state/chat/chat_hooks.h"
#include "app/state/chat/message_list.h"
#include "platform/state/elements.h"

#include <QCoroTask>
#include <boost/json/object.hpp>
#include <exception>
#include <memory>
#include <optional>

namespace zirvel {

// The text for the user when a send was not acknowledged.
QString sendFailedText();
// The text for a refused send: the app's own text for a code it knows, else the server's message
// as it came when it is not blank, else the general failure with the code in brackets; only a
// missing acknowledgement (no code, no message) is told as a connection problem. A refusal for a
// mute that came with its end says when writing opens again, as the room's banner does.
QString sendRefusalText(const AckResult& result);
// The app's own text for a chat refusal whose code it knows, in the learner's language; else the
// server's text to a learner who reads Mongolian (see refusalText).
std::optional<QString> chatRefusalText(const AckResult& result);
// Refusals that the room chat answers in its own way (the mute notice, the join prompt) rather
// than with a failure text.
bool refusalHasOwnPath(const AckResult& result);
// The text of a failed history load: the app's text for the server's code, or the server's
// "error" to a learner who reads Mongolian.
QString loadFailedText(const std::exception_ptr& failure);

template <typename Message>
class ChatCore : public platform::state::Controller<MessageListState<Message>> {
public:
    using State = MessageListState<Message>;

    QCoro::Task<AckResult> sendReward(ChatReward reward, QString fallbackText)
    {
        if (this->state().sending)
            co_return AckResult{};
        boost::json::object fields;
        fields["reward"] = reward.toJson();
        fields["text"] = jsonf::jstr(fallbackText);
        const AckResult result = co_await emitSend(std::move(fields));
        if (result.ok) {
            boost::json::object props;
            props["kind"] = jsonf::jstr(reward.kind);
            props["reward"] = jsonf::jstr(reward.slug);
            logEvent(QStringLiteral("reward_share"), std::move(props));
        }
        co_return result;
    }

    // Sets the user's reaction, or removes it for none: shown at once, then what the server
    // confirms, or the previous reaction again when it refuses.
    QCoro::Task<AckResult> react(QString messageId, std::optional<QString> kind)
    {
        const Message* found = chatlist::find(this->state().messages, messageId);
        if (!found)
            co_return AckResult{};
        const Message before = *found;
        const platform::state::AliveToken alive = this->alive();
        patchReaction(messageId, applyMyReaction(before.reactions, before.myReaction, kind), kind);

        boost::json::object payload = chatevents::reactPayload(reactAddress(), messageId, kind);
        const std::optional<boost::json::object> ack = co_await service(socketServiceProvider).emitAck(
            m_events + QStringLiteral(":react"), std::move(payload));
        if (!alive)
            co_return AckResult{};

        const AckResult result = AckResult::from(ack);
        if (result.ok) {
            chatevents::ReactionReply reply = chatevents::reactionReplyOf(ack);
            patchReaction(messageId, reply.counts, reply.mine);
            if (kind) {
                boost::json::object props;
                props["kind"] = jsonf::jstr(*kind);
                logEvent(QStringLiteral("chat_react"), std::move(props));
            }
            co_return result;
        }
        patchReaction(messageId, before.reactions, before.myReaction);
        reactRefused(result, ack);
        co_return result;
    }

protected:
    // `events` names the chat's realtime events: "<events>:send", "<events>:react".
    explicit ChatCore(QString events)
        : platform::state::Controller<State>(State{})
        , m_events(std::move(events))
    {
    }

    // The addressee fields of a send and of a reaction.
    virtual boost::json::object address() const = 0;
    virtual boost::json::object reactAddress() const = 0;
    virtual Message withReaction(const Message& message, const ReactionCounts& counts,
                                 const std::optional<QString>& mine) const = 0;
    virtual void logEvent(const QString& event, boost::json::object props) const = 0;
    virtual void markRead() = 0;
    // The error the chat shows for a refused send; none leaves the text to the caller.
    virtual std::optional<QString> sendErrorText(const AckResult&) const { return std::nullopt; }
    virtual void sendRefused(const AckResult&, const std::optional<boost::json::object>&) {}
    virtual void reactRefused(const AckResult&, const std::optional<boost::json::object>&) {}
    virtual void firstPageArrived(const std::vector<Message>&) {}

    // Loads the newest page; the repository lives as long as the request.
    template <typename Repository>
    QCoro::Task<void> loadFirstPage(std::shared_ptr<Repository> repo, QString id)
    {
        const platform::state::AliveToken alive = this->alive();
        auto page = co_await chatevents::attempt(repo->history(id));
        if (!alive)
            co_return;
        State next = this->state().next();
        next.loading = false;
        if (page.failure) {
            chatevents::reportUnlessHttp(page.failure);
            next.error = loadFailedText(page.failure);
            next.loadError = next.error;
            this->setState(std::move(next));
            co_return;
        }
        next.loadError.reset();
        firstPageArrived(page.value->items);
        chatlist::takeFirstPage(next, std::move(*page.value));
        this->setState(std::move(next));
        markRead();
    }

    // A message of another member in front of the list, then read.
    void takeIncoming(Message message)
    {
        State next = this->state().next();
        next.messages = chatlist::prepend(next.messages, std::move(message));
        this->setState(std::move(next));
        markRead();
    }

    QCoro::Task<AckResult> emitSend(boost::json::object fields)
    {
        const platform::state::AliveToken alive = this->alive();
        State sending = this->state().next();
        sending.sending = true;
        this->setState(std::move(sending));

        boost::json::object payload = chatevents::sendPayload(address(), std::move(fields));
        const std::optional<boost::json::object> ack = co_await service(socketServiceProvider).emitAck(
            m_events + QStringLiteral(":send"), std::move(payload));
        if (!alive)
            co_return AckResult{};

        const AckResult result = AckResult::from(ack);
        State next = this->state().next();
        next.sending = false;
        if (result.ok) {
            // The user's own messages enter the list only here, never from their event.
            if (const boost::json::object* message = chatevents::messageOf(ack))
                next.messages = chatlist::prepend(next.messages, Message::fromJson(*message));
            this->setState(std::move(next));
            co_return result;
        }
        next.error = sendErrorText(result);
        this->setState(std::move(next));
        sendRefused(result, ack);
        co_return result;
    }

private:
    void patchReaction(const QString& messageId, const ReactionCounts& counts,
                       const std::optional<QString>& mine)
    {
        State next = this->state().next();
        next.messages = chatlist::patch(next.messages, messageId, [&](const Message& m) {
            return withReaction(m, counts, mine);
        });
        this->setState(std::move(next));
    }

    QString m_events;
};

}  // namespace zirvel

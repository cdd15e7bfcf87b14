#pragma once
// The state of one direct or room chat and the merges its messages go through. A message id is
// held at most once: a message that arrives twice (its event and its acknowledgement, or an
// older page that overlaps) keeps its first copy.
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

namespace zirvel {

template <typename Message> struct MessageListState {
    std::vector<Message> messages;  // newest first
    bool loading = true;            // until the first page arrived or failed
    bool sending = false;
    bool hasMore = false;
    std::optional<QString> nextBefore;
    std::optional<QString> error;
    // Why the newest page could not be loaded; kept until a page arrives, so a chat whose
    // history never came says so instead of reading as empty.
    std::optional<QString> loadError;

    // Every change starts from this copy: a shown error lasts until the next change.
    MessageListState next() const
    {
        MessageListState s = *this;
        s.error.reset();
        return s;
    }
};

namespace chatlist {

template <typename Message> QSet<QString> idsOf(const std::vector<Message>& list)
{
    QSet<QString> ids;
    for (const Message& m : list)
        if (!m.id.isEmpty())
            ids.insert(m.id);
    return ids;
}

// A new message in front, unless its id is already held.
template <typename Message>
std::vector<Message> prepend(const std::vector<Message>& list, Message message)
{
    if (!message.id.isEmpty())
        for (const Message& m : list)
            if (m.id == message.id)
                return list;
    std::vector<Message> out;
    out.reserve(list.size() + 1);
    out.push_back(std::move(message));
    out.insert(out.end(), list.begin(), list.end());
    return out;
}

// An older page behind the held messages, without the ids already held.
template <typename Message>
std::vector<Message> appendOlder(const std::vector<Message>& list, std::vector<Message> page)
{
    const QSet<QString> held = idsOf(list);
    std::vector<Message> out = list;
    for (Message& m : page)
        if (m.id.isEmpty() || !held.contains(m.id))
            out.push_back(std::move(m));
    return out;
}

// The first page, with the messages that arrived while it loaded kept in front of it; the page's
// copy of a message wins, as it carries the user's own reaction.
template <typename Message>
std::vector<Message> mergeFirstPage(const std::vector<Message>& arrived, std::vector<Message> page)
{
    const QSet<QString> inPage = idsOf(page);
    std::vector<Message> out;
    out.reserve(arrived.size() + page.size());
    for (const Message& m : arrived)
        if (m.id.isEmpty() || !inPage.contains(m.id))
            out.push_back(m);
    for (Message& m : page)
        out.push_back(std::move(m));
    return out;
}

template <typename Message> const Message* find(const std::vector<Message>& list, const QString& id)
{
    for (const Message& m : list)
        if (m.id == id)
            return &m;
    return nullptr;
}

// Every message with that id replaced by change(message).
template <typename Message, typename F>
std::vector<Message> patch(const std::vector<Message>& list, const QString& id, F&& change)
{
    std::vector<Message> out = list;
    for (Message& m : out)
        if (m.id == id)
            m = change(m);
    return out;
}

// The first page taken in, with where the next older one starts.
template <typename Message, typename Page>
void takeFirstPage(MessageListState<Message>& state, Page page)
{
    state.messages = mergeFirstPage(state.messages, std::move(page.items));
    state.hasMore = page.hasMore;
    state.nextBefore = std::move(page.nextBefore);
}

// An older page taken in, with where the next older one starts.
template <typename Message, typename Page>
void takeOlderPage(MessageListState<Message>& state, Page page)
{
    state.messages = appendOlder(state.messages, std::move(page.items));
    state.hasMore = page.hasMore;
    state.nextBefore = std::move(page.nextBefore);
}

}  // namespace chatlist
}  // namespace zirvel

#pragma once
// Where the user heard of the app, asked once per signed-in user: as its own page (after sign-up
// or from home) and as a card in the parents area. Both send the answer to the server through the
// sign-in controller.
#include "app/core/widgets/sticker_button.h"
#include "app/features/first_run/account_screen.h"

#include <functional>
#include <map>
#include <vector>

namespace platform::ui {
class LineInput;
}

namespace zirvel {

struct HeardFromAnswer {
    QString key;    // what is sent
    QString label;  // Mongolian source text
};
const std::vector<HeardFromAnswer>& heardFromAnswers();

inline constexpr const char* kHeardFromPromptKey = "heard_from_prompt_v1";
inline constexpr int kHeardFromTextLimit = 120;

// What both forms share: the chosen key, the free-text field and the answer buttons.
class HeardFromForm {
public:
    std::optional<QString> chosen;
    bool otherOpen = false;
    QPointer<platform::ui::LineInput> field;
    std::map<QString, QPointer<StickerButton>> buttons;

    platform::ui::LineInput* makeField(const QString& key, bool dense);
    // The answers' buttons in a flow, each made by `make` and named `prefix` + its key.
    QGraphicsWidget* makeAnswers(
        const QString& prefix, double spacing, double runSpacing,
        const std::function<StickerButton*(const QString& label, const QString& key)>& make);
    // The free-text answer: its label over the field (named `fieldKey`) and `send`.
    QGraphicsWidget* makeOther(const QString& fieldKey, bool dense, double spacing,
                               StickerButton* send);
    // The opened free-text row: its field takes the focus and the row is scrolled into view.
    void reveal(QGraphicsObject* otherRow);
    QString typed() const;
};

class HeardFromScreen : public AccountPaperPage {
    Q_OBJECT
public:
    explicit HeardFromScreen(AccountScreenContext context, QGraphicsItem* parent = nullptr);

    const HeardFromForm& form() const { return m_form; }
    void choose(const QString& key);
    void submitOther();
    void skip();

private:
    static QCoro::Task<void> submit(QPointer<HeardFromScreen> self, QString key, QString text);
    std::optional<QString> userId() const;
    void refresh();
    void leave();

    AccountScreenContext m_context;
    QPointer<platform::router::Router> m_router;
    HeardFromForm m_form;
    QPointer<Collapsible> m_otherRow;
    QPointer<StickerButton> m_send;
    QPointer<QGraphicsWidget> m_skip;
};

QGraphicsWidget* makeHeardFromScreen(const AccountScreenContext& context);

// The parents area's form: chips, no skip, a failed send unlocks the chips again.
class HeardFromCard : public PaperCard {
    Q_OBJECT
public:
    explicit HeardFromCard(platform::state::ProviderContainer* container,
                           QGraphicsItem* parent = nullptr);

    const HeardFromForm& form() const { return m_form; }
    void pick(const QString& key);

private:
    static QCoro::Task<void> send(QPointer<HeardFromCard> self, QString key, QString text);
    void refresh();

    platform::state::ProviderContainer* m_container;
    HeardFromForm m_form;
    QPointer<Collapsible> m_otherRow;
};

}  // namespace zirvel

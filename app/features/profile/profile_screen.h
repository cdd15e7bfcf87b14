#pragma once
// The page at "/me": who is signed in, the topic-test summary, the sign-in methods and the way
// to the account's other settings and places. Signed out, only the header and a sign-in button.
#include "app/features/simulators/sim_shell.h"
#include "platform/state/subscription.h"

namespace zirvel {

class SimSlot;

class ProfileScreen : public SimShellPage {
    Q_OBJECT
public:
    explicit ProfileScreen(SimShell shell, QGraphicsItem* parent = nullptr);
    ~ProfileScreen() override;

    QCoro::Task<void> changeName(QString name);
    QCoro::Task<void> openParents();
    QCoro::Task<void> signOut();

private:
    void build(platform::state::Consumer& consumer);

    SimSlot* m_body = nullptr;
};

QGraphicsWidget* makeProfileScreen(SimShell shell);

}  // namespace zirvel

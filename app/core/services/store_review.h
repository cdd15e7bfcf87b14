#pragma once
#include <QCoroTask>

namespace zirvel {

class ReviewPrompt {
public:
    // Records the time of the first start; later starts leave it.
    static QCoro::Task<void> markFirstSeen();
    // Opens the store's rating page, else the product page. Never fails.
    static void openStoreListing();
};

}  // namespace zirvel

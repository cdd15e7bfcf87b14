#pragma once
// The privacy policy as static text built into the app: a validity line and eight sections.
#include "app/features/first_run/account_screen.h"

#include <vector>

namespace zirvel {

struct PolicySection {
    QString heading;  // Mongolian source texts
    QString body;
    // Filled into the body's {0} after translation (deployment names); empty for none.
    QString argument;
};

inline constexpr const char* kPolicyValidFrom = "2026-11-12";

const std::vector<PolicySection>& privacyPolicySections();
// A section's body in the current language with its argument filled in.
QString policyBody(const PolicySection& section);

QGraphicsWidget* makePrivacyPolicyScreen(const AccountScreenContext& context);

}  // namespace zirvel

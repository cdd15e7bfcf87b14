#include "app/features/eesh/common/eesh_look.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/http/http_error.h"

#include <algorithm>

namespace zirvel::eesh_look {

QRgb bandColor(int percent)
{
    if (percent < 50)
        return kRed;
    if (percent < 75)
        return kYellow;
    return kGreen;
}

double barFill(int percent)
{
    return std::clamp(percent / 100.0, 0.0, 1.0);
}

QRgb rankFill(int rank)
{
    switch (rank) {
    case 1:
        return kYellow;
    case 2:
        return kSilver;
    case 3:
        return kBronze;
    default:
        return kWhite;
    }
}

PillStyle pillStyle(bool hasAction, bool primary, QRgb color, QRgb textColor)
{
    PillStyle s;
    s.enabled = hasAction;
    s.border = primary ? 3 : 2.5;
    if (!hasAction) {
        s.background = kCream;
        s.foreground = kDisabled;
        s.shadow = 0;
        return s;
    }
    s.background = primary ? kOrange : color;
    s.foreground = primary ? kWhite : textColor;
    s.shadow = primary ? 4 : 3;
    return s;
}

bool segmentTakesTap(int index, int selected, bool enabled)
{
    return enabled && index != selected;
}

ChoiceLook choiceLook(bool chosen, bool struck, bool correct, bool wrong)
{
    const double heavy = 3.5;
    if (correct)
        return {kGreen, kWhite, ChoiceLook::Icon::check, heavy, false};
    if (wrong)
        return {kRed, kWhite, ChoiceLook::Icon::cross, heavy, struck};
    if (chosen)
        return {kYellow, kInk, ChoiceLook::Icon::checkCircle, heavy, struck};
    if (struck)
        return {kCream, kDisabled, ChoiceLook::Icon::none, 2.5, true};
    return {kWhite, kInk, ChoiceLook::Icon::none, 2.5, false};
}

double strikeZoneWidth(double buttonWidth, bool canStrike)
{
    if (!canStrike)
        return 0;
    if (buttonWidth >= 76)
        return 34;
    if (buttonWidth >= 64)
        return 32;
    return 0;
}

bool isNetworkError(const std::exception_ptr& error)
{
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const platform::http::HttpError& e) {
        return !e.hasResponse();
    } catch (...) {
        return false;
    }
}

QString errorText(const std::exception_ptr& error)
{
    if (isNetworkError(error))
        return tr("Сүлжээ алга байна. Дахин оролдоно уу.");
    return tr("Ачаалж чадсангүй. Дахин оролдоно уу.");
}

bool moreBelow(double maxOffset, double offset)
{
    return maxOffset - offset > 24;
}

double moreBelowTarget(double offset, double viewHeight, double maxOffset)
{
    return std::min(std::max(offset + 0.75 * viewHeight, 0.0), maxOffset);
}

}  // namespace zirvel::eesh_look

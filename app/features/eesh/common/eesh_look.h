#pragma once
// The exam-prep look: its palette and the rules of its views that need no scene (bands, pill
// and choice states, the segmented switch's taps, the strike zone, error messages, the body's
// more-below button).
#include <QRgb>
#include <QString>
#include <exception>
#include <optional>

namespace zirvel::eesh_look {

inline constexpr QRgb kInk = 0xFF2A1F1D;
inline constexpr QRgb kMuted = 0xFF4F3E38;
inline constexpr QRgb kDisabled = 0xFF7A6B63;
inline constexpr QRgb kPage = 0xFFFFF6EA;
inline constexpr QRgb kCream = 0xFFFFF1DD;
inline constexpr QRgb kOrange = 0xFFF0662B;
inline constexpr QRgb kYellow = 0xFFFFD166;
inline constexpr QRgb kGreen = 0xFF12755A;
inline constexpr QRgb kRed = 0xFFBE3527;
inline constexpr QRgb kLilac = 0xFFEDE3FA;
inline constexpr QRgb kViolet = 0xFF5B2E9E;
inline constexpr QRgb kSilver = 0xFFE4E4E4;
inline constexpr QRgb kBronze = 0xFFF0B27A;
inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kLightGreen = 0xFFD5F0E8;
inline constexpr QRgb kLightRed = 0xFFF8D7D3;
inline constexpr QRgb kRule = 0xFFEADCC8;

// Below 50 red, 50 to 74 yellow, 75 and above green.
QRgb bandColor(int percent);
// Fill fraction of a bar, clamped to 0..1.
double barFill(int percent);
QRgb rankFill(int rank);

struct PillStyle {
    QRgb background = 0;
    QRgb foreground = 0;
    double border = 0;
    double shadow = 0;
    bool enabled = false;
    bool operator==(const PillStyle&) const = default;
};
// A pill without an action is cream, grey and flat, also when primary.
PillStyle pillStyle(bool hasAction, bool primary, QRgb color, QRgb textColor);

// A segment's tap reaches the screen only when it is enabled and not already selected.
bool segmentTakesTap(int index, int selected, bool enabled);

// One answer button of the choice row, first match wins: correct, wrong, chosen, struck.
struct ChoiceLook {
    enum class Icon { none, check, cross, checkCircle };
    QRgb fill = 0;
    QRgb letter = 0;
    Icon icon = Icon::none;
    double border = 0;
    bool strikeLine = false;  // the letter struck through
    bool operator==(const ChoiceLook&) const = default;
};
ChoiceLook choiceLook(bool chosen, bool struck, bool correct, bool wrong);
// Width of the strike zone at a button's right end: none under 64 px.
double strikeZoneWidth(double buttonWidth, bool canStrike);

// The text of a failed load: the network one when no response came, else the general one.
QString errorText(const std::exception_ptr& error);
bool isNetworkError(const std::exception_ptr& error);

// The task body's "more below" button: while more than 24 px are hidden under the view.
bool moreBelow(double maxOffset, double offset);
// Where its tap scrolls: three quarters of a view on, within the content.
double moreBelowTarget(double offset, double viewHeight, double maxOffset);

}  // namespace zirvel::eesh_look

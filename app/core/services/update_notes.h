#pragma once
#include <QString>
#include <optional>

namespace zirvel {

// Release notes published with the minimum app version.
struct UpdateNotes {
    QString text;    // trimmed, never empty
    QString version; // the release they describe; empty when not given

    // None when the text is missing or blank.
    static std::optional<UpdateNotes> from(const std::optional<QString>& text,
                                           const std::optional<QString>& version)
    {
        const QString t = text.value_or(QString()).trimmed();
        if (t.isEmpty())
            return std::nullopt;
        return UpdateNotes{t, version.value_or(QString()).trimmed()};
    }

    friend bool operator==(const UpdateNotes&, const UpdateNotes&) = default;
};

} // namespace zirvel

#include "app/features/simulators/sims/dna_protein/model/dp_replication.h"

#include "app/features/simulators/sims/dna_protein/model/dp_text.h"

#include <algorithm>

namespace zirvel {

const std::array<QString, 3>& dpSampleStrands()
{
    // Strands are data; their letters reach the screen one by one.
    static const std::array<QString, 3> strands = {
        // l10n: source only
        QStringLiteral("ГАТЦЦАТГ"),
        // l10n: source only
        QStringLiteral("АТГГЦА"),
        // l10n: source only
        QStringLiteral("ЦАТГААЦ"),
    };
    return strands;
}

DpReplication::DpReplication(QString strand)
    : m_strand(std::move(strand))
    , m_partner(dpComplement(m_strand))
    , m_newOne(size_t(m_strand.size()))
    , m_newTwo(size_t(m_strand.size()))
{
}

QString DpReplication::strandBase(int i) const
{
    return m_strand.mid(i, 1);
}

QString DpReplication::partnerBase(int i) const
{
    return m_partner.mid(i, 1);
}

namespace {

bool hasGap(const std::vector<QString>& s)
{
    return std::any_of(s.begin(), s.end(), [](const QString& b) { return b.isEmpty(); });
}

int filled(const std::vector<QString>& s)
{
    return int(std::count_if(s.begin(), s.end(), [](const QString& b) { return !b.isEmpty(); }));
}

}  // namespace

int DpReplication::activeStrand() const
{
    if (!m_opened)
        return 0;
    if (hasGap(m_newOne))
        return 1;
    if (hasGap(m_newTwo))
        return 2;
    return 0;
}

int DpReplication::nextIndex() const
{
    switch (activeStrand()) {
    case 1:
        for (int i = length() - 1; i >= 0; --i)
            if (m_newOne[size_t(i)].isEmpty())
                return i;
        break;
    case 2:
        for (int i = 0; i < length(); ++i)
            if (m_newTwo[size_t(i)].isEmpty())
                return i;
        break;
    default:
        break;
    }
    return -1;
}

QString DpReplication::nextOldBase() const
{
    const int i = nextIndex();
    if (i < 0)
        return {};
    return activeStrand() == 1 ? strandBase(i) : partnerBase(i);
}

QString DpReplication::wantedBase() const
{
    const QString old = nextOldBase();
    return old.isEmpty() ? QString() : dpDnaPartner(old);
}

bool DpReplication::complete() const
{
    return m_opened && !hasGap(m_newOne) && !hasGap(m_newTwo);
}

int DpReplication::filledOne() const
{
    return filled(m_newOne);
}

int DpReplication::filledTwo() const
{
    return filled(m_newTwo);
}

DpPlace DpReplication::place(const QString& base)
{
    const QString old = nextOldBase();
    if (old.isEmpty())
        return DpPlace::refused(dpText(QStringLiteral("Нөхөх нүд алга.")));
    const QString wanted = dpDnaPartner(old);
    if (base == wanted) {
        auto& strand = activeStrand() == 1 ? m_newOne : m_newTwo;
        strand[size_t(nextIndex())] = base;
        return DpPlace::accepted();
    }
    if (base == QStringLiteral("У"))
        return DpPlace::refused(dpTextArgs(
            QStringLiteral("ДНХ-д У байхгүй — У зөвхөн РНХ-д. {0}-гийн эсрэг {1} тавина."),
            {dpText(old), dpText(wanted)}));
    return DpPlace::refused(dpTextArgs(QStringLiteral("{0}-гийн эсрэг {1} тавина: А — Т, Г — Ц."),
                                       {dpText(old), dpText(wanted)}));
}

}  // namespace zirvel

#pragma once
// Replication at the fork: one short double strand that the learner separates and then copies
// base by base. New strand 1 pairs with the given old strand and grows from its right end
// leftward; new strand 2 pairs with the partner strand and grows from its left end rightward,
// after strand 1 is complete. A base that does not pair is refused, so every placed base matches.
#include "app/features/simulators/sims/dna_protein/model/dp_code.h"

#include <QString>
#include <array>
#include <vector>

namespace zirvel {

// The three sample strands the fork offers, in order: ГАТЦЦАТГ, АТГГЦА, ЦАТГААЦ.
const std::array<QString, 3>& dpSampleStrands();

class DpReplication {
public:
    // `strand` holds DNA letters only (5′ at the left); the partner is its complement.
    explicit DpReplication(QString strand);

    const QString& strand() const { return m_strand; }
    const QString& partner() const { return m_partner; }
    int length() const { return int(m_newOne.size()); }
    // The old bases at position i ("Г").
    QString strandBase(int i) const;
    QString partnerBase(int i) const;

    bool opened() const { return m_opened; }
    void open() { m_opened = true; }

    // The new strands, one entry per position: a base letter, or an empty string while the
    // position is still free.
    const std::vector<QString>& newOne() const { return m_newOne; }
    const std::vector<QString>& newTwo() const { return m_newTwo; }

    // 0 before opening and once both new strands are full; 1 while new strand 1 has a free
    // position; else 2.
    int activeStrand() const;
    // The last free position of strand 1, the first free one of strand 2, -1 with no active strand.
    int nextIndex() const;
    // The old base opposite the next position (strand on strand 1, partner on strand 2), or an
    // empty string when there is none.
    QString nextOldBase() const;
    // The base the next position wants, or an empty string.
    QString wantedBase() const;
    bool complete() const;
    int filledOne() const;
    int filledTwo() const;

    // Writes the base at the next position when it pairs with the old base there. A refusal names
    // the old and the wanted base (translated) and changes nothing.
    DpPlace place(const QString& base);

private:
    QString m_strand;
    QString m_partner;
    bool m_opened = false;
    std::vector<QString> m_newOne;
    std::vector<QString> m_newTwo;
};

}  // namespace zirvel

#include "app/features/simulators/sims/gas_test/model/gt_model.h"

namespace zirvel::gt {

const std::vector<GtSubstance>& gtSubstances()
{
    return gtSubstanceTable();
}

const std::vector<GtTestInfo>& gtTests()
{
    return gtTestTable();
}

const GtSubstance& gtSubstance(const QString& id)
{
    for (const GtSubstance& s : gtSubstanceTable())
        if (s.id == id)
            return s;
    return gtSubstanceTable().front();
}

const GtTestInfo& gtTestInfo(GtTest test)
{
    return gtTestTable()[size_t(test)];
}

const GtOutcome& gtOutcome(const GtSubstance& substance, GtTest test)
{
    const std::vector<GtOutcomeRow>& rows = gtOutcomeRows(test);
    for (const GtOutcomeRow& row : rows) {
        switch (row.match) {
        case GtOutcomeRow::Match::id:
            if (row.id == substance.id)
                return row.outcome;
            break;
        case GtOutcomeRow::Match::anyGas:
            if (substance.state == GtState::gas)
                return row.outcome;
            break;
        case GtOutcomeRow::Match::anyLiquid:
            if (substance.state == GtState::liquid)
                return row.outcome;
            break;
        case GtOutcomeRow::Match::any:
            return row.outcome;
        }
    }
    return rows.back().outcome;  // every table ends with a row that catches the rest
}

QString gtTestKey(GtTest test)
{
    switch (test) {
    case GtTest::glowingSplint:
        return QStringLiteral("glowingSplint");
    case GtTest::burningSplint:
        return QStringLiteral("burningSplint");
    case GtTest::limewater:
        return QStringLiteral("limewater");
    case GtTest::litmus:
        return QStringLiteral("litmus");
    case GtTest::copperSulfate:
        return QStringLiteral("copperSulfate");
    case GtTest::boil:
        return QStringLiteral("boil");
    }
    return {};
}

QString gtSampleLabel(const GtSubstance& substance, const QString& name)
{
    if (substance.id == u"air")
        return name;
    return name + QStringLiteral(" · ") + substance.formula;
}

}  // namespace zirvel::gt

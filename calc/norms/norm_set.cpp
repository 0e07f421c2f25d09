/*
 * Maps the norm choices to their table rows and back. Going from an enumeration value, RowWith
 * finds the row and the callers return it or one of its texts. Going from a code or a wind speed,
 * the lookups report failure by returning false. Both directions read the same tables, so a code
 * and its value cannot drift apart.
 */
#include "norm_set.h"

#include <cstddef>

namespace {

struct NormSetRow {
    NormSet set;
    const char* code;
    const char* name;
};

constexpr NormSetRow NormSets[] = {
    {NormSet::Snip88, "snip88", "СНиП 2.04.14-88"},
    {NormSet::Sp61, "sp61", "СП 61.13330.2012"},
};

// The row of `rows` whose member `key` is `value`; the tables hold every value of their enumeration.
template <typename Row, std::size_t N, typename Key, typename Value>
const Row& RowWith(const Row (&rows)[N], Key Row::*key, Value value) {
    for (const Row& row : rows)
        if (row.*key == value)
            return row;
    // Reached only when no row holds `value`, for example an integer cast to the enumeration; the
    // first row then keeps the returned reference valid.
    return rows[0];
}

// Searches by the `code` member that each row type passed here has. `value` is written only on a
// match, so after false the caller's earlier choice still stands.
template <typename Row, std::size_t N, typename Value>
bool FindByCode(const Row (&rows)[N], Value Row::*member, const std::string& code, Value& value) {
    for (const Row& row : rows) {
        if (code == row.code) {
            value = row.*member;
            return true;
        }
    }
    return false;
}

} // namespace

const char* GovernsCode(Sp61Governs governs) {
    switch (governs) {
    case Sp61Governs::SurfaceTemp:
        return "surface_temp";
    case Sp61Governs::NormHeatFlux:
        return "norm_heat_flux";
    default:
        // None ends here too, as an empty string rather than a null pointer.
        return "";
    }
}

bool RegimeOffersNormChoice(int regime) {
    return regime == 1 || regime == 3;
}

const char* NormSetCode(NormSet set) {
    return RowWith(NormSets, &NormSetRow::set, set).code;
}

const char* NormSetName(NormSet set) {
    return RowWith(NormSets, &NormSetRow::set, set).name;
}

const Sp61RegionRow& RegionRowOf(Sp61Region region) {
    return RowWith(Sp61Table13, &Sp61RegionRow::region, region);
}

const Sp61SupportRow& SupportRowOf(Sp61Supports supports) {
    return RowWith(Sp61TableB1, &Sp61SupportRow::supports, supports);
}

const Sp61WindRow& WindRowOf(Sp61Wind wind) {
    return RowWith(Sp61TableB2Outdoors, &Sp61WindRow::wind, wind);
}

bool NormSetByCode(const std::string& code, NormSet& set) {
    return FindByCode(NormSets, &NormSetRow::set, code, set);
}

bool RegionByCode(const std::string& code, Sp61Region& region) {
    return FindByCode(Sp61Table13, &Sp61RegionRow::region, code, region);
}

bool SupportsByCode(const std::string& code, Sp61Supports& supports) {
    return FindByCode(Sp61TableB1, &Sp61SupportRow::supports, code, supports);
}

bool WindBySpeed(double metresPerSecond, Sp61Wind& wind) {
    for (const Sp61WindRow& row : Sp61TableB2Outdoors) {
        // The comparison is exact, with no rounding to the nearest row: 10.0 equals the whole
        // number 10 and matches, while 10.5 matches nothing and leaves `wind` unchanged.
        if (metresPerSecond == row.metresPerSecond) {
            wind = row.wind;
            return true;
        }
    }
    return false;
}

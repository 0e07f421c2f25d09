#include "case_json.h"

#include "check_figures.h"
#include "json_writer.h"
#include "trail_json.h"
#include "units.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

// The leading comma means this cannot write the first member of an object. The name goes out
// unescaped, so it must be a plain key.
void AppendMember(std::string& out, const char* name, double value) {
    out += ",\"";
    out += name;
    out += "\":";
    AppendJsonNumber(out, value);
}

// The figures of a layer: its thickness, whether it is enough, its volume and cover, and the figures of
// the regime it was checked under ("settled": false and nulls when its heat balance did not settle).
void AppendCheckMembers(std::string& out, int regime, const ThicknessCheck& check) {
    AppendMember(out, "thickness_mm", check.thicknessMm);
    out += check.sufficient ? ",\"sufficient\":true" : ",\"sufficient\":false";
    AppendMember(out, "volume_m3_per_m", check.volumeM3PerM);
    AppendMember(out, "cover_m2_per_m", check.coverM2PerM);
    // The key is written only for a failed balance, so a reader takes its absence as settled.
    if (!check.settled)
        out += ",\"settled\":false";
    for (const CheckFigure& figure : AllCheckFigures()) {
        // The regime alone decides which keys appear; settling decides only between a number and
        // null.
        if (!RegimeHasCheckFigure(regime, figure.id))
            continue;
        if (check.settled) {
            // figure.value is a pointer to a member of the check, so the table pairs each key with
            // the figure it prints.
            AppendMember(out, figure.key, check.*figure.value);
        } else { // a balance that did not settle has no figures to give
            out += ",\"";
            out += figure.key;
            out += "\":null";
        }
    }
}

void AppendCylinder(std::string& out, const CaseResult& result) {
    const CylinderChoice& cylinder = result.cylinder;
    out += ",\"cylinder\":";
    if (cylinder.found) {
        out += "{\"inner_diameter_mm\":";
        AppendJsonNumber(out, cylinder.innerDiameterMm);
        AppendCheckMembers(out, result.regime, cylinder.check);
        out += '}';
    } else {
        out += "null";
    }
    out += ",\"cylinder_message\":";
    if (cylinder.reason.empty())
        out += "null";
    else
        AppendJsonString(out, cylinder.reason);
    // Without a check the key is missing altogether; a check that was asked for but refused gives
    // "check":null below.
    if (!result.checkAsked)
        return;
    out += ",\"check\":";
    if (!result.check) {
        out += "null";
        return;
    }
    // The check's object has the cylinder's members without the inner diameter: drop the first comma.
    std::string members;
    AppendCheckMembers(members, result.regime, *result.check);
    out += '{';
    // The 1 is a start position because members is a std::string: ",\"a\":1" is appended as
    // "\"a\":1". For a plain char pointer the same argument would be a length.
    out.append(members, 1);
    out += '}';
}

// The norm the case ran under and, under SP 61, what it took from the norm (null after a refusal).
void AppendNorm(std::string& out, const CaseResult& result) {
    out += ",\"norm\":";
    AppendJsonString(out, NormSetCode(result.norm.set));
    if (result.norm.set != NormSet::Sp61)
        return;
    out += ",\"sp61\":";
    if (!result.sp61) {
        out += "null";
        return;
    }
    const Sp61Figures& f = *result.sp61;
    out += '{';
    if (f.table != 0) { // regime 3 takes no norm flux
        out += "\"table\":";
        out += std::to_string(f.table);
        out += ",\"dn\":";
        out += std::to_string(f.nominalBore);
        AppendMember(out, "table_heat_flux", f.tableHeatFlux);
        AppendMember(out, "regional_factor", f.regionalFactor);
        AppendMember(out, "norm_heat_flux", f.normHeatFlux);
        AppendMember(out, "support_factor", f.supportFactor);
        out += ',';
    }
    out += "\"outer_alpha\":";
    AppendJsonNumber(out, f.outerAlpha);
    AppendMember(out, "conductivity", f.conductivity);
    AppendMember(out, "layer_mean_temp", f.layerMeanTemp);
    if (f.governedBy != Sp61Governs::None) { // regime 3: both sizings and which sets the layer
        AppendMember(out, "surface_temp_thickness_mm", f.surfaceTempThickness * MillimetresPerMetre);
        out += ",\"norm_heat_flux_thickness_mm\":";
        if (f.table != 0)
            AppendJsonNumber(out, f.normFluxThickness * MillimetresPerMetre);
        else
            out += "null"; // the norm does not apply to the pipe
        out += ",\"governed_by\":";
        AppendJsonString(out, GovernsCode(f.governedBy));
    }
    out += '}';
}

// The member names of the record and of the fields, `"AirTemp":`, written once: a batch writes them in
// every answer, and escaping the same plain names each time is a good part of an answer's cost.
struct FieldKey {
    int field;
    std::string key;
};

const std::vector<FieldKey>& NamedFieldKeys() {
    static const std::vector<FieldKey> keys = [] {
        std::vector<FieldKey> named;
        for (int field = 1; field <= LastField; ++field) {
            const char* name = FieldName(field);
            if (*name == '\0')
                continue;
            std::string key;
            AppendJsonString(key, name);
            key += ':';
            named.push_back({field, std::move(key)});
        }
        return named;
    }();
    return keys;
}

// The keys of the fields a regime's page shows, in field order; none for a number that is no regime.
const std::vector<const FieldKey*>& ShownFieldKeys(int regime) {
    static const auto shown = [] {
        std::array<std::vector<const FieldKey*>, RegimeCount> keys;
        for (int r = 1; r < RegimeCount; ++r)
            for (const FieldKey& named : NamedFieldKeys())
                if (RegimeShowsField(r, named.field))
                    keys[static_cast<std::size_t>(r)].push_back(&named);
        return keys;
    }();
    return shown[static_cast<std::size_t>(regime >= 1 && regime < RegimeCount ? regime : 0)];
}

void AppendTrails(std::string& out, const CaseResult& result) {
    out += ",\"trail\":";
    AppendTrailJson(out, result.trail);
    out += ",\"cylinder_trail\":";
    AppendTrailJson(out, result.cylinderTrail);
    // The check's trail only where the check was asked for, as "check" is.
    if (result.checkAsked) {
        out += ",\"check_trail\":";
        AppendTrailJson(out, result.checkTrail);
    }
}

} // namespace

void AppendCaseJson(std::string& out, const CaseResult& result, long line) {
    out += '{';
    if (line > 0) {
        out += "\"line\":";
        out += std::to_string(line);
        out += ',';
    }
    if (result.name) {
        out += "\"name\":";
        AppendJsonString(out, *result.name);
        out += ',';
    }
    if (result.lengthM) {
        out += "\"length_m\":";
        AppendJsonNumber(out, *result.lengthM);
        out += ',';
    }
    for (int field = 0; field < TitleFieldCount; ++field) {
        const std::string& text = result.title[static_cast<std::size_t>(field)];
        if (text.empty())
            continue;
        out += '"';
        out += TitleFieldKey(field);
        out += "\":";
        AppendJsonString(out, text);
        out += ',';
    }
    out += "\"regime\":";
    out += std::to_string(result.regime);
    AppendNorm(out, result);
    out += ",\"result_line\":";
    AppendJsonString(out, result.resultLine);
    out += ",\"thickness_mm\":";
    AppendJsonNumber(out, result.record[Thickness] * MillimetresPerMetre);

    out += ",\"messages\":[";
    for (std::size_t i = 0; i < result.messages.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendJsonString(out, result.messages[i]);
    }

    out += "],\"record\":{";
    bool first = true;
    for (const FieldKey& named : NamedFieldKeys()) {
        if (!first)
            out += ',';
        first = false;
        out += named.key;
        AppendJsonNumber(out, result.record[named.field]);
    }

    out += "},\"fields\":{";
    first = true;
    for (const FieldKey* named : ShownFieldKeys(result.regime)) {
        if (!first)
            out += ',';
        first = false;
        out += named->key;
        AppendJsonString(out, result.fields[named->field]);
    }
    out += '}';
    AppendCylinder(out, result);
    if (result.trailAsked)
        AppendTrails(out, result);
    out += '}';
}

std::string CaseJson(const CaseResult& result, long line) {
    std::string out;
    AppendCaseJson(out, result, line);
    return out;
}

/*
 * Turns the texts of a case's norm keys into typed choices on CaseInput, checks that the choices
 * fit together, and resolves them into one NormChoice. The choices are optionals, so "not given"
 * stays distinct from any given value until NormChoiceOf fills the gaps with defaults. SetCaseNorm
 * judges one key at a time and knows nothing of the regime; CheckCaseNorm judges the combination,
 * so it has to run after the regime, flags and choices are set. Refusals come back as a
 * CaseProblem in English and Russian, and an empty one means success.
 */
#include "case_norm.h"

#include "number_text.h"
#include "regime_traits.h"

namespace {

// "a, b and c" in English, "a, b, c" in Russian.
CaseProblem Codes(const char* const* codes, int count) {
    CaseProblem text;
    for (int k = 0; k < count; ++k) {
        // The first item is tested before the last, so a single code gets no separator. With three
        // codes the English separators are "", ", " and " and ".
        text.english += std::string(k == 0 ? "" : k + 1 == count ? " and " : ", ") + codes[k];
        text.russian += std::string(k == 0 ? "" : ", ") + codes[k];
    }
    return text;
}

// The codes come from the table itself, so the list in a refusal follows the table's rows and
// their order.
CaseProblem RegionCodes() {
    const char* codes[Sp61RegionCount];
    for (int k = 0; k < Sp61RegionCount; ++k)
        codes[k] = Sp61Table13[k].code;
    return Codes(codes, Sp61RegionCount);
}

CaseProblem SupportsCodes() {
    const char* codes[Sp61SupportsCount];
    for (int k = 0; k < Sp61SupportsCount; ++k)
        codes[k] = Sp61TableB1[k].code;
    return Codes(codes, Sp61SupportsCount);
}

// A speed of the table as the text gives it: "10", "10.0" and "10,0" alike. Only digits and one decimal
// mark: "1e1" or "+10" is no speed of the table's column.
bool WindOfText(const std::string& text, Sp61Wind& wind) {
    // This filters characters only: an empty text or "1.2.3" gets through and is left to
    // ReadTypedNumber.
    for (char c : text)
        if (!(c >= '0' && c <= '9') && c != '.' && c != ',' && c != ' ')
            return false;
    double speed = 0.0;
    return ReadTypedNumber(text, speed) && WindBySpeed(speed, wind);
}

// A repeated key is refused even when it repeats the same value, and the first value stays.
// Callers parse the text first, so a repeat with an unknown value is reported as unknown, not as
// given twice.
template <typename T> CaseProblem SetOnce(std::optional<T>& member, T value, const std::string& key) {
    if (member)
        return {"\"" + key + "\" is given twice", "«" + key + "» задано дважды"};
    member = value;
    return {};
}

// A negative flag means the case did not give it, and then the regime decides; a given flag
// overrides the regime.
bool IndoorOf(const CaseInput& input) {
    if (input.flags[FlagIndoor] >= 0)
        return input.flags[FlagIndoor] == 1;
    return TraitsOf(input.regime).alwaysIndoors;
}

} // namespace

// Compares contents, case included. A name added to NormKeys also needs a branch in SetCaseNorm,
// or it ends there as an unknown key.
bool IsNormKey(std::string_view key) {
    for (const char* name : NormKeys)
        if (key == name)
            return true;
    return false;
}

CaseProblem SetCaseNorm(CaseInput& input, const std::string& key, const std::string& text) {
    // The texts of a refusal are made only for a refusal: most lines name their norm rightly.
    const auto shown = [&text] { return "\"" + TextForMessage(text) + "\""; };
    const auto russian = [&text] { return "«" + TextForMessage(text) + "»"; };
    if (key == "norm") {
        NormSet set;
        if (!NormSetByCode(text, set))
            return {"norm " + shown() + " is unknown (norms are snip88 and sp61)",
                    "неизвестные нормы " + russian() + " (нормы: snip88, sp61)"};
        return SetOnce(input.norm, set, key);
    }
    if (key == "region") {
        Sp61Region region;
        if (!RegionByCode(text, region)) {
            const CaseProblem codes = RegionCodes();
            return {"region " + shown() + " is unknown (regions are " + codes.english + ")",
                    "неизвестный район " + russian() + " (районы: " + codes.russian + ")"};
        }
        return SetOnce(input.region, region, key);
    }
    if (key == "supports") {
        Sp61Supports supports;
        if (!SupportsByCode(text, supports)) {
            const CaseProblem codes = SupportsCodes();
            return {"supports " + shown() + " are unknown (supports are " + codes.english + ")",
                    "неизвестные опоры " + russian() + " (опоры: " + codes.russian + ")"};
        }
        return SetOnce(input.supports, supports, key);
    }
    if (key == "wind_m_s") {
        Sp61Wind wind;
        if (!WindOfText(text, wind))
            return {"wind " + shown() + " m/s is not one of SP 61's table (winds are 5, 10 and 15 m/s)",
                    "скорости ветра " + russian() + " м/с нет в таблице СП 61 (скорости: 5, 10, 15 м/с)"};
        return SetOnce(input.wind, wind, key);
    }
    const std::string quotedKey = TextForMessage(key);
    return {"unknown key \"" + quotedKey + "\"", "неизвестный ключ «" + quotedKey + "»"};
}

CaseProblem CheckCaseNorm(const CaseInput& input) {
    const std::string regime = std::to_string(input.regime);
    // A missing norm compares unequal to Sp61, so a region, supports or wind without "norm" is
    // refused below.
    const bool sp61 = input.norm == NormSet::Sp61;
    if (sp61 && !RegimeOffersNormChoice(input.regime))
        return {"regime " + regime + " follows SNiP 2.04.14-88 only (norm sp61 is for regimes 1 and 3)",
                "режим " + regime + " считается только по СНиП 2.04.14-88 (нормы sp61 — для режимов 1 и 3)"};
    if (!sp61 && input.region)
        return {"a region belongs to the norm sp61 only", "район задают только для норм sp61"};
    if (!sp61 && input.supports)
        return {"supports belong to the norm sp61 only", "опоры задают только для норм sp61"};
    if (!sp61 && input.wind)
        return {"a wind speed belongs to the norm sp61 only", "скорость ветра задают только для норм sp61"};
    // Supports without sp61 were refused above, so the norm is known to be Sp61 here.
    if (input.supports && !OffersSupports(input.regime, NormSet::Sp61))
        return {"regime " + regime + " has no choice of supports (supports are those of regimes 1 and 3)",
                "на странице режима " + regime + " опоры не выбирают (опоры — в режимах 1 и 3)"};
    // Giving the flag at all is what counts: an explicit 0 is refused like a 1. A missing norm is
    // taken as Snip88, which has to agree with the default set of NormChoice that NormChoiceOf
    // uses.
    if (input.flags[FlagLongService] >= 0 &&
        !OffersServiceHours(input.regime, input.norm.value_or(NormSet::Snip88)))
        return {"regime " + regime +
                    " has the hours-of-service toggle under the norm sp61 only (flag \"LongService\")",
                "переключатель «Число часов работы» режима " + regime +
                    " — только для норм sp61 (LongService)"};
    // Needs the final flags: an indoor flag set after this check could leave a wind on an indoor
    // pipe.
    if (input.wind && IndoorOf(input))
        return {"a wind speed belongs to a pipe outdoors only",
                "скорость ветра задают только для трубы на открытом воздухе"};
    return {};
}

NormChoice NormChoiceOf(const CaseInput& input) {
    NormChoice choice;
    // Each fallback is the member's own default, so a case giving only sp61 and a wind of 10 keeps
    // the default region and supports. Nothing is checked here; that is left to CheckCaseNorm.
    choice.set = input.norm.value_or(choice.set);
    choice.region = input.region.value_or(choice.region);
    choice.supports = input.supports.value_or(choice.supports);
    choice.wind = input.wind.value_or(choice.wind);
    return choice;
}

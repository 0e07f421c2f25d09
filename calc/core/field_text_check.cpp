/*
 * Decides whether a field's text may enter a calculation and refuses the run when it may not.
 * FirstFieldNotNumber applies FieldHoldsNumber to the fields of the current regime in the order
 * ShownFields gives them; a result other than 0 is what RefuseFieldNotNumber takes. Diameter
 * remarks are compared with the names DiameterName builds, so a change of that format changes what
 * is accepted here.
 */
#include "field_text_check.h"

#include "calc_page.h"
#include "calc_record.h"
#include "calc_state.h"
#include "number_text.h"
#include "pick_lists.h"
#include "regime_outcome.h"
#include "run_conditions.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

// Whether `remark` ("(1/4')") is the one the diameter list gives the diameter of `millimetres`.
bool IsListRemark(double millimetres, std::string_view remark) {
    struct ListRemark {
        double millimetres;
        std::string remark; // «(3/8')»
    };
    // The list's names never change: read once, for every text with a remark that a batch checks.
    static const std::vector<ListRemark> remarks = [] {
        std::vector<ListRemark> read;
        for (int index = 0; index < PickDiameterCount; ++index) {
            const std::string name = DiameterName(index);
            // For "15 (1/4')" the bracket is found at 2: "15" is read as the number and the remark
            // starts past the space, at "(1/4')". A name without an inch size has no " (" and adds
            // nothing.
            const std::size_t bracket = name.find(" (");
            double itemMillimetres = 0.0;
            if (bracket != std::string::npos && ReadTypedNumber(name.substr(0, bracket), itemMillimetres))
                read.push_back({itemMillimetres, name.substr(bracket + 1)});
        }
        return read;
    }();
    // Exact equality works because both numbers come from ReadTypedNumber: "15" and "15,0" give
    // the same double.
    for (const ListRemark& item : remarks)
        if (item.millimetres == millimetres && remark == item.remark)
            return true;
    return false;
}

} // namespace

bool FieldHoldsNumber(int field, std::string_view text) {
    double number = 0.0;
    const std::size_t bracket = text.find('(');
    if (bracket == std::string_view::npos)
        return ReadTypedNumber(text, number);
    if (field != PipeDiameter && field != NetworkDiameter)
        return false;
    // Blanks after the remark are dropped here; spaces before the bracket are left to
    // ReadTypedNumber.
    std::string_view remark = text.substr(bracket);
    while (!remark.empty() && (remark.back() == ' ' || remark.back() == '\t'))
        remark.remove_suffix(1);
    return ReadTypedNumber(text.substr(0, bracket), number) && IsListRemark(number, remark);
}

std::string NotNumberMessage(int field, const std::string& text) {
    return std::string("Поле «") + FieldCaption(field) + "»: «" + text + "» — не число";
}

int FirstFieldNotNumber() {
    const CalcPage* page = AttachedPage();
    if (page == nullptr)
        return 0;
    for (const int field : ShownFields(State().CurrentRegime))
        if (!FieldHoldsNumber(field, page->FieldText(field)))
            return field;
    return 0;
}

void RefuseFieldNotNumber(int field) {
    CalcPage* page = AttachedPage();
    const std::string text = page != nullptr ? page->FieldText(field) : std::string();
    KeepRunOptions();
    State().Calculated[State().CurrentRegime] = 1;
    RefuseWithBoxFirst(NotNumberMessage(field, text));
    if (page != nullptr)
        page->MarkFieldNotNumber(field);
}

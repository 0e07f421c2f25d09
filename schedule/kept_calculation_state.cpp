/*
 * Copies the program-wide calculation state into members on construction and writes it back on
 * destruction. The constructor changes none of the globals, so the calculation in between starts
 * from whatever they held. Objects that overlap must end in reverse order of creation, as nested
 * scopes do.
 */
#include "kept_calculation_state.h"

#include <algorithm>
#include <iterator>

KeptCalculationState::KeptCalculationState()
    : currentRegime_(CurrentRegime), messageText_(MessageText), page_(AttachedPage()) {
    // The two-dimensional record is copied as one flat run of RegimeCount × RecordSize doubles.
    std::copy(&CalcRecord[0][0], &CalcRecord[0][0] + RegimeCount * RecordSize, &records_[0][0]);
    std::copy(std::begin(Indoor), std::end(Indoor), indoor_.begin());
    std::copy(std::begin(MetalCover), std::end(MetalCover), metalCover_.begin());
    std::copy(std::begin(LongService), std::end(LongService), longService_.begin());
    std::copy(std::begin(Calculated), std::end(Calculated), calculated_.begin());
    std::copy(std::begin(FieldFormats), std::end(FieldFormats), fieldFormats_.begin());
}

KeptCalculationState::~KeptCalculationState() {
    std::copy(&records_[0][0], &records_[0][0] + RegimeCount * RecordSize, &CalcRecord[0][0]);
    std::copy(indoor_.begin(), indoor_.end(), Indoor);
    std::copy(metalCover_.begin(), metalCover_.end(), MetalCover);
    std::copy(longService_.begin(), longService_.end(), LongService);
    std::copy(calculated_.begin(), calculated_.end(), Calculated);
    std::copy(fieldFormats_.begin(), fieldFormats_.end(), FieldFormats);
    CurrentRegime = currentRegime_;
    MessageText = messageText_;
    // The page is held by pointer: it is attached again, not restored from a copy, and must still
    // exist here.
    AttachPage(page_);
}

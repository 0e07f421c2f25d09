#include "calc_page.h"

namespace {

CalcPage* Page = nullptr;

} // namespace

void AttachPage(CalcPage* page) {
    Page = page;
}

CalcPage* AttachedPage() {
    return Page;
}

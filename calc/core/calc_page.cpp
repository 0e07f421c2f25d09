/*
 * Keeps the page as a plain pointer in the state in force, which never deletes it.
 */
#include "calc_page.h"

#include "calc_state.h"

void AttachPage(CalcPage* page) {
    State().Page = page;
}

CalcPage* AttachedPage() {
    return State().Page;
}

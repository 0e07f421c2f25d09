#pragma once

class TForm2;

/// Sets the blocks of the filled report one under the other, from the title block down to the
/// cylinder: rows that print nothing take no room, a caption of two lines takes two, so the page has
/// no empty middle and nothing runs into the maker's block at its foot.
void FlowReportPage(TForm2& form);

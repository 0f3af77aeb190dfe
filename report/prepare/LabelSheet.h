#pragma once
// The label positions of a template's sheet: how many labels its first
// report page holds across and down, and in which order they are filled.
// A sheet has columns of labels (the data band's or the page's); a single
// column of rows reads as a list, and one label per page is a roll.

#include <memory>

namespace tlp::report {

class Template;

struct LabelSheet
{
    int columns = 1;
    int rows = 1;
    // Band columns fill a row across, then the next row; page columns fill
    // a column down, then the next column.
    bool acrossFirst = true;

    int positions() const { return columns * rows; }
    bool isSheet() const { return positions() > 1; }
    // Position (one-based, in fill order) of the label in row and column
    // (one-based), and back.
    int positionAt(int row, int column) const;
    int rowOf(int position) const;
    int columnOf(int position) const;
};

// The sheet of the template's first printed page, from its first data band.
LabelSheet labelSheetOf(const Template& tmpl);

} // namespace tlp::report

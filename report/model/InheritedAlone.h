#pragma once
// A template that inherits from a parent it does not name (the program that
// used it set the parent at run time) printed on its own: its own elements,
// with the changed elements of the unknown parent turned into what their
// names and attributes say they are.

#include "report/FrNode.h"

#include <memory>

namespace tlp::report {

// From an <inherited> root: a TfrxReport tree of the template's own pages,
// bands and objects. Inherited pages become report pages (the data page
// stays a data page); inherited bands take their kind from their name
// ("MasterData1", "PageFooter1") or, with a data set, a master data band;
// inherited objects that carry a text and a size become memos. Elements of
// which nothing but a name and a few changes is known are left out.
std::unique_ptr<FrNode> inheritedTreeAlone(const FrNode& inheritedRoot);

} // namespace tlp::report

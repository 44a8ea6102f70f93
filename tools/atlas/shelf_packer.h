#pragma once
// Where each sprite goes on the atlas pages: shelf packing, in the order given.
//
// A page is filled by shelves, horizontal strips stacked from the top. Each shelf is as tall as
// the first box put on it; a box goes on the first shelf of the page where it fits in height and
// in the width left, else on a new shelf below the last, else the page is closed and the next one
// begins. Boxes are given tallest first within each group, so the boxes of a shelf are of nearly
// one height and little room is lost above the shorter ones. Earlier pages are never gone back
// to: the order of the input is the order of the pages, which keeps groups together.
//
// No floating point and no hashing: the same boxes give the same places on every machine.
#include <vector>

namespace atlas {

struct Box {
    int width = 0, height = 0;  // pixels, padding included
};

struct Place {
    int page = -1;  // -1: larger than a page, left out
    int x = 0, y = 0;
};

struct PageSize {
    int width = 0, height = 0;  // the part of the page the boxes use
};

struct Packing {
    std::vector<Place> places;  // one per box, in the order of the boxes
    std::vector<PageSize> pages;
};

// Packs the boxes in their order onto pages of at most pageSide x pageSide pixels.
Packing PackShelves(const std::vector<Box>& boxes, int pageSide);

}  // namespace atlas

/*
 * Places each box once, first-fit over the shelves of the one open page, and grows that page's
 * recorded size as boxes land on it.
 */
#include "shelf_packer.h"

#include <algorithm>

namespace atlas {
namespace {

struct Shelf {
    int y = 0, height = 0;
    int used = 0;  // width taken from the left
};

}  // namespace

Packing PackShelves(const std::vector<Box>& boxes, int pageSide) {
    Packing packing;
    packing.places.resize(boxes.size());
    std::vector<Shelf> shelves;  // of the page being filled
    int bottom = 0;              // below the last shelf
    auto closePage = [&] {
        shelves.clear();
        bottom = 0;
    };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& box = boxes[i];
        // A skipped box keeps page -1. Any box that passes fits an empty page, so closing a page
        // once is always enough.
        if (box.width <= 0 || box.height <= 0 || box.width > pageSide || box.height > pageSide) continue;
        Shelf* target = nullptr;
        for (Shelf& shelf : shelves) {
            if (box.height <= shelf.height && shelf.used + box.width <= pageSide) {
                target = &shelf;
                break;
            }
        }
        // With side 100 and bottom 70, a box 40 high would reach 110, so its shelf starts at y 0
        // of a new page.
        if (!target && bottom + box.height > pageSide) closePage();
        if (!target) {
            // The page is added only with its first shelf, so no page stays empty.
            if (shelves.empty()) packing.pages.emplace_back();
            shelves.push_back(Shelf{bottom, box.height, 0});
            bottom += box.height;
            target = &shelves.back();
        }
        Place& place = packing.places[i];
        place.page = static_cast<int>(packing.pages.size()) - 1;
        place.x = target->used;
        place.y = target->y;
        target->used += box.width;
        PageSize& page = packing.pages.back();
        page.width = std::max(page.width, place.x + box.width);
        page.height = std::max(page.height, place.y + box.height);
    }
    return packing;
}

}  // namespace atlas

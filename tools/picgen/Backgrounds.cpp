#include "Landscape.h"
#include "Regions.h"
#include "Registry.h"

void RegisterBackgrounds(Registry& r) {
    for (int chapter = 1; chapter <= 10; ++chapter) {
        r.Add("graphics/bg" + std::to_string(chapter) + ".jpg", [chapter](const PictureEntry& e) {
            Surface s(e.width, e.height);
            PaintRegion(s.surface(), chapter);
            // The board sits in the middle (up to 750 x 500 under the top bar): calm the
            // picture there so the gems stay easy to read.
            CalmBoardArea(s.surface(), 25, 50, e.width - 25, e.height - 50, chapter == 6 || chapter == 9 ? 0.3 : 0.4);
            Vignette(s.cr(), e.width, e.height, 0.3);
            PaintGrain(s.surface(), 0.03, 2, 500 + chapter);
            PaintGrain(s.surface(), 0.03, 40, 600 + chapter);
            return s.ToPixmap();
        });
    }
}

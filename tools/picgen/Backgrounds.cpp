#include "Landscape.h"
#include "Registry.h"

void RegisterBackgrounds(Registry& r) {
    for (int chapter = 1; chapter <= 10; ++chapter) {
        r.Add("graphics/bg" + std::to_string(chapter) + ".jpg", [chapter](const PictureEntry& e) {
            Surface s(e.width, e.height);
            PaintScene(s.cr(), e.width, e.height, ChapterScene(chapter));
            // The board sits in the middle: soften the picture there so gems stay easy to read.
            CalmCentre(s.cr(), 400, 330, 330, 250, chapter == 9 ? 0.15 : 0.22);
            Vignette(s.cr(), e.width, e.height, 0.35);
            PaintGrain(s.surface(), 0.025, 2, 500 + chapter);
            PaintGrain(s.surface(), 0.025, 40, 600 + chapter);
            return s.ToPixmap();
        });
    }
}

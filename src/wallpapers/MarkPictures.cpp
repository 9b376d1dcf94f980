// Every mark is assigned on every run, so a stale mark never survives a change of choice.
#include "wallpapers/MarkPictures.h"

#include "platform/object.h"
#include "platform/ui.h"

namespace wallpaper_marks {

void apply(const std::array<cin::ObjectRef, 16>& marks, int chosen,
           const cin::Picture& chosenPicture, const cin::Picture& otherPicture) {
    for (int n = 1; n <= 16; ++n)
        if (cin::Object* mark = marks[n - 1].get())
            if (auto* image = mark->get<cin::Image>())
                image->picture = n == chosen ? chosenPicture : otherPicture;
}

}  // namespace wallpaper_marks

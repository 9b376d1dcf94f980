// The game screen's effect player and review prompt.
#include <memory>

#include "menus/ReviewIAP.h"
#include "menus/SfxManager.h"
#include "scenes/Build.h"
#include "scenes/ScreenParts.h"

namespace cin {

namespace {
AudioClip namedClip(const char* name) {
    auto c = std::make_shared<ClipData>();
    c->name = name;
    return c;
}
}  // namespace

void addGameScreenMenus(ScreenParts& parts, GameManager*) {
    Object* sfx = build::node("SfxManager", parts.canvas);
    auto* m = sfx->add<SfxManager>();
    m->audiosource = sfx->add<AudioSource>();
    m->audioSound = namedClip("found");
    m->wrongSelection = namedClip("wrong");
    m->LevelCompleteSound = namedClip("levelComplete");
    build::node("ReviewIAP", parts.canvas)->add<ReviewIAP>();
}

}  // namespace cin

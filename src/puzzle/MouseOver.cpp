// Tiles report the pointer's entry to their board by their index.
#include "puzzle/MouseOver.h"

#include "puzzle/GameManager.h"

void MouseOver::onPointerEnter() {
    if (GameManager* gm = board.get()) gm->pointerEntered(object());
}

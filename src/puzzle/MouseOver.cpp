// Tiles report the pointer's entry by their index on the board.
#include "puzzle/MouseOver.h"

#include "platform/object.h"
#include "puzzle/GameManager.h"

void MouseOver::onPointerEnter() {
    GameManager::selectionEnd = object()->siblingIndex();
}

// Hidden-number placement: random straight runs read off the filled board, and the number list.
#include "platform/random.h"
#include "puzzle/GameManager.h"

using cin::Random::Range;

void GameManager::SetPuzzle(int32_t num, int32_t digit) {
    switch (num) {
        case 0:
            SetFigureH(digit);
            break;
        case 1:
            SetFigureV(digit);
            break;
        case 2:
            SetFigureR(digit);
            break;
        case 3:
            SetFigureL(digit);
            break;
        default:
            break;
    }
}

void GameManager::SetFigureH(int32_t digit) {
    const int32_t s = row;
    const int32_t r = Range(0, s - 1);
    addFigure(Range(r * s, r * s + s - digit), 1, digit);
}

void GameManager::SetFigureV(int32_t digit) {
    const int32_t s = row;
    addFigure(Range(0, s * s - s * (digit - 1) - 1), s, digit);
}

void GameManager::SetFigureR(int32_t digit) {
    const int32_t s = row;
    const int32_t r = Range(0, s - digit);
    addFigure(Range(r * s, (r + 1) * s - digit), s + 1, digit);
}

void GameManager::SetFigureL(int32_t digit) {
    const int32_t s = row;
    const int32_t r = Range(0, s - digit);
    addFigure(Range(r * s + digit - 1, r * s + s - 1), s - 1, digit);
}

void GameManager::addFigure(int32_t start, int32_t step, int32_t digit) {
    std::string digits;
    for (int32_t j = 0; j < digit; ++j)
        if (cin::Text* d = digitOf(start + j * step)) digits += d->text;
    figures.push_back(std::move(digits));
    figSPos.push_back(start);
    figEPos.push_back(start + (digit - 1) * step);
}

void GameManager::SetText() {
    for (size_t k = 0; k < labels_.size() && k < figures.size(); ++k) {
        labels_[k]->rect.localScale = {1, 1, 1};
        if (cin::Text* t = labelTexts_[k]) t->text = figures[k];
    }
}

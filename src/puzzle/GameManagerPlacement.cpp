// Hidden-number placement: random straight runs read off the filled board, and the number list.
#include "platform/random.h"
#include "puzzle/GameManager.h"

using cin::Random::Range;

// Picks a random start for a straight run in one of four directions and records the digits already
// on the board along it as a hidden number. The place methods choose a start and a tile step, and
// addNumber reads the run; the parameter digit is the run's length. Nothing is written to the
// tiles, so runs may cross.
void GameManager::placeNumber(int32_t direction, int32_t digit) {
    switch (direction) {
        case 0:
            placeAcross(digit);
            break;
        case 1:
            placeDown(digit);
            break;
        case 2:
            placeDownRight(digit);
            break;
        case 3:
            placeDownLeft(digit);
            break;
        default:
            break;
    }
}

void GameManager::placeAcross(int32_t digit) {
    const int32_t s = rows;
    const int32_t r = Range(0, s - 1);
    addNumber(Range(r * s, r * s + s - digit), 1, digit);
}

void GameManager::placeDown(int32_t digit) {
    const int32_t s = rows;
    // With s = 8 and length 6 the upper bound is 64 - 40 - 1 = 23, whose run ends on tile 63, the
    // last one.
    addNumber(Range(0, s * s - s * (digit - 1) - 1), s, digit);
}

void GameManager::placeDownRight(int32_t digit) {
    const int32_t s = rows;
    const int32_t r = Range(0, s - digit);
    addNumber(Range(r * s, (r + 1) * s - digit), s + 1, digit);
}

void GameManager::placeDownLeft(int32_t digit) {
    const int32_t s = rows;
    const int32_t r = Range(0, s - digit);
    addNumber(Range(r * s + digit - 1, r * s + s - 1), s - 1, digit);
}

void GameManager::addNumber(int32_t start, int32_t step, int32_t digit) {
    std::string digits;
    for (int32_t j = 0; j < digit; ++j)
        if (cin::Text* d = digitOf(start + j * step)) digits += d->text;
    // The three lists grow together: one index names one number.
    numbers.push_back(std::move(digits));
    numberStarts.push_back(start);
    numberEnds.push_back(start + (digit - 1) * step);
}

void GameManager::showNumberList() {
    for (size_t k = 0; k < labels_.size() && k < numbers.size(); ++k) {
        labels_[k]->rect.localScale = {1, 1, 1};
        if (cin::Text* t = labelTexts_[k]) t->text = numbers[k];
    }
}

// Where a listed number lies on a board of digits: every straight run of tiles (across, down or
// diagonal, either way) that reads the number, as the indices of its two end tiles.
'use strict';

const DIRECTIONS = [[0, 1], [1, 0], [1, 1], [1, -1], [0, -1], [-1, 0], [-1, -1], [-1, 1]];

function placesOf(digits, number) {
  const side = Math.round(Math.sqrt(digits.length));
  if (side * side !== digits.length) throw new Error(`a board of ${digits.length} tiles is not square`);
  const places = [];
  for (let row = 0; row < side; ++row) {
    for (let col = 0; col < side; ++col) {
      for (const [dr, dc] of DIRECTIONS) {
        const endRow = row + dr * (number.length - 1), endCol = col + dc * (number.length - 1);
        if (endRow < 0 || endRow >= side || endCol < 0 || endCol >= side) continue;
        let reads = true;
        for (let k = 0; k < number.length && reads; ++k)
          reads = digits[(row + dr * k) * side + col + dc * k] === number[k];
        if (reads) places.push({ from: row * side + col, to: endRow * side + endCol });
      }
    }
  }
  return places;
}

module.exports = { placesOf };

// Valid walls drawn at random over the ranges engineers use, for tests that run many walls.
#pragma once

#include <random>

#include "core/ulaz.h"

namespace marvok::test {

// A wall with every field in the range an engineer would enter, starting from the worked
// example; a fifth of the walls carry no loads and a fifth very heavy ones.
TUlaz RandomWall(std::mt19937& gen);

} // namespace marvok::test

#include "scales/scale.h"

namespace korvu {

void BuildScale(State& /*s*/) {}  // not built yet

}  // namespace korvu

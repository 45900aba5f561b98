/*
 * Holds the one logic clock that LogicClock() and DriveLogicClock() both return.
 */
#include "resources/LogicClock.h"

namespace logic_clock_detail {
constinit TLogicClock clock;
}  // namespace logic_clock_detail

// A fixed date for the catalog build, so that tests see the same hand-over file on every day.
// Not for the programs: besides handover.cpp, which keeps the date, only tests and fuzz targets
// include this header.
#pragma once

#include "catalog/handover.h"

namespace catalog {

// Today() answers this date from now on; a year of 0 returns to the clock.
void SetToday(const CalendarDate& date);

}  // namespace catalog

#pragma once

#include <string>

#include "data/rules/safe_numbers.h"
#include "framework/util/xtools.h"
#include "player/xrole.h"

// Until a time by the server's clock, in the largest unit alone; empty once it has come.
inline std::string TimeLeftText(int64_t endTime) {
    return Obrim::XTools::GetShortTimeStr(Saturate(Difference(endTime, XRole::instance()->CurServerTime())));
}

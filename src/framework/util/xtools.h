#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "framework/scenes/director.h"

// The device id, time stamps and the texts of durations.
namespace Obrim::XTools {

inline constexpr int seconds_per_minute = 60;
inline constexpr int seconds_per_hour = 3600;
inline constexpr int seconds_per_day = 86400;

// The first line of "UserSetting.cfg"; a new id is written when there is none. None, after a logged error, when the
// file cannot be read or written.
std::optional<std::string> GetUDID();

// ---- Time stamps

// What the clock on the wall shows, without its time zone.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

DateTime LocalNow();
// Seconds since 1970 (UTC), as the server counts them; rounded, halves to even.
int64_t GetTimeStamp();
// The same, truncated.
int32_t GetCurTimeStamp();
// These count from the local time that it was at the start of 1970 (UTC).
int32_t DateTimeToStamp(DateTime time);
DateTime StampToDateTime(int stamp);
// Adds the offset and the local time zone's.
int GetLocalTimeStamp(int severStamp, int timeOffset);

// ---- Durations

struct TimeParts {
    int day;
    int hour;
    int minute;
    int second;
};

TimeParts ConvertTime(int total_seconds);
int GetTimeStrToOnlyDay(int total_seconds);
int GetTimeStrToOnlyHour(int total_seconds);
int GetTimeStrToOnlyMin(int total_seconds);
int GetTimeStrToOnlySec(int total_seconds);

// "1D 01:01:01", or "00:00:59" below a day.
std::string GetTimeStr(int total_seconds);
std::string GetTimeDHMSStr(int total_seconds);
// "01:01:01": whole days are dropped.
std::string GetTimeHMSStr(int total_seconds);
// Days, then "01:01".
std::string GetDayAndHourTimeStr(int total_seconds);
// The largest unit alone, such as "3 days"; empty below a second.
std::string GetShortTimeStr(int total_seconds);

// ---- Conveniences

int SignOfFloat(float f);
std::string ToHexString(std::span<const uint8_t> bytes);
Ref<Node> LoadPrefab(std::string_view name, Node* parent);

// The running scene, when it is a T.
template <class T>
std::shared_ptr<T> GetScene() {
    return std::dynamic_pointer_cast<T>(Director::Instance().RunningScene());
}

}  // namespace Obrim::XTools

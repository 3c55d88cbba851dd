/*
 * Writes spans of seconds as clock texts or as translated units. ClockParts does the splitting for
 * nearly all of them, and drops fractions of a second. The clock forms pad what follows the first
 * unit, while the named forms leave out units that are 0. Days are split off the hours only where
 * a text shows them.
 */
#include "framework/math/game_math.h"

#include <fmt/format.h>

#include <cmath>

#include "framework/text/translator.h"

namespace GameMath {
namespace {

using Obrim::XTools::seconds_per_day;
using Obrim::XTools::seconds_per_hour;
using Obrim::XTools::seconds_per_minute;

constexpr int KHoursPerDay = 24;

// Whole seconds as hours, which may exceed a day, minutes and seconds.
struct ClockParts {
    // Floors first: 3725.9 gives 1 hour, 2 minutes and 5 seconds. Hours do not wrap, so 90000
    // seconds are 25 hours.
    explicit ClockParts(double time) {
        const auto whole = static_cast<int64_t>(std::floor(time));
        mHours = whole / seconds_per_hour;
        mMinutes = whole % seconds_per_hour / seconds_per_minute;
        mSeconds = whole % seconds_per_minute;
    }

    int64_t mHours;
    int64_t mMinutes;
    int64_t mSeconds;
};

std::string Padded(int64_t number) {
    return fmt::format("{:02}", number);
}

std::string ClockText(double seconds) {
    const ClockParts time(seconds);
    if (time.mHours > 0) return fmt::format("{}:{:02}:{:02}", time.mHours, time.mMinutes, time.mSeconds);
    if (time.mMinutes > 0) return fmt::format("{}:{:02}", time.mMinutes, time.mSeconds);
    return ToText(time.mSeconds);
}

// The units that are not 0, largest first; for no time at all, 0 seconds.
std::vector<std::string> NamedUnits(double seconds, bool capsOn) {
    const ClockParts time(seconds);
    std::vector<std::string> units;
    const auto add = [&](int64_t count, const char* key) { units.push_back(ToText(count) + " " + LM::Get(key)); };
    if (time.mHours > 0) add(time.mHours, capsOn ? "TIME_HOURS" : "TIME_HR");
    if (time.mMinutes > 0) add(time.mMinutes, capsOn ? "TIME_MINUTES" : "TIME_MIN");
    // The check for empty guarantees at least one entry, which GetTimeLessDetailedString needs for
    // its front().
    if (time.mSeconds > 0 || units.empty()) add(time.mSeconds, capsOn ? "TIME_SECONDS" : "TIME_SEC");
    return units;
}

}  // namespace

std::string GetTimeString(float seconds) {
    return ClockText(seconds);
}

std::string GetTimeString(double seconds) {
    // Under a minute a bare number could be any unit, so the label is added; from 60 on, the colon
    // shows that it is a time.
    return ClockText(seconds) + (seconds < seconds_per_minute ? LM::Get("TIME_SEC_SHORT") : "");
}

std::string GetTimeString(Duration duration) {
    const ClockParts time(duration.count());
    // 183845 seconds are 51 hours, 4 minutes and 5 seconds: 2 days and a clock of "3:04:05". Less
    // than a day goes to the double version, with its label for seconds.
    const int64_t days = time.mHours / KHoursPerDay;
    if (days < 1) return GetTimeString(duration.count());
    const std::string clock = fmt::format("{}:{:02}:{:02}", time.mHours % KHoursPerDay, time.mMinutes, time.mSeconds);
    return LM::Format(days > 1 ? "DAY_AND_TIME_PLURAL" : "DAY_AND_TIME", days, clock);
}

std::string GetLocalizedTimeString(Duration duration) {
    const double total = duration.count();
    const ClockParts time(total);
    std::string text;
    // The tests use the total and not the single part, so once a unit is shown the smaller ones
    // follow even at 0. Exactly one day still shows 0 hours, 00 minutes and 00 seconds.
    if (total >= seconds_per_day) text += LM::Format("DATETIME_DAYS", time.mHours / KHoursPerDay) + " ";
    if (total >= seconds_per_hour) text += LM::Format("DATETIME_HOURS", time.mHours % KHoursPerDay) + " ";

    // Holds text by reference and so sees what has been added up to each call. For 65 seconds the
    // minutes come first and read "1", then the seconds read "05".
    const auto paddedUnlessFirst = [&text](int64_t count) { return text.empty() ? ToText(count) : Padded(count); };
    if (total >= seconds_per_minute) text += LM::Format("DATETIME_MINUTES", paddedUnlessFirst(time.mMinutes)) + " ";
    return text + LM::Format("DATETIME_SECONDS", paddedUnlessFirst(time.mSeconds));
}

std::string GetTimeLessDetailedString(double seconds, bool capsOn) {
    return NamedUnits(seconds, capsOn).front();
}

std::string GetTimeDetailedString(double seconds, bool capsOn) {
    // Units of 0 are skipped in the middle too: 3605 seconds show hours and seconds alone.
    return fmt::to_string(fmt::join(NamedUnits(seconds, capsOn), " "));
}

std::string GetTimeInSecondsString(double seconds) {
    // Floored beforehand, as formatting without decimals could round 9.9 up to 10.
    return FormatFixed(std::floor(seconds), 0) + "S";
}

std::string GetTimeInMilliSecondsString(double seconds) {
    double whole = 0;
    const double hundredths = std::modf(std::abs(seconds), &whole) * 100;
    // Chooses as many decimals as the fraction needs to show: 2.5 gets one, 2.05 gets two, and
    // 2.004 gets none and reads "2". The sign is set apart, so that the fraction is not negative.
    int decimals = hundredths >= 10 ? 1 : 2;
    if (hundredths < 1) decimals = 0;
    return (seconds < 0 ? "-" : "") + FormatFixed(std::abs(seconds), decimals) + LM::Get("TIME_SEC_SHORT");
}

}  // namespace GameMath

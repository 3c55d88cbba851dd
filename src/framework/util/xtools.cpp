/*
 * Gathers free functions around three subjects. GetUDID reads the device id from its file or has
 * CreateUDID make one. The time functions turn the wall clock into UTC stamps or into local times,
 * for which UtcOffsetAt supplies the zone. The duration texts all rest on ConvertTime, which
 * splits seconds into days, hours, minutes and seconds.
 */
#include "framework/util/xtools.h"

#include <fmt/format.h>

#include <ctime>
#include <limits>

#include "framework/debug/xdebug.h"
#include "framework/resources/bundle_mgr.h"
#include "framework/text/translator.h"
#include "framework/util/random_operate.h"

namespace Obrim::XTools {
namespace {

using std::chrono::duration_cast;
using std::chrono::seconds;

constexpr int KDeviceCodeLength = 14;

// The offset is the one in force at the given moment, so it follows daylight saving time.
seconds UtcOffsetAt(Time::WallTime time) {
    const std::time_t stamp = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&stamp, &local);
    return seconds(local.tm_gmtoff);
}

DateTime ToLocalTime(Time::WallTime time) {
    return DateTime(duration_cast<DateTime::duration>(time.time_since_epoch()) + UtcOffsetAt(time));
}

DateTime StartTime() {
    static const DateTime mStartTime = ToLocalTime({});
    return mStartTime;
}

std::string FirstLine(std::string_view text) {
    constexpr std::string_view KByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(KByteOrderMark)) text.remove_prefix(KByteOrderMark.size());
    return std::string(text.substr(0, text.find_first_of("\r\n")));
}

// The id is returned only once it is on disk; otherwise the next start would make another one and
// the account behind this one would be out of reach.
std::optional<std::string> CreateUDID(const std::filesystem::path& file) {
    const std::string id = "a-" + RandomOperate().GenerateCheckCode(KDeviceCodeLength);
    if (Engine::WriteFileAtomically(file, id + "\n")) return id;
    XDebug::LogError("Cannot write the device id to " + file.string());
    return std::nullopt;
}

std::string CountWithUnit(int count, std::string_view unitKey) {
    const bool isPlural = count > 1 && Translator::Instance().CurLanguageIndex() == TLanguageIndex::En;
    return ToLower(Format("{0}{1}", count, LM::Get(unitKey)) + (isPlural ? "s" : ""));
}

}  // namespace

std::optional<std::string> GetUDID() {
    const std::filesystem::path file = Engine::PrivateFolder() / "UserSetting.cfg";
    std::error_code ignored;
    // symlink_status does not follow links, so a link whose target is missing counts as an
    // existing file. Other failures also lead on to the read below, and just a definite "not
    // found" creates an id here.
    if (symlink_status(file, ignored).type() == std::filesystem::file_type::not_found) return CreateUDID(file);

    // A file that cannot be read may still hold the only key to an account, so it is never replaced.
    const std::optional<std::string> content = Engine::ReadFile(file);
    if (!content) {
        XDebug::LogError("Cannot read the device id from " + file.string());
        return std::nullopt;
    }
    const std::string id = FirstLine(*content);
    return id.empty() ? CreateUDID(file) : id;
}

DateTime LocalNow() {
    return ToLocalTime(Time::WallClock());
}

int64_t GetTimeStamp() {
    return std::chrono::round<seconds>(Time::WallClock().time_since_epoch()).count();
}

int32_t GetCurTimeStamp() {
    return static_cast<int32_t>(duration_cast<seconds>(Time::WallClock().time_since_epoch()).count());
}

// StartTime carries the zone's offset of 1970, not today's. Where that was one hour and is two
// hours now, LocalNow gives a stamp 3600 above the UTC one. StampToDateTime adds the same start,
// so the two functions undo each other to the second.
int32_t DateTimeToStamp(DateTime time) {
    return static_cast<int32_t>(duration_cast<seconds>(time - StartTime()).count());
}

DateTime StampToDateTime(int stamp) {
    return StartTime() + seconds(stamp);
}

// The zone's offset is today's, even for a stamp from another season: at two hours ahead of UTC, a
// stamp of 1000 with no further offset becomes 8200.
int GetLocalTimeStamp(int severStamp, int timeOffset) {
    return static_cast<int>(UtcOffsetAt(Time::WallClock()).count() + severStamp + timeOffset);
}

// Each unit is taken from the remainder of the next larger one: 90061 gives 1 day, 1 hour, 1
// minute and 1 second. Division truncates towards zero, so a negative duration gives parts that
// are zero or negative.
TimeParts ConvertTime(int total_seconds) {
    return {.day = total_seconds / seconds_per_day,
            .hour = total_seconds % seconds_per_day / seconds_per_hour,
            .minute = total_seconds % seconds_per_hour / seconds_per_minute,
            .second = total_seconds % seconds_per_minute};
}

int GetTimeStrToOnlyDay(int total_seconds) {
    return ConvertTime(total_seconds).day;
}

int GetTimeStrToOnlyHour(int total_seconds) {
    return ConvertTime(total_seconds).hour;
}

int GetTimeStrToOnlyMin(int total_seconds) {
    return ConvertTime(total_seconds).minute;
}

int GetTimeStrToOnlySec(int total_seconds) {
    return ConvertTime(total_seconds).second;
}

std::string GetTimeStr(int total_seconds) {
    const int days = ConvertTime(total_seconds).day;
    return (days == 0 ? "" : Format("{0}D ", days)) + GetTimeHMSStr(total_seconds);
}

std::string GetTimeDHMSStr(int total_seconds) {
    return GetTimeStr(total_seconds);
}

std::string GetTimeHMSStr(int total_seconds) {
    const TimeParts time = ConvertTime(total_seconds);
    return fmt::format("{:02}:{:02}:{:02}", time.hour, time.minute, time.second);
}

std::string GetDayAndHourTimeStr(int total_seconds) {
    const TimeParts time = ConvertTime(total_seconds);
    std::string text;
    if (time.day > 0) text += fmt::format("{}{} ", time.day, LM::Get("D"));
    if (time.hour >= 0) text += fmt::format("{:02}:", time.hour);
    if (time.minute >= 0) text += fmt::format("{:02}", time.minute);
    return text;
}

// Smaller units are dropped, not rounded: 172799 seconds, one second short of two days, still
// count as one day. Zero and negative durations pass every test and give the empty text.
std::string GetShortTimeStr(int total_seconds) {
    const TimeParts time = ConvertTime(total_seconds);
    if (time.day > 0) return CountWithUnit(time.day, "DAY");
    if (time.hour > 0) return CountWithUnit(time.hour, "HOUR");
    if (time.minute > 0) return CountWithUnit(time.minute, "MINUTE");
    if (time.second > 0) return CountWithUnit(time.second, "SECOND");
    return "";
}

// KSmallest is the least positive float, so it and its negative count as zero along with 0 itself.
// NaN fails both comparisons and gives 0 too.
int SignOfFloat(float f) {
    constexpr float KSmallest = std::numeric_limits<float>::denorm_min();
    if (f < -KSmallest) return -1;
    return f > KSmallest ? 1 : 0;
}

std::string ToHexString(std::span<const uint8_t> bytes) {
    return fmt::format("{:02X}", fmt::join(bytes, ""));
}

Ref<Node> LoadPrefab(std::string_view name, Node* parent) {
    return BundleMgr::LoadBundleAsset(name, parent);
}

}  // namespace Obrim::XTools

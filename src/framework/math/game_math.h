#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "framework/util/xtools.h"

// Numbers as texts, seeded random rolls and small arithmetic.
namespace GameMath {

// ---- Number texts

enum class NotationStyle { CLASSIC, SCIENTIFIC };

inline PerRun<NotationStyle> NOTATION_STYLE{NotationStyle::CLASSIC};
inline constexpr double SCIENTIFIC_NOTATION_THRESHOLD = 1000;

// The short form: "999", "1.23K", "12.3M", "1.00AA".
std::string GetDoubleString(double x);
std::string ClassicNotation(double x);
// Up to three digits and no trailing zeros. A double of 1000 or more takes the short form.
std::string GetDetailedNumberString(double x);
std::string GetDetailedNumberString(float x);
std::string GetFloatString(double x);
// Of a share: 0.25 gives "25%".
std::string GetPercentString(float number, bool round);
std::string GetPercentString(double number, bool round);
// "#RRGGBBAA"
std::string GetColorString(Color color);
uint8_t ToByte(float channel);

// ---- Time texts

using Duration = std::chrono::duration<double>;

// "59", "1:05", "1:02:05". A double also names the seconds under a minute, and a duration its days.
std::string GetTimeString(float seconds);
std::string GetTimeString(double seconds);
std::string GetTimeString(Duration duration);
std::string GetLocalizedTimeString(Duration duration);
// The largest unit alone.
std::string GetTimeLessDetailedString(double seconds, bool capsOn);
// Every unit that is not 0.
std::string GetTimeDetailedString(double seconds, bool capsOn);
std::string GetTimeInSecondsString(double seconds);
std::string GetTimeInMilliSecondsString(double seconds);

// ---- Random rolls, from the game's source or from one of three seeded streams

enum class RandType { NoSeed, Artifact, Lootpack, Trinket };

// The state of one stream. It is never 0: that is replaced by a fresh draw.
class StreamSeed {
public:
    int32_t Get();
    void Set(int32_t seed);

private:
    int32_t mSeed = 0;
};

inline PerRun<StreamSeed> seedArtifact;
inline PerRun<StreamSeed> seedLootpack;
inline PerRun<StreamSeed> seedTrinket;

namespace SeededRandom {

// These advance a stream, and throw std::invalid_argument for NoSeed.
int32_t GetInt(RandType rt);
float GetFloat(RandType rt);

// One step of five generators. They wrap in 32 bits, so a result can be negative.
int32_t GetInt0(int32_t seed);
int32_t GetInt1(int32_t seed);
int32_t GetInt2(int32_t seed);
int32_t GetInt3(int32_t seed);
int32_t GetInt4(int32_t seed);

}  // namespace SeededRandom

double GetRandomDouble(double min, double max, RandType rt);
float GetRandomFloat(float min, float max, RandType rt);
int GetRandomInt(int min, int exclusiveMax, RandType rt);
bool GetProbabilityOutcome(float probability, RandType rt);
Vec2 GetRandomPointInUnitCircle();

// ---- Arithmetic

double PowDouble(double x, double p);
// 1 when p is not positive.
double PowInt(double x, int p);
int GetMaxInt(int a, int b);
int GetMinInt(int a, int b);
float GetMaxFloat(float a, float b);
float GetMinFloat(float a, float b);
double GetMaxDouble(double a, double b);
double GetMinDouble(double a, double b);
float Sin(float rad);
double FloorDouble(double x);
// In spite of its name it floors.
int RoundDoubleToInt(double x);
int CeilToInt(float f);
// Halves go to the even neighbour.
int RoundToInt(float f);
int FloorToInt(float f);
float Clamp(float value, float min, float max);
double Clamp(double value, double min, double max);
// The ratio is clamped for numbers, and not for points.
float Lerp(float a, float b, float ratio);
Vec3 Lerp(Vec3 a, Vec3 b, float ratio);

// ---- Distances and spaces. A "2" means squared.

float D2(Vec3 a, Vec3 b);
float D(Vec3 a, Vec3 b);
float D2xy(Vec3 a, Vec3 b);
float Dxy(Vec3 a, Vec3 b);
bool AreInsideRangeXY(Vec3 a, Vec3 b, float r2);
Vec3 ConvertToScreenSpace(Vec3 p);
float ConvertToScreenSpaceZ(float y);
// A screen point, with z its distance from the main camera, as a point of the world.
Vec3 ConvertPointerPosToGameSpace(Vec3 p);

// ---- Dates, addresses and versions

Obrim::XTools::DateTime GetNow();
Duration DeltaTime(Obrim::XTools::DateTime time0, Obrim::XTools::DateTime time1);
double DeltaTimeInSecs(Obrim::XTools::DateTime time0, Obrim::XTools::DateTime time1);

// Percent-encoded, blanks too.
std::string ClearUrl(std::string_view url);

enum class VersionComparisonResult { EQUAL, OLD, NEW, NON_COMPARABLE };

// Says what `current` is. Versions of different lengths, or with a part that is no number, cannot be compared.
VersionComparisonResult CompareVersions(std::string_view current, std::string_view toCompare);

}  // namespace GameMath

#pragma once

#include <cstdint>

#include "engine/engine.h"

// Shows a nation's flag and its English name. One that the table lacks shows as unknown.
void ShowCountry(int32_t nationId, Image& flag, Text& name);

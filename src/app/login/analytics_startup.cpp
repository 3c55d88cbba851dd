/*
 * Hands out one shared object whose start-up call only writes a log line.
 */
#include "app/login/analytics_startup.h"

#include <spdlog/spdlog.h>

AnalyticsStartup& AnalyticsStartup::Instance() {
    static AnalyticsStartup sInstance;
    return sInstance;
}

void AnalyticsStartup::Init() const {
    spdlog::info("No analytics service is in use");
}

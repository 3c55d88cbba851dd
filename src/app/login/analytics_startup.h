#pragma once

// Where the usage and crash analytics would start. This game uses no such service, and sends nothing.
class AnalyticsStartup {
public:
    static AnalyticsStartup& Instance();

    void Init() const;
};

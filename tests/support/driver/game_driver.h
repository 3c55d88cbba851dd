#pragma once

#include "support/driver/driver.h"

namespace Testing {

// A driver in which the whole game is started, as the program starts it.
class GameDriver : public Driver {
public:
    explicit GameDriver(DriverOptions options = {});

protected:
    void OnStarted() override;
};

}  // namespace Testing

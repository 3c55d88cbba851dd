#include "support/driver/game_driver.h"

namespace Testing {

GameDriver::GameDriver(DriverOptions options) : Driver(std::move(options)) {
    GameDriver::OnStarted();
}

void GameDriver::OnStarted() {
    GetApplication().GetWorld().LoadScene("BoostScene");
}

}  // namespace Testing

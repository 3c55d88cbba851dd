// The input is what two logged-in veterans send. A KeepLive passes the word to the other one, an hour later.

#include <array>

#include "fuzz/frames.h"
#include "fuzz/fuzzing.h"
#include "server/game/game.h"
#include "support/error_log.h"
#include "support/server/mangler.h"
#include "support/server/raw_client.h"
#include "support/server/veteran.h"

namespace {

constexpr std::array KDevices{"phone", "tablet"};

class CheckedLink final : public Server::Link {
public:
    void Send(std::string_view payload) override {
        const auto message = Support::NewMessage(Messages::PayloadType(payload).value());
        if (!Messages::ParsePayload(payload, *message))
            Fuzzing::Fail("no client can read this " + message->GetTypeName());
    }
    void Close() override { mIsClosed = true; }
    void Admit() override {}

    bool mIsClosed = false;
};

class ServerFuzzer {
public:
    void Run(std::string_view stream) {
        // A new world takes long to settle, so what one input changes stays for a number of them.
        constexpr int KInputsPerWorld = 50;
        if (mInputCount++ % KInputsPerWorld == 0) StartWorld();
        std::array<CheckedLink, KDevices.size()> links;
        for (size_t index = 0; index < links.size(); ++index) LogIn(links[index], KDevices[index]);

        constexpr int64_t KHour = 3600;
        size_t speaker = 0;
        for (const std::string& payload : Fuzzing::PayloadsOf(stream)) {
            if (!links[speaker].mIsClosed) Serve(links[speaker], payload);
            if (Messages::PayloadType(payload) != Msg::TheKeepLive) continue;
            speaker = (speaker + 1) % links.size();
            mNow += KHour;
        }
        for (CheckedLink& link : links) mGame->OnGone(link);

        // The server survives a handler that throws, but what a client asks is to be granted or refused.
        for (const std::string& error : mLog.Take()) {
            if (error.starts_with("server:")) Fuzzing::Fail(error);
        }
    }

private:
    void StartWorld() {
        constexpr int64_t KStartTime = 1'736'942'400;
        constexpr int64_t KFirstPlayer = 1014;
        mNow = KStartTime;
        mGame.emplace(
            Server::Settings{.mAdministrators = {KFirstPlayer}, .mClock = [this] { return mNow; }, .mSeed = 1});
        for (const char* device : KDevices) mGame->InstallPlayer(device, mVeteran);
    }

    void LogIn(CheckedLink& link, const std::string& deviceId) {
        Serve(link, Messages::PackPayload(Support::DeviceLogin(deviceId)));
        Serve(link, Messages::PackPayload(Msg::RoleInfoR()));
    }

    // A round of one request.
    void Serve(CheckedLink& link, std::string_view payload) {
        mGame->OnPayload(link, payload);
        mGame->OnRoundEnd();
    }

    Fuzzing::Sandbox mSandbox;
    ErrorLog mLog;
    Msg::RoleInfo mVeteran = Support::VeteranRecord();
    int64_t mNow = 0;
    int64_t mInputCount = 0;
    std::optional<Server::Game> mGame;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzzing::Lasting<ServerFuzzer>().Run(Fuzzing::AsBytes(data, size));
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    return Fuzzing::MutateStream(data, size, maxSize, seed);
}

/*
 * Runs the first exchanges of a login: version check, device login and table download. Each step
 * fills a request and gives it to Ask, which packs it and passes IE_DoRequest a handler that
 * unpacks the answer. A download repeats such exchanges from one coroutine, gathering bytes until
 * TakePiece reports an end; a complete table may then go through StoreTable into CfgMgr.
 */
#include "data/cfg_mgr.h"
#include "data/x_consts.h"
#include "framework/debug/xdebug.h"
#include "net/main_client.h"
#include "ui/effects/animation_effect.h"

namespace {

#ifdef __ANDROID__
constexpr int32_t KPlatform = 0;
#else
constexpr int32_t KPlatform = 1;
#endif

constexpr int KMaxTablePieces = 10;

Msg::VersionCheckR VersionWithPlatform() {
    Msg::VersionCheckR version = MainClient::ClientVersion();
    version.set_platform(KPlatform);
    return version;
}

// Takes one answer of a download in. None while more is to come.
std::optional<TDownload> TakePiece(const Msg::TableA& piece, std::string& received) {
    switch (piece.rlt()) {
        case Msg::TableA::HasLatest: XDebug::Log(piece.tablename() + " 是最新的"); return TDownload::EHasLatest;
        case Msg::TableA::NoTable: XDebug::LogError("没有指定表：" + piece.tablename()); return TDownload::ENoTable;
        case Msg::TableA::NeedUpdate:
            received += piece.bytedata();
            // The byte count alone decides the end. With a total of 250, pieces of 100, 100 and 50
            // bytes give none, none and EComplete. A total of 0 is complete with its first piece.
            return std::ssize(received) >= piece.total() ? std::optional(TDownload::EComplete) : std::nullopt;
        // Any other result adds no bytes and ends nothing, so the caller asks for the same offset
        // again and uses up one of its rounds.
        default: return std::nullopt;
    }
}

TDownload StoreTable(const std::string& name, const std::string& bytes) {
    const bool isSaved = CfgMgr::SaveTable(name, bytes);
    // After a failure too: a table that could not be cached must give way to the one that is.
    CfgMgr::ReloadTable(name);
    if (!isSaved) return TDownload::EDropped;
    XDebug::LogWarningFormat("Updated Tabel {0} {1}", name, bytes.size());
    return TDownload::EComplete;
}

}  // namespace

Msg::VersionCheckR MainClient::ClientVersion() {
    Msg::VersionCheckR version;
    version.set_main(XConsts::main_version);
    version.set_minor(XConsts::minor_version);
    version.set_build(XConsts::build_version);
    return version;
}

template <class Answer>
TaskOf<TExchange> MainClient::Ask(const google::protobuf::Message& request,
                                  std::function<void(const Answer&)> onAnswer) {
    // Packing happens here, so the send closure owns its bytes and IE_UpdateTable can change and
    // reuse its request for the next round.
    return IE_DoRequest(
        Messages::TypeOf<Answer>(), [this, payload = Packer::PackMsg(request)] { SendBMsg(payload); },
        [onAnswer = std::move(onAnswer)](const std::string& payload) { onAnswer(Packer::Unpack<Answer>(payload)); });
}

TaskOf<TExchange> MainClient::IE_VersionCheck(std::function<void(const Msg::VersionCheckA&)> onAnswer) {
    return Ask(VersionWithPlatform(), std::move(onAnswer));
}

TaskOf<TExchange> MainClient::IE_DeviceLogin(std::string deviceId, std::string region, std::string channelType,
                                             std::string channelToken) {
    Msg::DeviceLoginR request;
    request.set_deviceid(std::move(deviceId));
    request.set_region(std::move(region));
    *request.mutable_version() = VersionWithPlatform();
    request.set_channeltype(std::move(channelType));
    request.set_channeltoken(std::move(channelToken));
    // The answer type is spelled out because it cannot be deduced from a lambda.
    return Ask<Msg::DeviceLoginA>(request, [](const Msg::DeviceLoginA& answer) {
        // The server's own words: the texts may not be up to date before the login.
        if (answer.err() != 0) AnimationEffect::ShowTips(answer.errstr());
    });
}

TaskOf<TDownload> MainClient::IE_UpdateTable(std::string name, std::function<void(const Msg::TableA&)> onPiece,
                                             TStore store) {
    std::string received;
    std::optional<TDownload> end;
    const std::function<void(const Msg::TableA&)> onAnswer = [&](const Msg::TableA& piece) {
        end = TakePiece(piece, received);
        if (onPiece) onPiece(piece);
    };

    Msg::TableR request;
    request.set_tablename(name);
    request.set_oldversion(CfgMgr::GetTableVersion(name));
    for (int count = 0; count < KMaxTablePieces && !end; ++count) {
        // The next piece starts where the received bytes end: after two pieces of 100 bytes the
        // offset is 200.
        request.set_offset(static_cast<int32_t>(received.size()));
        const TExchange exchange = co_await Ask(request, onAnswer);
        if (exchange != TExchange::EAnswered) co_return TDownload::EUnanswered;
    }
    // With TStore::ENo a whole table still counts as EComplete, but only `onPiece` has seen its
    // bytes. If the rounds ran out first, `end` is empty and becomes EDropped below.
    if (end == TDownload::EComplete && store == TStore::EYes) end = StoreTable(name, received);
    co_return end.value_or(TDownload::EDropped);
}

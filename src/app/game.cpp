/*
 * Wires the game to its server and its scenes, then opens the first scene. The server's address is
 * settled before any scene is loaded, and the scene hub and the scene factories are in place
 * before BoostScene is asked for. Later scene changes come in through the hub, which builds the
 * concrete scene.
 */
#include "app/game.h"

#include "app/login/xprivacy_statement.h"
#include "app/scenes/battle_scene.h"
#include "app/scenes/boost_scene.h"
#include "app/scenes/login_scene.h"
#include "app/scenes/main_scene.h"
#include "data/cfg_mgr.h"
#include "framework/framework.h"
#include "server/local_server.h"

namespace {

class GameScenes final : public Obrim::SceneHub {
public:
    void GotoLoginOrMain() override { Obrim::LoginScene::GotoLoginOrMain(); }
    void GotoMain(Obrim::TransitionType transition) override { Goto<Obrim::MainScene>(transition); }
    void GotoBattle(Obrim::TransitionType transition) override { Goto<Obrim::BattleScene>(transition); }

private:
    template <class Scene>
    static void Goto(Obrim::TransitionType transition) {
        // Each change gets a newly made scene object, so no members carry over from an earlier
        // visit.
        Obrim::Director::Instance().ReplaceScene(std::make_shared<Scene>(), transition);
    }
};

template <class... Scene>
void RegisterScenes() {
    (Obrim::AppDelegate::RegisterScene("Obrim." + Engine::TypeName(typeid(Scene)), std::make_shared<Scene>), ...);
}

}  // namespace

Game::Game(Engine::World& world, const GameOptions& options) {
    if (options.mServer) {
        sGameServer = *options.mServer;
    } else {
        mLocalServer = std::make_unique<Server::ServerThread>(Server::Settings{.mDataFolder = LocalServerFolder()},
                                                              options.mOnServerFailure);
        // The settings name only the data folder, so the port is asked of the server object once
        // it has been made.
        sGameServer = ServerAddress{.mPort = mLocalServer->Port()};
    }
    XPrivacyStatement::sPageUrl = options.mPrivacyUrl;

    CfgMgr::SupplyTranslator();
    Obrim::SceneHub::Install(std::make_shared<GameScenes>());
    RegisterScenes<Obrim::BoostScene, Obrim::LoginScene, Obrim::MainScene, Obrim::BattleScene>();
    world.LoadScene("BoostScene");
}

// Defined here because the header only forward-declares ServerThread, and unique_ptr needs the
// complete type to delete it.
Game::~Game() = default;

void Game::ThrowIfServerFailed() const {
    // With a server given in the options there is no local one, and this does nothing.
    if (mLocalServer) mLocalServer->ThrowIfFailed();
}

std::filesystem::path Game::LocalServerFolder() {
    return Engine::PrivateFolder() / "server";
}

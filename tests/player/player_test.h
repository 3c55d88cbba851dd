#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/scenes/director.h"
#include "net/lock_screen.h"
#include "net/main_client.h"
#include "player/helpers/general_method.h"
#include "support/error_log.h"
#include "support/game_test.h"
#include "support/server/veteran.h"

// Passes as the Reply of any request, and writes down what it is told.
class ReplySpy {
public:
    template <class Answer>
    operator Reply<Answer>() {
        return {this, [this] { Note("success"); }, &ReplySpy::NoteFailure};
    }

    // Such as "success" or "refused", since the last call.
    std::string Take() { return std::exchange(mTold, {}); }

private:
    void NoteFailure(TFailure failure) {
        Note(failure == TFailure::ERefused ? "refused" : failure == TFailure::ELost ? "lost" : "not sent");
    }
    void Note(const std::string& end) { mTold += mTold.empty() ? end : ", " + end; }

    std::string mTold;
};

// For tests that call the player state directly, inside the running game.
class PlayerTest : public Testing::GameTest {
protected:
    static int LockDepth() { return LockScreen::instance()->Depth(); }
    static bool IsIn(Obrim::SceneType scene) { return Obrim::Director::Instance().IsRunning(scene); }

    // What mSpy has been told once no request is under way.
    std::string End() {
        UntilIdle();
        return mSpy.Take();
    }

    // Has the server push this, in text form.
    template <class Message>
    void Push(const std::string& fields) {
        Proxy().SendToClients(Support::Make<Message>(fields));
        Frame();
    }

    // Puts this, in text form, in the place of the next answer of its type.
    template <class Answer>
    void AnswerWith(const std::string& fields) {
        Proxy().Rewrite<Answer>([fields](Answer& answer) { answer = Support::Make<Answer>(fields); });
    }

    // The cards of this row that stand in no team.
    static ItemList Spare(Msg::TItemType type, int32_t staticId) {
        ItemList cards = Role().GetItemsByItemType(type);
        std::erase_if(cards, [&](const ItemPtr& card) {
            return card->static_id() != staticId || Obrim::XMainGeneralMethod::GetIfInTheFormation(type, card->id());
        });
        return cards;
    }

    // Writes the ids of these notifications into mPosts as they are posted.
    void Watch(std::initializer_list<NotificationMsg> ids) {
        for (const NotificationMsg id : ids) {
            UINotificationCenter::Instance().AddEventHandler(id, this, [this, id] { mPosts.push_back(id); });
        }
    }
    std::vector<NotificationMsg> TakePosts() { return std::exchange(mPosts, {}); }

    ReplySpy mSpy;
    ErrorLog mLog;
    std::vector<NotificationMsg> mPosts;
};

/*
 * Plays the game by chance and checks after each round that client and server still agree. Play
 * logs in once and splits the work into rounds; in a round each action may bring a fault from
 * mMischief, then Act, Pause and Look follow. Then the faults stop, FindWayHome returns to the
 * play page, CheckRecord compares the record with a fresh one, and LetTimePass moves the clock.
 * The choices hang on the seed and on the order of the draws, so an added or moved throw of mDice
 * changes the whole run of a seed. Failures are thrown as DriverError, and the journal tells what
 * led to them.
 */
#include "support/monkey/monkey.h"

#include <fmt/format.h>

#include <array>

#include "framework/scenes/director.h"
#include "net/main_client.h"
#include "player/xrole.h"
#include "screens/main/menu/xmenu.h"
#include "ui/windows/base_ui_form.h"
#include "ui/windows/xcanvas.h"

namespace Testing {
namespace {

// At the odds below, a full round meets about 8 link faults, 8 moves of the neighbour and, with a
// hostile server, 20 invented pushes.
constexpr int KActionsPerRound = 500;
constexpr int KMostStepsHome = 600;
// While playing, a window should be looked through before it is left.
constexpr double KExitLikingAtPlay = 0.4;
constexpr double KExitLikingGoingHome = 30;

// The chance of what goes on at the far end, as one in so many actions.
constexpr int KActionsPerLinkFault = 60;
constexpr int KActionsPerNeighbourMove = 60;
constexpr int KActionsPerInventedPush = 25;

// ECount must stay last, as LogIn takes the seed modulo its value.
enum class TPlayer { ENew, EBeginner, EVeteran, EClanMember, ECount };

// Beside plain names, these are texts that a field or a screen may stumble over: a blank, a
// negative number, one too large for 64 bits, format signs, a line break, markup, bytes that are
// not valid UTF-8, and an overlong text.
constexpr std::array KTypedTexts{"Ada",      "Moonwake",
                                 "ABC",      "1003",
                                 "Pip",      "-1",
                                 " ",        "99999999999999999999",
                                 "星火★",    "{0}#{}",
                                 "a\nb",     "<size=900><b>",
                                 "\xff\xc3", "A long text that fills any field to its very end, and goes on"};
constexpr std::array KKeys{TKey::EEscape, TKey::EEnter, TKey::ETab,  TKey::EBackspace, TKey::EDelete,
                           TKey::ELeft,   TKey::ERight, TKey::EHome, TKey::EEnd};

// Looks at one depth only, two levels below the canvas, and passes over inactive nodes. There are
// no windows until the canvas exists.
std::vector<Ref<Windowing::BaseUIForm>> ShownWindows() {
    std::vector<Ref<Windowing::BaseUIForm>> windows;
    if (!XCanvas::Instance) return windows;
    for (const Node* root : XCanvas::Instance->GetNode().ActiveChildren()) {
        for (const Node* child : root->ActiveChildren()) {
            if (const auto window = child->Get<Windowing::BaseUIForm>()) windows.push_back(window);
        }
    }
    return windows;
}

// The play tab, if a tap would reach it with nothing open over the main screen.
std::optional<Vec2> FreePlayTab() {
    const Obrim::Director& director = Obrim::Director::Instance();
    if (!director.IsRunning(Obrim::SceneType::EScene_Main) || director.IsLoading()) return std::nullopt;
    const std::vector<Sighting> tabs = See("XMenu/PLAY");
    // Foremost needs a list that is not empty and returns a reference into it, hence the first
    // test and the named list.
    return tabs.empty() || Foremost(tabs).cover ? std::nullopt : std::optional(Foremost(tabs).point);
}

bool IsOnPlayPage() {
    // FreePlayTab goes first because it is empty outside the main scene, where sXMenu may not be
    // used.
    return FreePlayTab() && XMenu::sXMenu->mListGameobject[XMenu::PLAY]->IsActiveInHierarchy() &&
           ShownWindows().empty();
}

}  // namespace

// The other members read mOptions, not the argument, which has been moved from. Mischief and the
// greedy bot get seeds drawn from mDice, while the yielding bot takes the run's seed itself.
Monkey::Monkey(MonkeyOptions options)
    : mOptions(std::move(options)),
      mDice(mOptions.seed),
      mGame({.dataDir = mOptions.dataDir, .seed = mOptions.seed}),
      mMischief(mGame, mDice.Seed()),
      mBot(mGame, BattleBot::TStyle::EGreedy, mDice.Seed()),
      mYieldingBot(mGame, BattleBot::TStyle::EYielding, mOptions.seed) {}

void Monkey::Play(int actions) {
    if (mActionCount == 0) LogIn();
    // 1200 actions make rounds of 500, 500 and 200, each with its own checks at the end.
    for (; actions > 0; actions -= KActionsPerRound) PlayRound(std::min(actions, KActionsPerRound));
}

void Monkey::LogIn() {
    // An account that the server already knows is played on as it stands, whatever kind of player
    // the seed would give.
    if (mGame.GameServer().FindPlayer(mGame.DeviceId())) {
        mGame.AcceptPrivacyStatement();
        return mGame.UntilInGame();
    }
    // Seed 6 gives 6 % 4 = 2, the veteran.
    const auto player = static_cast<TPlayer>(mOptions.seed % static_cast<int>(TPlayer::ECount));
    // A new player has to find the way through the privacy statement, too.
    if (player == TPlayer::ENew) return mGame.Frame();
    if (player == TPlayer::EBeginner) return mGame.StartBeginner();
    mGame.StartVeteran();
    if (player == TPlayer::EVeteran) return;
    constexpr int64_t KOpenClan = 3;
    XRole::instance()->ReqClanJoin(KOpenClan);
    mGame.UntilIdle();
}

void Monkey::PlayRound(int actions) {
    if (mOptions.isServerHostile) {
        mMischief.StartLying(mOptions.journal);
        // Makes the client log in again, so that what it loads then already passes through the
        // lies.
        mGame.Proxy().Cut();
    }
    for (int taken = 0; taken < actions; ++taken) {
        ++mActionCount;
        // Runs before new faults are thrown, so even a stall of one action lasts through the Act
        // that follows it.
        mMischief.Tick();
        if (mDice.OneIn(KActionsPerLinkFault)) mOptions.journal(mMischief.BreakLink());
        if (mDice.OneIn(KActionsPerNeighbourMove)) mOptions.journal(mMischief.MoveNeighbour());
        if (mOptions.isServerHostile && mDice.OneIn(KActionsPerInventedPush)) mOptions.journal(mMischief.InventPush());
        Act();
        Pause();
        Look();
    }

    mOptions.journal("the faults end");
    mMischief.Stop();
    // Only a login brings the truth back.
    if (mOptions.isServerHostile) mGame.Proxy().Cut();
    FindWayHome();
    CheckRecord();
    LetTimePass();
    mGame.Proxy().Seen().Clear();
}

// ---- Actions

void Monkey::Act() {
    // With a field in focus, two actions in three go to the keyboard; otherwise the text would
    // hardly get written before a tap elsewhere.
    if (Input::Focus() && !mDice.OneIn(3)) return UseKeyboard();
    if (BattleBot::IsTurn() && mDice.OneIn(2)) return PlayTurn(mBot);

    enum TAction { ETap, EDoubleTap, EBlindTap, EDrag, EHold, EWheel, EKeyboard };
    // The weights add up to 100 and stand in the order of TAction, so the two must be changed
    // together.
    switch (mDice.Weighted(std::array{66, 8, 8, 10, 1, 6, 1})) {
        case ETap: return TapTargetOf(mCuriosity, KExitLikingAtPlay, 1);
        case EDoubleTap: return TapTargetOf(mCuriosity, KExitLikingAtPlay, 2);
        case EBlindTap: return TapBlindly();
        case EDrag: return DragSomewhere();
        case EHold: return HoldSomewhere();
        case EWheel: return TurnWheel();
        default: return UseKeyboard();
    }
}

// Mostly too short for an animation to end.
void Monkey::Pause() {
    constexpr float KHastyPause = 0.1f;
    constexpr float KCalmPause = 1;
    mGame.Wait(mDice.Between(0, mDice.OneIn(10) ? KCalmPause : KHastyPause));
}

void Monkey::Look() {
    for (const auto& window : ShownWindows()) {
        const std::string name(window->ClassName());
        // The insert succeeds only for a class not seen before, so a window is journalled when it
        // first opens and not at later looks.
        if (mOpenedWindows.insert(name).second) mOptions.journal(std::string(KOpened) + name);
    }
    const std::string belongings = Belongings();
    // Stores the new text and compares the old one in a single step, so a line is written only
    // when something has changed.
    if (std::exchange(mBelongings, belongings) != belongings) mOptions.journal(std::string(KOwns) + belongings);
}

std::string Monkey::Belongings() {
    const Ref<XRole> role = XRole::Existing();
    if (!role || !role->mHasEverLogined) return {};
    const RoleInfoPtr record = role->RoleInfo();
    return fmt::format("as {}: {} gold, {} gems, {} exp, {} heroes, {} relics", record->id(), record->gold(),
                       record->gem(), record->exp(), role->GetItemCount(Msg::EHero), role->GetItemCount(Msg::EGear));
}

void Monkey::TapTargetOf(Curiosity& curiosity, double exitLiking, int times) {
    const std::optional<TapTarget> target = curiosity.Choose(mDice, exitLiking);
    if (!target) return TapBlindly();
    // Written before the tap, as with the other actions, so that the journal's last line names the
    // step if the program goes down in it.
    mOptions.journal(fmt::format("{}: tap {:.0f} {:.0f} {}{}", mActionCount, target->point.x, target->point.y,
                                 target->name, times > 1 ? " twice" : ""));
    // The second tap goes to the same point, whatever the first one has opened there.
    for (int tap = 0; tap < times; ++tap) mGame.Tap(target->point);
}

void Monkey::TapBlindly() {
    const Vec2 point = AnyPoint();
    mOptions.journal(fmt::format("{}: tap {:.0f} {:.0f}", mActionCount, point.x, point.y));
    mGame.Tap(point);
}

void Monkey::DragSomewhere() {
    constexpr float KSlowestDrag = 0.3f;
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    mOptions.journal(fmt::format("{}: drag {:.0f} {:.0f} {:.0f} {:.0f}", mActionCount, from.x, from.y, to.x, to.y));
    mGame.Drag(from, to, mDice.Between(0, KSlowestDrag));
}

void Monkey::HoldSomewhere() {
    constexpr float KLongestHold = 1.5f;
    const Vec2 point = AnyPoint();
    mOptions.journal(fmt::format("{}: hold {:.0f} {:.0f}", mActionCount, point.x, point.y));
    // A drag that ends where it began keeps the pointer down on one spot for the time drawn.
    mGame.Drag(point, point, mDice.Between(0, KLongestHold));
}

void Monkey::TurnWheel() {
    constexpr float KMostNotches = 15;
    const Vec2 point = AnyPoint();
    const float notches = mDice.Between(-KMostNotches, KMostNotches);
    mOptions.journal(fmt::format("{}: scroll {:.0f} {:.0f} {:.1f}", mActionCount, point.x, point.y, notches));
    mGame.Scroll(point, notches);
}

void Monkey::UseKeyboard() {
    if (Input::Focus() && !mDice.OneIn(3)) {
        const char* text = mDice.Pick(KTypedTexts);
        // The debug format escapes line breaks and broken bytes, which keeps the entry on one
        // line.
        mOptions.journal(fmt::format("{}: type {:?}", mActionCount, text));
        return mGame.Type(text);
    }
    const TKey key = mDice.Pick(KKeys);
    mOptions.journal(fmt::format("{}: key {}", mActionCount, static_cast<int>(key)));
    mGame.Key(key);
}

// Chance alone would hardly ever win a battle.
void Monkey::PlayTurn(BattleBot& bot) {
    mOptions.journal(fmt::format("{}: turn", mActionCount));
    bot.PlayTurn();
}

Vec2 Monkey::AnyPoint() {
    // Braces evaluate from left to right, so x is drawn before y, and a seed gives the same points
    // each time.
    return {mDice.Between(0, Screen::Width()), mDice.Between(0, Screen::Height())};
}

// ---- After a round

void Monkey::FindWayHome() {
    constexpr float KStepTime = 0.4f;
    // Starts with no memory of the round's play, and leaves mCuriosity as it was.
    Curiosity wayOut;
    for (int step = 0; !IsOnPlayPage(); ++step) {
        // Comes after the loop's own test, so arriving with the last step still counts. By then at
        // least 600 * 0.4 = 240 seconds have been waited.
        if (step == KMostStepsHome) {
            throw DriverError("taps do not lead back to the play page. The screen reads:\n" + Describe(SeeTexts()));
        }
        // Taken half the time only, for the tab can be free while a window beside it still keeps
        // IsOnPlayPage false. The other branches then get their chance to close it.
        if (const std::optional<Vec2> tab = FreePlayTab(); tab && mDice.OneIn(2)) {
            mOptions.journal("tap the play tab");
            mGame.Tap(*tab);
        } else if (Input::Focus()) {
            UseKeyboard();
        } else if (BattleBot::IsTurn() && !mDice.OneIn(4)) {
            // The greedy bot has the first 300 steps to finish a battle; after that the yielding
            // one takes over. One turn in four is left to a tap, which may find a way out.
            PlayTurn(step < KMostStepsHome / 2 ? mBot : mYieldingBot);
        } else {
            TapTargetOf(wayOut, KExitLikingGoingHome, 1);
        }
        mGame.Wait(KStepTime);
        Look();
    }
}

void Monkey::CheckRecord() {
    // The client learns of a cut link only when it next writes.
    constexpr float KCutNoticeTime = 5;
    mGame.Wait(KCutNoticeTime);
    // Without the wait before it, this could be content with the old login, whose link is already
    // gone.
    mGame.UntilInGame();
    const std::string differences = mGame.DifferencesAfterRelogin();
    if (!differences.empty()) throw DriverError("a fresh login changes the record:\n" + differences);
}

// Stamina comes back, stores restock and activities change. Now and then the program is started anew.
void Monkey::LetTimePass() {
    constexpr int KLongestAbsenceMinutes = 30 * 60;
    // Gives 0 to 1799 minutes, just under 30 hours, so some absences run past the end of a day.
    const std::chrono::minutes absence(mDice.Below(KLongestAbsenceMinutes));
    mOptions.journal(fmt::format("{} minutes pass", absence.count()));
    mGame.SkipTime(absence);
    // A login follows either way, by Relogin or by the restart, because countdowns that go by the
    // server's clock are not moved by SkipTime alone.
    if (!mDice.OneIn(4)) return mGame.Relogin();
    mOptions.journal("the program restarts");
    mGame.Restart();
    mGame.UntilInGame();
}

}  // namespace Testing

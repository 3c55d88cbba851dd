/*
 * Turns one line of text into one step of a Driver or a BattleBot. RunCommand trims the line, cuts
 * off the first word, finds it in KCommands and passes the rest to that entry's function in a
 * Call, which reads it as numbers, a point or plain text. Answers go to the output stream, while a
 * step that fails throws and leaves it to the caller whether to read on. CommandHelp prints the
 * same table, so an entry added there can be run and is documented at once.
 */
#include "support/driver/commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <ostream>

#include "support/driver/battle_bot.h"

namespace Testing {
namespace {

// One line being carried out.
struct Call {
    Driver& driver;
    // A view into the line that RunCommand was given, already trimmed, so a Call must not outlive
    // that line.
    std::string_view arguments;
    std::ostream& out;

    // Both bounds are inclusive: with (4, 5) a drag may come with or without its seconds.
    std::vector<float> Numbers(size_t least, size_t most) const {
        std::vector<float> numbers;
        Engine::ParseValue(arguments, numbers);
        if (numbers.size() < least || numbers.size() > most) throw DriverError("wrong number of arguments");
        return numbers;
    }

    // The arguments as "X Y", or else the place of what they name.
    Vec2 Point() const {
        // Two words of nothing but digits, dots, minus signs and spaces make a point. "120 45.5"
        // is one, while "Slot 2" and a lone "12" are looked up as names.
        const bool isPoint = Engine::SplitWords(arguments).size() == 2 &&
                             arguments.find_first_not_of("0123456789.- ") == std::string_view::npos;
        if (isPoint) return {Numbers(2, 2)[0], Numbers(2, 2)[1]};
        // Throws when no match is in view, so Foremost below has at least one sighting to choose
        // from.
        const Vec2 point = driver.PointOf(arguments);
        const Ref<Node> cover = Foremost(See(arguments)).cover;
        // A cover does not stop the step; the note tells the user why the named node may not
        // react.
        if (cover) out << fmt::format("note: \"{}\" lies under {}\n", arguments, cover->Path());
        return point;
    }
};

// "100 200 300 200" drags 200 pixels to the right in 0.3 seconds; a fifth number replaces that
// time.
void DragCommand(const Call& call) {
    constexpr float KUsualSeconds = 0.3f;
    const std::vector<float> numbers = call.Numbers(4, 5);
    call.driver.Drag({numbers[0], numbers[1]}, {numbers[2], numbers[3]},
                     numbers.size() > 4 ? numbers[4] : KUsualSeconds);
}

void WheelCommand(const Call& call) {
    const std::vector<float> numbers = call.Numbers(3, 3);
    call.driver.Scroll({numbers[0], numbers[1]}, numbers[2]);
}

void KeyCommand(const Call& call) {
    static const std::map<std::string_view, TKey> KKeys = {
        {"escape", TKey::EEscape}, {"enter", TKey::EEnter}, {"tab", TKey::ETab},     {"backspace", TKey::EBackspace},
        {"delete", TKey::EDelete}, {"left", TKey::ELeft},   {"right", TKey::ERight}, {"up", TKey::EUp},
        {"down", TKey::EDown},     {"home", TKey::EHome},   {"end", TKey::EEnd},     {"`", TKey::EBackQuote}};
    // The match is exact, so "Escape" with a capital is refused.
    const auto key = KKeys.find(call.arguments);
    if (key == KKeys.end()) throw DriverError("there is no such key");
    call.driver.Key(key->second);
}

// Each command gets a new bot, so nothing carries over from one turn to the next but the state of
// the game itself. No argument means greedy.
BattleBot BotOf(const Call& call) {
    using enum BattleBot::TStyle;
    static const std::map<std::string_view, BattleBot::TStyle> KStyles = {
        {"", EGreedy}, {"greedy", EGreedy}, {"hint", EHint}, {"random", ERandom}};
    const auto style = KStyles.find(call.arguments);
    if (style == KStyles.end()) throw DriverError("there is no such style");
    // With the frame count as the seed, random turns taken at different frames can differ, while a
    // script repeated frame for frame picks the same again.
    return BattleBot(call.driver, style->second, Time::FrameCount());
}

void BattleCommand(const Call& call) {
    int32_t battleId = 0;
    Engine::ParseValue(call.arguments, battleId);
    BattleBot(call.driver).Start(battleId);
}

void TurnCommand(const Call& call) {
    BattleBot bot = BotOf(call);
    // UntilTurn gives false when the battle ends during the wait; the command then makes no move
    // and does not fail.
    if (bot.UntilTurn()) bot.PlayTurn();
}

// Stops at the victory form or the defeat banner. Unlike Finish, PlayToEnd does not go back to the
// main scene.
void FightCommand(const Call& call) {
    call.out << (BotOf(call).PlayToEnd() == BattleBot::TOutcome::EWon ? "won\n" : "lost\n");
}

struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view help;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get all
    // they need from the Call.
    void (*run)(const Call&);
};

// The help lists the commands in this order. Names must differ, because the lookup takes the first
// match, and cannot contain a space, because RunCommand cuts the line there.
const Command KCommands[] = {
    {"wait", "SECONDS", "lets game time pass", [](const Call& call) { call.driver.Wait(call.Numbers(1, 1)[0]); }},
    {"until", "WHAT", "waits until it is in view, for 60 game seconds at most",
     [](const Call& call) { call.driver.Until(call.arguments); }},
    {"ready", "WHAT", "the same until it is also uncovered and at rest",
     [](const Call& call) { call.driver.UntilReady(call.arguments); }},
    {"gone", "WHAT", "the same until it is out of view",
     [](const Call& call) { call.driver.UntilGone(call.arguments); }},
    {"tap", "WHAT | X Y", "taps there now, so whatever covers it takes the tap",
     [](const Call& call) { call.driver.Tap(call.Point()); }},
    {"click", "WHAT", "ready, then tap", [](const Call& call) { call.driver.Click(call.arguments); }},
    {"drag", "X1 Y1 X2 Y2 [SECONDS]", "drags, and lets go while moving", DragCommand},
    {"press", "WHAT | X Y", "presses and holds", [](const Call& call) { call.driver.Press(call.Point()); }},
    {"move", "WHAT | X Y", "moves the pointer there in 0.2 seconds",
     [](const Call& call) { call.driver.MoveTo(call.Point(), 0.2f); }},
    {"release", "", "lets go", [](const Call& call) { call.driver.Release(); }},
    {"wheel", "X Y NOTCHES", "turns the wheel, positive towards a list's end", WheelCommand},
    {"scroll", "WHAT", "turns the wheel in the middle of the screen until it is in view",
     [](const Call& call) { call.driver.ScrollTo(call.arguments); }},
    {"type", "TEXT", "types into the input that was tapped",
     [](const Call& call) { call.driver.Type(call.arguments); }},
    {"key", "NAME", "escape, enter, backspace, delete, left, home, ...", KeyCommand},
    {"battle", "ID", "enters that battle, with a supporter", BattleCommand},
    {"turn", "[hint | greedy | random]", "waits for the battle's next turn and makes its moves", TurnCommand},
    {"fight", "[hint | greedy | random]", "plays on until the victory form or the defeat banner", FightCommand},
    {"texts", "", "prints each text in view with its place",
     [](const Call& call) { call.out << Describe(SeeTexts()); }},
    {"find", "WHAT", "prints each match in view with its place",
     [](const Call& call) { call.out << Describe(See(call.arguments)); }},
    {"tree", "[WHAT]", "prints the active nodes",
     [](const Call& call) { call.out << call.driver.Tree(call.arguments); }},
    {"shot", "FILE.png", "saves a screenshot", [](const Call& call) { call.driver.Shot(call.arguments); }},
    {"show", "LAYOUT", "puts a layout over everything, to look at it",
     [](const Call& call) { call.driver.Show(call.arguments); }},
    {"restart", "", "ends the game and starts it again on the same data",
     [](const Call& call) { call.driver.Restart(); }},
    {"echo", "TEXT", "prints it", [](const Call& call) { call.out << call.arguments << '\n'; }},
};

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view KBlanks = " \t\r";
    // For a line of blanks the search gives npos, which min brings down to the size, since
    // remove_prefix must not go past the end.
    text.remove_prefix(std::min(text.find_first_not_of(KBlanks), text.size()));
    // When nothing is left, npos + 1 wraps round to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(KBlanks) + 1);
}

}  // namespace

void RunCommand(Driver& driver, std::string_view line, std::ostream& out) {
    line = Trimmed(line);
    if (line.empty() || line.starts_with('#')) return;
    // Only a space ends the name, not a tab. Without a space, find gives npos, the whole line is
    // the name and the arguments are empty.
    const std::string_view name = line.substr(0, line.find(' '));
    const auto command = std::ranges::find(KCommands, name, &Command::name);
    if (command == std::end(KCommands)) throw DriverError("there is no such command; see --help");
    command->run({driver, Trimmed(line.substr(name.size())), out});
}

std::string CommandHelp() {
    std::string help = "Commands, one a line on standard input:\n";
    for (const Command& command : KCommands) {
        // Name and arguments are joined first so that the 32 columns cover both: "wait SECONDS"
        // has 12 characters and is followed by 20 blanks.
        help += fmt::format("  {:32}{}\n", fmt::format("{} {}", command.name, command.arguments), command.help);
    }
    return help + R"(
Points are screen pixels from the top left. WHAT is a label's whole text, or a node's name, id or component.
"Version:*" leaves the rest open, "XShop/BUY" lies at any depth below XShop, and "BUY#2" is the second in reading
order. Of several matches a tap takes the topmost that it would reach.)";
}

}  // namespace Testing

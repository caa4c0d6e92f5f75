/*
 * Turns lines of text into actions on a running game and gives JSON answers. `RunScript` reads the
 * lines and hands each to `RunCommand`, which splits it into words, picks a row of the `Commands`
 * table by name and word count, and runs that row's function on a fresh `Call`. The `Call` carries
 * the playtest, the arguments and the answer that the function adds to. Functions report failure
 * by throwing, and `RunCommand` turns that into the error answer. The game's own state carries
 * over from one command to the next.
 */
#include "playtest/Commands.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

#include <fmt/format.h>

#include "app/MainController.h"
#include "foundation/actions/IGameActionQueue.h"
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "foundation/json/Json.h"
#include "gameplay/board/Level.h"
#include "gameplay/board/LevelDescription.h"
#include "gameplay/flow/LevelController.h"
#include "gameplay/pieces/PiecePalette.h"
#include "gameplay/rules/GameManager.h"
#include "host/graphics/Png.h"
#include "host/graphics/Screen.h"
#include "host/graphics/Stage.h"
#include "host/platform/Display.h"
#include "host/scene/Scene.h"
#include "host/scene/World.h"
#include "player/progress/LevelPackItem.h"
#include "playtest/Board.h"
#include "playtest/Bot.h"
#include "playtest/Campaign.h"
#include "playtest/Monkey.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "playtest/State.h"
#include "shell/scenes/LoadSceneGameAction.h"

using namespace Corvantine::JsonText;

namespace {

using Words = std::vector<std::string>;

constexpr double DaySeconds = 24 * 60 * 60;
// A hundred years of 365.25 days, which comes to 3,155,760,000 seconds.
constexpr double CenturySeconds = 36'525 * DaySeconds;

/// One run of a command.
struct Call {
    // The whole argument has to be a number within the bounds, both included: "5x" fails as its
    // end is not reached, and "nan" as it compares false with both bounds. `std::from_chars` takes
    // no leading plus sign, so one is removed first, which lets "+30" be written for a step
    // forward.
    double Number(std::size_t index, double lowest, double highest) const {
        std::string_view text = arguments[index];
        if (text.starts_with('+')) text.remove_prefix(1);
        double number = 0;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
        if (error == std::errc() && end == text.end() && number >= lowest && number <= highest) return number;
        throw PlaytestException(
            fmt::format("\"{}\" is not a number from {} to {}.", arguments[index], lowest, highest));
    }

    // The bounds are ints and are checked before the cast, so the cast cannot overflow. "3.0"
    // passes as 3, while "3.5" is refused.
    int Integer(std::size_t index, int lowest, int highest) const {
        const double number = Number(index, lowest, highest);
        if (number == std::floor(number)) return static_cast<int>(number);
        throw PlaytestException(fmt::format("\"{}\" is not a whole number.", arguments[index]));
    }

    // Takes two arguments, X at `index` and Y after it. Cells off the board pass, down to -1000,
    // since a piece's cell (0, 0) may be aimed there.
    Cell CellAt(std::size_t index) const {
        constexpr int Far = 1'000;
        return {Integer(index, -Far, Far), Integer(index + 1, -Far, Far)};
    }

    Playtest& playtest;
    // The words after the command's name. They belong to `RunCommand`, so they must not be kept
    // beyond the run, and `FindCommand` has already matched their number to the usage, so `run`
    // may index them unchecked.
    std::span<const std::string> arguments;
    // Starts as a success, to which a command adds its own fields. When the command throws, the
    // fields added so far are dropped.
    JsonObject answer{{"ok", true}};
};

// "turn" is taken as a word of its own before any lookup, so a scene or object of that name cannot
// be waited for. The board is looked up again at each check, so a level that starts during the
// wait counts as well. An ended level also satisfies the wait, as it might never take input again.
void RunUntilPresent(Call& call) {
    const std::string& name = call.arguments[0];
    if (name == "turn") {
        call.playtest.RunUntil("turn", [] {
            const Ref<GameManager> gameManager = Board::Find();
            return gameManager && (Board::HasEnded(*gameManager) || Board::TakesInput(*gameManager));
        });
        return;
    }
    call.playtest.RunUntil(name, [&] { return Sight::IsPresent(name); });
}

Ref<GameManager> RequireLevel() {
    const Ref<GameManager> gameManager = Board::Find();
    if (!gameManager) throw PlaytestException("No level is being played.");
    return gameManager;
}

void TapCell(Call& call) {
    call.playtest.Tap(Board::ScreenPointOf(*RequireLevel(), call.CellAt(0)));
}

void DragPiece(Call& call) {
    // Called only for its exception, so that a missing level is reported ahead of a bad argument.
    RequireLevel();
    Board::Drag(call.playtest, call.Integer(0, 0, PiecePalette::Size - 1), call.CellAt(1));
}

/// The short cut: the level is chosen as the home screen would choose it, and its scene loaded.
void LoadLevel(Call& call) {
    // Everything that can be refused is checked before the tutorial is followed, so a wrong level
    // number leaves the game as it was.
    const Ref<MainController> main = MainController::instance();
    if (!main || !main->localUser()) throw PlaytestException("The game has not reached the main menu yet.");
    const auto& locator = main->serviceLocator();
    const Ref<LevelPackItemDescription> pack =
        locator.GetService<IDescriptionDatabase>()->FindDescription<LevelPackItemDescription>();
    if (!pack) throw PlaytestException("The content has no level pack.");
    const int count = static_cast<int>(pack->levels.size());
    constexpr int MostLevels = 100'000;
    const int number = call.Integer(0, 1, MostLevels);
    // The pack's size gives the real limit. With 40 levels, 41 passes the check above and fails
    // here, with the 40 in the message.
    if (number > count) throw PlaytestException(fmt::format("The pack has {} levels.", count));
    // Levels count from 1 and the vector from 0, so level 1 is `levels[0]`. The cast gives null
    // for an entry of another kind.
    const Ref<LevelDescription> level = pack->levels[number - 1].As<LevelDescription>();
    if (!level) throw PlaytestException(fmt::format("Level {} is not a puzzle level.", number));
    // A tutorial holds every other flow back until it ends, so one under way is done first, as a player
    // would.
    Campaign::FollowTutorials(call.playtest);
    // The home screen forgets any choice as it starts, so the choice is made as the level's scene arrives.
    const Ref<LevelController> levelController = locator.GetService<LevelController>();
    // The handler below refers to locals of this function, so it must not be called after the
    // return. It is subscribed under this object, which is a local too.
    const Tracked choice;
    bool hasArrived = false;
    World::Get().SceneLoaded.Subscribe(&choice, [&](Scene& scene) {
        if (scene.name() != "Gameplay") return;
        levelController->SetLevel(level);
        hasArrived = true;
    });
    locator.GetService<IGameActionQueue>()->EnqueueGameAction(
        std::make_shared<LoadSceneGameAction>("Gameplay"));
    // The board of the level before, ended, may be the same level's until the new scene is there.
    call.playtest.RunUntil("level", [&]() -> bool {
        const Ref<GameManager> gameManager = Board::Find();
        // The descriptions are compared by identity, so a board that shows another level does not
        // end the wait.
        return hasArrived && gameManager && gameManager->level()->description.get() == level.get();
    });
}

// The fields are copied in one by one, which keeps the "ok" that the answer starts with.
void PlayCampaign(Call& call) {
    constexpr int MostLevels = 100'000;
    for (const JsonMember& field : Campaign::Play(call.playtest, call.Integer(0, 0, MostLevels)))
        call.answer[field.key] = field.value;
}

// The tutorial comes first, and its `moves` are left out of the answer; only the bot's fields are
// reported.
void Autoplay(Call& call) {
    Campaign::FollowTutorials(call.playtest);
    for (const JsonMember& field : Bot::Autoplay(call.playtest)) call.answer[field.key] = field.value;
}

void FollowTutorial(Call& call) {
    for (const JsonMember& field : Campaign::FollowTutorials(call.playtest))
        call.answer[field.key] = field.value;
}

void TapPoint(Call& call) {
    const Vec2 viewport{call.Number(0, 0, 1), call.Number(1, 0, 1)};
    // The right and top edges lie just outside the screen.
    call.playtest.Tap(glm::min(Screen::rect().At(viewport), Screen::rect().max - 0.5f));
}

// The step is relative to the clock's present time, and a negative one goes back. No frame runs
// here, so the game first acts on the new time in a later command that runs one.
void MoveClock(Call& call) {
    ScriptedClock& clock = call.playtest.platform().scriptedClock();
    const std::chrono::duration<double> step(call.Number(0, -CenturySeconds, CenturySeconds));
    clock.SetNow(clock.NowUtc() + std::chrono::round<UtcTime::duration>(step));
}

void WriteScreenshot(Call& call) {
    const Platform& platform = call.playtest.platform();
    // The screen may not have been drawn since, if nobody was looking.
    const Bitmap picture = platform.display->Capture(Stage::Get().BuildFrame());
    // The file name is a single word of the line, so it can hold neither a space nor a `#`.
    platform.files->Write(call.arguments[0], Png::Encode(picture, Png::Alpha::Drop));
}

void AnswerWithState(Call& call) {
    for (const JsonMember& field : DescribeState()) call.answer[field.key] = field.value;
}

// The usage is more than help text: `FindCommand` splits it into words and takes its first as the
// name and its length as the number of words to expect. "drag SLOT X Y" therefore asks for exactly
// three arguments, and a changed usage changes what is accepted.
struct Command {
    /// The command's name, and a word for each argument.
    std::string_view usage;
    std::string_view summary;
    // May throw; `RunCommand` makes the message the answer's "error".
    void (*run)(Call&);
};

// Rows may share a name if their word counts differ: "tap Play" has two words and "tap 0.5 0.5"
// three, so each finds its own row. Of two rows with the same name and count, the later would
// never be reached. Help follows the order here.
constexpr Command Commands[] = {
    {"wait SECONDS", "runs that much game time",
     [](Call& c) { c.playtest.RunFor(c.Number(0, 0, DaySeconds)); }},
    {"until NAME",
     "runs until that scene is loaded, or that object or class is active; `until turn` until "
     "the board takes input or the level has ended",
     RunUntilPresent},
    {"tap NAME", "taps an object", [](Call& c) { c.playtest.Tap(Sight::TapPointOf(c.arguments[0])); }},
    {"tap X Y", "taps a point, from 0 0 at the lower left to 1 1", TapPoint},
    {"tap-cell X Y", "taps a board cell", TapCell},
    {"drag SLOT X Y", "drags palette piece SLOT (from 0) so that its cell (0, 0) lands on board cell X Y",
     DragPiece},
    {"level N", "follows the tutorial under way, if any, then loads the pack's Nth level (from 1) directly",
     LoadLevel},
    {"autoplay",
     "follows the level's tutorial, if one is under way, then plays the level to its end without boosters",
     Autoplay},
    {"tutorial", "does what the tutorial on the screen shows until none is under way", FollowTutorial},
    {"campaign N", "plays on as a new player would until N more levels are won or none is left",
     PlayCampaign},
    {"monkey N", "N random taps, drags, back keys, pauses and clock jumps; it never taps the quit button",
     [](Call& c) { Monkey::Play(c.playtest, c.Integer(0, 0, 10'000'000)); }},
    {"back", "presses the back key", [](Call& c) { c.playtest.PressBack(); }},
    {"pause", "sends the game to the background", [](Call& c) { c.playtest.Pause(); }},
    {"resume", "brings it back", [](Call& c) { c.playtest.Resume(); }},
    {"clock SECONDS", "moves the device's clock, either way", MoveClock},
    {"screenshot FILE", "writes the screen as PNG", WriteScreenshot},
    {"state", "answers with what is on the screen", AnswerWithState},
};

// Splits at white space and drops all from the first `#`, even inside a word: "tap A#1" gives
// "tap" and "A". Without a `#`, `find` gives `npos` and the whole line is kept. A blank line or a
// bare comment gives no words.
Words WordsOf(std::string_view line) {
    std::istringstream stream{std::string(line.substr(0, line.find('#')))};
    return {std::istream_iterator<std::string>(stream), {}};
}

// Usages whose name fits but whose count does not are collected for the message: a bare "tap" is
// answered with "Write: tap NAME, or: tap X Y." The reference is to the constant table, so it
// stays valid.
const Command& FindCommand(const Words& words) {
    std::vector<std::string_view> usages;
    for (const Command& command : Commands) {
        const Words expected = WordsOf(command.usage);
        if (words.empty() || words[0] != expected[0]) continue;
        if (words.size() == expected.size()) return command;
        usages.push_back(command.usage);
    }
    if (usages.empty()) throw PlaytestException("There is no such command; --help lists them.");
    throw PlaytestException(fmt::format("Write: {}.", fmt::join(usages, ", or: ")));
}

} // namespace

JsonObject RunCommand(Playtest& playtest, std::string_view line) {
    try {
        // Has to outlive `call`, whose arguments are a view of these words.
        const Words words = WordsOf(line);
        const Command& command = FindCommand(words);
        Call call{playtest, std::span(words).subspan(1)};
        command.run(call);
        return std::move(call.answer);
    } catch (...) {
        // Only the answer starts afresh. Input sent before the failure has had its effect on the
        // game, and the next command goes on from there.
        return {{"ok", false}, {"error", MessageOf(std::current_exception())}};
    }
}

bool RunScript(Playtest& playtest, std::istream& script, std::ostream& answers) {
    bool allSucceeded = true;
    for (std::string line; std::getline(script, line);) {
        // Blank lines and comments get no answer, so answers pair up with commands and not with
        // lines.
        if (WordsOf(line).empty()) continue;
        JsonObject answer = RunCommand(playtest, line);
        // Read before the answer is moved from below. A failed command does not stop the script;
        // it only makes the result false.
        allSucceeded &= answer["ok"] == JsonValue(true);
        // `std::endl` flushes, so a program that waits for each answer before it sends the next
        // command is not left hanging.
        answers << Json::Serialize(std::move(answer)) << std::endl;
    }
    return allSucceeded;
}

std::string DescribeCommands() {
    std::string text = "Commands, one a line:\n";
    for (const Command& command : Commands)
        text += fmt::format("  {:<28}{}\n", command.usage, command.summary);
    return text;
}
